// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EngineFixture.h"

#include "core/Catalogs.h"
#include "display/BuildingControls.h"
#include "display/Controls.h"
#include "display/Pictures.h"
#include "display/ShopCards.h"
#include "display/ShopDisplay.h"
#include "game/PlayerActions.h"
#include "shops/Buildings.h"

#include <vector>

namespace rollopack::test {
namespace {

// Checks how buildings are shown, marked as not free, chosen and hired, and where the machines
// stand after a move. The fixture starts with every building free and building 2 chosen. A test
// sets up the present building with Hired, which only writes state, and then goes through the hire
// button with HireBuilding. Refusals are judged by the dialog log and by comparing the state with
// a copy taken beforehand, so the copy has to be taken after the test's own changes.
class BuildingsTest : public EngineFixture {
protected:
    BuildingsTest() {
        screen.activePage = "TabSheet5";
        for (int b = 1; b <= BuildingCount; ++b)
            S().HouseFree[b] = 1;
        S().ChosenHouse = 2;
    }

    // Writes House and Places together, because Hire recognises the present building by its place
    // count and not by its number. ChosenHouse stays as it was.
    void Hired(int32_t house) {
        S().House = house;
        S().Places = Buildings()[house].MachinePlaces;
    }

    // Sets ChosenHouse directly, past ChooseHouse and its check of HouseFree, so a test can try to
    // hire any number.
    void HireBuilding(int32_t house) {
        S().ChosenHouse = house;
        Act(control::HireButton);
    }

    // A machine with a job, different in every field, so a move shows in any field.
    MachineSlot Machine(int32_t model, bool running) {
        MachineSlot slot;
        slot.Model = model;
        slot.Running = running;
        slot.Condition = 100 * model;
        slot.Reserved = model + 1;
        slot.ToPack = 40 + model;
        slot.Done = 60;
        // Equals ToPack plus Done: for model 5 that is 45 + 60 = 105.
        slot.JobQty = 100 + model;
        slot.JobItem = 2;
        slot.JobDays = 9;
        slot.JobPrice = 500 + model;
        slot.JobFoil = 3;
        return slot;
    }

