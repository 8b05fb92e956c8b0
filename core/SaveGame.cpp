#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::SaveButton() {}
void Engine::LoadButton() {}
void Engine::LoadGame(const std::string&) {}

} // namespace rollopack
