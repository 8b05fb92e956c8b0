// SPDX-License-Identifier: GPL-3.0-or-later
// The save file reader. The first 6644 bytes are the file, the rest a run of
// presses and ticks: LOAD onto a level in progress; a refused file must leave
// the game exactly as it was; an accepted one is played on, saved, and must load
// back to the same state.
#include "core/SaveFile.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace rollopack;
using namespace rollopack::soak;

namespace {

constexpr int MaxPresses = 48;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "save file fuzz: %s\n", why.c_str());
    std::abort();
}

bool LastBoxIsError(const Game& g) {
    return !g.dialogs.log.empty() && g.dialogs.log.back().rfind("error: ", 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A game in progress: a level with machines, stock and offers.
    static fuzz::FuzzGame level([](Game& g) {
        g.Press([](Engine& e) { e.StartLevel(3); });
        g.Press([](Engine& e) { e.Navigate(NavButton::Menu); });
    });
    const std::size_t fileSize = std::min(size, SaveFileBytes);
    {
        std::ofstream file(level.Folder() + "save/rlp.sav", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(fileSize));
    }
    Game& g = level.Fresh();

    const GameState before = g.engine.Context().state;
    const test::FakeScreen screenBefore = g.screen;
    const bool clockBefore = g.clock.enabled;
    g.Press([](Engine& e) { e.LoadButton(); });

    bool valid = fileSize == SaveFileBytes;
    if (valid) {
        try {
            ValidateSave(DecodeSave(std::vector<uint8_t>(data, data + fileSize)));
        } catch (const GameError&) {
            valid = false;
        }
    }
    if (LastBoxIsError(g) == valid)
        Fail("LOAD and the save file check disagree");
    if (!valid) {
        if (!(g.engine.Context().state == before) || !SameScreen(g.screen, screenBefore) ||
            g.clock.enabled != clockBefore)
            Fail("a refused file changed the game");
        return 0;
    }

    fuzz::FuzzInput presses(data + fileSize, size - fileSize);
    const std::vector<Action>& all = Actions();
    for (int n = 0; n < MaxPresses && !presses.Empty() && !g.screen.closed; ++n)
        all[presses.Byte() % all.size()].run(g);

    g.dialogs.log.clear();
    g.Press([](Engine& e) { e.SaveButton(); });
    if (g.dialogs.log.empty() || g.dialogs.log.back() != "message: Game saved!")
        Fail("SAVE after an accepted file showed " +
             (g.dialogs.log.empty() ? std::string("nothing") : g.dialogs.log.back()));
    const GameState saved = g.engine.Context().state;
    g.Press([](Engine& e) { e.LoadButton(); });
    if (LastBoxIsError(g))
        Fail("the game's own save does not load: " + g.dialogs.log.back());
    if (auto difference = RoundTripDifference(saved, g.engine.Context().state))
        Fail("SAVE then LOAD changed " + *difference);
    return 0;
}
