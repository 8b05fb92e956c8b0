// SPDX-License-Identifier: GPL-3.0-or-later
// LOAD and the level button when something that is no file stands where they
// read: the error box at once, as for a folder, never a wait. A FIFO would
// block a plain open until a writer comes; the guard plays that writer when
// the game has not answered in time, so a regression fails instead of hanging.
#include "core/Errors.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ReadPlaceCase {
    const char* name;
    const char* file; // under save/
    bool fifo;        // else a folder
    void (*press)(Engine& engine);
};

std::ostream& operator<<(std::ostream& out, const ReadPlaceCase& c) {
    return out << c.name;
}

class ReadPlaceTest : public EngineFixture, public ::testing::WithParamInterface<ReadPlaceCase> {
protected:
    ReadPlaceTest() { StartUp(); }

    // The error box the press shows, or "" when it went through.
    std::string Press() {
        try {
            GetParam().press(engine);
        } catch (const GameError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_P(ReadPlaceTest, IsRefusedAtOnceAsAFolderIs) {
    const fs::path place = appDir / "save" / GetParam().file;
    if (GetParam().fifo)
        ASSERT_EQ(::mkfifo(place.c_str(), 0644), 0);
    else
        fs::create_directory(place);
    const int32_t saldo = S().Saldo;

    std::future<std::string> box = std::async(std::launch::async, [this] { return Press(); });
    if (box.wait_for(5s) != std::future_status::ready) {
        // Still in open(): a writer lets it go on, to the end of an empty file.
        const int writer = ::open(place.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        box.wait();
        FAIL() << "the game waited on " << place;
    }
    EXPECT_EQ(box.get(), "File access denied");
    EXPECT_EQ(S().Saldo, saldo);
    EXPECT_TRUE(dialogs.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    LoadAndLevel, ReadPlaceTest,
    ::testing::Values(
        ReadPlaceCase{"LoadFolder", "rlp.sav", false, [](Engine& e) { e.LoadButton(); }},
        ReadPlaceCase{"LoadFifo", "rlp.sav", true, [](Engine& e) { e.LoadButton(); }},
        ReadPlaceCase{"LevelFolder", "scen1.rlp", false, [](Engine& e) { e.StartLevel(1); }},
        ReadPlaceCase{"LevelFifo", "scen1.rlp", true, [](Engine& e) { e.StartLevel(1); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rollopack::test
