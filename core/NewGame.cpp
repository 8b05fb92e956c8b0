#include "core/Engine.h"

// Placeholder until this subsystem is written.

namespace rollopack {

void Engine::FormCreate() {}
void Engine::NewGame() {}

} // namespace rollopack
