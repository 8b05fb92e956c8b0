// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"

namespace rollopack {

namespace {

// Fixed catalogues of machine models, buildings and foils, which callers number from 1. Each table
// is a function-local static, built on the first call and handed out by const reference, so later
// calls share the one copy and nobody can change a row through it. A row's number is its position
// in the list, so inserting or reordering rows changes what a number already in use refers to. The
// two foil helpers at the end turn a number into a name and a width into a number, both by way of
// the same foil table.
OneBased<int32_t, 5> Row(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    return std::array<int32_t, 5>{a, b, c, d, e};
}

} // namespace

// The row order is the model number: "baby-SL" is 1 and "mec-BIG" is 15. New models belong at the
// end, together with a larger ModelCount, since a row beyond that count does not compile.
const OneBased<MachineModel, ModelCount>& Models() {
    // clang-format off
    static const OneBased<MachineModel, ModelCount> models = std::array<MachineModel, ModelCount>{{
        {"baby-SL",      "BABY-SL",      "hand-operated (slow)", 200, 400,  1, 3, 10,  1000,   Row(700, 800, 1000, 1200, 1400),       1},
        {"baby-3246",    "BABY-3246",    "hand-operated (fast)", 200, 400,  1, 3, 15,  2000,   Row(1500, 1800, 2000, 2200, 2500),     1},
        {"evo-3246",     "EVO-3246",     "hand-operated (fast)", 200, 500,  1, 4, 16,  2000,   Row(2000, 2200, 2500, 2800, 3000),     1},
        {"evo-4255",     "EVO-4255",     "hand-operated (fast)", 200, 600,  1, 5, 17,  2000,   Row(2500, 2700, 3000, 3500, 4000),     2},
        {"dibi-4255",    "DIBI-4255",    "hand-operated (fast)", 200, 600,  1, 5, 18,  5000,   Row(4000, 4200, 4500, 5000, 5500),     2},
        {"dibi-6084",    "DIBI-6084",    "hand-operated (fast)", 400, 800,  3, 6, 19,  5000,   Row(6000, 6200, 6500, 7000, 7500),     2},
        {"dibi-80150",   "DIBI-80150",   "hand-operated (fast)", 400, 1200, 3, 8, 20,  5000,   Row(7000, 7500, 8000, 8500, 9000),     2},
        {"espert-5040",  "ESPERT-5040",  "half automatic",       200, 400,  1, 3, 30,  10000,  Row(5500, 6200, 7000, 7500, 8000),     3},
        {"espert-7555",  "ESPERT-7555",  "half automatic",       200, 800,  1, 6, 35,  10000,  Row(8000, 8500, 9000, 9500, 10000),    4},
        {"espert-11580", "ESPERT-11580", "half automatic",       400, 1200, 3, 8, 40,  10000,  Row(10000, 10500, 11000, 11500, 12000), 5},
        {"mec-A",        "MEC-A",        "full automatic",       200, 400,  1, 3, 50,  20000,  Row(8500, 9200, 10000, 10800, 11500),  6},
        {"mec-B",        "MEC-B",        "full automatic",       200, 500,  1, 4, 60,  20000,  Row(13500, 14000, 15000, 15500, 16500), 10},
        {"mec-C",        "MEC-C",        "full automatic",       200, 600,  1, 5, 70,  50000,  Row(18500, 19200, 20000, 21200, 22500), 14},
        {"mec-D",        "MEC-D",        "full automatic",       400, 800,  3, 6, 80,  100000, Row(32500, 33500, 35000, 36000, 37500), 17},
        {"mec-BIG",      "MEC-BIG",      "full automatic",       400, 1200, 3, 8, 100, 100000, Row(42000, 46000, 50000, 55000, 60000), 20},
    }};
    // clang-format on
    return models;
}

// The first value in a row is not its index. The two agree for rows 1 to 4, but row 5 holds 6 and
// row 6 holds 8.
const OneBased<Building, BuildingCount>& Buildings() {
    static const OneBased<Building, BuildingCount> buildings = std::array<Building, BuildingCount>{{
        {1, 1000, 400},
        {2, 5000, 800},
        {3, 10000, 1500},
        {4, 20000, 2000},
        {6, 40000, 3500},
        {8, 100000, 5000},
    }};
    return buildings;
}

const OneBased<FoilType, FoilCount>& Foils() {
    static const OneBased<FoilType, FoilCount> foils = std::array<FoilType, FoilCount>{{
        {"F200", 200, 10},
        {"F300", 300, 12},
        {"F400", 400, 14},
        {"F500", 500, 15},
        {"F600", 600, 17},
        {"F800", 800, 20},
        {"F1000", 1000, 22},
        {"F1200", 1200, 25},
    }};
    return foils;
}

// The range check comes before the lookup, so a number outside the table gives an empty string: 3
// gives "F400", 0 gives "".
std::string FoilName(int32_t f) {
    return OneBased<FoilType, FoilCount>::InRange(f) ? Foils()[f].Name : "";
}

// Only an exact width matches, with no rounding to the nearest foil: 600 gives 5.
int32_t WidthToFoilnr(int32_t width) {
    for (int32_t f = 1; f <= FoilCount; ++f)
        if (Foils()[f].Width == width)
            return f;
    // An unlisted width such as 700 ends here as foil 1, the same answer as for 200, so the result
    // is a valid index into Foils() but does not show whether the width was found.
    return 1;
}

} // namespace rollopack
