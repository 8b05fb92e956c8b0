#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::FreeGame() {}
void Engine::StartLevel(int32_t) {}
void Engine::ChooseDifficulty(int32_t) {}
void Engine::ShowDifficulty() {}

} // namespace rollopack
