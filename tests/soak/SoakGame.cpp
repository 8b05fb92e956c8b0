// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/SoakGame.h"

#include "core/SaveFile.h"
#include "core/StateVisit.h"
#include "display/Controls.h"
#include "display/OrderDisplay.h"
#include "display/Pages.h"
#include "display/PanelControls.h"
#include "game/Boundary.h"
#include "game/LevelTable.h"
#include "game/PlayerActions.h"
#include "orders/PublicityOptions.h"
#include "replay/PlayerSight.h"

#include <atomic>
#include <filesystem>
#include <tuple>

#include <unistd.h>

namespace rollopack::soak {

namespace fs = std::filesystem;

namespace {

// Provides the world that soak runs play in and the checks made on it. A SoakFolder lays out a
// private program folder, and a Game starts the engine there on fake ports. Actions() builds one
// table of presses, whose indexes name a press everywhere else, and PlayerCouldPress judges from
// the fake screen whether a player could make one now. BrokenInvariant and RoundTripDifference
// return the first problem as text, or nothing when all holds.
fs::path TempRoot() {
    // With an error code, a system without this folder falls through to the usual temporary one
    // instead of throwing.
    std::error_code ec;
    // A memory file system keeps SAVE's flushes to disk cheap.
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

// The process id keeps programs running side by side apart, the counter the folders within one
// program; it is atomic so that threads cannot draw the same number.
std::string NewFolderName() {
    static std::atomic<int> counter{0};
    return "rollopack-soak-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

} // namespace

// The catalogue is copied under a fixed name whatever the source file is called. A missing item
// file throws.
SoakFolder::SoakFolder(const std::string& itemFile, const std::string& scenarioDir) {
    const fs::path dir = TempRoot() / NewFolderName();
    fs::create_directories(dir / "item");
    fs::create_directories(dir / "save");
    fs::copy_file(itemFile, dir / "item" / "item.ini");
    // A scenario folder that cannot be opened gives an empty loop, so the game folder then has no
    // level files. A failed copy still throws.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scenarioDir, ec))
        if (entry.path().extension() == ".rlp")
            fs::copy_file(entry.path(), dir / "save" / entry.path().filename());
    // The slash lets callers append a relative path directly, as Reset does with the save file.
    path_ = dir.string() + "/";
}

SoakFolder::~SoakFolder() {
    // Errors are swallowed because an exception leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// Takes away only rlp.sav; the copied level files stay for the next run. A save file that is not
// there is no error.
void SoakFolder::Reset() const {
    std::error_code ignored;
    fs::remove(path_ + "save/rlp.sav", ignored);
}

// The engine is built from the four fakes, so they must be declared before it in the struct.
// FormCreate has to run before NewGame, as at the start of the program.
Game::Game(const std::string& appDir, uint32_t seed)
    : random(seed), engine(screen, clock, dialogs, random, appDir) {
    Press([](Engine& e) { e.FormCreate(); });
    Press([](Engine& e) { e.NewGame(); });
}

void Game::Press(const std::function<void(Engine&)>& handler) {
    RunAtBoundary(engine.Context(), [&] { handler(engine); });
}

namespace {

bool IsLevelButton(const std::string& control) {
    for (int32_t level = 1; level <= LevelCount; ++level)
        if (control == LevelOf(level).Button)
            return true;
    return false;
}

// Every control's row, pressed as the window presses it.
void AddPlayerActions(std::vector<Action>& all) {
    // The actions keep pointers and references into these rows, so the table must live as long as
    // the list from Actions().
    for (const PlayerAction& row : PlayerActions()) {
        Action a;
        a.name = std::string("click ") + row.Control.c_str();
        a.page = row.Page.c_str();
        a.control = row.Control;
        a.parent = row.Panel ? std::string(*row.Panel) : "";
        a.seldom = a.control == control::ExitButton || a.control == control::MenuButton ||
                   a.control == control::FreeGameButton || IsLevelButton(a.control);
        a.run = [&row](Game& g) { rollopack::Press(g.engine, row); };
        all.push_back(std::move(a));
    }
}

void AddPublicityBoxes(std::vector<Action>& all) {
    for (const PublicityOption& option : PublicityOptions()) {
        Action a;
        a.name = std::string("toggle ") + option.CheckBox.c_str();
        a.page = page::Publicity.c_str();
        a.control = option.CheckBox;
        a.parent = option.Panel;
        // Only flips the tick on the fake screen; no engine handler runs. The name is copied into
        // the lambda, so it does not depend on the loop.
        a.run = [box = std::string(option.CheckBox)](Game& g) {
            g.screen[box].checked = !g.screen[box].checked;
        };
        all.push_back(a);
    }
}

// A list line, or none, then the release over the list; a line past the end
// selects nothing.
void AddStockLines(std::vector<Action>& all) {
    // The table must have a row for the stock list, since its page and handler are used for every
    // line below.
    const PlayerAction* release = FindPlayerAction(control::StockList);
    // The planner looks these actions up by name, and an unknown name throws there: a number taken
    // out here must also leave its SelectableLines.
    for (std::size_t line : {0, 1, 2, 3, 5, 12, 60, 99}) {
        Action a;
        a.name = "select ListBox1 " + std::to_string(line);
        a.page = release->Page.c_str();
        a.control = control::StockList;
        a.run = [line, release](Game& g) {
            const std::size_t count = g.screen[control::StockList].lines.size();
            // Lines count from 1 and 0 means none. With 12 lines in the list, 12 selects the last
            // one, while 60 becomes 0.
            g.screen.Select(control::StockList, line <= count ? line : 0);
            rollopack::Press(g.engine, *release);
        };
        all.push_back(a);
    }
}

void AddFoilCombo(std::vector<Action>& all) {
    // The first eight texts must match the planner's FoilComboTexts letter for letter, as it finds
    // the actions by them. The last three are input that its table does not hold.
    for (const char* text : {"F200 - $10", "F300 - $12", "F400", "F500 - $15", "F600 - $17",
                             "F800 - $20", "F1000 - $22", "F1200 - $25", "", "x", "F12"}) {
        Action a;
        a.name = std::string("type ComboBox1 ") + text;
        a.page = page::FoilShop.c_str();
        a.control = control::FoilCombo;
        a.run = [t = std::string(text)](Game& g) { g.screen.comboText = t; };
        all.push_back(a);
    }
}

void AddClockKeysAndAnswers(std::vector<Action>& all) {
    // The repeated 1 makes a single tick three times as likely in a random draw. The three share a
    // name, and the planner's lookup keeps the first.
    for (int ticks : {1, 1, 1, 5, 25, 100, 400}) {
        Action a;
        a.name = "tick " + std::to_string(ticks);
        a.needsClock = true;
        // A tick can stop the clock itself, so the clock is asked before each one: if tick 30 of
        // 400 stops it, the other 370 are dropped.
        a.run = [ticks](Game& g) {
            // As the driver does: a tick only while the clock runs.
            for (int t = 0; t < ticks && g.clock.enabled; ++t)
                g.Press([](Engine& e) { e.Tick(); });
        };
        all.push_back(a);
    }
    // The flags stand in the order that FormKeyUp takes them: F9, Ctrl, Shift, Alt. F8 is given as
    // "not F9". The planner presses "key ctrl+F9" by name when it needs money.
    const std::tuple<const char*, bool, bool, bool, bool> keys[] = {
        {"key ctrl+F9", true, true, false, false},
        {"key ctrl+shift+F9", true, true, true, false},
        {"key F9", true, false, false, false},
        {"key ctrl+F8", false, true, false, false},
    };
    for (const auto& [name, f9, ctrl, shift, alt] : keys) {
        Action a;
        a.name = name;
        // Copies under the same names, because C++17 lambdas cannot capture structured bindings
        // directly and the action runs long after this loop.
        a.run = [f9 = f9, ctrl = ctrl, shift = shift, alt = alt](Game& g) {
            g.Press([&](Engine& e) { e.FormKeyUp(f9, ctrl, shift, alt); });
        };
        all.push_back(a);
    }
    for (bool yes : {true, false}) {
        Action a;
        a.name = yes ? "answer yes" : "answer no";
        // Just queues an answer, whether or not a question is open; no handler runs.
        a.run = [yes](Game& g) { g.dialogs.answers.push_back(yes); };
        all.push_back(a);
    }
}

// A control that the fake screen has no entry for counts as visible, and as enabled in the
// function below.
bool Shown(const test::FakeScreen& screen, const std::string& control) {
    const auto it = screen.controls.find(control);
    return it == screen.controls.end() || it->second.visible;
}

bool Enabled(const test::FakeScreen& screen, const std::string& control) {
    const auto it = screen.controls.find(control);
    return it == screen.controls.end() || it->second.enabled;
}

// The names come in the order in which VisitState walks the state. RoundTripDifference needs that
// order to match the words of a save.
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    GameState any;
    VisitState(any, [&](const FieldName& name, auto&) { names.push_back(name.ToString()); });
    return names;
}

} // namespace

const std::vector<Action>& Actions() {
    // Built once and never changed afterwards. Played lists hold indexes into it, so adding or
    // moving an entry changes what a list noted earlier means.
    static const std::vector<Action> all = [] {
        std::vector<Action> list;
        AddPlayerActions(list);
        AddPublicityBoxes(list);
        AddStockLines(list);
        AddFoilCombo(list);
        AddClockKeysAndAnswers(list);
        return list;
    }();
    return all;
}

namespace {

// The fake screen as a player sees it, for one action's control.
class SoakSight : public replay::PlayerSight {
public:
    // Keeps references only, so it must not outlive the game or the action; PlayerCouldPress uses
    // it within one expression.
    SoakSight(const Game& game, const Action& action) : game_(game), action_(action) {}

    std::string ActivePage() const override { return game_.screen.activePage; }
    std::optional<replay::ControlSight> Look(const std::string& control) const override {
        const bool panelShown = action_.parent.empty() || Shown(game_.screen, action_.parent);
        // An action without a page reports the current page as its own, so the page never rules it
        // out. A control on a hidden panel counts as hidden even if its own flag says visible.
        return replay::ControlSight{action_.page ? action_.page : game_.screen.activePage,
                                    panelShown && Shown(game_.screen, control),
                                    Enabled(game_.screen, control)};
    }

private:
    const Game& game_;
    const Action& action_;
};

} // namespace

bool PlayerCouldPress(const Game& game, const Action& action) {
    if (action.needsClock && !game.clock.enabled)
        return false;
    if (game.screen.closed)
        return false;
    // Ticks, keys and answers have no control, so for them only the page can matter. This compares
    // the text of the page names, not the pointers.
    if (action.control.empty())
        return !action.page || game.screen.activePage == action.page;
    return replay::CouldPress(SoakSight(game, action), action.control) == replay::Reach::Pressable;
}

// The order of the checks matters: the count must be in range and equal to the number of lines
// before either is used as an index.
std::optional<std::string> BrokenInvariant(const Game& game) {
    const GameState& s = game.engine.Context().state;
    if (s.StockCount < 0 || s.StockCount > MaxStock)
        return "StockCount is " + std::to_string(s.StockCount);
    const auto list = game.screen.controls.find("ListBox1");
    // A list missing from the screen counts as 0 lines, which passes only when the stock is empty.
    const std::size_t lines = list == game.screen.controls.end() ? 0 : list->second.lines.size();
    if (lines != static_cast<std::size_t>(s.StockCount))
        return "ListBox1 shows " + std::to_string(lines) + " lines for StockCount " +
               std::to_string(s.StockCount);
    // Summed in 64 bits, so that huge quantities show up as a wrong total rather than overflow.
    int64_t total = 0;
    // Stock counts from 1 and the screen's lines from 0. When this loop runs at all, StockCount is
    // at least 1 and equals the line count, so `list` is a real entry.
    for (int k = 1; k <= s.StockCount; ++k) {
        const std::string& line = list->second.lines[static_cast<std::size_t>(k - 1)];
        if (line != display::StockLine(game.engine.Context(), k))
            return "ListBox1 line " + std::to_string(k) + " is \"" + line + "\", not \"" +
                   display::StockLine(game.engine.Context(), k) + "\"";
        total += s.Stock[k].Qty;
    }
    if (total != s.StockTotal)
        return "StockTotal is " + std::to_string(s.StockTotal) + ", the list holds " +
               std::to_string(total);
    if (s.OfferCount < 0 || s.OfferCount > MaxOffers)
        return "OfferCount is " + std::to_string(s.OfferCount);
    // Cursor 0 is allowed: the planner takes it to mean the standing offer.
    if (s.OfferCursor < 0 || s.OfferCursor > s.OfferCount)
        return "OfferCursor is " + std::to_string(s.OfferCursor) + " of " +
               std::to_string(s.OfferCount);
    for (int i = 1; i <= PlaceCount; ++i) {
        const MachineSlot& slot = s.Slots[i];
        const std::string place = "Slots[" + std::to_string(i) + "]";
        // JobItem above 0 marks a job. A place without one may have any Model here.
        if (slot.JobItem > 0 && (slot.Model < 1 || slot.Model > ModelCount))
            return place + " has a job but Model " + std::to_string(slot.Model);
        // A job of 500 with 120 done must have 380 left to pack. The sum is made in 64 bits, so it
        // cannot wrap around and match by accident.
        if (slot.JobItem > 0 && int64_t{slot.Done} + slot.ToPack != slot.JobQty)
            return place + ": Done " + std::to_string(slot.Done) + " + ToPack " +
                   std::to_string(slot.ToPack) + " is not JobQty " + std::to_string(slot.JobQty);
        const auto led = game.screen.controls.find(PanelOf(i).Led);
        // A lamp the screen has no entry for counts as off, so it is reported only when its
        // machine runs. Empty places are checked as well.
        const bool blinking = led != game.screen.controls.end() && led->second.blinking;
        if (blinking != slot.Running)
            return place + std::string(": lamp ") + (blinking ? "blinks" : "is off") +
                   " while the machine " + (slot.Running ? "runs" : "stands");
    }
    for (int f = 1; f <= FoilCount; ++f)
        if (s.FoilStock[f] < 0)
            return "FoilStock[" + std::to_string(f) + "] is " + std::to_string(s.FoilStock[f]);
    return std::nullopt;
}

// Compares the encoded saves rather than the structs, so only what SAVE writes is compared. It
// relies on each name from FieldNames standing for one 32-bit word, in the same order.
std::optional<std::string> RoundTripDifference(const GameState& saved, const GameState& loaded) {
    static const std::vector<std::string> names = FieldNames();
    const std::vector<uint8_t> a = EncodeSave(saved);
    const std::vector<uint8_t> b = EncodeSave(loaded);
    for (std::size_t w = 0; w < names.size(); ++w) {
        // A load restocks the shop and recounts the stock list.
        if (names[w].rfind("ShopPrice[", 0) == 0 || names[w] == "StockTotal")
            continue;
        const auto word = [w](const std::vector<uint8_t>& bytes) {
            uint32_t u = 0;
            // Lowest byte first, so the loop starts from the highest: bytes 44, 1, 0, 0 give 1 *
            // 256 + 44 = 300. The shifts are done unsigned, and the cast brings back negative
            // values.
            for (int k = 3; k >= 0; --k)
                u = (u << 8) | bytes[w * 4 + static_cast<std::size_t>(k)];
            return static_cast<int32_t>(u);
        };
        if (word(a) != word(b))
            return names[w] + " was " + std::to_string(word(a)) + ", is " + std::to_string(word(b));
    }
    return std::nullopt;
}

bool SameScreen(const test::FakeScreen& a, const test::FakeScreen& b) {
    if (a.activePage != b.activePage || a.comboText != b.comboText || a.closed != b.closed ||
        a.controls.size() != b.controls.size())
        return false;
    // The sizes were found equal above, so `j` needs no end test of its own. Both maps are walked
    // in step, and a different name at the same position counts as a difference.
    for (auto i = a.controls.begin(), j = b.controls.begin(); i != a.controls.end(); ++i, ++j) {
        const test::FakeControl& x = i->second;
        const test::FakeControl& y = j->second;
        if (i->first != j->first || x.text != y.text || x.visible != y.visible ||
            x.enabled != y.enabled || x.color != y.color || x.gaugeMax != y.gaugeMax ||
            x.gaugePos != y.gaugePos || x.picture != y.picture || x.hint != y.hint ||
            x.blinking != y.blinking || x.animationActive != y.animationActive ||
            x.lines != y.lines || x.selected != y.selected || x.checked != y.checked)
            return false;
    }
    return true;
}

} // namespace rollopack::soak
