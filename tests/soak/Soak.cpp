// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/Soak.h"

#include "core/SaveFile.h"

#include <algorithm>

namespace rollopack::soak {

// Plays a game press by press, checks the rules after each press, and cuts a failing list of
// presses down. PlayRandom and Play both send each action, an index into Actions(), through Step,
// which runs it and then calls CheckAfter; the first failure ends the run. A list recorded by
// PlayRandom can be replayed by Play with the same seed, and Shorten relies on that. The folder
// must be reset before game_ starts in it, which the comma expression ensures; checker_ is a
// second game in the same folder, which loads what game_ saves.
SoakRun::SoakRun(const SoakFolder& folder, uint32_t seed)
    : folder_(folder), seed_(seed), choices_(seed), game_((folder.Reset(), folder.Path()), seed),
      checker_(folder.Path(), seed) {}

// Two runs with 3 and 5 round trips and with 12 and 40 stock lines give 8 and 40.
void SoakStats::Add(const SoakStats& other) {
    impossiblePresses += other.impossiblePresses;
    plannedPresses += other.plannedPresses;
    saveRoundTrips += other.saveRoundTrips;
    mostStock = std::max(mostStock, other.mostStock);
    mostOffers = std::max(mostOffers, other.mostOffers);
    mostMachines = std::max(mostMachines, other.mostMachines);
    mostRunning = std::max(mostRunning, other.mostRunning);
    lastDay = std::max(lastDay, other.lastDay);
}

// Each action goes into `played` before it runs, so that a press that breaks a rule is the last
// one in the list.
std::optional<Failure> SoakRun::PlayRandom(std::size_t count, std::vector<int>& played,
                                           int plannedPercent) {
    const std::vector<Action>& all = Actions();
    std::vector<int> legal;
    while (played.size() < count && !game_.screen.closed) {
        // With 60 percent, draws 0 to 59 ask the planner. choices_ is separate from the generator
        // given to the game, so a replay, which draws nothing here, leaves the game's numbers
        // alone.
        if (std::uniform_int_distribution<int>(0, 99)(choices_) < plannedPercent) {
            // The planner's press, when a player could make it; otherwise a random one.
            const std::optional<int> planned = planner_.Next(game_);
            // A refused plan falls through to the random choice, though Next has already moved the
            // planner's own counters on.
            if (planned && PlayerCouldPress(game_, all[static_cast<std::size_t>(*planned)])) {
                ++stats_.plannedPresses;
                played.push_back(*planned);
                if (auto failure = Step(played.size() - 1, *planned, nullptr))
                    return failure;
                continue;
            }
        }
        // Built anew for each random press, since the press before may have changed what is shown.
        legal.clear();
        for (std::size_t a = 0; a < all.size(); ++a)
            if (PlayerCouldPress(game_, all[a]))
                legal.push_back(static_cast<int>(a));
        // Four presses in five are ones a player could make.
        int action = 0;
        // The fifth press in five is drawn from all actions, so it may be a legal one as well.
        if (!legal.empty() && std::uniform_int_distribution<int>(0, 4)(choices_) != 0)
            action =
                legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(choices_)];
        else
            action =
                std::uniform_int_distribution<int>(0, static_cast<int>(all.size()) - 1)(choices_);
        // A seldom action passes one draw in 50. A dropped one is not recorded and does not count
        // towards `count`; the loop simply draws again.
        if (all[static_cast<std::size_t>(action)].seldom &&
            std::uniform_int_distribution<int>(0, 49)(choices_) != 0)
            continue;
        played.push_back(action);
        if (auto failure = Step(played.size() - 1, action, nullptr))
            return failure;
    }
    return std::nullopt;
}

// Once the game closes, the rest of the list is left out without a failure, so `couldPress` can
// end up shorter than `actions`.
std::optional<Failure> SoakRun::Play(const std::vector<int>& actions,
                                     std::vector<bool>* couldPress) {
    for (std::size_t n = 0; n < actions.size() && !game_.screen.closed; ++n)
        if (auto failure = Step(n, actions[n], couldPress))
            return failure;
    return std::nullopt;
}

std::optional<Failure> SoakRun::Step(std::size_t index, int action, std::vector<bool>* couldPress) {
    const Action& a = Actions()[static_cast<std::size_t>(action)];
    // Asked before the action runs, because the press can change the page or hide the control.
    const bool legal = PlayerCouldPress(game_, a);
    if (couldPress)
        couldPress->push_back(legal);
    stats_.impossiblePresses += legal ? 0 : 1;
    a.run(game_);
    if (auto broken = CheckAfter(action))
        return Failure{index, *broken + (legal ? "" : " (after a press a player could not make)")};
    return std::nullopt;
}

