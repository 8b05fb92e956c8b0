// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LevelTable.h"

#include "core/Errors.h"

#include <string>

namespace rollopack {

namespace {

using Rolls = OneBased<std::optional<int32_t>, FoilCount>;

// Marks a value the level does not set, so the one from its scenario file stays. It is not the
// same as 0, which is a value to set: level 7 has a balance of 0, level 6 has FromFile.
constexpr std::optional<int32_t> FromFile = std::nullopt;

// Gives every foil the same count; AllFoils(0) sets an empty stock and does not leave the file's.
Rolls AllFoils(int32_t rolls) {
    Rolls all;
    for (int f = 1; f <= FoilCount; ++f)
        all[f] = rolls;
    return all;
}

Rolls FileFoils() {
    // Default-made optionals are empty, so each foil counts as FromFile.
    return Rolls{};
}

// Level 7: the narrow foils stay as the file holds them, the wide ones are refilled.
Rolls WideFoils(int32_t rolls) {
    // All foils are filled first and the first two emptied after; the other way round, the fill
    // would overwrite them. WideFoils(5000) leaves foils 1 and 2 to the file and gives 5000 to
    // each from foil 3 on.
    Rolls foils = AllFoils(rolls);
    foils[1] = FromFile;
    foils[2] = FromFile;
    return foils;
}

// Functions, so that a table built at start-up in another file finds them made.
std::vector<const char*> Level1Hints() {
    // The entries point to string literals, which last for the whole run, so copies of the vector
    // stay valid.
    return {
        "Level 1 - hints",
        " ",
        "- no need to buy any foil, machines or to hire another building.",
        "- click in the \"stock window\" to select the products that you want to wrap.",
        "- click on the blue arrow to put the products into the machine.",
        "- click on the green button to start the machine",
        "- wait untill the products are packed in, then you can wrap the other products.",
        "- you also can \"accept\" new products from the order window.",
        "note: another page or \"menu\" will pause the game ;)",
    };
}

std::vector<const char*> Level2Hints() {
    return {
        "Level 2 - hints",
        " ",
        "- buy foil in the wrap roll shop when needed. Also watch the promotions there ;)",
        "note: One roll foil is good for about 100 items.",
        "- when you want new orders, make some publicity ;)",
        "Success!",
    };
}

// Built once, at the first call, and shared by all later ones. The rows stand in level order, as
// the place in the array is the level number. The three day lengths of a row, one per difficulty,
// must differ, because a loaded game's difficulty is worked out from them: at level 1, with 60, 40
// and 20, a day of 40 ticks means difficulty 2. The sums named in the texts have to agree with the
// goal table, where level 1's $10,000 stands as a limit of 9999.
const OneBased<LevelSetup, LevelCount>& Table() {
    using namespace control_literals;
    // clang-format off
    static const OneBased<LevelSetup, LevelCount> levels = std::array<LevelSetup, LevelCount>{{
        {"ColorButton5"_control, "Label184"_control,
         "Your brother bought a packaging machine. But he seems to be a bad business man and he "
         "asked your help. Can you help him to reach a balance of $10,000 ?",
         "save/scen1.rlp", 8000, AllFoils(100), std::nullopt, {{60, 40, 20}}, 0, Level1Hints()},
        {"ColorButton71"_control, "Label182"_control,
         "Your brother has 4 packaging machines. But yet he has the flu and is not able to work. "
         "Can you take over his business temporary and try to reach a balance of $20,000?",
         "save/scen2.rlp", 10000, AllFoils(10), std::nullopt, {{45, 35, 20}}, 0, Level2Hints()},
        {"ColorButton73"_control, "Label186"_control,
         "You acquired a super mega packaging machine by inheritance. So you will start up your "
         "own business... but it's not as easy as you thought. Still you will show the world that "
         "you can do it! Go for the $30,000!!!",
         "save/scen3.rlp", 10000, AllFoils(0), std::nullopt, {{40, 30, 20}}, 1, {}},
        {"ColorButton74"_control, "Label187"_control,
         "No!!! They stole your super mega packaging machine! Pluck up your courage and try to buy "
         "a new MEC-BIG machine",
         "save/scen4.rlp", 20000, AllFoils(100), std::nullopt, {{35, 25, 20}}, 1, {}},
        {"ColorButton75"_control, "Label188"_control,
         "Too much to do!! Orders, orders and orders... *sigh*... Come on! Finish all the jobs you "
         "already took. (just clear the stock list)",
         "save/scen5.rlp", 10000, FileFoils(), std::nullopt, {{35, 25, 20}}, 1, {}},
        {"ColorButton76"_control, "Label189"_control,
         "Time for new machines! Show your brother that you are the best businessman and collect "
         "$200,000 ",
         "save/scen6.rlp", FromFile, FileFoils(), std::nullopt, {{35, 25, 20}}, 1, {}},
        {"ColorButton77"_control, "Label191"_control,
         "Final level: Bankrupt or Millionaire? After a big fire, all your 8 mega machines are "
         "terrible damaged. As good as unusable. Is that the end of your business? Or are you the "
         "real wonderboy and can you become millionaire? Try to collect $1,000,000 !!!",
         "save/scen7.rlp", 0, WideFoils(5000), std::array<int32_t, 8>{1, 5, 1, 2, 8, 6, 4000, 5},
         {{40, 30, 20}}, 1, {}},
    }};
    // clang-format on
    return levels;
}

} // namespace

// Takes levels from 1 to LevelCount. The free game is level 0 and has no row, so a caller that may
// hold a 0 has to test first, as DifficultyOfDayLength does. The reference is into the one shared
// table and stays valid after the call.
const LevelSetup& LevelOf(int32_t level) {
    return Table()[level];
}

} // namespace rollopack
