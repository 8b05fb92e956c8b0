// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"
#include "display/BuildingControls.h"
#include "display/Controls.h"
#include "display/MachineDisplay.h"
#include "display/OrderDisplay.h"
#include "display/Pages.h"
#include "display/PanelControls.h"
#include "display/ShopCards.h"
#include "display/ShopDisplay.h"
#include "game/LevelTable.h"
#include "game/PageFlow.h"
#include "game/PlayerActions.h"
#include "shops/Buildings.h"
#include "shops/MachineShop.h"
#include "tests/support/NavigationControls.h"
#include "tests/support/WindowFixture.h"
#include "ui/widgets/PictureBox.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <functional>
#include <set>

// Every handler binding of the window, pressed through the window as a player
// presses it, with the effect or refusal it must have. A control bound to the
// wrong handler, or given the wrong tag, shows here.
namespace rollopack::ui::test {
namespace {

using rollopack::test::NavigationControl;
using rollopack::test::NavigationControls;

// Builds a table of rows, each for one control of the game window, and runs them through one
// parameterised test. A row's prepare function puts the game into a known state, the control is
// clicked, and its check function reads the resulting state, page, clock or dialog log. The Add
// functions fill the table by subject and WalkRows joins them. Navigation rows take the expected
// page and clock from the page flow's rules, while the others carry their expectations themselves.
// A last test compares the table with the list of player actions.
class Walk;

// The functions get the running test as an argument and can't capture it, because the rows are
// built before any fixture or window exists.
struct WalkRow {
    std::string control;
    std::function<void(Walk&)> prepare;
    std::function<void(Walk&)> check;
};

void PrintTo(const WalkRow& row, std::ostream* os) {
    *os << row.control;
}

// The rows' lambdas are not members of the fixture, so whatever they need from it is made public
// here.
class Walk : public WindowFixture {
public:
    using WindowFixture::Control;
    GameState& State() { return S(); }
    Engine& Game() { return form->engine(); }
    GameWindow& Window() { return *form; }
    RecordingDialogs& Boxes() { return dialogs; }
    const GameFolder& Folder() const { return folder; }

