// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's keys while a recording plays: each does what the Replay window's
// buttons say, with the keys as a viewer types them, on the game and on the
// Replay window alike.
#include "replay/ReplaySteps.h"
#include "replay/ScriptText.h"
#include "tests/support/WindowFixture.h"
#include "ui/replay/ReplayControls.h"
#include "ui/replay/ReplayPlayer.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace rollopack::ui::test {
namespace {

enum class Then { TakenOver, Paused, PlaysOn };

struct ViewerKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool onControls; // pressed on the Replay window, else on the game
    Then then;
};

std::ostream& operator<<(std::ostream& out, const ViewerKey& k) {
    return out << k.name;
}

class ReplayKeysTest : public ::testing::TestWithParam<ViewerKey> {
protected:
    // A recording that plays for long at the real pace: the key comes first.
    void Watch() {
        WindowOptions options;
        options.appDir = game.Path();
        options.saveFile = own.filePath(QStringLiteral("rlp.sav"));
        options.seed = 1;
        options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        options.firing = QtClock::Firing::Manual;
        options.dialogs = &dialogs;
        form = std::make_unique<GameWindow>(options);
        text = std::make_unique<replay::ScriptText>("seed 1\nclick ColorButton54\ntick 100000\n");
        replay::CopyPolicy copies;
        copies.read = [](const std::string&, std::size_t) -> std::vector<uint8_t> {
            throw replay::Unreadable("no copies here");
        };
        player = std::make_unique<ReplayPlayer>(*form, dialogs, *text, std::move(copies));
        controls = std::make_unique<ReplayControls>(*form, *player, QStringLiteral("a.script"));
        form->show();
        controls->show();
        controls->PlaceBesideGame();
        player->Start(replay::RealTimeSpeed());
    }

    GameFolder game;
    QTemporaryDir own;
    ReplayDialogs dialogs;
    std::unique_ptr<replay::ScriptText> text;
    std::unique_ptr<GameWindow> form;
    std::unique_ptr<ReplayPlayer> player;
    std::unique_ptr<ReplayControls> controls;
};

TEST_P(ReplayKeysTest, DoesWhatTheReplayWindowSays) {
    const ViewerKey& k = GetParam();
    Watch();
    ASSERT_FALSE(player->Live());
    ASSERT_FALSE(player->Paused());
    // As the window system delivers a key: to the window in front.
    QWidget* target = k.onControls ? static_cast<QWidget*>(controls.get()) : form.get();
    QTest::keyClick(target->windowHandle(), k.key, k.modifiers);
    EXPECT_EQ(player->Live(), k.then == Then::TakenOver);
    EXPECT_EQ(player->Paused(), k.then == Then::Paused);
    EXPECT_FALSE(player->Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReplayKeysTest,
    ::testing::Values(
        ViewerKey{"TTakesOver", Qt::Key_T, Qt::NoModifier, false, Then::TakenOver},
        ViewerKey{"ShiftTTakesOver", Qt::Key_T, Qt::ShiftModifier, false, Then::TakenOver},
        ViewerKey{"ShiftTOnTheReplayWindowTakesOver", Qt::Key_T, Qt::ShiftModifier, true,
                  Then::TakenOver},
        ViewerKey{"CtrlTDoesNothing", Qt::Key_T, Qt::ControlModifier, false, Then::PlaysOn},
        ViewerKey{"SpacePauses", Qt::Key_Space, Qt::NoModifier, false, Then::Paused},
        ViewerKey{"PPauses", Qt::Key_P, Qt::NoModifier, true, Then::Paused}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rollopack::ui::test
