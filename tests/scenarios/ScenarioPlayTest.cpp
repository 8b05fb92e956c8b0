// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped level can be won at NORMAL by plain play through the game's own
// actions: a simple player that accepts what its machines can pack, buys the foil
// it needs, keeps its machines busy and repaired, and pays for publicity when the
// work runs out.

#include "core/Catalogs.h"
#include "display/Controls.h"
#include "display/ShopCards.h"
#include "game/Engine.h"
#include "game/LevelTable.h"
#include "game/PlayerActions.h"
#include "machines/Jobs.h"
#include "machines/MachineService.h"
#include "orders/OrderBoard.h"
#include "shops/Buildings.h"
#include "shops/RollShop.h"
#include "tests/support/FakePorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;

const fs::path SaveDir = ROLLOPACK_SAVE_DIR;
const fs::path ItemFile = ROLLOPACK_ITEM_FILE;

// The model number that level 4 is about; it indexes Models() and ShopPrice.
constexpr int32_t MecBig = 15;

// The publicity options by their order on the page, and their check boxes.
constexpr const char* NationalRadio = "CheckBox8";
constexpr const char* LocalTelevision = "CheckBox4";
constexpr const char* NationalTelevision = "CheckBox5";
constexpr const char* InternationalTelevision = "CheckBox6";

// The boxes are ticked together. The cost is only compared with the spendable balance before the
// button is pressed, so it has to be kept in step with the boxes by hand.
struct Publicity {
    std::vector<const char*> boxes;
    int32_t cost;
};

// What the player does beyond packing, level by level.
struct Plan {
    Publicity publicity;
    int32_t reserve;     // the balance it keeps for rent and foil
    int32_t growAbove;   // buys more machines above this balance (0: never)
    bool biggerBuilding; // moves to building 4 when it can
};

// Levels 1 and 5 take the default: no publicity, no reserve and no growth, as their stock lists
// are the whole work. Levels 3 and 4 share a plan except for the move to building 4, which only
// level 3 makes.
Plan PlanOf(int level) {
    switch (level) {
    case 2:
        return {{{NationalRadio}, 1000}, 2000, 0, false};
    case 3:
    case 4:
        return {{{NationalRadio, LocalTelevision}, 2000}, 2000, 0, level == 3};
    case 6:
        return {{{LocalTelevision, NationalTelevision}, 5000}, 5000, 60000, true};
    case 7:
        // A negative reserve lets the player spend into debt: at a balance of 0 it still has 30000
        // to spend.
        return {{{NationalTelevision, InternationalTelevision}, 12000}, -30000, 60000, false};
    default:
        return {{{}, 0}, 0, 0, false};
    }
}

// One game in a temporary folder of its own, with the engine wired to fake ports. Play alternates
// the player's turn, Act, with one tick of the clock, so no real time passes and a seed repeats
// the same game.
class Game {
public:
    Game(int level, uint32_t seed) : level_(level), random_(seed) {
        // The folders have to exist before the copies, and the copies have to be made before the
        // engine starts. copy_file throws if the catalogue is missing, which is why the tests look
        // for it before they build a Game.
        fs::create_directories(appDir_ / "item");
        fs::create_directories(appDir_ / "save");
        fs::copy_file(ItemFile, appDir_ / "item" / "item.ini");
        const std::string name = "scen" + std::to_string(level) + ".rlp";
        fs::copy_file(SaveDir / name, appDir_ / "save" / name);
        engine_.FormCreate();
        engine_.NewGame();
        // Difficulty 2 is the NORMAL of the tests and is chosen before the level starts.
        engine_.ChooseDifficulty(2);
        engine_.StartLevel(level);
    }
    ~Game() {
        // The error code keeps remove_all from throwing out of the destructor; a folder that
        // cannot be removed is simply left.
        std::error_code ignored;
        fs::remove_all(appDir_, ignored);
    }

