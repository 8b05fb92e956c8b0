#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::LoadJob(int32_t) {}
void Engine::StartMachine(int32_t) {}
void Engine::StopMachine(int32_t) {}
void Engine::TakeBack(int32_t) {}
bool Engine::ItemTakeBack(int32_t) { return true; }
void Engine::DeleteItemVisual(int32_t) {}

} // namespace rollopack
