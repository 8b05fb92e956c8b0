#include "core/SaveFile.h"

// Placeholder until the save file is written.

namespace rollopack {

std::vector<uint8_t> EncodeSave(const GameState&) { return std::vector<uint8_t>(SaveFileBytes); }
GameState DecodeSave(const std::vector<uint8_t>&) { return {}; }
void ValidateSave(const GameState&) {}
GameState ReadSaveFile(const std::string&) { return {}; }
void WriteSaveFile(const std::string&, const GameState&) {}

} // namespace rollopack
