// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/MachineDisplay.h"
#include "display/Pictures.h"
#include "machines/MachineService.h"
#include "tests/engine/MachineFixture.h"

#include <set>

namespace rollopack::test {
namespace {

// A place has two halves that are drawn apart: ShowMachine fills the machine half and
// ShowMachineItem the job half. The two helpers check the empty look of one half each, so a test
// can expect one blank without saying anything of the other.
class MachinePanelsTest : public MachineFixture {
protected:
    void ExpectBlankMachine(int32_t place) {
        const PanelControls& p = Panel(place);
        EXPECT_EQ(Control(p.MachinePicture).picture, "180.jpg");
        EXPECT_EQ(Control(p.MachinePicture).hint, "");
        // An empty place shows a full gauge, 100 of 100, not an empty one; position 0 is the look
        // of a machine just removed.
        EXPECT_EQ(Control(p.ConditionGauge).gaugeMax, 100);
        EXPECT_EQ(Control(p.ConditionGauge).gaugePos, 100);
        for (ControlName button : {p.Load, p.Start, p.Stop})
            EXPECT_FALSE(Control(button).visible) << button;
        for (ControlName button : {p.Repair, p.Sell, p.Destroy})
            EXPECT_FALSE(Control(button).enabled) << button;
    }

    void ExpectBlankJob(int32_t place) {
        const PanelControls& p = Panel(place);
        EXPECT_EQ(Control(p.JobPicture).picture, "60.jpg");
        EXPECT_EQ(Control(p.FoilLabel).text, "-");
        EXPECT_EQ(Control(p.JobGauge).gaugeMax, 100);
        EXPECT_EQ(Control(p.JobGauge).gaugePos, 100);
        EXPECT_EQ(Control(p.ToDo).text, "0");
        EXPECT_EQ(Control(p.Done).text, "0");
        EXPECT_FALSE(Control(p.TakeBack).enabled);
    }
};

TEST(PanelControlsTest, EveryControlNameIsUsedOnce) {
    std::set<std::string> names;
    int count = 0;
    for (int32_t place = 1; place <= 8; ++place) {
        const PanelControls& p = PanelOf(place);
        // Names go into the set and are counted beside it: 8 places with 16 controls make 128, and
        // a name used twice leaves the set smaller. A control added to PanelControls must be added
        // to this list by hand.
        for (ControlName name : {p.Panel, p.MachinePicture, p.ConditionGauge, p.Load, p.Start,
                                 p.Stop, p.Led, p.Repair, p.Sell, p.Destroy, p.JobPicture,
                                 p.FoilLabel, p.ToDo, p.Done, p.JobGauge, p.TakeBack}) {
            names.insert(name);
            ++count;
        }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(count));
}

TEST(PanelControlsTest, PlaceOutsideOneToEightThrows) {
    EXPECT_THROW(PanelOf(0), IndexError);
    EXPECT_THROW(PanelOf(9), IndexError);
}

TEST_F(MachinePanelsTest, ConditionGaugeShowsOwnPlaceAgainstItsModel) {
    // Places and gauge numbers do not match: Gauge5 belongs to place 3, and place 5 uses Gauge9.
    // Filling exactly these two places shows a mix-up of the two numberings. The maximum is the
    // model's full condition, 1000 for model 1 and 5000 for model 5.
    PutMachine(5, 1, 7);
    PutMachine(3, 5, 1200);
    EXPECT_EQ(Control("Gauge5").gaugeMax, 5000);
    EXPECT_EQ(Control("Gauge5").gaugePos, 1200);
    EXPECT_EQ(Control("Gauge9").gaugeMax, 1000);
    EXPECT_EQ(Control("Gauge9").gaugePos, 7);
}

TEST_F(MachinePanelsTest, MachineLookShowsPictureHintAndButtons) {
    PutMachine(4, 7, 5000);
    EXPECT_EQ(Control("Image6").picture, "mach/dibi-80150.jpg");
    EXPECT_EQ(Control("Image6").hint, "dibi-80150 F400 - 1200");
    for (const char* button : {"SpeedButton7", "SpeedButton8", "SpeedButton9"})
        EXPECT_TRUE(Control(button).visible) << button;
    for (const char* button : {"ColorButton28", "ColorButton30", "ColorButton31"})
        EXPECT_TRUE(Control(button).enabled) << button;
}

TEST_F(MachinePanelsTest, HintGivesStemAndFoilWidths) {
    const struct {
        int32_t model;
        const char* hint;
    } cases[] = {
        {1, "baby-SL F200 - 400"},
        {7, "dibi-80150 F400 - 1200"},
        {15, "mec-BIG F400 - 1200"},
    };
    for (const auto& c : cases) {
        PutMachine(2, c.model, 1);
        EXPECT_EQ(Control("Image2").hint, c.hint);
    }
}

TEST_F(MachinePanelsTest, EmptyOrUnknownModelShowsBlankPlace) {
    for (int32_t model : {0, 16, -1}) {
        // A valid machine is drawn first, so the blank look has something to replace. The model is
        // then set directly and shown again: 0 means an empty place, 16 and -1 name no model.
        PutMachine(6, 15, 100);
        Slot(6).Model = model;
        display::ShowMachine(game, 6);
        ExpectBlankMachine(6);
    }
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

TEST_F(MachinePanelsTest, JobLookShowsCountersWhetherRunningOrNot) {
    for (bool running : {false, true}) {
        PutMachine(2, 1, 1000);
        // 500 pieces with 200 done leave 300 to pack. The job gauge runs over the whole quantity,
        // 200 of 500, and the two counters show 300 and 200.
        PutJob(2, Job(500, 2, 3), 200);
        Slot(2).Running = running;
        display::ShowMachineItem(game, 2);
        EXPECT_EQ(Control("Image1").picture, ItemPicture(3));
        EXPECT_EQ(Control("Label104").text, "F300");
        EXPECT_EQ(Control("Label105").text, "300");
        EXPECT_EQ(Control("Label106").text, "200");
        EXPECT_EQ(Control("Gauge1").gaugeMax, 500);
        EXPECT_EQ(Control("Gauge1").gaugePos, 200);
        EXPECT_TRUE(Control("ColorButton21").enabled);
    }
}

// Drawing changes the state here: PutJob ends in ShowMachineItem, which finds no model on place 8
// and sets the job's item to 0.
TEST_F(MachinePanelsTest, JobItemWithoutMachineShowsBlankJobAndIsCleared) {
    PutJob(8, Job(300), 100); // as a file may hold it: a job on an empty place
    ExpectBlankJob(8);
    EXPECT_EQ(Slot(8).JobItem, 0);
    EXPECT_EQ(Slot(8).JobQty, 300); // only the item goes
    EXPECT_EQ(Slot(8).ToPack, 200);
}

TEST_F(MachinePanelsTest, ItemTheCatalogueLacksShowsNoPictureWithoutError) {
    PutMachine(1, 1, 1000);
    PutJob(1, Job(120, 1, game.catalog.Count() + 1), 20);
    EXPECT_EQ(Control("Image39").picture, "");
    EXPECT_EQ(Control("Label102").text, "100");
    EXPECT_TRUE(Control("ColorButton17").enabled);
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

// Foils run from 1 to 8. An unknown one gives an empty label, not the dash of a blank job.
TEST_F(MachinePanelsTest, UnknownFoilShowsNoName) {
    PutMachine(1, 1, 1000);
    PutJob(1, Job(120, 9));
    EXPECT_EQ(Control("Label101").text, "");
}

TEST_F(MachinePanelsTest, MissingMachinePictureIsNotedAndTheLookCompleted) {
    // Must be set before PutMachine, which shows the picture. The failure is collected, not
    // thrown, so hint, gauge and buttons still get their values.
    screen.missingPictures.insert("mach/mec-BIG.jpg");
    PutMachine(3, 15, 40000);
    EXPECT_EQ(display::TakePictureErrors(game),
              std::vector<std::string>{"Cannot open file " + game.appDir + "mach/mec-BIG.jpg"});
    EXPECT_EQ(Control("Image4").picture, "");
    EXPECT_EQ(Control("Image4").hint, "mec-BIG F400 - 1200");
    EXPECT_EQ(Control("Gauge5").gaugePos, 40000);
    EXPECT_TRUE(Control("ColorButton24").enabled);
}

// LED and Running are separate, so code that starts or stops a machine has to set both. Each
// direction is tried with the flag at the opposite value.
TEST_F(MachinePanelsTest, BlinkerSwitchesTheLedOnly) {
    display::BlinkerOnOff(game, 3, true);
    EXPECT_TRUE(Control("VrBlinkLed3").blinking);
    EXPECT_FALSE(Slot(3).Running);
    Slot(3).Running = true;
    display::BlinkerOnOff(game, 3, false);
    EXPECT_FALSE(Control("VrBlinkLed3").blinking);
    EXPECT_TRUE(Slot(3).Running);
}

TEST_F(MachinePanelsTest, PlaceOutsideOneToEightChangesNothing) {
    // A job item on a place without a machine is what ShowMachineItem would clear. Should a wrong
    // number be turned into place 1, the state comparison below would see it.
    Slot(1).Model = 0;
    Slot(1).JobItem = 4;
    const GameState before = S();
    const auto controlsBefore = screen.controls;
    for (int32_t place : {0, 9, -1}) {
        display::ShowMachine(game, place);
        display::ShowMachineItem(game, place);
        display::BlinkerOnOff(game, place, true);
        display::DeleteItemVisual(game, place);
        machines::DeleteMachine(game, place);
    }
    EXPECT_EQ(S(), before);
    EXPECT_EQ(screen.controls.size(), controlsBefore.size());
    for (const auto& [name, control] : controlsBefore) {
        EXPECT_EQ(screen[name].picture, control.picture) << name;
        EXPECT_EQ(screen[name].text, control.text) << name;
        EXPECT_EQ(screen[name].blinking, control.blinking) << name;
        EXPECT_EQ(screen[name].gaugePos, control.gaugePos) << name;
    }
}

} // namespace
} // namespace rollopack::test
