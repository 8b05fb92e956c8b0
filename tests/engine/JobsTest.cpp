// SPDX-License-Identifier: GPL-3.0-or-later
#include "machines/Jobs.h"
#include "display/MachineDisplay.h"
#include "display/OrderDisplay.h"
#include "display/Pictures.h"
#include "machines/MachineService.h"
#include "tests/engine/MachineFixture.h"

#include <algorithm>
#include <functional>

namespace rollopack::test {
namespace {

// Place 1 holds a baby-SL (foils F200 to F400) unless a test says otherwise.
class JobsTest : public MachineFixture {
protected:
    // googletest builds a new fixture for each test, so this machine is back in place every time.
    // Cases looped inside one test share the state and have to reset it themselves.
    JobsTest() { PutMachine(1, 1, 1000); }

    // One stock entry, selected, ready to be loaded.
    void OfferEntry(const Order& order) {
        SetStock({order});
        // LoadJob finds its entry through the selected list line, so stock without a selection
        // would be refused.
        SelectLine(1);
    }

    bool ListHas(const std::string& line) {
        // Compares whole lines, so a line that merely contains the text does not count.
        const auto& lines = screen["ListBox1"].lines;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<Order> FiveEntries() {
        // The quantities 101 to 105 serve as labels that show where each entry ends up. Entry 3
        // uses foil 1 and entry 5 foil 2, which is why the tests loading them stock those foils.
        return {Job(101), Job(102, 2), Job(103, 1), Job(104), Job(105, 2, 4, 3, 70)};
    }
};

TEST_F(JobsTest, LoadTakesOneRollPerHundredPiecesBegun) {
    const struct {
        int32_t qty;
        int32_t rolls;
    } cases[] = {{100, 1}, {101, 2}, {1, 1}, {150, 2}};
    for (const auto& c : cases) {
        // The job of the previous case is still on the machine, and a machine with a job item
        // refuses the next load.
        Slot(1).JobItem = 0;
        OfferEntry(Job(c.qty));
        S().FoilStock[3] = c.rolls; // exactly enough
        machines::LoadJob(game, 1);
        // Rolls are the pieces divided by 100, rounded up: 101 takes 2 and 1 takes 1. With exactly
        // that many in stock, zero left proves both the amount and that the last roll may be used.
        EXPECT_EQ(S().FoilStock[3], 0) << c.qty;
        EXPECT_EQ(Slot(1).JobQty, c.qty);
    }
    EXPECT_TRUE(dialogs.log.empty());
}

// A hundred that has begun counts as a roll only if more than ten pieces of it are left: 111 gives
// 2 rolls, 110 gives 1 and 10 gives none.
TEST_F(JobsTest, TakeBackReturnsOneRollPerHundredPiecesLeftButNotForTheLastTen) {
    const struct {
        int32_t left;
        int32_t rolls;
    } cases[] = {{111, 2}, {110, 1}, {10, 0}, {0, 0}};
    for (const auto& c : cases) {
        // The third argument is the number of pieces done, so 500 - 111 = 389 done leaves 111.
        PutJob(1, Job(500), 500 - c.left);
        S().FoilStock[3] = 0;
        // Taking back appends to the stock and adds to the foil, so both start from zero;
        // otherwise the entry would not land in number 1.
        S().StockCount = 0;
        machines::TakeBack(game, 1);
        EXPECT_EQ(S().FoilStock[3], c.rolls) << c.left;
        // In the last case entry 1 still holds 10 from the case before, so reading 0 shows that a
        // job with no pieces left is stored too.
        EXPECT_EQ(S().Stock[1].Qty, c.left);
    }
}

TEST_F(JobsTest, TakeBackRightAfterLoadReturnsWhatTheRestWouldUse) {
    const struct {
        int32_t qty;
        int32_t foilLeft;
    } cases[] = {{150, 5}, {101, 4}}; // 150 takes 2, gives 2; 101 takes 2, gives 1
    for (const auto& c : cases) {
        // No reset of the job is needed here, since the take back of the previous case has cleared
        // it. The entry it returned is replaced by the new offer.
        OfferEntry(Job(c.qty));
        S().FoilStock[3] = 5;
        machines::LoadJob(game, 1);
        machines::TakeBack(game, 1);
        EXPECT_EQ(S().FoilStock[3], c.foilLeft) << c.qty;
    }
}

TEST_F(JobsTest, LoadPutsTheEntryOnTheStoppedMachine) {
    // The arguments are quantity, foil, item, days and price. All differ, so a value copied into
    // the wrong slot field would show.
    OfferEntry(Job(150, 3, 2, 7, 900));
    S().FoilStock[3] = 9;
    machines::LoadJob(game, 1);

    const MachineSlot& slot = Slot(1);
    EXPECT_EQ(slot.JobQty, 150);
    EXPECT_EQ(slot.JobItem, 2);
    EXPECT_EQ(slot.JobDays, 7);
    EXPECT_EQ(slot.JobPrice, 900);
    EXPECT_EQ(slot.JobFoil, 3);
    // ToPack and Done together make up JobQty: a fresh load starts at 150 and 0, and a job with
    // 390 of 500 done stands at 110 and 390.
    EXPECT_EQ(slot.ToPack, 150);
    EXPECT_EQ(slot.Done, 0);
    // Loading leaves the machine stopped; starting it is a separate call.
    EXPECT_FALSE(slot.Running);
    EXPECT_FALSE(Control("VrBlinkLed1").blinking);
    EXPECT_EQ(S().StockCount, 0);

    EXPECT_EQ(Control("Image39").picture, ItemPicture(2));
    EXPECT_EQ(Control("Label101").text, "F400");
    EXPECT_EQ(Control("Gauge2").gaugeMax, 150);
    EXPECT_EQ(Control("Gauge2").gaugePos, 0);
    EXPECT_EQ(Control("Label102").text, "150");
    EXPECT_EQ(Control("Label103").text, "0");
    EXPECT_TRUE(Control("ColorButton17").enabled);
}

TEST_F(JobsTest, LoadingEntryThreeOfFiveMovesTheLastIntoItsNumber) {
    const std::vector<Order> entries = FiveEntries();
    SetStock(entries);
    SelectLine(3);
    S().FoilStock[1] = 9;
    machines::LoadJob(game, 1);

    EXPECT_EQ(Slot(1).JobQty, 103);
    ASSERT_EQ(S().StockCount, 4);
    EXPECT_EQ(S().Stock[1], entries[0]);
    EXPECT_EQ(S().Stock[2], entries[1]);
    // The gap is filled with the last entry instead of shifting the rest, so entries 1, 2 and 4
    // keep their numbers, but the stock does not stay in its order of arrival.
    EXPECT_EQ(S().Stock[3], entries[4]);
    EXPECT_EQ(S().Stock[4], entries[3]);
}

TEST_F(JobsTest, LoadingTheLastEntryMovesNothing) {
    const std::vector<Order> entries = FiveEntries();
    SetStock(entries);
    // The edge case of that move: the entry taken is itself the last, so the count drops and
    // nothing may be copied.
    SelectLine(5);
    S().FoilStock[2] = 9;
    machines::LoadJob(game, 1);

    EXPECT_EQ(Slot(1).JobQty, 105);
    ASSERT_EQ(S().StockCount, 4);
    for (int32_t k = 1; k <= 4; ++k)
        EXPECT_EQ(S().Stock[k], entries[static_cast<std::size_t>(k - 1)]) << k;
}

TEST_F(JobsTest, LoadRefusalsComeInOrderAndChangeNothing) {
    // Each case also breaks every rule checked after its own.
    const struct {
        const char* message;
        std::function<void()> arrange;
    } cases[] = {
        {"Sorry, but you can wrap only one product at the time!",
         [&] {
             // Breaks all the rules at once: a job is on, no line is selected, and foil 8 is a
             // type this machine cannot take.
             SetStock({Job(150, 8)});
             PutJob(1, Job(20));
         }},
        {"Please select a stock item first!", [&] { SetStock({Job(150, 8)}); }},
        {"Sorry, but your machine can not handle that type of foil (F1200)!",
         [&] {
             OfferEntry(Job(150, 8));
             S().FoilStock[8] = 0;
         }},
        {"Sorry, but you have not enough F400 foil for this task!",
         [&] {
             OfferEntry(Job(150, 3));
             // 150 pieces need 2 rolls, so 1 is just too few.
             S().FoilStock[3] = 1;
         }},
    };
    for (const auto& c : cases) {
        // The first case leaves a job on the machine, which would hide every later refusal behind
        // its own message.
        Slot(1).JobItem = 0;
        Slot(1).JobQty = 0;
        c.arrange();
        dialogs.log.clear();
        // Taken after arrange, so the comparison covers just what LoadJob does. The log is cleared
        // for the same reason.
        const GameState before = S();
        machines::LoadJob(game, 1);
        EXPECT_EQ(dialogs.log, std::vector<std::string>{std::string("message: ") + c.message});
        EXPECT_EQ(S(), before) << c.message;
    }
}

TEST_F(JobsTest, LoadOnAnEmptyPlaceDoesNothing) {
    OfferEntry(Job(100));
    // Enough foil and a selected entry leave the missing machine as the reason that nothing
    // happens.
    S().FoilStock[3] = 9;
    const GameState before = S();
    machines::LoadJob(game, 2);
    machines::LoadJob(game, 0);
    EXPECT_EQ(S(), before);
    EXPECT_TRUE(dialogs.log.empty());
}

// The number at the start of the selected line names the entry. With two entries, 07 is past the
// end and 00 below the first, both an IndexError, while "ab" is no number and gives a
// ConversionError.
TEST_F(JobsTest, SelectedLineNamingNoEntryIsAFaultThatChangesNothing) {
    SetStock({Job(100), Job(100)});
    S().FoilStock[3] = 9;
    const struct {
        const char* line;
        bool conversion;
    } cases[] = {{"07. 100 things", false}, {"00. 100 things", false}, {"ab. 1 thing", true}};
    for (const auto& c : cases) {
        // Overwrites the list after SetStock, so that the shown line and the stock disagree.
        screen["ListBox1"].lines = {c.line};
        SelectLine(1);
        const GameState before = S();
        if (c.conversion)
            EXPECT_THROW(machines::LoadJob(game, 1), ConversionError) << c.line;
        else
            EXPECT_THROW(machines::LoadJob(game, 1), IndexError) << c.line;
        EXPECT_EQ(S(), before) << c.line;
    }
}

TEST_F(JobsTest, LoadWithAMissingItemPictureStillEndsWhole) {
    SetStock({Job(100), Job(300)});
    SelectLine(1);
    S().FoilStock[3] = 9;
    // An item may have no picture path. Then nothing can be missing, and the expected error list
    // below is empty as well.
    if (!ItemPicture(1).empty())
        screen.missingPictures.insert(ItemPicture(1));
    machines::LoadJob(game, 1);

    // The job is on the machine and out of the stock: both or neither.
    EXPECT_EQ(Slot(1).JobQty, 100);
    EXPECT_EQ(S().StockCount, 1);
    // The 300 entry was number 2 and has moved into the freed number 1.
    EXPECT_EQ(S().Stock[1].Qty, 300);
    EXPECT_EQ(S().FoilStock[3], 8);
    EXPECT_EQ(Control("Label102").text, "100");
    const std::vector<std::string> expected =
        ItemPicture(1).empty()
            ? std::vector<std::string>{}
            : std::vector<std::string>{"Cannot open file " + game.appDir + ItemPicture(1)};
    // A picture that fails to load does not throw out of LoadJob. Its message is collected and
    // handed out here, so the load can finish first.
    EXPECT_EQ(display::TakePictureErrors(game), expected);
}

TEST_F(JobsTest, StartNeedsAMachineWithAJob) {
    // A start that is not possible is ignored without a message, as the empty log at the end
    // confirms.
    machines::StartMachine(game, 1);
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_FALSE(Control("VrBlinkLed1").blinking);

    PutJob(1, Job(100));
    machines::StartMachine(game, 1);
    EXPECT_TRUE(Slot(1).Running);
    EXPECT_TRUE(Control("VrBlinkLed1").blinking);

    // From a file: a job without a machine, a job on a model nobody makes.
    PutJob(2, Job(100));
    Slot(3).Model = 16;
    PutJob(3, Job(100));
    for (int32_t place : {2, 3}) {
        machines::StartMachine(game, place);
        EXPECT_FALSE(Slot(place).Running) << place;
    }
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(JobsTest, StopAlwaysStops) {
    PutJob(1, Job(100));
    machines::StartMachine(game, 1);
    // Set directly because StartMachine would refuse a place without a machine. StopMachine has no
    // such condition and clears the flag anyway.
    Slot(4).Running = true; // an empty place, as a file may leave it
    for (int32_t place : {1, 4}) {
        machines::StopMachine(game, place);
        EXPECT_FALSE(Slot(place).Running) << place;
    }
    EXPECT_FALSE(Control("VrBlinkLed1").blinking);
}

TEST_F(JobsTest, TakeBackRefusalsComeInOrderAndChangeNothing) {
    // 99 entries fill the stock list, so one more does not fit.
    std::vector<Order> full(99, Job(10));
    SetStock(full);
    const GameState before = S();
    machines::TakeBack(game, 1); // no job and a full list: no job is said first
    EXPECT_EQ(dialogs.log,
              std::vector<std::string>{"message: Sorry, but there is nothing to take back!"});
    EXPECT_EQ(S(), before);

    PutJob(1, Job(500), 100);
    machines::StartMachine(game, 1);
    dialogs.log.clear();
    const GameState running = S();
    machines::TakeBack(game, 1);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{
                               "message: Sorry, you have too less place in your building!"});
    // The full list is found before the machine is stopped. A refused take back therefore leaves
    // it running with its lamp blinking, and the player loses no work.
    EXPECT_EQ(S(), running);
    EXPECT_TRUE(Control("VrBlinkLed1").blinking);
}

TEST_F(JobsTest, TakeBackOfARunningMachineReturnsTheRestAsTheLastEntry) {
    SetStock({Job(100), Job(200)});
    SelectLine(1);
    // Kept as text, to check below that adding a line to the list does not lose the player's
    // selection.
    const std::string selected = *screen.SelectedListLine(control::StockList);
    PutJob(1, Job(500, 3, 2, 7, 900), 390);
    machines::StartMachine(game, 1);
    S().FoilStock[3] = 4;
    machines::TakeBack(game, 1);

    const MachineSlot& slot = Slot(1);
    EXPECT_FALSE(slot.Running);
    EXPECT_FALSE(Control("VrBlinkLed1").blinking);
    ASSERT_EQ(S().StockCount, 3);
    // Order lists its fields as quantity, item, days, price, foil, which is not the argument order
    // of Job.
    EXPECT_EQ(S().Stock[3], (Order{110, 2, 7, 900, 3})); // full price, pieces left only
    // The total counts pieces, not entries: 100 + 200 + 110 = 410.
    EXPECT_EQ(S().StockTotal, 410);
    // 110 pieces left give one roll back, so 4 becomes 5.
    EXPECT_EQ(S().FoilStock[3], 5);
    EXPECT_EQ(slot.JobQty, 0);
    // Item 0 is what marks the machine as free: the load and take back checks go by it, so it has
    // to be cleared with the quantity.
    EXPECT_EQ(slot.JobItem, 0);
    EXPECT_EQ(slot.ToPack, 110); // nothing reads the rest while no job is on
    EXPECT_EQ(slot.Done, 390);
    EXPECT_EQ(slot.JobPrice, 900);

    EXPECT_EQ(Control("ListBox1").lines.size(), 3u);
    EXPECT_TRUE(ListHas(display::StockLine(game, 3)));
    EXPECT_EQ(screen.SelectedListLine(control::StockList), selected);

    // The cleared look: the gauge keeps its maximum, take back stays enabled.
    EXPECT_EQ(Control("Image39").picture, "60.jpg");
    EXPECT_EQ(Control("Label101").text, "-");
    EXPECT_EQ(Control("Gauge2").gaugeMax, 500);
    EXPECT_EQ(Control("Gauge2").gaugePos, 0);
    EXPECT_EQ(Control("Label102").text, "0");
    EXPECT_EQ(Control("Label103").text, "0");
    EXPECT_TRUE(Control("ColorButton17").enabled);

    // As the button stays enabled, a second press must be harmless: it gets the refusal and adds
    // no second entry.
    machines::TakeBack(game, 1);
    EXPECT_EQ(dialogs.log,
              std::vector<std::string>{"message: Sorry, but there is nothing to take back!"});
}

TEST_F(JobsTest, LostMachineReturnsItsJobAndEmptiesThePlace) {
    SetStock({Job(100)});
    PutJob(1, Job(500, 3, 2, 7, 900), 250);
    machines::StartMachine(game, 1);
    // As the clock does it when the wear takes the last condition point.
    EXPECT_TRUE(machines::ItemTakeBack(game, 1));
    // The job has to be taken back first, because its data sits in the slot that this call
    // empties.
    machines::DeleteMachine(game, 1);

    EXPECT_EQ(S().Stock[2], (Order{250, 2, 7, 900, 3}));
    EXPECT_EQ(Slot(1).Model, 0);
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_EQ(Control("Gauge18").gaugePos, 0);
    EXPECT_EQ(Control("Image41").picture, "180.jpg");
}

// Unlike TakeBack, ItemTakeBack does not refuse when the list is full, since the machine is going
// away. It clears the job and returns false to say that the pieces were not stored.
TEST_F(JobsTest, LostMachineWithAFullListDropsTheJobAndReturnsItsRolls) {
    std::vector<Order> full(99, Job(10));
    SetStock(full);
    // Taken before the job is put on, so only the stock fields are compared with it, not the whole
    // state.
    const GameState before = S();
    const std::vector<std::string> lines = Control("ListBox1").lines;
    PutJob(1, Job(500), 289); // 211 left: 3 rolls back
    machines::StartMachine(game, 1);
    S().FoilStock[3] = 2;

    EXPECT_FALSE(machines::ItemTakeBack(game, 1));

    EXPECT_EQ(S().StockCount, 99);
    EXPECT_EQ(S().Stock, before.Stock);
    EXPECT_EQ(S().StockTotal, before.StockTotal);
    EXPECT_EQ(Control("ListBox1").lines, lines);
    // Two full hundreds and 11 more pieces give 3 rolls, added to the 2 in stock. The foil comes
    // back even though the pieces are lost.
    EXPECT_EQ(S().FoilStock[3], 5);
    EXPECT_EQ(Slot(1).JobQty, 0);
    EXPECT_EQ(Slot(1).JobItem, 0);
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_FALSE(Control("VrBlinkLed1").blinking);
    EXPECT_EQ(Control("Image39").picture, "60.jpg");
    EXPECT_EQ(Control("Gauge2").gaugePos, 0);
    EXPECT_TRUE(dialogs.log.empty()); // the clock tells the player
}

TEST_F(JobsTest, ItemTakeBackWithoutAJobOnlyStops) {
    PutJob(1, Job(500), 100);
    // The quantity stays at 500 to show that the item, not the quantity, decides whether there is
    // a job to return.
    Slot(1).JobItem = 0; // a file's running machine with no job item
    Slot(1).Running = true;
    display::BlinkerOnOff(game, 1, true);
    S().FoilStock[3] = 1;
    const std::string toDo = Control("Label102").text;

    // The result is true although nothing was stored: false stands for a job that was dropped, and
    // here there was none.
    EXPECT_TRUE(machines::ItemTakeBack(game, 1));

    EXPECT_FALSE(Slot(1).Running);
    EXPECT_FALSE(Control("VrBlinkLed1").blinking);
    EXPECT_EQ(S().StockCount, 0);
    EXPECT_EQ(S().FoilStock[3], 1);
    EXPECT_EQ(Slot(1).JobQty, 500);
    // Without a job the display is not reset either; just the running flag and the lamp change.
    EXPECT_EQ(Control("Label102").text, toDo);
}

TEST_F(JobsTest, TakeBackWithAMissingBlankPictureStillEndsWhole) {
    PutJob(1, Job(300), 100);
    screen.missingPictures.insert("60.jpg");
    machines::TakeBack(game, 1);
    EXPECT_EQ(S().StockCount, 1);
    EXPECT_EQ(Slot(1).JobItem, 0);
    // This label belongs to the cleared look, so it shows that the display work goes on after the
    // blank picture has failed.
    EXPECT_EQ(Control("Label102").text, "0");
    EXPECT_EQ(display::TakePictureErrors(game),
              std::vector<std::string>{"Cannot open file " + game.appDir + "60.jpg"});
}

} // namespace
} // namespace rollopack::test
