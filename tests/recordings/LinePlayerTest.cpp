// SPDX-License-Identifier: GPL-3.0-or-later
// The one player of script lines, on a target that writes down what reaches
// the window: steps, the clock, boxes and their ticks, and the script's text.
#include "replay/LinePlayer.h"
#include "replay/ScriptText.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace rollopack::test {

namespace {

using replay::Played;

// A window that only writes down what it is asked to do.
struct LoggingTarget : replay::LineTarget {
    // Each call adds one entry ended by a semicolon, so a test compares the whole order of events
    // as a single string.
    std::string log;
    bool clockOn = true;
    int clockOffAfter = -1; // the clock goes off after so many ticks
    int ticks = 0;
    bool tickRunning = false;
    int breathsLeft = -1; // Breathe says stop once this reaches 0
    replay::LinePlayer* player = nullptr;
    bool boxInTick = false;

    void Begins(const std::string& text) override { log += "> " + text + ";"; }
    // A returned text is the reason for refusing, and nullopt means the press went through. The
    // press is logged first, so a refused one still shows in the log.
    std::optional<std::string> Press(const replay::ScriptLine& line) override {
        log += "press " + line.name + ";";
        if (line.name == "Hidden")
            return "refused: Hidden is hidden";
        return std::nullopt;
    }
    void Refused(const std::string& why) override { log += why + ";"; }
    // The plain inequality is enough because ticks grows by one at a time from 0. With
    // clockOffAfter 2 the clock is on at 0 and 1 ticks and off at 2; the default -1 is never met.
    bool ClockOn() const override { return clockOn && ticks != clockOffAfter; }
    void FireClock() override {
        ++ticks;
        log += "tick;";
        // A tick whose box opens: it takes no queued box ticks.
        if (boxInTick && player) {
            // TickRunning must answer true while BoxOpens runs, since that is how the player tells
            // a tick's box from an action's box.
            tickRunning = true;
            player->BoxOpens(false);
            tickRunning = false;
        }
    }
    bool TickRunning() const override { return tickRunning; }
    void ClockOff(long long done) override { log += "off after " + std::to_string(done) + ";"; }
    // A negative count never says stop. Starting from 50, the first 49 calls return true and the
    // 50th returns false.
    bool Breathe() override { return breathsLeft < 0 || --breathsLeft > 0; }
    void Look(const replay::ScriptLine& line) override { log += "look " + line.name + ";"; }
};

class LinePlayerTest : public EngineFixture {
protected:
    // Plays the script to its end in one go. Tests that look at single steps, or that open a box
    // after the last line, build their own player.
    std::string PlayAll(const std::string& script) {
        replay::ScriptText text(script);
        replay::LinePlayer player(text, target, engine, {});
        target.player = &player;
        while (player.Step() != Played::End) {
        }
        return target.log;
    }

