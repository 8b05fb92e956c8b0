#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::ShowMachine(int32_t) {}
void Engine::ShowMachineItem(int32_t) {}
void Engine::BlinkerOnOff(int32_t, bool) {}

} // namespace rollopack