    // Plays until the game stops the clock; the days it took, or -1 past maxDays.
    int Play(int maxDays) {
        const int firstDay = S().Day;
        // The player acts before every tick. With maxDays 8 and a start on day 1, play goes on
        // through day 9 and gives up once day 10 begins.
        while (S().Day - firstDay <= maxDays) {
            Act();
            engine_.Tick();
            // A stopped clock only says that the game has ended, not how, so callers also look at
            // LastBox.
            if (!clock_.enabled)
                return S().Day - firstDay;
        }
        return -1;
    }

    std::vector<std::string> Log() const { return dialogs_.log; }
    std::string LastBox() const { return dialogs_.log.empty() ? "" : dialogs_.log.back(); }

private:
    // The engine's live state, not a copy: each call sees what the action before it changed.
    GameState& S() { return engine_.Context().state; }

    static bool Fits(int32_t model, int32_t foil) {
        // The model is tested first because an empty place holds 0, which must not reach Models().
        return model >= 1 && foil >= Models()[model].MinFoil && foil <= Models()[model].MaxFoil;
    }
    bool SomeMachineFits(int32_t foil) {
        for (int p = 1; p <= S().Places; ++p)
            if (Fits(S().Slots[p].Model, foil))
                return true;
        return false;
    }
    // Below zero when the balance is under the reserve: 1500 with a reserve of 2000 gives -500,
    // which rules out any purchase with a price.
    int64_t Spendable() { return int64_t{S().Saldo} - plan_.reserve; }

    // The order matters: repairs come before Load so that a restored machine can start in the same
    // turn, and offers are accepted before it so that they can be loaded at once. Publicity is
    // bought only if no work is left after that, and the second Accept takes the offers it brings.
    void Act() {
        Grow();
        Repair();
        Accept();
        if (WorkLeft() == 0 && !plan_.publicity.boxes.empty() &&
            Spendable() >= plan_.publicity.cost) {
            // The boxes are set straight on the fake screen, where the button's action finds them.
            for (const char* box : plan_.publicity.boxes)
                screen_[box].checked = true;
            RunAction(engine_, control::ExecuteButton);
            Accept();
        }
        Load();
    }

    // Pieces in stock plus those still to pack on the machines; it is 0 only when both have run
    // out. Offers that were refused do not count.
    int64_t WorkLeft() {
        int64_t pieces = S().StockTotal;
        for (int p = 1; p <= PlaceCount; ++p)
            if (S().Slots[p].JobItem > 0)
                pieces += S().Slots[p].ToPack;
        return pieces;
    }

    void Accept() {
        // The tries are fixed at the number of offers at the start, so the loop ends even if every
        // offer is refused and the cursor merely goes round.
        for (int tries = S().OfferCount; tries > 0 && S().OfferCount > 0; --tries) {
            const Order& o = S().Offers[S().OfferCursor];
            // An order has to fit both the storage and the list. With Storage 5000 and 4800 in
            // stock, an order of 300 is refused although the list may have a free line.
            const bool room = int64_t{S().StockTotal} + o.Qty <= Buildings()[S().House].Storage &&
                              S().StockCount < MaxStock;
            if (room && SomeMachineFits(o.Foil))
                orders::Accept(engine_.Context());
            else
                orders::NextOffer(engine_.Context());
        }
    }

    // Foil for rolls of foil f: the promotion when it is cheap and not much too big,
    // else lots of ten.
    bool Foil(int32_t f, int32_t rolls) {
        // Returns whether the rolls are there in the end. If the money runs out halfway, the lots
        // already bought stay in stock and the caller leaves the order for a later turn.
        if (S().FoilStock[f] >= rolls)
            return true;
        // When 100 rolls are missing, a promotion of up to 300 is taken, provided it costs less
        // than the same rolls at the normal price.
        if (S().PromoFoil == f && S().PromoRolls <= 3 * (rolls - S().FoilStock[f]) &&
            S().PromoPrice < S().PromoRolls * S().FoilPrice[f] && Spendable() >= S().PromoPrice)
            shops::BuyPromo(engine_.Context());
        // BuyFoilLot is told only the number of rolls; which foil is meant comes from this text. A
        // shortage of 25 rolls then takes three lots.
        screen_.comboText = FoilName(f) + " - $" + std::to_string(S().FoilPrice[f]);
        while (S().FoilStock[f] < rolls && Spendable() >= 10 * S().FoilPrice[f])
            shops::BuyFoilLot(engine_.Context(), 10);
        return S().FoilStock[f] >= rolls;
    }

