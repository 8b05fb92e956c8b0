#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::ShowHouse() {}
void Engine::HousesOnOff() {}
void Engine::ChooseHouse(int32_t) {}
void Engine::Hire() {}

} // namespace rollopack
