#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::ShowOrders() {}
void Engine::PreviousOffer() {}
void Engine::NextOffer() {}
void Engine::Accept() {}

} // namespace rollopack
