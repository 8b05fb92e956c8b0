// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"
#include "display/Controls.h"
#include "display/FoilCells.h"
#include "display/PanelControls.h"
#include "display/Pictures.h"
#include "display/ShopCards.h"
#include "game/Boundary.h"
#include "game/PlayerActions.h"
#include "machines/Jobs.h"
#include "orders/OrderBoard.h"
#include "orders/StockList.h"
#include "shops/RollShop.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace rollopack::test {
namespace {

// Plays whole games through the engine with a fake screen, clock, dialogs and random generator,
// then checks both the game state and what the controls show. A test queues the random draws,
// starts up, moves between pages, presses controls or calls the order, shop and machine functions
// directly, and lets time pass with Tick. The steps build on each other: a machine needs a hired
// building, and a job needs a machine, foil in stock and a selected stock entry. The last test
// also saves a game and loads it into a second engine.
constexpr int32_t EvoModel = 3; // EVO-3246: foils F200 to F500, 16 pieces a tick, wear 1

// The same balance stands in five labels, so a change of money has to reach each of them.
const char* const BalanceLabels[] = {"Label143", "Label81", "Label93", "Label97", "Label98"};

// The first restock's draws: EVO-3246 in stock at its first price row ($2,000),
// BABY-SL at its fifth ($1,400), every other model out of stock.
std::vector<int32_t> FirstRestockDraws() {
    // Each model takes two draws, in model order: first whether it is in stock (0 is yes, 8 is
    // no), then the price row counted from 0, so 4 is the fifth. A model out of stock still uses
    // its second draw; leaving that out would shift the draws of the models after it.
    std::vector<int32_t> draws;
    for (int m = 1; m <= ModelCount; ++m) {
        const bool inStock = m == 1 || m == EvoModel;
        draws.push_back(inStock ? 0 : 8);
        draws.push_back(m == 1 ? 4 : 0);
    }
    return draws;
}

// A whole game played through the engine's own handlers, as the window calls them.
class IntegrationTest : public EngineFixture {
protected:
    // The draws have to be queued before StartUp, because the first restock happens during it.
    void StartUpWithKnownShop() {
        for (const int32_t draw : FirstRestockDraws())
            random.queued.push_back(draw);
        StartUp();
    }

    // The text includes its padding to 11 characters, so "      8,000" carries six leading spaces.
    void ExpectBalance(const std::string& text) {
        for (const char* label : BalanceLabels)
            EXPECT_EQ(screen[label].text, "BALANCE: $" + text) << label;
    }

    // Hiring, buying and leaving a shop all end here: back on the main page with time running
    // again.
    void ExpectOnMainWithClock() {
        EXPECT_EQ(screen.activePage, "TabSheet2");
        EXPECT_TRUE(clock.enabled);
    }

    // Continue, hire building 2 and buy the EVO-3246 into place 1.
    void HireAndBuy() {
        // Hiring comes first because without a building there is no place to put a machine.
        // Starting from $10,000, this leaves $8,000: the machine costs $2,000 and the hire takes
        // nothing at once.
        engine.Navigate(NavButton::Continue);
        engine.Navigate(NavButton::Building);
        Act(control::HireButton);
        engine.Navigate(NavButton::MachineryShop);
        Act(CardOf(EvoModel).BuyButton);
    }

    // The combo line chooses the foil and its price per roll, so it is set before the purchase;
    // lot is the number of rolls. The way back returns to the main page and starts the clock
    // again.
    void BuyFoil(const char* comboLine, int32_t lot) {
        engine.Navigate(NavButton::WrapRollShop);
        screen.comboText = comboLine;
        shops::BuyFoilLot(game, lot);
        engine.Navigate(NavButton::BackFromFoilShop);
    }