    // Idle machines take the order with the nearest deadline they can pack, fastest first.
    void Load() {
        std::vector<int> places;
        for (int p = 1; p <= S().Places; ++p)
            if (S().Slots[p].Model > 0)
                places.push_back(p);
        // The sort is stable, so machines of equal speed keep the order of their places and a seed
        // gives the same game every time.
        std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
            return Models()[S().Slots[a].Model].Speed > Models()[S().Slots[b].Model].Speed;
        });
        for (int p : places) {
            // A reference, so the tests below see the job that LoadOnto has just put there.
            MachineSlot& slot = S().Slots[p];
            if (slot.JobItem == 0)
                LoadOnto(p);
            const int32_t wear = Models()[slot.Model].Wear;
            // A machine about to be lost waits for its repair.
            if (slot.JobItem > 0 && !slot.Running && slot.Condition > 50 * wear)
                machines::StartMachine(engine_.Context(), p);
        }
    }

    // Stock entries start at 1, which leaves 0 free to mean that nothing fits. Of two orders with
    // the same deadline the earlier entry wins, because only fewer days replace it.
    void LoadOnto(int p) {
        const int32_t model = S().Slots[p].Model;
        int best = 0;
        for (int k = 1; k <= S().StockCount; ++k)
            if (Fits(model, S().Stock[k].Foil) &&
                (best == 0 || S().Stock[k].Days < S().Stock[best].Days))
                best = k;
        // If the foil for the most urgent order cannot be had, the machine stays empty this turn
        // instead of taking a later order.
        if (best == 0 || !Foil(S().Stock[best].Foil, (S().Stock[best].Qty + 99) / 100))
            return;
        // LoadJob gets only the place, so the order has to be selected in the list box first.
        screen_.Select("ListBox1", static_cast<std::size_t>(best));
        machines::LoadJob(engine_.Context(), p);
    }

    void Repair() {
        for (int p = 1; p <= S().Places; ++p) {
            const MachineSlot& slot = S().Slots[p];
            if (slot.Model == 0)
                continue;
            const MachineModel& m = Models()[slot.Model];
            // With Wear 4 and FullCondition 10000 the limit is max(1200, 2000) = 2000. The 300
            // times Wear lies well above the 50 at which Load refuses to start a machine, which
            // leaves time to find the money.
            const bool worn = slot.Condition < std::max(300 * m.Wear, m.FullCondition / 5);
            if (worn && Spendable() >= machines::RepairCost(slot.Model, slot.Condition))
                machines::Repair(engine_.Context(), p);
        }
    }

    void Grow() {
        // A price of 0 means that the shop has none. The reserve is ignored here, since this
        // purchase is what level 4 is played for.
        if (level_ == 4 && S().ShopPrice[MecBig] > 0 && S().Saldo >= S().ShopPrice[MecBig])
            RunAction(engine_, CardOf(MecBig).BuyButton);
        if (plan_.biggerBuilding && S().House < 4 && S().Saldo > 15000) {
            // The hire button acts on the chosen building, so the choice has to come first.
            shops::ChooseHouse(engine_.Context(), 4);
            RunAction(engine_, control::HireButton);
        }
        if (plan_.growAbove == 0 || S().Saldo <= plan_.growAbove)
            return;
        // Moves up one building at a time, and only when every place is taken.
        if (level_ == 6 && S().House < BuildingCount && FreePlaces() == 0) {
            shops::ChooseHouse(engine_.Context(), S().House + 1);
            RunAction(engine_, control::HireButton);
        }
        // Tries the highest model first and buys at most one of each per turn. Balance and free
        // places are read again for each model, and with growAbove 60000 more than 20000 has to
        // remain after each purchase.
        for (int32_t m : {15, 14, 13})
            if (FreePlaces() > 0 && S().ShopPrice[m] > 0 &&
                S().Saldo - S().ShopPrice[m] > plan_.growAbove / 3)
                RunAction(engine_, CardOf(m).BuyButton);
    }

    int FreePlaces() {
        int free = 0;
        for (int p = 1; p <= S().Places; ++p)
            free += S().Slots[p].Model == 0 ? 1 : 0;
        return free;
    }

    // The process id keeps test programs running side by side apart, and the counter separates the
    // games within one.
    static fs::path NewAppDir() {
        static int counter = 0;
        return fs::temp_directory_path() /
               ("rollopack-play-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    }

    int level_;
    // Members are built in the order they are declared: level_ has to stand before plan_, and
    // appDir_ and the fakes before engine_, which is built from them.
    Plan plan_ = PlanOf(level_);
    fs::path appDir_ = NewAppDir();
    FakeScreen screen_;
    FakeClock clock_;
    FakeDialogs dialogs_;
    ScriptedRandom random_;
    Engine engine_{screen_, clock_, dialogs_, random_, appDir_.string() + "/"};
};

// The win text is given without the "message: " that precedes it in the dialog log.
struct LevelRun {
    int level;
    int maxDays;
    const char* win;
};

class ShippedLevelPlay : public ::testing::TestWithParam<LevelRun> {};

TEST_P(ShippedLevelPlay, IsWonAtNormal) {
    if (!fs::exists(ItemFile))
        GTEST_SKIP() << ItemFile << " is not there yet";
    // Three seeds, so that a win does not hang on one lucky run of offers.
    for (uint32_t seed : {1u, 2u, 3u}) {
        Game game(GetParam().level, seed);
        const int days = game.Play(GetParam().maxDays);
        EXPECT_NE(days, -1) << "seed " << seed << ": not won in " << GetParam().maxDays << " days";
        // Play also returns a number of days for a lost game; only the last box tells a win.
        EXPECT_EQ(game.LastBox(), std::string("message: ") + GetParam().win) << "seed " << seed;
        for (const std::string& box : game.Log())
            EXPECT_EQ(box.find("You lost a machine"), std::string::npos) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ShippedLevelPlay,
    ::testing::Values(LevelRun{1, 8, "CONGRATULATIONS!! Level 1 completed!"},
                      LevelRun{2, 30, "CONGRATULATIONS!! Level 2 completed!"},
                      LevelRun{3, 40, "CONGRATULATIONS!! Level 3 completed!"},
                      LevelRun{4, 30, "CONGRATULATIONS!! Level 4 completed!"},
                      LevelRun{5, 10, "CONGRATULATIONS!! Level 5 completed!"},
                      LevelRun{6, 300, "CONGRATULATIONS!! Level 6 completed!"},
                      LevelRun{7, 250,
                               "CONGRATULATIONS!! You completed the whole game!!! You`re the "
                               "best!!!"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Level 1 is the lesson: the brother's orders alone reach the goal, none of them late.
TEST(ShippedLevelPlay, Level1NeedsNothingButTheStockList) {
    if (!fs::exists(ItemFile))
        GTEST_SKIP() << ItemFile << " is not there yet";
    Game game(1, 1);
    EXPECT_NE(game.Play(8), -1);
    // Checked box by box first, so that a late order is named in the failure; the comparison below
    // then allows no box but the win.
    for (const std::string& box : game.Log())
        EXPECT_EQ(box.find("is over time"), std::string::npos) << box;
    EXPECT_EQ(game.Log(),
              std::vector<std::string>{"message: CONGRATULATIONS!! Level 1 completed!"});
}

} // namespace
} // namespace rollopack::test
