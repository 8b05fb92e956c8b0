// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped scenario files: sound states that fit their levels' stories.

#include "core/Catalogs.h"
#include "core/SaveFile.h"
#include "display/Pictures.h"
#include "game/LevelTable.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <set>
#include <string>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;

// Both paths are macros the build has to define: the folder of the scenN.rlp files and the item
// catalogue.
const fs::path SaveDir = ROLLOPACK_SAVE_DIR;
const fs::path ItemFile = ROLLOPACK_ITEM_FILE;

// Reads the file afresh on each call and returns the state by value, so no test can disturb
// another's copy.
GameState Shipped(int level) {
    return ReadSaveFile((SaveDir / ("scen" + std::to_string(level) + ".rlp")).string());
}

// Both ends of the range count as fitting. The model indexes Models(), so callers pass only real
// models, never the 0 of an empty place.
bool Fits(int32_t model, int32_t foil) {
    return foil >= Models()[model].MinFoil && foil <= Models()[model].MaxFoil;
}

// Machines standing within the hired building's places.
std::vector<int32_t> MachinesOf(const GameState& s) {
    std::vector<int32_t> models;
    for (int p = 1; p <= s.Places; ++p)
        if (s.Slots[p].Model > 0)
            models.push_back(s.Slots[p].Model);
    // One entry per machine in the order of the places, with repeats kept, so size() is the number
    // of machines and not of different models.
    return models;
}

// False as well when the building holds no machine at all.
bool SomeMachineFits(const GameState& s, int32_t foil) {
    for (int32_t m : MachinesOf(s))
        if (Fits(m, foil))
            return true;
    return false;
}

// Adds each order's Price once, without multiplying by Qty, since the price is for the whole
// order. An empty list gives 0.
int64_t StockValue(const GameState& s) {
    int64_t value = 0;
    for (int k = 1; k <= s.StockCount; ++k)
        value += s.Stock[k].Price;
    return value;
}

// Rolls the stock list takes, foil by foil: one per 100 pieces begun, per order.
std::array<int32_t, FoilCount> RollsNeeded(const GameState& s) {
    // The rounding up is done per order: 250 pieces take (250 + 99) / 100 = 3 rolls, and two
    // orders of 150 take 4, not 3. Foils are numbered from 1 and the array from 0, hence the Foil
    // - 1.
    std::array<int32_t, FoilCount> rolls{};
    for (int k = 1; k <= s.StockCount; ++k)
        rolls[static_cast<std::size_t>(s.Stock[k].Foil - 1)] += (s.Stock[k].Qty + 99) / 100;
    return rolls;
}

// The parameter is the level number, which also picks the file.
class ShippedScenario : public ::testing::TestWithParam<int> {};

TEST_P(ShippedScenario, KeepsTheGamesInvariants) {
    const int n = GetParam();
    const GameState s = Shipped(n);
    EXPECT_EQ(s.Level, n);

    // An assertion that ends the test, because the lines below index Buildings() with House.
    ASSERT_TRUE((OneBased<Building, BuildingCount>::InRange(s.House)));
    EXPECT_EQ(s.ChosenHouse, s.House);
    EXPECT_EQ(s.Places, Buildings()[s.House].MachinePlaces);
    for (int b = 1; b <= BuildingCount; ++b)
        EXPECT_EQ(s.HouseFree[b], 1) << "building " << b;

    // Recounted from the orders, so that StockTotal in the file cannot drift from the list it sums
    // up.
    int64_t total = 0;
    for (int k = 1; k <= s.StockCount; ++k) {
        const Order& o = s.Stock[k];
        total += o.Qty;
        EXPECT_GT(o.Qty, 0) << "stock " << k;
        EXPECT_GT(o.Price, 0) << "stock " << k;
        EXPECT_GT(o.Days, 0) << "stock " << k;
        // An order outside every machine's foil range could never be packed in the building as
        // shipped.
        EXPECT_TRUE(SomeMachineFits(s, o.Foil)) << "stock " << k << " needs foil " << o.Foil;
    }
    EXPECT_EQ(s.StockTotal, total);
    EXPECT_LE(total, Buildings()[s.House].Storage);

    // Runs over all the places a state has, not just the hired ones, to prove that those beyond
    // s.Places stand empty.
    for (int p = 1; p <= PlaceCount; ++p) {
        const MachineSlot& slot = s.Slots[p];
        SCOPED_TRACE("place " + std::to_string(p));
        if (p > s.Places) {
            EXPECT_EQ(slot.Model, 0);
        }
        if (slot.Running) {
            EXPECT_TRUE(slot.Model > 0 && slot.JobQty > 0);
        }
        // The two fields are set together or zero together; a job with only one of them is a
        // broken state.
        EXPECT_EQ(slot.JobQty > 0, slot.JobItem > 0);
        // A job in a slot is unfinished, and its counts add up: with JobQty 300 and ToPack 120,
        // Done has to be 180. The model is asserted first because Fits looks it up.
        if (slot.JobItem > 0) {
            ASSERT_GT(slot.Model, 0);
            EXPECT_TRUE(Fits(slot.Model, slot.JobFoil));
            EXPECT_GT(slot.ToPack, 0);
            EXPECT_LE(slot.ToPack, slot.JobQty);
            EXPECT_EQ(slot.Done, slot.JobQty - slot.ToPack);
        }
        if (slot.Model > 0) {
            EXPECT_GT(slot.Condition, 0);
            EXPECT_LE(slot.Condition, Models()[slot.Model].FullCondition);
        }
    }
}