// Runs after every action, legal or not. The invariants come first, so the depths below are taken
// only from states that keep them.
std::optional<std::string> SoakRun::CheckAfter(int action) {
    if (auto broken = BrokenInvariant(game_))
        return broken;
    const GameState& state = game_.engine.Context().state;
    stats_.mostStock = std::max(stats_.mostStock, state.StockCount);
    stats_.mostOffers = std::max(stats_.mostOffers, state.OfferCount);
    int running = 0;
    int machines = 0;
    for (int i = 1; i <= PlaceCount; ++i) {
        running += state.Slots[i].Running ? 1 : 0;
        machines += state.Slots[i].Model > 0 ? 1 : 0;
    }
    stats_.mostMachines = std::max(stats_.mostMachines, machines);
    stats_.mostRunning = std::max(stats_.mostRunning, running);
    stats_.lastDay = std::max(stats_.lastDay, state.Day);
    // The state must be fit for saving after each press, not just after SAVE. The exception
    // becomes a failure so that it carries the index of the press.
    try {
        ValidateSave(state);
    } catch (const GameError& e) {
        return std::string("SAVE would refuse the state: ") + e.what();
    }
    const Action& a = Actions()[static_cast<std::size_t>(action)];
    std::vector<std::string>& log = game_.dialogs.log;
    if (a.name == "click ColorButton50" && !log.empty()) {
        if (log.back() != "message: Game saved!")
            return "SAVE showed " + log.back();
        // The load goes through Press, so an error lands in the checker's dialog log, where the
        // next test finds it.
        checker_.Press([](Engine& e) { e.LoadGameFile(e.Context().appDir + "save/rlp.sav"); });
        if (!checker_.dialogs.log.empty() && checker_.dialogs.log.back().rfind("error: ", 0) == 0)
            return "the saved file does not load: " + checker_.dialogs.log.back();
        if (auto difference = RoundTripDifference(state, checker_.engine.Context().state))
            return "SAVE then LOAD changed " + *difference;
        // Equal states are not enough: the list lines and lamps shown after the load must agree
        // with the state too.
        if (auto broken = BrokenInvariant(checker_))
            return "after SAVE then LOAD: " + *broken;
        ++stats_.saveRoundTrips;
    }
    // The logs only need their last line.
    if (log.size() > 64)
        log.erase(log.begin(), log.end() - 1);
    // An empty log passes the load test above, so nothing need be kept here.
    if (checker_.dialogs.log.size() > 64)
        checker_.dialogs.log.clear();
    return std::nullopt;
}

namespace {

// Starts a fresh game with the same seed for each try. Any failure counts, even a different one
// from the first.
bool StillFails(const SoakFolder& folder, uint32_t seed, const std::vector<int>& actions) {
    SoakRun run(folder, seed);
    return run.Play(actions).has_value();
}

} // namespace

std::vector<int> Shorten(const SoakFolder& folder, uint32_t seed, std::vector<int> actions) {
    std::size_t parts = 2;
    while (actions.size() >= 2) {
        // Rounded up so that the chunks cover the list: 10 actions in 4 parts give chunks of 3, 3,
        // 3 and 1.
        const std::size_t chunk = (actions.size() + parts - 1) / parts;
        bool removed = false;
        for (std::size_t start = 0; start < actions.size(); start += chunk) {
            std::vector<int> rest(actions.begin(), actions.begin() + static_cast<long>(start));
            rest.insert(rest.end(),
                        actions.begin() +
                            static_cast<long>(std::min(start + chunk, actions.size())),
                        actions.end());
            if (StillFails(folder, seed, rest)) {
                actions = std::move(rest);
                // One part fewer keeps the chunk size: 12 actions in 4 parts of 3 become 9 in 3
                // parts of 3. The loop must be left here, as `chunk` and `start` belong to the old
                // list.
                parts = std::max<std::size_t>(parts - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            // With as many parts as actions, each chunk was a single action and none could be
            // spared. For 5 actions the parts go 2, 4, 5 and the chunks 3, 2, 1.
            if (parts >= actions.size())
                break;
            parts = std::min(parts * 2, actions.size());
        }
    }
    return actions;
}

} // namespace rollopack::soak
