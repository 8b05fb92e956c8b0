// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"
#include "core/Errors.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

namespace rollopack::test {
namespace {

// Checks what a new game sets, what it leaves alone and what happens when the catalogue cannot be
// read. StartUp runs before any call of NewGame, since it brings up the catalogue and the first
// game. The tests then change the state, the screen, the clock or the catalogue file, call NewGame
// and compare the result with fixed values or with a snapshot.
class NewGameTest : public EngineFixture {};

TEST_F(NewGameTest, StartUpHoldsAFreshFreeGameOnTheTitlePage) {
    // Another page first, so that the title page can only come from StartUp.
    screen.activePage = "TabSheet4";
    StartUp();

    EXPECT_EQ(screen.activePage, "TabSheet1");
    EXPECT_FALSE(clock.enabled);
    EXPECT_EQ(clock.interval, 1000);
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_EQ(game.catalog.Count(), 5);
    EXPECT_EQ(game.catalog.At(3).Plural, "radio control cars");

    const GameState& s = S();
    EXPECT_EQ(s.Saldo, 10000);
    for (int m = 1; m <= ModelCount; ++m)
        EXPECT_EQ(s.ShopChance[m], 6);
    EXPECT_EQ(s.ShopRestockDays, 7);
    for (int b = 1; b <= BuildingCount; ++b)
        EXPECT_EQ(s.HouseFree[b], 1);
    EXPECT_EQ(s.ChosenHouse, 2);
    // The array starts at 0 and the foils at 1, hence the f - 1 below.
    const int32_t startPrices[] = {10, 12, 14, 15, 17, 20, 22, 25};
    for (int f = 1; f <= FoilCount; ++f) {
        EXPECT_EQ(s.FoilStock[f], 0);
        EXPECT_EQ(s.FoilPrice[f], startPrices[f - 1]);
    }
    EXPECT_EQ(s.PromoRolls, 200);
    EXPECT_EQ(s.PromoFoil, 3);
    EXPECT_EQ(s.PromoPrice, 1000);
    EXPECT_EQ(s.PromoDays, 2);
    EXPECT_EQ(s.Places, 0);
    EXPECT_EQ(s.House, 0);
    EXPECT_EQ(s.IdleOffer, (Order{.Qty = 100, .Item = 1, .Days = 100, .Price = 10, .Foil = 4}));
    EXPECT_EQ(s.OfferCount, 0);
    EXPECT_EQ(s.OfferCursor, 0);
    EXPECT_EQ(s.StockTotal, 0);
    EXPECT_EQ(s.StockCount, 0);
    EXPECT_EQ(s.PriceLevel, 4);
    EXPECT_EQ(s.TickInterval, 1000);
    EXPECT_EQ(s.TicksPerDay, 20);
    EXPECT_EQ(s.Day, 0);
    EXPECT_EQ(s.Level, 0);

    // These labels all show the same balance, padded to eleven characters after the dollar sign.
    for (const char* label : {"Label143", "Label81", "Label93", "Label97", "Label98"})
        EXPECT_EQ(screen[label].text, "BALANCE: $     10,000") << label;
    EXPECT_EQ(screen["Label144"].text, "Day 0");
    // The gauge's maximum matches TicksPerDay and its position matches DayTick.
    EXPECT_EQ(screen["Gauge16"].gaugeMax, 20);
    EXPECT_EQ(screen["Gauge16"].gaugePos, 0);
    EXPECT_TRUE(dialogs.log.empty());
}

// A game that has been played: a new game resets what it defines and keeps the rest.
TEST_F(NewGameTest, ResetsWhatItDefinesAndKeepsTheRest) {
    StartUp();
    // A reference, so the checks after NewGame read the new state through the same name.
    GameState& s = S();
    s.Saldo = -500;
    s.Day = 30;
    s.DayTick = 7;
    s.Reserved1 = 11;
    s.Reserved2 = 12;
    s.HouseFree[6] = 0;
    s.Level = 4;
    s.House = 3;
    s.Places = 3;
    s.OfferCount = 2;
    s.OfferCursor = 2;
    s.Offers[2] = Order{1, 2, 3, 4, 5};
    s.StockCount = 1;
    s.StockTotal = 9;
    s.Stock[1] = Order{9, 1, 2, 3, 4};
    MachineSlot& slot = s.Slots[3];
    // Each field gets a value other than its default, so that clearing and keeping can be told
    // apart.
    slot = MachineSlot{.Model = 15,
                       .Running = true,
                       .Condition = 77,
                       .Reserved = 5,
                       .ToPack = 40,
                       .Done = 60,
                       .JobQty = 100,
                       .JobItem = 2,
                       .JobDays = 8,
                       .JobPrice = 900,
                       .JobFoil = 6};
    engine.NewGame();

    EXPECT_EQ(s.Saldo, 10000);
    EXPECT_EQ(s.Day, 30);
    EXPECT_EQ(s.DayTick, 7);
    EXPECT_EQ(s.Reserved1, 11);
    EXPECT_EQ(s.Reserved2, 12);
    EXPECT_EQ(s.HouseFree[6], 1);
    EXPECT_EQ(s.Level, 0);
    EXPECT_EQ(s.House, 0);
    EXPECT_EQ(s.OfferCount, 0);
    EXPECT_EQ(s.OfferCursor, 0);
    // Only the counts go back to 0; the old entries stay in the arrays, beyond the count. The same
    // holds for Stock.
    EXPECT_EQ(s.Offers[2], (Order{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.StockCount, 0);
    EXPECT_EQ(s.StockTotal, 0);
    EXPECT_EQ(s.Stock[1], (Order{9, 1, 2, 3, 4}));
    // A slot loses its model, running flag, job quantity and job item, while the remaining fields
    // keep their old values.
    EXPECT_EQ(slot, (MachineSlot{.Model = 0,
                                 .Running = false,
                                 .Condition = 77,
                                 .Reserved = 5,
                                 .ToPack = 40,
                                 .Done = 60,
                                 .JobQty = 0,
                                 .JobItem = 0,
                                 .JobDays = 8,
                                 .JobPrice = 900,
                                 .JobFoil = 6}));
    EXPECT_EQ(screen["Label144"].text, "Day 30");
    // The gauge follows the DayTick that was kept, 7, and does not start again from 0.
    EXPECT_EQ(screen["Gauge16"].gaugePos, 7);
}

TEST_F(NewGameTest, LeavesTheClockAndThePageAsTheyWere) {
    StartUp();
    screen.activePage = "TabSheet2";
    // StartUp has stopped the clock and chosen the title page, so both are changed here to show
    // that NewGame touches neither.
    clock.enabled = true;
    engine.NewGame();
    EXPECT_EQ(screen.activePage, "TabSheet2");
    EXPECT_TRUE(clock.enabled);
}

// A catalogue file that cannot be read whole changes nothing at all.
class FailingCatalogTest
    : public NewGameTest,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The catalogue has to be read to its end before the state, the screen or the clock is written; a
// reset begun earlier would show in one of the comparisons.
TEST_P(FailingCatalogTest, ChangesNothing) {
    StartUp();
    GameState& s = S();
    // These values differ from those of a new game, so even a partial reset is noticed.
    s.Saldo = 4321;
    s.Level = 3;
    s.TicksPerDay = 5;
    screen["Label143"].text = "untouched";
    clock.interval = 250;
    const GameState before = s;
    // A copy, so it keeps the old products even if the game's catalogue is replaced.
    const ItemCatalog catalogBefore = game.catalog;

    const auto [fileText, message] = GetParam();
    // A null text means that the file is removed instead of rewritten.
    if (fileText)
        WriteCatalog(fileText);
    else
        std::filesystem::remove(appDir / "item" / "item.ini");
    try {
        engine.NewGame();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), message);
    }
    EXPECT_EQ(s, before);
    EXPECT_EQ(game.catalog.Count(), catalogBefore.Count());
    EXPECT_EQ(game.catalog.At(1).Name, catalogBefore.At(1).Name);
    EXPECT_EQ(screen["Label143"].text, "untouched");
    EXPECT_EQ(clock.interval, 250);
}

// In the second case the first line is valid and the fault is the space after 400 in the next, so
// the failure comes after a product has already been read.
INSTANTIATE_TEST_SUITE_P(
    Files, FailingCatalogTest,
    ::testing::Values(std::pair<const char*, const char*>{nullptr, "File not found"},
                      std::pair<const char*, const char*>{"new-item@div#200\nwide-item@div#400 \n",
                                                          "'400 ' is not a valid integer value"}),
    [](const auto& info) { return TextName(info.param.second); });

TEST_F(NewGameTest, ACatalogueWithoutProductLinesLeavesNoItems) {
    // Neither line counts as a product: the first has no separators, and the second has no name
    // before the @.
    WriteCatalog("just a header\n@x#100\n");
    StartUp();
    EXPECT_EQ(game.catalog.Count(), 0);
    // The idle offer still names item 1, so At has to answer with an empty product for a number
    // the catalogue lacks.
    EXPECT_EQ(game.catalog.At(S().IdleOffer.Item).Plural, "");
}

TEST_F(NewGameTest, AChangedCatalogueTakesEffectAtTheNextNewGame) {
    StartUp();
    // NewGame reads the file again, so one product replaces the five from StartUp.
    WriteCatalog("lamp@app#300\n");
    engine.NewGame();
    EXPECT_EQ(game.catalog.Count(), 1);
    EXPECT_EQ(game.catalog.At(1).Plural, "lamps");
}

} // namespace
} // namespace rollopack::test