    // The log entry the dialog fake makes of Hire's text, with "message: " in front.
    static inline const std::string TooLessPlace =
        "message: Sorry, but this building has too less place for all your machines!";
};

TEST_F(BuildingsTest, ShowHouseDescribesTheChosenBuilding) {
    struct Case {
        int32_t building;
        const char* places;
        const char* storage;
        const char* rent;
    };
    // Place counts equal the building number only up to 4; buildings 5 and 6 have 6 and 8. Amounts
    // are padded on the left, to seven characters for storage and five for rent.
    const Case cases[] = {
        {1, "Room for 1 packaging machines", "Magazin for   1,000 pieces", "$  400 per week"},
        {2, "Room for 2 packaging machines", "Magazin for   5,000 pieces", "$  800 per week"},
        {3, "Room for 3 packaging machines", "Magazin for  10,000 pieces", "$1,500 per week"},
        {4, "Room for 4 packaging machines", "Magazin for  20,000 pieces", "$2,000 per week"},
        {5, "Room for 6 packaging machines", "Magazin for  40,000 pieces", "$3,500 per week"},
        {6, "Room for 8 packaging machines", "Magazin for 100,000 pieces", "$5,000 per week"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        S().ChosenHouse = c.building;
        display::ShowHouse(game);
        EXPECT_EQ(screen["Image36"].picture, "pix/bh" + std::to_string(c.building) + ".jpg");
        EXPECT_EQ(screen["Label94"].text, c.places);
        EXPECT_EQ(screen["Label95"].text, c.storage);
        EXPECT_EQ(screen["Label96"].text, c.rent);
    }
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

// An invalid choice has to clear the page, not leave the previous building on it.
TEST_F(BuildingsTest, ShowHouseForNoBuildingShowsNothingAndReportsNothing) {
    // Fills the page with building 2 first; otherwise the empty texts below would prove nothing.
    display::ShowHouse(game);
    // 0 and 7 lie just outside the valid 1 to 6.
    for (int32_t b : {0, 7, -1}) {
        S().ChosenHouse = b;
        display::ShowHouse(game);
        EXPECT_EQ(screen["Image36"].picture, "") << b;
        EXPECT_EQ(screen["Label94"].text, "") << b;
        EXPECT_EQ(screen["Label95"].text, "") << b;
        EXPECT_EQ(screen["Label96"].text, "") << b;
    }
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(BuildingsTest, AMissingBuildingPictureIsNotedAndTheTextsStillShow) {
    screen.missingPictures.insert("pix/bh2.jpg");
    display::ShowHouse(game);
    // The note names the full path under appDir, while the screen knows the picture by its
    // relative path.
    EXPECT_EQ(display::TakePictureErrors(game),
              std::vector<std::string>{"Cannot open file " + appDir.string() + "/pix/bh2.jpg"});
    EXPECT_EQ(screen["Label94"].text, "Room for 2 packaging machines");
}

TEST_F(BuildingsTest, NotFreeMarksFollowHouseFree) {
    // The patterns run one after another on the same screen, so marks must be switched off as well
    // as on: building 2 goes from free to free, then to not free, and building 1 changes at every
    // step.
    const std::vector<std::vector<int32_t>> patterns = {
        {1, 1, 1, 1, 1, 0}, {0, 1, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}};
    for (const auto& free : patterns) {
        // HouseFree counts from 1 and the pattern from 0, hence b - 1.
        for (int b = 1; b <= BuildingCount; ++b)
            S().HouseFree[b] = free[static_cast<std::size_t>(b - 1)];
        display::HousesOnOff(game);
        for (int b = 1; b <= BuildingCount; ++b)
            EXPECT_EQ(screen[BuildingControlsOf(b).Mark].visible,
                      free[static_cast<std::size_t>(b - 1)] == 0)
                << b;
    }
    // Looked up by its literal name and not through BuildingControlsOf, after the last pattern has
    // left no building free.
    EXPECT_TRUE(screen["Label164"].visible);
}

TEST_F(BuildingsTest, ChoosingAFreeBuildingShowsIt) {
    shops::ChooseHouse(game, 5);
    EXPECT_EQ(S().ChosenHouse, 5);
    EXPECT_EQ(screen["Label94"].text, "Room for 6 packaging machines");
    EXPECT_EQ(screen["Image36"].picture, "pix/bh5.jpg");
}

TEST_F(BuildingsTest, AClickOnABuildingThatIsNotFreeIsIgnored) {
    // Puts building 2 on the page, so that an ignored click can be told from one that redraws.
    display::ShowHouse(game);
    S().HouseFree[6] = 0;
    const GameState before = S();
    // 6 is a valid number but not free; the others are out of range and must be turned away before
    // HouseFree is indexed with them.
    for (int32_t b : {6, 0, 7, -3})
        shops::ChooseHouse(game, b);
    EXPECT_EQ(S(), before);
    EXPECT_EQ(screen["Label94"].text, "Room for 2 packaging machines");
    EXPECT_EQ(screen["Image36"].picture, "pix/bh2.jpg");
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(BuildingsTest, HiringTwiceGivesTheAlreadyHiringMessage) {
    HireBuilding(2);
    EXPECT_EQ(S().House, 2);
    EXPECT_EQ(S().Places, 2);
    EXPECT_TRUE(dialogs.log.empty());

    // The page and the clock are set again after the first hire, so that the checks below show the
    // refused one touching neither.
    screen.activePage = "TabSheet5";
    clock.enabled = false;
    const GameState before = S();
    Act(control::HireButton);
    EXPECT_EQ(S(), before);
    EXPECT_EQ(dialogs.log,
              std::vector<std::string>{"message: Sorry, you`re already hiring that building!"});
    EXPECT_EQ(screen.activePage, "TabSheet5");
    EXPECT_FALSE(clock.enabled);
}

TEST_F(BuildingsTest, HireDoesNotLookAtHouseFreeNorChargeAnything) {
    // Less than building 4's weekly rent of $2,000, so a charge or a check of funds at hiring
    // would show. Being free matters only in ChooseHouse.
    S().Saldo = 123;
    S().HouseFree[4] = 0;
    HireBuilding(4);
    EXPECT_EQ(S().House, 4);
    EXPECT_EQ(S().Saldo, 123);
    EXPECT_EQ(S().HouseFree[4], 0);
}

TEST_F(BuildingsTest, TooManyMachinesRefuseTheMove) {
    Hired(3);
    for (int p = 1; p <= 3; ++p)
        S().Slots[p] = Machine(p, p == 2);
    // Three machines against the two places of building 2.
    const GameState before = S();
    HireBuilding(2);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{TooLessPlace});
    auto expected = before;
    // The one difference is the choice HireBuilding itself wrote; the refusal comes before any
    // machine is moved.
    expected.ChosenHouse = 2;
    EXPECT_EQ(S(), expected);
    EXPECT_EQ(screen.activePage, "TabSheet5");
}

TEST_F(BuildingsTest, MachinesInHiddenPlacesCountToo) {
    // A file may hold a machine above the hired building's place count.
    Hired(2);
    S().Slots[1] = Machine(1, false);
    // Place 7 is beyond building 2's two places. Counting only those would find one machine and
    // let the move to building 1 through; counting all eight finds two and refuses.
    S().Slots[7] = Machine(7, true);
    HireBuilding(1);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{TooLessPlace});
    EXPECT_EQ(S().House, 2);
    EXPECT_EQ(S().Slots[7], Machine(7, true));
}

TEST_F(BuildingsTest, AMoveThatFitsKeepsEveryMachineInItsPlace) {
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<int32_t> occupied;
    };
    // Every machine already stands within the new building's places, even where there are fewer of
    // them: from building 5 to 4, places 1 and 3 are inside the four. MoveMachinesDown then has
    // nothing to move.
    const Case cases[] = {
        {3, 2, {1, 2}},
        {1, 6, {1}},
        {4, 5, {1, 2, 3, 4}},
        {5, 4, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        dialogs.log.clear();
        // Empties the slots of the previous case, whose machines would otherwise count in this
        // one.
        for (int p = 1; p <= PlaceCount; ++p)
            S().Slots[p] = MachineSlot{};
        Hired(c.from);
        for (int32_t p : c.occupied)
            S().Slots[p] = Machine(p, p % 2 == 1);
        const auto before = S().Slots;
        HireBuilding(c.to);
        EXPECT_TRUE(dialogs.log.empty());
        EXPECT_EQ(S().House, c.to);
        EXPECT_EQ(S().Places, Buildings()[c.to].MachinePlaces);
        EXPECT_EQ(S().Slots, before);
    }
}

TEST_F(BuildingsTest, AMoveToFewerPlacesBringsMachinesDownWithTheirJobs) {
    Hired(6);
    S().Slots[2] = Machine(2, false);
    S().Slots[5] = Machine(5, true);
    S().Slots[8] = Machine(8, false);
    S().Slots[1].Condition = 77; // stale fields of an empty place are overwritten
    const auto before = S().Slots;

    // Building 3 keeps places 1 to 3. The scan starts at place 4: the machine in 5 goes to 1, the
    // lowest free place, and the one in 8 passes the occupied 1 and 2 to reach 3.
    HireBuilding(3);

    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(S().Places, 3);
    EXPECT_EQ(S().Slots[1], Machine(5, true));
    EXPECT_EQ(S().Slots[2], Machine(2, false));
    EXPECT_EQ(S().Slots[3], Machine(8, false));
    for (int32_t left : {5, 8}) {
        SCOPED_TRACE(left);
        // A place that was left loses only these four fields; the rest, such as Condition, stays
        // behind as stale data that Model 0 makes meaningless.
        MachineSlot expected = before[left];
        expected.Model = 0;
        expected.Running = false;
        expected.JobQty = 0;
        expected.JobItem = 0;
        EXPECT_EQ(S().Slots[left], expected);
    }
    for (int32_t untouched : {4, 6, 7})
        EXPECT_EQ(S().Slots[untouched], before[untouched]) << untouched;
}

TEST_F(BuildingsTest, AMoveFillsTheExactNumberOfPlaces) {
    Hired(6);
    // Four machines for four places, the most that Hire accepts. Place 4 stays, and 6, 7 and 8
    // fill 1, 2 and 3 in that order.
    for (int32_t p : {4, 6, 7, 8})
        S().Slots[p] = Machine(p, true);
    HireBuilding(4);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(S().Slots[1], Machine(6, true));
    EXPECT_EQ(S().Slots[2], Machine(7, true));
    EXPECT_EQ(S().Slots[3], Machine(8, true));
    EXPECT_EQ(S().Slots[4], Machine(4, true));
    for (int p = 5; p <= PlaceCount; ++p)
        EXPECT_EQ(S().Slots[p].Model, 0) << p;
}

TEST_F(BuildingsTest, HireWithNoChosenBuildingDoesNothing) {
    for (int32_t b : {0, 7}) {
        S().ChosenHouse = b;
        const GameState before = S();
        // Hire returns before it looks up the building, so there is neither a change nor a
        // message.
        Act(control::HireButton);
        EXPECT_EQ(S(), before) << b;
    }
    EXPECT_TRUE(dialogs.log.empty());
}

} // namespace
} // namespace rollopack::test
