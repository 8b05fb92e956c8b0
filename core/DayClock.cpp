#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::Tick() {}
void Engine::ShowSaldo() {}
void Engine::ShowDay() {}
void Engine::FormKeyUp(bool, bool, bool, bool) {}

} // namespace rollopack
