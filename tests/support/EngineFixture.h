// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Engine.h"
#include "game/PlayerActions.h"
#include "tests/support/FakePorts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace rollopack::test {

// A small catalogue with every kind publicity looks for.
inline constexpr const char* SmallCatalog = "# test catalogue\n"
                                            "soap-bar@div#200\n"
                                            "cookie-box@food#300\n"
                                            "radio-control-car@toy#400\n"
                                            "hair-dryer@app#500\n"
                                            "garden-chair@div#1200\n";

// A whole engine on fakes, with its own program folder holding an item catalogue.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        std::filesystem::create_directories(appDir / "item");
        std::filesystem::create_directories(appDir / "save");
        WriteCatalog(SmallCatalog);
    }
    ~EngineFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(appDir, ignored);
    }

    void WriteCatalog(const std::string& text) {
        std::ofstream(appDir / "item" / "item.ini", std::ios::binary) << text;
    }

    // Start-up as the window does it: create, then the first activation.
    void StartUp() {
        engine.FormCreate();
        engine.NewGame();
    }

    GameState& S() { return game.state; }

    // Presses a control through its row of the player actions, as the window
    // does, but lets its errors out to the test.
    void Act(ControlName control) { RunAction(engine, control); }

    static std::filesystem::path NewAppDir() {
        static int counter = 0;
        return std::filesystem::temp_directory_path() /
               ("rollopack-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    }

    std::filesystem::path appDir = NewAppDir();
    FakeScreen screen;
    FakeClock clock;
    FakeDialogs dialogs;
    ScriptedRandom random;
    Engine engine{screen, clock, dialogs, random, appDir.string() + "/"};
    GameContext& game = engine.Context();
};

} // namespace rollopack::test
