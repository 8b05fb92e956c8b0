#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::Repair(int32_t) {}
void Engine::Sell(int32_t) {}
void Engine::Destroy(int32_t) {}
void Engine::DeleteMachine(int32_t) {}
int32_t Engine::RepairCost(int32_t, int32_t) { return 0; }
int32_t Engine::SalePrice(int32_t, int32_t) { return 0; }

} // namespace rollopack
