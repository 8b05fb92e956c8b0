#include "core/Catalogs.h"
#include "core/Engine.h"
#include "core/GoalTable.h"
#include "core/Pages.h"
#include "core/SafeInt.h"
#include "machines/PanelControls.h"

#include <algorithm>
#include <array>

namespace rollopack {

namespace {

constexpr std::array<const char*, 5> BalanceLabels = {"Label143", "Label81", "Label93", "Label97",
                                                      "Label98"};

constexpr int32_t MecBig = 15;

std::string DayText(int32_t day) {
    return "Day " + std::to_string(day);
}

// Shown before the job goes back; the machines' ItemTakeBack drops a job that
// no longer fits into a full stock list and returns its foil instead.
std::string LostMachineMessage(const GameState& s, const MachineSlot& slot) {
    if (s.StockCount >= MaxStock && slot.JobItem > 0)
        return "You lost a machine\nYour stock list is full, so its job is lost; the foil it had "
               "left is back in store.";
    return "You lost a machine";
}

void FinishJob(Engine& e, int place) {
    GameState& s = e.State();
    MachineSlot& slot = s.Slots[place];
    slot.ToPack = 0;
    slot.Done = slot.JobQty;
    s.Saldo = AddClamped(s.Saldo, slot.JobPrice);
    slot.Running = false;
    e.BlinkerOnOff(place, false);
    slot.JobQty = 0;
    slot.JobItem = 0;
    e.DeleteItemVisual(place);
}

// Wear, loss, production and a finished job of one place.
void RunPlace(Engine& e, int place) {
    GameState& s = e.State();
    MachineSlot& slot = s.Slots[place];
    // A place that holds no known model has nothing to wear or to work with.
    if (!slot.Running || !OneBased<MachineModel, ModelCount>::InRange(slot.Model))
        return;
    const MachineModel& model = Models()[slot.Model];
    const PanelControls& panel = PanelOf(place);

    slot.Condition = SubClamped(slot.Condition, model.Wear);
    if (slot.Condition < 1) {
        // Lost: it packs nothing more in this tick.
        e.dialogs.Message(LostMachineMessage(s, slot));
        e.ItemTakeBack(place);
        e.DeleteMachine(place);
        return;
    }
    e.screen.SetGaugePos(panel.ConditionGauge, slot.Condition);

    slot.ToPack = SubClamped(slot.ToPack, model.Speed);
    slot.Done = SubClamped(slot.JobQty, slot.ToPack);
    e.screen.SetText(panel.ToDo, std::to_string(slot.ToPack));
    e.screen.SetText(panel.Done, std::to_string(slot.Done));
    e.screen.SetGaugePos(panel.JobGauge, slot.Done);
    if (slot.ToPack <= 0)
        FinishJob(e, place);
}

// Every order in the stock list comes one day nearer its deadline; a late one
// costs a fifth of its price each day.
void CountDownDeadlines(Engine& e) {
    GameState& s = e.State();
    const int32_t n = std::clamp<int32_t>(s.StockCount, 0, MaxStock);
    for (int32_t i = 1; i <= n; ++i) {
        Order& order = s.Stock[i];
        order.Days = SubClamped(order.Days, 1);
        if (order.Days >= 0)
            continue;
        const int32_t penalty = order.Price / 5;
        e.dialogs.Message("The order " + std::to_string(i) + " is over time! A penalty of $" +
                          std::to_string(penalty) + "!");
        s.Saldo = SubClamped(s.Saldo, penalty);
        e.ShowSaldo();
    }
}

void EndDay(Engine& e) {
    GameState& s = e.State();
    s.DayTick = 0;
    s.Day = AddClamped(s.Day, 1);
    if (s.Day > 0) {
        if (s.Day % 7 == 0 && OneBased<Building, BuildingCount>::InRange(s.House))
            s.Saldo = SubClamped(s.Saldo, Buildings()[s.House].Rent);
        if (s.ShopRestockDays > 0 && s.Day % s.ShopRestockDays == 0)
            e.CreateShop();
        if (s.PromoDays > 0 && s.Day % s.PromoDays == 0)
            e.NewFoilPromo();
    }
    CountDownDeadlines(e);
}

void GoalReached(Engine& e, const GoalRow& goal) {
    e.dialogs.Message(goal.Message);
    switch (goal.After) {
    case GoalAfter::StayOnPage:
        break;
    case GoalAfter::HideHintsAndShowLevels:
        e.screen.SetVisible("Memo1", false);
        e.screen.SetActivePage(page::Levels);
        break;
    case GoalAfter::ShowLevels:
        e.screen.SetActivePage(page::Levels);
        break;
    }
}

// A tick whose step fails ends, not the game: no step before the goal check
// stops the clock, so it comes back on.
class ClockBackOnFailure {
public:
    explicit ClockBackOnFailure(Clock& clock) : clock_(clock) {}
    ~ClockBackOnFailure() {
        if (armed_)
            clock_.Enable();
    }
    void Disarm() { armed_ = false; }

private:
    Clock& clock_;
    bool armed_ = true;
};

} // namespace

// Timer1Timer. The timer is off for the whole tick, so its message boxes let no
// other tick in; it comes back on only when the game goes on.
void Engine::Tick() {
    clock.Disable();
    ClockBackOnFailure onFailure(clock);
    state_.DayTick = AddClamped(state_.DayTick, 1);
    bool mecBigSeen = false;
    for (int place = 1; place <= PlaceCount; ++place) {
        // Noted before the place can be lost in this tick.
        if (state_.Slots[place].Model == MecBig)
            mecBigSeen = true;
        RunPlace(*this, place);
    }
    if (state_.DayTick > state_.TicksPerDay)
        EndDay(*this);
    ShowSaldo();
    screen.SetText("Label144", DayText(state_.Day));
    screen.SetGaugePos("Gauge16", state_.DayTick);

    const GoalRow* goal = ReachedGoal({.Level = state_.Level,
                                       .Saldo = state_.Saldo,
                                       .StockCount = state_.StockCount,
                                       .MecBigSeen = mecBigSeen});
    onFailure.Disarm();
    if (goal)
        GoalReached(*this, *goal);
    else
        clock.Enable();
}

void Engine::ShowSaldo() {
    const std::string text = "BALANCE: $" + Amount(state_.Saldo, 11);
    for (const char* label : BalanceLabels)
        screen.SetText(label, text);
}

void Engine::ShowDay() {
    screen.SetText("Label144", DayText(state_.Day));
    screen.SetGaugeMax("Gauge16", state_.TicksPerDay);
    screen.SetGaugePos("Gauge16", state_.DayTick);
}

// Ctrl+F9, the game's hidden key: shown at the next refresh of the balance.
void Engine::FormKeyUp(bool isF9, bool ctrl, bool shift, bool alt) {
    if (isF9 && ctrl && !shift && !alt)
        state_.Saldo = AddClamped(state_.Saldo, 1000);
}

} // namespace rollopack