TEST_P(ShippedScenario, StartsFromTheUsualShopsAndClock) {
    const GameState s = Shipped(GetParam());
    EXPECT_EQ(s.ShopRestockDays, 7);
    EXPECT_EQ(s.PromoDays, 2);
    EXPECT_EQ(s.TickInterval, 1000);
    EXPECT_GE(s.PriceLevel, 4);
    EXPECT_LE(s.PriceLevel, 6);
    EXPECT_EQ(s.IdleOffer, (Order{100, 1, 100, 10, 4}));
    for (int m = 1; m <= ModelCount; ++m) {
        EXPECT_GE(s.ShopChance[m], 0);
        EXPECT_LE(s.ShopChance[m], 9);
    }
    for (int f = 1; f <= FoilCount; ++f)
        EXPECT_EQ(s.FoilPrice[f], Foils()[f].StartPrice);
    // A promotion as the wrap roll shop draws them: 200 to 800 rolls at $3, $5 or $7.
    EXPECT_EQ(s.PromoRolls % 100, 0);
    // Together with the check for whole hundreds this leaves 200, 300 and so on up to 800.
    EXPECT_GE(s.PromoRolls, 200);
    EXPECT_LE(s.PromoRolls, 800);
    // PromoPrice is for the whole lot, not for one roll: 200 rolls may cost 600, 1000 or 1400. The
    // count is 1 if the price is among the three and 0 if not.
    const std::set<int32_t> promoPrices = {s.PromoRolls * 3, s.PromoRolls * 5, s.PromoRolls * 7};
    EXPECT_EQ(promoPrices.count(s.PromoPrice), 1u);
    EXPECT_GE(s.Day, 1);
    EXPECT_GE(s.DayTick, 0);
    EXPECT_LE(s.DayTick, s.TicksPerDay);
}

// Every order names an item of the shipped catalogue and the foil of its width.
TEST_P(ShippedScenario, OrdersMatchTheItemCatalogue) {
    if (!fs::exists(ItemFile))
        GTEST_SKIP() << ItemFile << " is not there yet";
    const ItemCatalog catalog = ItemCatalog::ReadFile(ItemFile.string());
    const GameState s = Shipped(GetParam());
    // The assertions guard catalog.At against a number outside the catalogue. They leave only this
    // lambda, so the remaining orders are still checked after a bad one.
    auto check = [&](const std::string& name, int32_t item, int32_t foil) {
        ASSERT_GE(item, 1) << name;
        ASSERT_LE(item, catalog.Count()) << name;
        EXPECT_EQ(foil, WidthToFoilnr(catalog.At(item).Width))
            << name << ": " << catalog.At(item).Name << " is " << catalog.At(item).Width << " mm";
    };
    check("IdleOffer", s.IdleOffer.Item, s.IdleOffer.Foil);
    for (int k = 1; k <= s.OfferCount; ++k)
        check("Offers[" + std::to_string(k) + "]", s.Offers[k].Item, s.Offers[k].Foil);
    for (int k = 1; k <= s.StockCount; ++k)
        check("Stock[" + std::to_string(k) + "]", s.Stock[k].Item, s.Stock[k].Foil);
    for (int p = 1; p <= PlaceCount; ++p)
        if (s.Slots[p].JobItem > 0)
            check("Slots[" + std::to_string(p) + "]", s.Slots[p].JobItem, s.Slots[p].JobFoil);
}

// Range leaves out its end, so LevelCount + 1 makes the last level run too.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedScenario, ::testing::Range(1, LevelCount + 1),
                         [](const auto& info) { return "scen" + std::to_string(info.param); });

// ---- what each story promises

TEST(ScenarioStory, Level1HasOneMachineForTheWholeStockAndPaysPastTheGoal) {
    const GameState s = Shipped(1);
    // Has to hold before the first machine is taken from the list below.
    ASSERT_EQ(MachinesOf(s).size(), 1u);
    EXPECT_NE(s.House, 6);
    const int32_t machine = MachinesOf(s)[0];
    for (int k = 1; k <= s.StockCount; ++k)
        EXPECT_TRUE(Fits(machine, s.Stock[k].Foil)) << "stock " << k;
    EXPECT_GE(s.StockCount, 4);
    // The level's 100 rolls of each foil are enough: nothing needs to be bought.
    for (int32_t rolls : RollsNeeded(s))
        EXPECT_LE(rolls, *LevelOf(1).FoilStock[1]);
    // From the level's 8,000 past 10,000, with a week's rent paid on the way.
    EXPECT_GE(*LevelOf(1).Saldo + StockValue(s) - Buildings()[s.House].Rent, 10000);
}

