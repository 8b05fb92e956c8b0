#include "core/StateText.h"

// Placeholder until the text form is written.

namespace rollopack {

std::string StateToText(const GameState&) { return {}; }
GameState StateFromText(const std::string&) { return {}; }
std::optional<int32_t> FieldValue(const GameState&, const std::string&) { return std::nullopt; }

} // namespace rollopack