    // Publicity option 3 (home appliances) drawing one 500-piece hair dryer order
    // ($250, 15 days, F500); its four other draws hit items of other kinds.
    void MakeHairDryerOffer() {
        engine.Navigate(NavButton::Publicity);
        screen["CheckBox3"].checked = true;
        // Assigning replaces whatever was queued before, so the eight draws line up with this
        // campaign alone. The check below proves that all eight were used; if the campaign drew
        // fewer, the rest would leak into later steps. A failed ASSERT leaves just this helper,
        // and the calling test goes on.
        random.queued = {3, 9, 0, 0, 0, 0, 0, 0};
        Act(control::ExecuteButton);
        ASSERT_TRUE(random.queued.empty());
    }

    // Returns a reference to the live control, so each call sees the state after the latest step.
    const FakeControl& C(const std::string& name) { return screen[name]; }
    // Places count from 1. The reference is writable, which lets a test wear a machine down
    // without playing thousands of ticks.
    MachineSlot& Slot(int32_t place) { return S().Slots[place]; }
};

TEST_F(IntegrationTest, StartUpShowsAFreshFreeGame) {
    StartUpWithKnownShop();

    EXPECT_EQ(screen.activePage, "TabSheet1");
    EXPECT_FALSE(clock.enabled);
    ExpectBalance("     10,000");
    EXPECT_EQ(C("Label144").text, "Day 0");
    // The day bar runs from 0 to 20, so a day lasts 21 ticks: the one after 20 ends it.
    EXPECT_EQ(C("Gauge16").gaugeMax, 20);
    EXPECT_EQ(C("Gauge16").gaugePos, 0);
    EXPECT_EQ(C("Label100").text, "200 rolls F400 for $1,000");
    for (int f = 1; f <= FoilCount; ++f) {
        EXPECT_EQ(C(FoilCellOf(f).MainValue).text, "0") << f;
        EXPECT_EQ(C(FoilCellOf(f).ShopValue).text, "0") << f;
    }

    // The building page shows building 2, no mark over any building.
    EXPECT_EQ(C("Image36").picture, "pix/bh2.jpg");
    EXPECT_EQ(C("Label94").text, "Room for 2 packaging machines");
    EXPECT_EQ(C("Label95").text, "Magazin for   5,000 pieces");
    EXPECT_EQ(C("Label96").text, "$  800 per week");
    for (const char* mark : {"Label82", "Label160", "Label161", "Label162", "Label163", "Label164"})
        EXPECT_FALSE(C(mark).visible) << mark;

    // The standing offer on silver.
    EXPECT_EQ(C("Panel1").color, 0xC0C0C0u);
    EXPECT_EQ(C("Label2").text, "  100");
    EXPECT_EQ(C("Label142").text, "soap bars");
    EXPECT_EQ(C("Image45").picture, "item/soap-bar.jpg");
    EXPECT_EQ(C("Label3").text, "100 days");
    EXPECT_EQ(C("Label4").text, "$    10");
    EXPECT_EQ(C("Label5").text, "needs foil F500");

    // No building, so no machine place and an empty stock list.
    for (int p = 1; p <= PlaceCount; ++p)
        EXPECT_FALSE(C(PanelOf(p).Panel).visible) << p;
    EXPECT_TRUE(C("ListBox1").lines.empty());

    // The shop as the first restock left it.
    EXPECT_EQ(C(CardOf(1).PriceLabel).text, "$ 1,400");
    EXPECT_EQ(C(CardOf(EvoModel).PriceLabel).text, "$ 2,000");
    for (int m = 1; m <= ModelCount; ++m) {
        const bool inStock = m == 1 || m == EvoModel;
        EXPECT_EQ(C(CardOf(m).NotInStock).visible, !inStock) << m;
        EXPECT_EQ(C(CardOf(m).BuyButton).enabled, inStock) << m;
        // A price of 0 in the state stands for a model that is not in stock.
        EXPECT_EQ(S().ShopPrice[m], m == 1 ? 1400 : (m == EvoModel ? 2000 : 0)) << m;
    }
    // The restock is the start-up's only use of the random generator.
    EXPECT_EQ(random.ranges.size(), 2u * ModelCount);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

TEST_F(IntegrationTest, AWholeOrderCycleFromANewGame) {
    StartUpWithKnownShop();

    engine.Navigate(NavButton::Continue);
    engine.Navigate(NavButton::Building);
    EXPECT_FALSE(clock.enabled);
    Act(control::HireButton);
    ExpectOnMainWithClock();
    EXPECT_EQ(S().House, 2);
    // Building 2 has room for two machines, so places 1 and 2 appear and the rest stay hidden.
    for (int p = 1; p <= PlaceCount; ++p)
        EXPECT_EQ(C(PanelOf(p).Panel).visible, p <= 2) << p;

    engine.Navigate(NavButton::MachineryShop);
    Act(CardOf(EvoModel).BuyButton);
    ExpectOnMainWithClock();
    ExpectBalance("      8,000");
    EXPECT_EQ(Slot(1).Model, EvoModel);
    EXPECT_EQ(C("Image41").picture, "mach/evo-3246.jpg");
    EXPECT_EQ(C("Image41").hint, "evo-3246 F200 - 500");
    // This bar counts condition points, not dollars, though both happen to be 2,000 for this
    // model. A running machine loses one point a tick.
    EXPECT_EQ(C("Gauge18").gaugeMax, 2000);
    EXPECT_EQ(C("Gauge18").gaugePos, 2000);
    EXPECT_TRUE(C("SpeedButton13").visible);
    EXPECT_TRUE(C("ColorButton16").enabled);

    BuyFoil("F500 - $15", 1);
    ExpectOnMainWithClock();
    ExpectBalance("      7,985");
    // Index 4 is F500, the same number that an order carries in its Foil field.
    EXPECT_EQ(S().FoilStock[4], 1);
    EXPECT_EQ(C("Label132").text, "1");
    EXPECT_EQ(C("Label172").text, "1");

    orders::Accept(game); // the standing offer: 100 soap bars, F500, $10
    EXPECT_EQ(S().StockCount, 1);
    EXPECT_EQ(S().StockTotal, 100);
    EXPECT_EQ(C("ListBox1").lines, std::vector<std::string>{"01. 100 soap bars"});
    // Accepting the standing offer does not use it up: the board goes on showing it, still on
    // silver.
    EXPECT_EQ(C("Panel1").color, 0xC0C0C0u);

    // Selecting the line and releasing the mouse are separate steps; the second is what fills the
    // preview picture and the foil label.
    screen.Select("ListBox1", 1);
    orders::StockListMouseUp(game);
    EXPECT_EQ(C("Image48").picture, "item/soap-bar.jpg");
    EXPECT_EQ(C("Label190").text, "F500");

    // Loading moves the order from stock to the machine and takes its foil at once: 100 pieces use
    // one roll, so the single roll bought above is gone. The machine does not start by itself.
    machines::LoadJob(game, 1);
    EXPECT_EQ(S().FoilStock[4], 0);
    EXPECT_EQ(C("Label132").text, "0");
    EXPECT_EQ(S().StockCount, 0);
    EXPECT_EQ(S().StockTotal, 0);
    EXPECT_TRUE(C("ListBox1").lines.empty());
    EXPECT_EQ(C("Image48").picture, "60.jpg");
    EXPECT_EQ(C("Label190").text, "-");
    EXPECT_EQ(C("Image39").picture, "item/soap-bar.jpg");
    EXPECT_EQ(C("Label101").text, "F500");
    EXPECT_EQ(C("Gauge2").gaugeMax, 100);
    EXPECT_EQ(C("Gauge2").gaugePos, 0);
    EXPECT_EQ(C("Label102").text, "100");
    EXPECT_EQ(C("Label103").text, "0");
    EXPECT_TRUE(C("ColorButton17").enabled);
    EXPECT_FALSE(Slot(1).Running);

    machines::StartMachine(game, 1);
    EXPECT_TRUE(C("VrBlinkLed1").blinking);

    // One tick packs 16 pieces and costs one point: 100 - 16 = 84 left, 2000 - 1 = 1999.
    engine.Tick();
    EXPECT_EQ(C("Label102").text, "84");
    EXPECT_EQ(C("Label103").text, "16");
    EXPECT_EQ(C("Gauge2").gaugePos, 16);
    EXPECT_EQ(C("Gauge18").gaugePos, 1999);
    EXPECT_TRUE(clock.enabled);
    // Six ticks pack 6 * 16 = 96 pieces. Four are left, and nothing is paid for a part of the
    // order.
    for (int tick = 2; tick <= 6; ++tick)
        engine.Tick();
    EXPECT_EQ(C("Label102").text, "4");
    EXPECT_EQ(S().Saldo, 7985);

    engine.Tick(); // the seventh tick finishes the job and pays its $10
    EXPECT_EQ(S().Saldo, 7995);
    ExpectBalance("      7,995");
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_FALSE(C("VrBlinkLed1").blinking);
    EXPECT_EQ(Slot(1).JobQty, 0);
    EXPECT_EQ(Slot(1).JobItem, 0);
    // The last tick packs just four pieces but wears the machine like a full one: 2000 - 7 = 1993.
    EXPECT_EQ(Slot(1).Condition, 1993);
    EXPECT_EQ(C("Image39").picture, "60.jpg");
    EXPECT_EQ(C("Label101").text, "-");
    EXPECT_EQ(C("Label102").text, "0");
    EXPECT_EQ(C("Label103").text, "0");
    EXPECT_EQ(C("Gauge2").gaugePos, 0);
    EXPECT_EQ(C("Gauge2").gaugeMax, 100);
    EXPECT_TRUE(C("ColorButton17").enabled);
    EXPECT_EQ(C("Label144").text, "Day 0");
    EXPECT_EQ(C("Gauge16").gaugePos, 7);
    EXPECT_TRUE(clock.enabled);

    // The finished job left nothing to take back.
    machines::TakeBack(game, 1);
    // The whole log is compared, so this also proves that no earlier step opened a dialog.
    EXPECT_EQ(dialogs.log,
              std::vector<std::string>{"message: Sorry, but there is nothing to take back!"});
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

TEST_F(IntegrationTest, AMachineLostByWearSendsItsJobBackWithItsRolls) {
    StartUpWithKnownShop();
    HireAndBuy();
    MakeHairDryerOffer();
    ExpectOnMainWithClock();
    EXPECT_EQ(S().Offers[1], (Order{.Qty = 500, .Item = 4, .Days = 15, .Price = 250, .Foil = 4}));
    // Ten rolls are more than the job needs, so the rolls given back later can be told apart from
    // those that never left the stock: 500 pieces take 5 and leave 5.
    BuyFoil("F500 - $15", 10);
    orders::Accept(game);
    // No mouse release here: LoadJob works from the list's selection, and the preview is not
    // needed for it.
    screen.Select("ListBox1", 1);
    machines::LoadJob(game, 1);
    EXPECT_EQ(S().FoilStock[4], 5);
    machines::StartMachine(game, 1);
    // Three points last three ticks at a wear of one. The job would need 32 ticks, so the machine
    // is sure to go first.
    Slot(1).Condition = 3; // worn nearly out

    engine.Tick();
    engine.Tick();
    EXPECT_EQ(C("Label102").text, "468");
    EXPECT_EQ(C("Gauge18").gaugePos, 1);
    EXPECT_TRUE(dialogs.log.empty());
    // Taken just before the fatal tick, so the check further down shows that losing the machine
    // neither pays for the packed pieces nor charges anything.
    const int32_t saldo = S().Saldo;

    engine.Tick(); // the last condition point goes: nothing more is packed
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: You lost a machine"});
    EXPECT_EQ(S().StockCount, 1);
    // Two ticks packed 32 pieces, and the third packed none because the wear came first: 500 - 32
    // = 468. The order keeps its full price and its deadline, and no day has ended in between.
    EXPECT_EQ(S().Stock[1], (Order{.Qty = 468, .Item = 4, .Days = 15, .Price = 250, .Foil = 4}));
    EXPECT_EQ(S().StockTotal, 468);
    EXPECT_EQ(C("ListBox1").lines, std::vector<std::string>{"01. 468 hair dryers"});
    // At 100 pieces a roll, 468 pieces count as 5 rolls, not 4, so 5 + 5 = 10.
    EXPECT_EQ(S().FoilStock[4], 10); // 468 pieces left give 5 rolls back
    EXPECT_EQ(C("Label132").text, "10");
    EXPECT_EQ(S().Saldo, saldo);

    EXPECT_EQ(Slot(1).Model, 0);
    EXPECT_FALSE(Slot(1).Running);
    EXPECT_FALSE(C("VrBlinkLed1").blinking);
    EXPECT_EQ(C("Gauge18").gaugePos, 0);
    EXPECT_EQ(C("Image41").picture, "180.jpg");
    EXPECT_EQ(C("Image41").hint, "");
    EXPECT_FALSE(C("SpeedButton13").visible);
    EXPECT_FALSE(C("SpeedButton14").visible);
    EXPECT_FALSE(C("ColorButton16").enabled);
    EXPECT_FALSE(C("ColorButton19").enabled);
    EXPECT_EQ(C("Image39").picture, "60.jpg");
    EXPECT_EQ(C("Label101").text, "-");
    EXPECT_EQ(C("Label102").text, "0");
    EXPECT_EQ(C("Gauge2").gaugePos, 0);
    EXPECT_TRUE(clock.enabled);

    // The place is free again for the next machine.
    engine.Navigate(NavButton::MachineryShop);
    Act(CardOf(EvoModel).BuyButton);
    EXPECT_EQ(Slot(1).Model, EvoModel);
    EXPECT_EQ(Slot(1).JobItem, 0);
    EXPECT_EQ(C("Image41").picture, "mach/evo-3246.jpg");
}

// FREE GAME after a played game: the places it emptied must not show the old
// machines and jobs when a building is hired again.
TEST_F(IntegrationTest, ANewGameShowsEveryPlaceEmptyOnceABuildingIsHired) {
    StartUpWithKnownShop();
    HireAndBuy();
    // Two orders are taken in turn, so the old game ends with a job on place 1 and another order
    // selected in the stock list. Both kinds of leftovers have to be there for the new game to
    // clear.
    orders::Accept(game);
    screen.Select("ListBox1", 1);
    orders::StockListMouseUp(game);
    BuyFoil("F500 - $15", 1);
    machines::LoadJob(game, 1);
    orders::Accept(game);
    screen.Select("ListBox1", 1);
    orders::StockListMouseUp(game);
    // Makes sure that the preview really shows something first; otherwise the checks after the new
    // game could pass without testing anything.
    ASSERT_EQ(C("Image48").picture, "item/soap-bar.jpg");

    engine.NewGame();
    engine.Navigate(NavButton::Continue);
    engine.Navigate(NavButton::Building);
    // The places are hidden until a building is hired, so old contents would come into view at
    // this moment.
    Act(control::HireButton);

    ASSERT_TRUE(C("Panel29").visible);
    EXPECT_EQ(C("Image41").picture, "180.jpg");
    EXPECT_EQ(C("Image41").hint, "");
    EXPECT_EQ(C("Gauge18").gaugeMax, 100);
    // An empty place in a new game shows full bars, 100 of 100, whereas a place that has just lost
    // its machine shows 0. The job bar differs in the same way after a finished job.
    EXPECT_EQ(C("Gauge18").gaugePos, 100);
    for (const char* button : {"SpeedButton13", "SpeedButton14", "SpeedButton15"})
        EXPECT_FALSE(C(button).visible) << button;
    for (const char* button : {"ColorButton16", "ColorButton18", "ColorButton19", "ColorButton17"})
        EXPECT_FALSE(C(button).enabled) << button;
    EXPECT_EQ(C("Image39").picture, "60.jpg");
    EXPECT_EQ(C("Label101").text, "-");
    EXPECT_EQ(C("Label102").text, "0");
    EXPECT_EQ(C("Label103").text, "0");
    EXPECT_EQ(C("Gauge2").gaugePos, 100);
    // Nothing is selected in the emptied stock list.
    EXPECT_EQ(C("Image48").picture, "");
    EXPECT_EQ(C("Label190").text, "-");
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

// The eight places all show the empty place's picture: one missing file is one box,
// and the operation still ends whole.
TEST_F(IntegrationTest, AMissingPictureIsReportedOnceAfterTheOperation) {
    // Set before the start-up, since that is when these pictures are first wanted.
    screen.missingPictures = {"180.jpg", "pix/bh2.jpg"};
    StartUpWithKnownShop();

    // The operation itself does nothing. The errors gathered during the start-up wait until an
    // operation ends at the boundary, and that is what shows them.
    RunAtBoundary(game, [] {});
    const std::string folder = appDir.string() + "/";
    EXPECT_EQ(dialogs.log,
              (std::vector<std::string>{"error: Cannot open file " + folder + "180.jpg",
                                        "error: Cannot open file " + folder + "pix/bh2.jpg"}));
    EXPECT_EQ(S().Level, 0);
    EXPECT_EQ(C("Label144").text, "Day 0");
    // Showing the errors also empties the list, so the next operation does not report them again.
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

// A second window on the same program folder: a fresh program run.
struct FreshRun {
    FakeScreen screen;
    FakeClock clock;
    FakeDialogs dialogs;
    ScriptedRandom random{7};
    // Declared last because it is built from the members above: members are initialised in the
    // order of declaration, and destroyed in reverse, so the engine never outlives what it uses.
    Engine engine;

    explicit FreshRun(const std::string& appDir) : engine(screen, clock, dialogs, random, appDir) {
        engine.FormCreate();
        engine.NewGame();
    }
};

TEST_F(IntegrationTest, ASavedGameLoadsIntoAFreshProgramWithEveryPanelShown) {
    StartUpWithKnownShop();
    HireAndBuy();
    engine.Navigate(NavButton::MachineryShop);
    // Place 1 is taken, so this machine goes to the next free place. It gets no job, which gives
    // the save a stopped machine beside a running one.
    Act(CardOf(1).BuyButton); // BABY-SL into place 2
    MakeHairDryerOffer();
    BuyFoil("F500 - $15", 10);
    orders::Accept(game); // 500 hair dryers, the only offer
    orders::Accept(game); // 100 soap bars, the standing offer shown since
    // The hair dryers were accepted first and so stand first in the list. Once they are loaded,
    // the soap bars move up to entry 1.
    screen.Select("ListBox1", 1);
    machines::LoadJob(game, 1);
    machines::StartMachine(game, 1);
    // 25 ticks pack 400 of the 500 pieces and wear the machine to 1975. Day 1 is then four ticks
    // old, so the save falls in the middle of both a job and a day.
    for (int tick = 0; tick < 25; ++tick)
        engine.Tick(); // day 1 ends at the 21st tick
    ASSERT_TRUE(dialogs.log.empty());
    engine.Navigate(NavButton::Menu);
    engine.SaveButton();
    // A copy, not a reference, so it stays as a fixed point for the comparison with the loaded
    // game.
    const GameState saved = S();

    // The same folder lets the second engine find the save; the screen, clock, dialogs and
    // generator are its own.
    FreshRun run(appDir.string() + "/");
    run.engine.LoadButton();

    GameState loaded = run.engine.Context().state;
    // Takes the shop prices out of the comparison. The fresh run has no queued draws, so its shop
    // need not match the one in the saved game.
    loaded.ShopPrice = saved.ShopPrice;
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(run.screen.activePage, "TabSheet2");
    EXPECT_TRUE(run.clock.enabled);
    EXPECT_EQ(run.clock.interval, 1000);
    EXPECT_EQ(run.dialogs.log, std::vector<std::string>{"message: Game loaded!"});

    // A reference, so the checks after the extra ticks at the end read the current screen.
    FakeScreen& shown = run.screen;
    const std::string balance = "BALANCE: $" + game.Amount(saved.Saldo, 11);
    for (const char* label : BalanceLabels)
        EXPECT_EQ(shown[label].text, balance) << label;
    EXPECT_EQ(shown["Label144"].text, "Day 1");
    EXPECT_EQ(shown["Gauge16"].gaugeMax, 20);
    EXPECT_EQ(shown["Gauge16"].gaugePos, 4);
    // Ten rolls were bought and the job of 500 pieces took five.
    EXPECT_EQ(shown["Label132"].text, "5");
    EXPECT_EQ(shown["Label172"].text, "5");
    EXPECT_EQ(shown["Label100"].text, "200 rolls F400 for $1,000");
    EXPECT_EQ(shown["Label94"].text, "Room for 2 packaging machines");
    for (int p = 1; p <= PlaceCount; ++p)
        EXPECT_EQ(shown[PanelOf(p).Panel].visible, p <= 2) << p;

    // Place 1: the running EVO-3246 with its hair dryers, 25 ticks in.
    EXPECT_TRUE(shown["VrBlinkLed1"].blinking);
    EXPECT_EQ(shown["Image41"].picture, "mach/evo-3246.jpg");
    EXPECT_EQ(shown["Image41"].hint, "evo-3246 F200 - 500");
    EXPECT_EQ(shown["Gauge18"].gaugeMax, 2000);
    EXPECT_EQ(shown["Gauge18"].gaugePos, 1975);
    EXPECT_EQ(shown["Image39"].picture, "item/hair-dryer.jpg");
    EXPECT_EQ(shown["Label101"].text, "F500");
    EXPECT_EQ(shown["Label102"].text, "100");
    EXPECT_EQ(shown["Label103"].text, "400");
    EXPECT_EQ(shown["Gauge2"].gaugeMax, 500);
    EXPECT_EQ(shown["Gauge2"].gaugePos, 400);
    EXPECT_TRUE(shown["ColorButton17"].enabled);
    // Place 2: the stopped BABY-SL without a job.
    EXPECT_FALSE(shown["VrBlinkLed2"].blinking);
    EXPECT_EQ(shown["Image2"].picture, "mach/baby-SL.jpg");
    EXPECT_EQ(shown["Gauge3"].gaugePos, 1000);
    EXPECT_EQ(shown["Image1"].picture, "60.jpg");
    EXPECT_EQ(shown["Label104"].text, "-");
    EXPECT_EQ(shown["Gauge1"].gaugeMax, 100);
    EXPECT_EQ(shown["Gauge1"].gaugePos, 100);
    EXPECT_FALSE(shown["ColorButton21"].enabled);
    // Place 3: empty, a full bar.
    EXPECT_EQ(shown["Image4"].picture, "180.jpg");
    EXPECT_EQ(shown["Gauge5"].gaugePos, 100);
    EXPECT_FALSE(shown["SpeedButton4"].visible);

    // The stock entry (a day nearer its deadline), the board and the selection.
    EXPECT_EQ(shown["ListBox1"].lines, std::vector<std::string>{"01. 100 soap bars"});
    // The standing offer gives 100 days, and one day has ended since it was accepted.
    EXPECT_EQ(run.engine.Context().state.Stock[1].Days, 99);
    EXPECT_EQ(shown["Image48"].picture, "60.jpg");
    EXPECT_EQ(shown["Label190"].text, "-");
    EXPECT_EQ(shown["Panel1"].color, 0xC0C0C0u);
    EXPECT_EQ(shown["Label142"].text, "soap bars");
    EXPECT_TRUE(display::TakePictureErrors(run.engine.Context()).empty());

    // The loaded game plays on: the job finishes in seven more ticks.
    for (int tick = 0; tick < 7; ++tick)
        run.engine.Tick();
    // The 100 pieces left need six full ticks and a seventh for the last four. The day bar goes
    // from 4 to 11, so no day ends in between and the balance changes by the order's $250 alone.
    EXPECT_EQ(run.engine.Context().state.Saldo, saved.Saldo + 250);
    EXPECT_FALSE(shown["VrBlinkLed1"].blinking);
}

} // namespace
} // namespace rollopack::test
