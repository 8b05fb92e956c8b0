#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

std::string Engine::StockLine(int32_t) const { return {}; }
void Engine::RebuildStockList() {}
void Engine::StockListMouseUp() {}
void Engine::ResetSelectedEntry() {}

} // namespace rollopack
