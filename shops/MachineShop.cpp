#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::CreateShop() {}
void Engine::Buy(int32_t) {}
void Engine::ShowPlaces() {}

} // namespace rollopack
