#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::ShowYourFoil() {}
void Engine::BuyFoilLot(int32_t) {}
void Engine::BuyPromo() {}
void Engine::NewFoilPromo() {}
void Engine::ShowPromo() {}

} // namespace rollopack
