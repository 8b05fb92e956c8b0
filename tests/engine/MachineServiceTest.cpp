// SPDX-License-Identifier: GPL-3.0-or-later
#include "machines/MachineService.h"
#include "display/MachineDisplay.h"
#include "tests/engine/MachineFixture.h"

#include <limits>

namespace rollopack::test {
namespace {

constexpr int32_t BabySL = 1;     // full condition 1000, list price 1000
constexpr int32_t Espert5040 = 8; // full condition 10000, list price 7000

class MachineServiceTest : public MachineFixture {
protected:
    // A running baby-SL on place 1 without a job, as after a finished job.
    void PutRunningMachine(int32_t condition) {
        PutMachine(1, BabySL, condition);
        // PutMachine sets neither the running flag nor the LED, and BlinkerOnOff leaves the flag
        // alone, so both are set here.
        Slot(1).Running = true;
        display::BlinkerOnOff(game, 1, true);
    }

    std::vector<std::string> Messages(std::initializer_list<const char*> texts) {
        std::vector<std::string> lines;
        for (const char* text : texts)
            lines.push_back(text);
        return lines;
    }
};

// With list price P, a new machine sells for twice P div 3: 50000 gives 16666 and then 33332,
// where dividing last would give 33333. The worn share of the condition costs that share of P div
// 8 to repair and takes that share of P div 4 off the sale. A baby-SL at 500 of 1000 is half worn:
// 125 / 2 = 62.5, rounded to 62, and 666 - 250 / 2 = 541.
TEST(ServicePricesTest, RepairAndSalePricesHalvesToEven) {
    // The full condition less this value is 1000 + 2147483648, which does not fit 32 bits, so the
    // difference needs a wider type. An eighth of it is the expected 268435581.
    constexpr int32_t minInt = std::numeric_limits<int32_t>::min();
    constexpr int32_t maxInt = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t model;
        int32_t condition;
        int32_t repair;
        int32_t sale;
    } cases[] = {
        {BabySL, 500, 62, 541}, // 62.5 -> 62; 666 - 125
        {BabySL, 250, 94, 478}, // 93.75 -> 94; 187.5 -> 188
        {BabySL, 1000, 0, 666}, // new
        {BabySL, 1, 125, 416},  // worn out: P div 8; 666 - P div 4
        {Espert5040, 10000, 0, 4666},
        {15, 50000, 3125, 27082}, // mec-BIG half worn: 6250 / 2; 33332 - 12500 / 2
        // Conditions only a file can hold: no overflow on the way.
        {BabySL, minInt, 268435581, 666 - 536871162},
        {BabySL, maxInt, -268435331, 666 + 536870662},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(machines::RepairCost(c.model, c.condition), c.repair)
            << c.model << " at " << c.condition;
        EXPECT_EQ(machines::SalePrice(c.model, c.condition), c.sale)
            << c.model << " at " << c.condition;
    }
}

TEST(ServicePricesTest, UnknownModelHasNoPrice) {
    for (int32_t model : {0, 16, -3}) {
        EXPECT_EQ(machines::RepairCost(model, 1), 0);
        EXPECT_EQ(machines::SalePrice(model, 1), 0);
    }
}

// 62 is the cost at condition 500, so this is the lowest balance that passes; it may drop to
// exactly 0.
TEST_F(MachineServiceTest, RepairWithTheBalanceExactlyTheCost) {
    PutMachine(1, BabySL, 500);
    S().Saldo = 62;
    machines::Repair(game, 1);
    EXPECT_EQ(S().Saldo, 0);
    EXPECT_EQ(Slot(1).Condition, 1000);
    EXPECT_EQ(Control("Gauge18").gaugePos, 1000);
    EXPECT_EQ(dialogs.log, Messages({"message: Repaired at $62"}));
}

// The balance is held against the cost even when that is 0: a balance of 0 passes, and -1 is
// refused with the state untouched.
TEST_F(MachineServiceTest, RepairOfANewMachineCostsNothingButNeedsABalance) {
    PutMachine(1, BabySL, 1000);
    S().Saldo = 0;
    machines::Repair(game, 1);
    EXPECT_EQ(dialogs.log, Messages({"message: Repaired at $0"}));

    dialogs.log.clear();
    S().Saldo = -1;
    const GameState before = S();
    machines::Repair(game, 1);
    EXPECT_EQ(dialogs.log,
              Messages({"message: Sorry, your balance is too low for repairing this machine!"}));
    EXPECT_EQ(S(), before);
}

TEST_F(MachineServiceTest, RepairKeepsARunningMachineRunning) {
    PutRunningMachine(250);
    S().Saldo = 1000;
    machines::Repair(game, 1);
    EXPECT_EQ(S().Saldo, 906);
    EXPECT_TRUE(Slot(1).Running);
    EXPECT_TRUE(Control("VrBlinkLed1").blinking);
}

// A refused sale still leaves the machine and its LED stopped. Day 0 counts as even, and no
// question is asked. Each turn puts a running machine back, since the turn before stopped it.
TEST_F(MachineServiceTest, SaleOnEvenDaysIsRefusedAfterStoppingTheMachine) {
    for (int32_t day : {0, 2, 14}) {
        PutRunningMachine(500);
        S().Day = day;
        dialogs.log.clear();
        machines::Sell(game, 1);
        EXPECT_EQ(dialogs.log,
                  Messages({"message: Sorry, nobody is interessed. Try tomorrow again!"}));
        EXPECT_EQ(Slot(1).Model, BabySL) << day;
        EXPECT_FALSE(Slot(1).Running);
        EXPECT_FALSE(Control("VrBlinkLed1").blinking);
    }
}

// No answer is queued, and the fake dialog then says yes. The price of 541 is added to the 100
// already there.
TEST_F(MachineServiceTest, SaleOnAnOddDayEmptiesThePlaceAndPays) {
    PutRunningMachine(500);
    PutMachine(2, Espert5040, 10000);
    S().Day = 3;
    S().Saldo = 100;
    machines::Sell(game, 1);

    EXPECT_EQ(dialogs.log, Messages({"question: Will you sell your machine for $541 ? -> yes",
                                     "message: Sold for $541"}));
    EXPECT_EQ(S().Saldo, 641);
    EXPECT_EQ(Slot(1).Model, 0);
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_EQ(Control("Gauge18").gaugePos, 0);
    EXPECT_EQ(Slot(2).Model, Espert5040); // places are never shifted
    EXPECT_EQ(Control("Image2").picture, "mach/espert-5040.jpg");
}

// The machine is stopped although the answer is no, and the refusal does not start it again.
TEST_F(MachineServiceTest, NoToTheSaleKeepsTheMachineStopped) {
    PutRunningMachine(250);
    S().Day = 1;
    S().Saldo = 100;
    dialogs.answers.push_back(false);
    machines::Sell(game, 1);
    EXPECT_EQ(dialogs.log, Messages({"question: Will you sell your machine for $478 ? -> no"}));
    EXPECT_EQ(Slot(1).Model, BabySL);
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_EQ(S().Saldo, 100);
}

// A job on the machine stops the action before anything changes, unlike an even day: flag and LED
// keep their values. Day 1 is odd, so the day cannot be the ground for the refusal.
TEST_F(MachineServiceTest, SellAndDestroyAreRefusedWhileAJobIsOn) {
    const struct {
        void (*action)(GameContext&, int32_t);
        const char* message;
    } cases[] = {
        {&machines::Sell, "message: Please remove the products before selling the machine!"},
        {&machines::Destroy, "message: Please remove the products before destroying the machine!"},
    };
    for (bool running : {false, true}) {
        for (const auto& c : cases) {
            PutMachine(1, BabySL, 500);
            PutJob(1, Job(300), 50);
            Slot(1).Running = running;
            display::BlinkerOnOff(game, 1, running);
            S().Day = 1;
            dialogs.log.clear();
            const GameState before = S();
            c.action(game, 1);
            EXPECT_EQ(dialogs.log, Messages({c.message}));
            EXPECT_EQ(S(), before);
            EXPECT_EQ(Control("VrBlinkLed1").blinking, running);
        }
    }
}

// The first call takes the queued no, the second finds the queue empty and gets yes. The no
// already leaves the machine stopped, and the balance stays at 100 throughout.
TEST_F(MachineServiceTest, DestroyAsksAndBringsNothing) {
    PutRunningMachine(500);
    S().Saldo = 100;
    dialogs.answers.push_back(false);
    machines::Destroy(game, 1);
    EXPECT_EQ(Slot(1).Model, BabySL);
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_FALSE(Control("VrBlinkLed1").blinking);

    machines::Destroy(game, 1);
    EXPECT_EQ(dialogs.log, Messages({"question: Destroying your machine? Are you sure? -> no",
                                     "question: Destroying your machine? Are you sure? -> yes"}));
    EXPECT_EQ(Slot(1).Model, 0);
    EXPECT_EQ(S().Saldo, 100);
}

TEST_F(MachineServiceTest, ServiceOnAnEmptyOrUnknownPlaceDoesNothing) {
    Slot(3).Model = 16; // from a file
    // An odd day and a balance of 5000 rule out other grounds for doing nothing. Place 2 is empty,
    // 3 holds an unknown model, and 0 and 9 do not exist; not even a message may appear.
    S().Day = 1;
    S().Saldo = 5000;
    const GameState before = S();
    for (int32_t place : {2, 3, 0, 9}) {
        machines::Repair(game, place);
        machines::Sell(game, place);
        machines::Destroy(game, place);
    }
    EXPECT_EQ(S(), before);
    EXPECT_TRUE(dialogs.log.empty());
}

// The gauge keeps the model's maximum of 5000 and drops to 0, unlike the 100 of 100 of an empty
// place. The job's item must survive, so DeleteMachine may not redraw the job half:
// ShowMachineItem would clear the item once the model is 0.
TEST_F(MachineServiceTest, DeleteMachineShowsTheRemovedLookAndTouchesOnlyTheModel) {
    PutMachine(3, 5, 1200);
    PutJob(3, Job(200), 20);
    display::BlinkerOnOff(game, 3, true);
    MachineSlot expected = Slot(3);
    expected.Model = 0;

    machines::DeleteMachine(game, 3);

    EXPECT_EQ(Slot(3), expected);
    EXPECT_EQ(Control("Gauge5").gaugeMax, 5000);
    EXPECT_EQ(Control("Gauge5").gaugePos, 0);
    EXPECT_EQ(Control("Image4").picture, "180.jpg");
    EXPECT_EQ(Control("Image4").hint, "");
    for (const char* button : {"SpeedButton4", "SpeedButton5", "SpeedButton6"})
        EXPECT_FALSE(Control(button).visible) << button;
    for (const char* button : {"ColorButton24", "ColorButton26", "ColorButton27"})
        EXPECT_FALSE(Control(button).enabled) << button;
    // The job half and the LED are left alone.
    EXPECT_EQ(Control("Label108").text, "180");
    EXPECT_TRUE(Control("VrBlinkLed3").blinking);
}

} // namespace
} // namespace rollopack::test