    // Sets page and clock directly, past the navigation rules, so a row can start from any
    // combination of the two.
    void Page(PageName sheet, bool clockOn) {
        form->screen().SetActivePage(sheet);
        if (clockOn)
            form->clock().Enable();
        else
            form->clock().Disable();
    }
    void ExpectPage(PageName sheet, bool clockOn) {
        EXPECT_EQ(form->screen().ActivePage(), sheet.c_str());
        EXPECT_EQ(form->clock().Enabled(), clockOn);
    }
    // Matches the start of a line only, so a message that goes on with a price can be found
    // without knowing the amount.
    bool Logged(const std::string& start) const {
        return std::any_of(dialogs.log.begin(), dialogs.log.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    // The main page of a workshop with eight places, money, foil and an empty list.
    void Workshop() {
        GameState& s = S();
        s.Saldo = 1000000;
        s.House = 6;
        s.Places = 8;
        for (int f = 1; f <= FoilCount; ++f)
            s.FoilStock[f] = 1000;
        // The state was written directly, so the widgets are brought in line with it by hand.
        display::ShowPlaces(Game().Context());
        display::ShowYourFoil(Game().Context());
        Page(page::Main, true);
    }
    // A machine of model 1 in the place, with a job of item 1 or without.
    void Machine(int place, bool job, bool running) {
        // Assigning a whole new slot also resets the fields not named here, so nothing of an
        // earlier job stays. Half the full condition leaves the repair something to restore.
        MachineSlot& slot = S().Slots[place];
        slot = MachineSlot{.Model = 1, .Condition = Models()[1].FullCondition / 2};
        if (job) {
            // Nothing is packed yet: the amount still to pack equals the job's quantity.
            slot.JobQty = slot.ToPack = 100;
            slot.JobItem = 1;
            slot.JobDays = 50;
            slot.JobPrice = 100;
            slot.JobFoil = 1;
        }
        slot.Running = running;
        // Drawn last, from the finished slot, so that the panel shows the same machine as the
        // state.
        display::ShowMachine(Game().Context(), place);
        display::ShowMachineItem(Game().Context(), place);
        display::BlinkerOnOff(Game().Context(), place, running);
    }
    // One stock entry of item 1 on foil F200, selected.
    void SelectedStockEntry() {
        // Stock entries count from 1 and list rows from 0, so Stock[1] appears as row 0. The list
        // is rebuilt before the selection because the row has to exist first.
        S().StockCount = 1;
        S().Stock[1] = Order{.Qty = 100, .Item = 1, .Days = 50, .Price = 100, .Foil = 1};
        display::RebuildStockList(Game().Context());
        Control<QListWidget>("ListBox1")->setCurrentRow(0);
    }
    // Three offers, the second one shown.
    void ThreeOffers() {
        // The quantities 100, 200 and 300 tell the offers apart after one has been taken.
        S().OfferCount = 3;
        for (int k = 1; k <= 3; ++k)
            S().Offers[k] = Order{.Qty = 100 * k, .Item = k, .Days = 20, .Price = 50, .Foil = 1};
        // The middle one, so there is an offer to move to in both directions.
        S().OfferCursor = 2;
        display::ShowOrders(Game().Context());
    }
};

// A navigation button, pressed on its page with the clock set the other way from
// its rule's: the page and the clock of its rule in the page flow, or, for EXIT,
// the window closed.
WalkRow Navigation(const NavigationControl& nav) {
    // The check below keeps a reference to this rule, so it must refer to an entry that outlives
    // this function.
    const PageRule& rule = PageRuleOf(nav.Button);
    const bool clockAfter = rule.Clock == ClockSwitch::On;
    return {nav.Control.c_str(),
            [control = nav.Control, clockAfter](Walk& w) {
                // The page to press the button on comes from the player action registered for the
                // same control.
                const PlayerAction* action = FindPlayerAction(control);
                ASSERT_NE(action, nullptr) << control;
                // If the clock were already as the rule wants it, a press that never touched it
                // would pass.
                w.Page(action->Page, !clockAfter);
            },
            [&rule, clockAfter](Walk& w) {
                // A rule without a page is the one that closes the window.
                if (rule.Page)
                    w.ExpectPage(*rule.Page, clockAfter);
                else
                    EXPECT_FALSE(w.Window().isVisible());
            }};
}

void AddTitleAndNavigation(std::vector<WalkRow>& rows) {
    for (const NavigationControl& nav : NavigationControls)
        rows.push_back(Navigation(nav));
    rows.push_back({"ColorButton50", [](Walk& w) { w.State().Saldo = 4321; },
                    [](Walk& w) {
                        EXPECT_TRUE(w.Logged("message: Game saved!"));
                        EXPECT_TRUE(QFile::exists(w.Folder().File("save/rlp.sav")));
                        w.ExpectPage(page::Title, false);
                    }});
    rows.push_back({"ColorButton51",
                    [](Walk& w) {
                        // 4321 is saved and then overwritten with 1, so finding 4321 after the
                        // press means that it came from the file.
                        w.State().Saldo = 4321;
                        w.Game().SaveButton();
                        w.State().Saldo = 1;
                        w.Boxes().log.clear();
                    },
                    [](Walk& w) {
                        EXPECT_EQ(w.State().Saldo, 4321);
                        EXPECT_TRUE(w.Logged("message: Game loaded!"));
                        w.ExpectPage(page::Main, true);
                    }});
    // The balance of 1 makes sure that the 10000 is set by the press.
    rows.push_back({"ColorButton72", [](Walk& w) { w.State().Saldo = 1; },
                    [](Walk& w) {
                        EXPECT_EQ(w.State().Saldo, 10000);
                        w.ExpectPage(page::Main, true);
                    }});
}

void AddOrdersAndShops(std::vector<WalkRow>& rows) {
    // Shared by the three rows for offers, which start with offer 2 shown: one button goes to 1,
    // one to 3, and one takes the offer.
    auto onMainWithOffers = [](Walk& w) {
        w.Workshop();
        w.ThreeOffers();
    };
    rows.push_back(
        {"SpeedButton25", onMainWithOffers, [](Walk& w) { EXPECT_EQ(w.State().OfferCursor, 1); }});
    rows.push_back(
        {"SpeedButton26", onMainWithOffers, [](Walk& w) { EXPECT_EQ(w.State().OfferCursor, 3); }});
    rows.push_back({"ColorButton4", onMainWithOffers, [](Walk& w) {
                        EXPECT_EQ(w.State().StockCount, 1);
                        // Offer 2 was for 200 pieces, so this also shows that the offer on display
                        // was taken and not the first.
                        EXPECT_EQ(w.State().Stock[1].Qty, 200);
                    }});
    rows.push_back({"ListBox1",
                    [](Walk& w) {
                        w.Workshop();
                        w.SelectedStockEntry();
                    },
                    [](Walk& w) {
                        // The entry is for item 1 on foil 1, so the picture's path holds that
                        // item's catalogue name and the label shows F200.
                        EXPECT_EQ(w.Control<PictureBox>("Image48")->source().toStdString(),
                                  "item/" + w.Game().Context().catalog.At(1).Name + ".jpg");
                        EXPECT_EQ(w.Control<QLabel>("Label190")->text().toStdString(), "F200");
                    }});
    rows.push_back({"ColorButton7",
                    [](Walk& w) {
                        w.Workshop();
                        w.Page(page::Publicity, false);
                        // Ticked directly; the row tests the button, and the check asks only that
                        // some money was spent.
                        w.Control<QCheckBox>("CheckBox1")->setChecked(true);
                    },
                    [](Walk& w) {
                        EXPECT_LT(w.State().Saldo, 1000000);
                        w.ExpectPage(page::Main, true);
                    }});
    rows.push_back({"ColorButton15",
                    [](Walk& w) {
                        w.Workshop();
                        // Three different numbers for foil, rolls and price, so a mix-up shows:
                        // stock 3 goes from 1000 to 1400, and the balance falls by 1200, the price
                        // of the whole lot.
                        w.State().PromoFoil = 3;
                        w.State().PromoRolls = 400;
                        w.State().PromoPrice = 1200;
                        w.Page(page::FoilShop, false);
                    },
                    [](Walk& w) {
                        EXPECT_EQ(w.State().FoilStock[3], 1400);
                        EXPECT_EQ(w.State().Saldo, 1000000 - 1200);
                    }});
    // The same purchase in three sizes. Stock 1 starts at 1000 and must end at 1001, 1010 or 1100.
    const std::pair<const char*, int> lots[] = {
        {"ColorButton12", 1}, {"ColorButton13", 10}, {"ColorButton14", 100}};
    for (const auto& [button, lot] : lots)
        rows.push_back({button,
                        [](Walk& w) {
                            w.Workshop();
                            w.Page(page::FoilShop, false);
                        },
                        [lot](Walk& w) { EXPECT_EQ(w.State().FoilStock[1], 1000 + lot); }});
    // One row for each model's card, so a button that sells its neighbour's model fails on the
    // model number.
    for (int model = 1; model <= ModelCount; ++model)
        rows.push_back({CardOf(model).BuyButton,
                        [](Walk& w) {
                            w.Workshop();
                            for (int m = 1; m <= ModelCount; ++m)
                                w.State().ShopChance[m] = 9; // every model in stock
                            // Has to follow the loop, since the shop is filled according to these
                            // chances.
                            shops::CreateShop(w.Game().Context());
                            w.Page(page::Shop, false);
                        },
                        [model](Walk& w) {
                            // No machine was placed beforehand, and the bought one is expected in
                            // place 1.
                            EXPECT_EQ(w.State().Slots[1].Model, model);
                            w.ExpectPage(page::Main, true);
                        }});
}

void AddBuildingsAndLevels(std::vector<WalkRow>& rows) {
    // Money for any purchase and all buildings free, so the picture pressed is the only thing that
    // differs between the rows. HousesOnOff then brings the page in line with the state.
    auto onBuildingPage = [](Walk& w) {
        w.State().Saldo = 1000000;
        for (int b = 1; b <= BuildingCount; ++b)
            w.State().HouseFree[b] = 1;
        display::HousesOnOff(w.Game().Context());
        w.Page(page::Building, false);
    };
    for (int b = 1; b <= BuildingCount; ++b)
        rows.push_back({BuildingControlsOf(b).Picture, onBuildingPage,
                        [b](Walk& w) { EXPECT_EQ(w.State().ChosenHouse, b); }});
    rows.push_back({"ColorButton9",
                    [onBuildingPage](Walk& w) {
                        onBuildingPage(w);
                        // Chosen by a direct call, because choosing through the pictures has its
                        // own rows; the press only has to complete the purchase.
                        shops::ChooseHouse(w.Game().Context(), 4);
                    },
                    [](Walk& w) {
                        // Building 4 also sets the number of places, here to 4.
                        EXPECT_EQ(w.State().House, 4);
                        EXPECT_EQ(w.State().Places, 4);
                        w.ExpectPage(page::Main, true);
                    }});
    // The button's name comes from the level table, and the check compares the level reached with
    // the number of that same entry.
    for (int level = 1; level <= LevelCount; ++level)
        rows.push_back({LevelOf(level).Button, [](Walk& w) { w.Page(page::Levels, true); },
                        [level](Walk& w) {
                            EXPECT_EQ(w.State().Level, level);
                            w.ExpectPage(page::Main, true);
                        }});
    // Difficulty 1 is pressed with 3 set, and 2 and 3 are pressed with 1 set, so the old value
    // can't satisfy the check.
    for (int d = 1; d <= 3; ++d)
        rows.push_back({control::DifficultyPictures[d],
                        [d](Walk& w) {
                            // Another difficulty than the one pressed.
                            w.Game().ChooseDifficulty(d == 1 ? 3 : 1);
                            w.Page(page::Levels, false);
                        },
                        [d](Walk& w) { EXPECT_EQ(w.Game().Context().difficulty, d); }});
}

// Adds seven rows for each place. Only place p gets a machine, so a panel button that acts on
// another place leaves p unchanged and fails.
void AddPanels(std::vector<WalkRow>& rows) {
    for (int p = 1; p <= PlaceCount; ++p) {
        const PanelControls& panel = PanelOf(p);
        // Loading takes an idle machine without a job and a selected stock entry. The entry moves
        // into the machine, so the stock count drops from 1 to 0.
        rows.push_back({panel.Load,
                        [p](Walk& w) {
                            w.Workshop();
                            w.Machine(p, false, false);
                            w.SelectedStockEntry();
                        },
                        [p](Walk& w) {
                            EXPECT_EQ(w.State().Slots[p].JobItem, 1);
                            EXPECT_EQ(w.State().StockCount, 0);
                        }});
        // The job is there but the machine stands still, so only the press can make it run.
        rows.push_back({panel.Start,
                        [p](Walk& w) {
                            w.Workshop();
                            w.Machine(p, true, false);
                        },
                        [p](Walk& w) { EXPECT_TRUE(w.State().Slots[p].Running); }});
        rows.push_back({panel.Stop,
                        [p](Walk& w) {
                            w.Workshop();
                            w.Machine(p, true, true);
                        },
                        [p](Walk& w) { EXPECT_FALSE(w.State().Slots[p].Running); }});
        // The reverse of loading: the item number returns to 0, which means no job, and the stock
        // grows from 0 to 1.
        rows.push_back({panel.TakeBack,
                        [p](Walk& w) {
                            w.Workshop();
                            w.Machine(p, true, false);
                        },
                        [p](Walk& w) {
                            EXPECT_EQ(w.State().Slots[p].JobItem, 0);
                            EXPECT_EQ(w.State().StockCount, 1);
                        }});
        // Machine() leaves the condition at half, so reaching the full value takes a real repair.
        rows.push_back({panel.Repair,
                        [p](Walk& w) {
                            w.Workshop();
                            w.Machine(p, false, false);
                        },
                        [p](Walk& w) {
                            EXPECT_EQ(w.State().Slots[p].Condition, Models()[1].FullCondition);
                            EXPECT_TRUE(w.Logged("message: Repaired at $"));
                        }});
        rows.push_back({panel.Sell,
                        [p](Walk& w) {
                            w.Workshop();
                            // The buyer depends on the day, so it is fixed here and not left to
                            // the new game.
                            w.State().Day = 1; // someone buys on odd days
                            w.Machine(p, false, false);
                        },
                        [p](Walk& w) {
                            EXPECT_EQ(w.State().Slots[p].Model, 0);
                            EXPECT_TRUE(w.Logged("question: Will you sell your machine"));
                            // More than the starting million. This sets a sale apart from a
                            // destruction, which empties the place too.
                            EXPECT_GT(w.State().Saldo, 1000000);
                        }});
        rows.push_back({panel.Destroy,
                        [p](Walk& w) {
                            w.Workshop();
                            w.Machine(p, false, false);
                        },
                        [p](Walk& w) {
                            EXPECT_EQ(w.State().Slots[p].Model, 0);
                            EXPECT_TRUE(w.Logged("question: Destroying your machine?"));
                            // Exactly the starting million: destroying brings in nothing and costs
                            // nothing.
                            EXPECT_EQ(w.State().Saldo, 1000000);
                        }});
    }
}

// Called twice, for the test parameters and for the coverage check, and each call builds the table
// afresh.
std::vector<WalkRow> WalkRows() {
    std::vector<WalkRow> rows;
    AddTitleAndNavigation(rows);
    AddOrdersAndShops(rows);
    AddBuildingsAndLevels(rows);
    AddPanels(rows);
    return rows;
}

class BindingWalkTest : public Walk, public ::testing::WithParamInterface<WalkRow> {
protected:
    // Opens a window for each row, so that purchases and jobs of one row can't reach the next.
    void SetUp() override { Open(); }
};

TEST_P(BindingWalkTest, PressedThroughTheWindow) {
    const WalkRow& row = GetParam();
    row.prepare(*this);
    // Cleared after the preparation, so that Logged finds only what the press itself brought up.
    dialogs.log.clear();
    QWidget* control = Find(row.control.c_str());
    // Stops a row with an unknown control name here, before the pointer is used.
    ASSERT_NE(control, nullptr);
    // A list reacts to the line that was hit, so it needs a position of its own instead of a click
    // on the widget as a whole.
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        // A mouse release over the selected line.
        const QRect line = list->visualItemRect(list->currentItem());
        // The line's rectangle is in coordinates of the list's viewport and is converted to those
        // of the window.
        ClickAt(list->viewport()->mapTo(form.get(), line.center()));
    } else {
        Click(row.control.c_str());
    }
    row.check(*this);
}

// The control's name serves as the test's name, which GoogleTest requires to be unique within the
// suite, so a control can have one row only.
INSTANTIATE_TEST_SUITE_P(Bindings, BindingWalkTest, ::testing::ValuesIn(WalkRows()),
                         [](const auto& info) { return info.param.control; });

// The walk covers the player actions, no more and no fewer.
TEST(BindingWalkCoverageTest, EveryActionIsWalkedOnce) {
    // Multisets keep duplicates, so a control listed twice on one side and once on the other makes
    // them unequal; plain sets would hide that.
    std::multiset<std::string> bound;
    for (const PlayerAction& action : PlayerActions())
        bound.insert(action.Control);
    std::multiset<std::string> walked;
    for (const WalkRow& row : WalkRows())
        walked.insert(row.control);
    EXPECT_EQ(walked, bound);
    EXPECT_EQ(walked.size(), PlayerActions().size());
}

} // namespace
} // namespace rollopack::ui::test
