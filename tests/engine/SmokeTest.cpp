/*
 * Passes when the fixture's StartUp() comes back without a failure or exception.
 */
#include "tests/engine/EngineFixture.h"

namespace rollopack::test {
namespace {

class SmokeTest : public EngineFixture {};

TEST_F(SmokeTest, StartUpRuns) {
    StartUp();
    SUCCEED();
}

} // namespace
} // namespace rollopack::test