    LoggingTarget target;
};

TEST_F(LinePlayerTest, EachTickOfATickLineIsAStepAndLooksGoToTheTarget) {
    replay::ScriptText text("seed 3\nclick ColorButton54\n# a comment\ntick 3\nstate Saldo\n"
                            "tick 0\n");
    replay::LinePlayer player(text, target, engine, {});
    std::string steps;
    for (Played played = player.Step(); played != Played::End; played = player.Step())
        steps +=
            std::to_string(player.Line()) + ":" + std::to_string(static_cast<int>(played)) + ";";
    // Nothing, Action, Tick x3, Nothing, Nothing.
    EXPECT_EQ(steps, "1:0;2:1;4:2;4:2;4:2;5:0;6:0;");
    // A tick line is announced once, not once per tick, and "tick 0" is announced without firing
    // the clock.
    EXPECT_EQ(target.log, "> seed 3;> click ColorButton54;press ColorButton54;> tick 3;tick;tick;"
                          "tick;> state Saldo;look Saldo;> tick 0;");
}

TEST_F(LinePlayerTest, TheRestOfATickLineIsPassedOverOnceTheClockIsOff) {
    target.clockOffAfter = 2;
    // Two of the five ticks run, the target is told the 2 that were done, and the other three are
    // dropped. The click after them must still play.
    EXPECT_EQ(PlayAll("tick 5\nclick ColorButton53\n"),
              "> tick 5;tick;tick;off after 2;> click ColorButton53;press ColorButton53;");
}

TEST_F(LinePlayerTest, ARefusedPressIsToldToTheTargetAndPlayGoesOn) {
    // A tick line without a number fires the clock once.
    EXPECT_EQ(PlayAll("click Hidden\ntick\n"),
              "> click Hidden;press Hidden;refused: Hidden is hidden;> tick;tick;");
}

TEST_F(LinePlayerTest, ABoxOfAnActionRunsItsQueuedTicksAndTakesItsAnswer) {
    // These lines only queue something for later boxes, so the script is played to its end before
    // the first box opens.
    replay::ScriptText text("boxtick 3\nanswer no\nboxtick 2\n");
    replay::LinePlayer player(text, target, engine, {});
    while (player.Step() != Played::End) {
    }
    // Drops the entries of the played lines, so that only what the box itself does is compared.
    target.log.clear();
    // The first box takes the first count, 3, and the only queued answer, no.
    EXPECT_FALSE(player.BoxOpens(true));
    EXPECT_EQ(target.log, "tick;tick;tick;");
    EXPECT_TRUE(player.BoxOpens(true)); // no answer left: yes
    // The second box took the count that was left: 3 + 2 = 5.
    EXPECT_EQ(target.ticks, 5);
}

TEST_F(LinePlayerTest, ABoxOfATickTakesNoQueuedTicks) {
    target.boxInTick = true;
    replay::ScriptText text("boxtick 2\n");
    replay::LinePlayer player(text, target, engine, {});
    // Without this pointer FireClock would open no box, and the nested case would go untested.
    target.player = &player;
    while (player.Step() != Played::End) {
    }
    // No tick is running here, so this counts as the box of an action and takes the queued two.
    player.BoxOpens(false);
    // The queued two ran in the action's box; the boxes of those ticks took none.
    EXPECT_EQ(target.ticks, 2);
}

// However many ticks a box asks for, the window is asked between two of them
// and can end them there (a viewer who takes over).
TEST_F(LinePlayerTest, AHugeBoxTickEndsWhereTheWindowSaysSo) {
    replay::ScriptText text("boxtick 999999999999999\n");
    replay::LinePlayer player(text, target, engine, {});
    while (player.Step() != Played::End) {
    }
    // Set only after the script has been stepped through, so the count starts with the box. The
    // window is asked after each tick, and its 50th answer ends the box at 50 ticks.
    target.breathsLeft = 50;
    player.BoxOpens(false);
    EXPECT_EQ(target.ticks, 50);
}

TEST_F(LinePlayerTest, AFileLineWithoutAFolderForCopiesIsRefused) {
    replay::ScriptText text("file save/rlp.sav load-1.sav\n");
    // The empty last argument is a policy with no reader for copies. Making the player must still
    // succeed; only the step that reaches the file line throws.
    replay::LinePlayer player(text, target, engine, {});
    EXPECT_THROW(player.Step(), replay::Unreadable);
}

TEST_F(LinePlayerTest, ACopyGoesOnlyWhereThePolicyLetsItAndOtherwiseMustBeTheGamesOwn) {
    // The game's own file has to exist with different bytes, so that the refusal comes from
    // comparing the contents.
    const std::string level = (appDir / "save" / "scen1.rlp").string();
    std::ofstream(level, std::ios::binary) << "the game's own";
    replay::ScriptText text("file save/scen1.rlp scen1.rlp\n");
    replay::CopyPolicy copies;
    copies.read = [](const std::string&, std::size_t) {
        const std::string other = "another level";
        return std::vector<uint8_t>(other.begin(), other.end());
    };
    // With writing forbidden the copy could pass only by being equal to the game's file, which it
    // is not.
    copies.mayWrite = [](const std::string&) { return false; };
    replay::LinePlayer player(text, target, engine, copies);
    try {
        player.Step();
        FAIL() << "played";
    } catch (const replay::Unreadable& e) {
        // The message names the path in the game's folder, not the name of the copy.
        EXPECT_STREQ(e.what(), "the recording's save/scen1.rlp is not this game's");
    }
}

TEST(ScriptTextTest, ALastLineCutShortIsLeftOutAndTheLinesBeforeItPlay) {
    // The last line has no line end and is no whole command, so Cut gives its number, 3, and
    // LastLine stops at 2.
    replay::ScriptText text("seed 1\nclick ColorButton54\nke");
    EXPECT_NO_THROW(text.Check());
    EXPECT_EQ(text.Cut(), 3);
    EXPECT_EQ(text.LastLine(), 2);
}

TEST(ScriptTextTest, AWholeLastLineWithoutItsLineEndPlays) {
    replay::ScriptText text("seed 1\ntick 12");
    // 0 means that no line was cut: "tick 12" reads as a whole command even without its line end.
    EXPECT_EQ(text.Cut(), 0);
    EXPECT_EQ(text.LastLine(), 2);
}

TEST(ScriptTextTest, AFaultInTheMiddleRefusesTheWholeScriptWhenChecked) {
    // The bad line has its line end and another line after it, so it cannot pass as a cut one. The
    // constructor takes it; only Check throws.
    replay::ScriptText text("seed 1\nclic ColorButton54\ntick 1\n");
    try {
        text.Check();
        FAIL() << "checked";
    } catch (const replay::Unreadable& e) {
        EXPECT_STREQ(e.what(), "line 2: unknown command: clic ColorButton54");
    }
}

TEST(ScriptTextTest, TheSeedIsTakenOnlyFromTheFirstCommand) {
    // Comments and blank lines are no commands, so the seed on the third line still counts as
    // first.
    EXPECT_EQ(replay::ScriptText("# x\n\nseed 42\ntick\n").Seed(), 42u);
    EXPECT_EQ(replay::ScriptText("tick\n").Seed(), std::nullopt);
}

TEST(ScriptTextTest, TheCopiesItNamesAreReadBeforeTheFirstLinePlays) {
    replay::ScriptText text(
        "seed 1\nfile save/rlp.sav load-1.sav\nfile save/rlp.his history-1.his\n"
        "file save/rlp.sav load-1.sav\n");
    std::string read;
    const replay::CopyReader copies =
        replay::ReadCopiesFirst(text, [&read](const std::string& name, std::size_t) {
            read += name + ";";
            return std::vector<uint8_t>{1, 2, 3};
        });
    // Both names were read before any copy was asked for, and load-1.sav, named twice, was read
    // once.
    EXPECT_EQ(read, "load-1.sav;history-1.his;");
    EXPECT_EQ(copies("load-1.sav", 3), (std::vector<uint8_t>{1, 2, 3}));
    // The limit still holds for a copy already in memory: three bytes pass a limit of 3 but not of
    // 2.
    EXPECT_THROW(copies("load-1.sav", 2), replay::Unreadable);
    // A name the script does not mention is refused, however large the limit.
    EXPECT_THROW(copies("elsewhere.sav", 100), replay::Unreadable);
}

} // namespace

} // namespace rollopack::test
