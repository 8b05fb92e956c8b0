#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::Execute() {}
void Engine::GetNewOrders() {}
int32_t Engine::WidthToFoilnr(int32_t) { return 1; }

} // namespace rollopack
