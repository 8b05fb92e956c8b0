// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/Pictures.h"
#include "tests/soak/SoakGame.h"

#include <functional>

namespace rollopack::fuzz {

// One game made once per fuzz process and put back to where it was before each
// input: much cheaper than starting a game anew every time.
class FuzzGame {
public:
    explicit FuzzGame(const std::function<void(soak::Game&)>& setUp)
        : folder_(ROLLOPACK_ITEM_FILE, ROLLOPACK_SAVE_DIR), game_(folder_.Path(), 1) {
        setUp(game_);
        game_.dialogs.log.clear();
        state_ = game_.engine.Context().state;
        screen_ = game_.screen;
        clock_ = game_.clock;
        difficulty_ = game_.engine.Context().difficulty;
    }

    const std::string& Folder() const { return folder_.Path(); }

    soak::Game& Fresh() {
        game_.engine.ChooseDifficulty(difficulty_);
        game_.engine.Context().state = state_;
        game_.screen = screen_;
        game_.clock = clock_;
        game_.dialogs = test::FakeDialogs{};
        game_.random = test::ScriptedRandom(1);
        display::TakePictureErrors(game_.engine.Context());
        return game_;
    }

private:
    soak::SoakFolder folder_;
    soak::Game game_;
    GameState state_;
    test::FakeScreen screen_;
    test::FakeClock clock_;
    int32_t difficulty_ = 0;
};

} // namespace rollopack::fuzz