// Only the numbers are fixed here; that each stock order fits some machine is checked for all
// levels in KeepsTheGamesInvariants.
TEST(ScenarioStory, Level2HasFourMachinesInBuilding4) {
    const GameState s = Shipped(2);
    EXPECT_EQ(s.House, 4);
    EXPECT_EQ(MachinesOf(s).size(), 4u);
    EXPECT_GT(s.StockCount, 0);
    EXPECT_GT(s.OfferCount, 0);
}

TEST(ScenarioStory, Level3HasTheOneMegaMachineInASmallBuilding) {
    const GameState s = Shipped(3);
    // The braces make a list with the single element 15, so this checks both that there is one
    // machine and which model it is.
    EXPECT_EQ(MachinesOf(s), std::vector<int32_t>{15});
    EXPECT_LE(s.House, 2);
    EXPECT_GT(s.OfferCount, 0);
    for (int k = 1; k <= s.OfferCount; ++k)
        EXPECT_TRUE(Fits(15, s.Offers[k].Foil)) << "offer " << k;
}

TEST(ScenarioStory, Level4LacksTheMegaMachineButTheShopHasOneAndAPlaceIsFree) {
    const GameState s = Shipped(4);
    for (int p = 1; p <= PlaceCount; ++p)
        EXPECT_NE(s.Slots[p].Model, 15) << "place " << p;
    // No chance may exceed 9 in any scenario, so this asks for the highest one.
    EXPECT_GE(s.ShopChance[15], 9);
    // Fewer machines than places means that at least one place is free for the purchase.
    EXPECT_LT(MachinesOf(s).size(), static_cast<std::size_t>(s.Places));
    // The stock and the offers, packed, bring the level's 20,000 near the cheapest MEC-BIG.
    int64_t offers = 0;
    for (int k = 1; k <= s.OfferCount; ++k)
        offers += s.Offers[k].Price;
    // Neither rent nor foil is taken off here; the sum only shows that the price is within reach.
    EXPECT_GE(*LevelOf(4).Saldo + StockValue(s) + offers, Models()[15].Prices[1]);
}

TEST(ScenarioStory, Level5HasAFullStockListThatItsMachinesAndFoilCanPack) {
    const GameState s = Shipped(5);
    EXPECT_GE(s.StockCount, 20);
    // Measured against the foil in the file itself, where level 1 is measured against the level
    // table.
    const auto rolls = RollsNeeded(s);
    for (int f = 1; f <= FoilCount; ++f)
        EXPECT_GE(s.FoilStock[f], rolls[static_cast<std::size_t>(f - 1)]) << "foil " << f;
}

TEST(ScenarioStory, Level6BringsItsOwnMoneyAndFoil) {
    const GameState s = Shipped(6);
    EXPECT_GT(s.Saldo, 0);
    // The level table sets no balance for this level, so the one in the file has to be usable.
    EXPECT_FALSE(LevelOf(6).Saldo.has_value());
    for (int f = 1; f <= FoilCount; ++f)
        EXPECT_GT(s.FoilStock[f], 0) << "foil " << f;
}

TEST(ScenarioStory, Level7HasEightMegaMachinesInBuilding6) {
    const GameState s = Shipped(7);
    EXPECT_EQ(s.House, 6);
    EXPECT_EQ(s.Places, 8);
    ASSERT_EQ(MachinesOf(s).size(), 8u);
    for (int32_t m : MachinesOf(s))
        EXPECT_GE(m, 11);
    for (int p = 1; p <= PlaceCount; ++p) {
        // The file has to repeat the conditions of the level table place by place, so a change to
        // one needs the same change in the other.
        EXPECT_EQ(s.Slots[p].Condition, (*LevelOf(7).Conditions)[p]);
        // Only place 7 could run without being lost at once: none runs yet.
        EXPECT_FALSE(s.Slots[p].Running) << "place " << p;
    }
}

// Each level button starts its shipped scenario with the shipped catalogue.
class ShippedLevelStart : public EngineFixture, public ::testing::WithParamInterface<int> {};

// Copies the files into the fixture's folder before StartUp, so they are in place when the engine
// begins. If the shipped catalogue is absent, the test goes on with what the fixture provides. An
// empty dialog log and no picture errors show that the level loaded without complaint.
TEST_P(ShippedLevelStart, Starts) {
    const int n = GetParam();
    if (fs::exists(ItemFile))
        fs::copy_file(ItemFile, appDir / "item" / "item.ini", fs::copy_options::overwrite_existing);
    const std::string name = "scen" + std::to_string(n) + ".rlp";
    fs::copy_file(SaveDir / name, appDir / "save" / name);
    StartUp();
    engine.StartLevel(n);
    EXPECT_EQ(S().Level, n);
    EXPECT_EQ(screen.activePage, "TabSheet2");
    EXPECT_TRUE(clock.enabled);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelStart, ::testing::Range(1, LevelCount + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace
} // namespace rollopack::test
