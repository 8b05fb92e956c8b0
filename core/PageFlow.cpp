#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::Navigate(NavButton) {}
void Engine::ShowMainAndRun() {}

} // namespace rollopack
