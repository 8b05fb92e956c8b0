// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PublicityOptions.h"

#include "core/FormatAmount.h"

namespace rollopack {

const std::array<PublicityOption, PublicityOptionCount>& PublicityOptions() {
    using namespace control_literals;
    // Processing order is page order, top to bottom; the check box numbers are not.
    // Captions keep their trailing blanks: they are shown as written.
    // clang-format off
    static const std::array<PublicityOption, PublicityOptionCount> options{{
        // check box            panel             caption
        //   price label  cost  draws: fixed mod add  kinds  qty: n step  days: span first  spread addend
        {"CheckBox1"_control,  "Panel18"_control, "A monthly announce in a local magazine ",
             "Label83"_control, 10,    3, 0,  0,  {"div", "food"},   20, 50,  10, 5,  4, 2},
        {"CheckBox2"_control,  "Panel19"_control, "A monthly announce in a magazine about toys ",
             "Label84"_control, 20,    4, 0,  0,  {"toy", nullptr},  20, 50,  10, 10, 4, 2},
        {"CheckBox3"_control,  "Panel20"_control, "A monthly announce in a magazine of home appliances ",
             "Label85"_control, 40,    5, 0,  0,  {"app", nullptr},  40, 50,  10, 15, 6, 1},
        {"CheckBox10"_control, "Panel27"_control, "Internet-promotion: A banner on a famous website",
             "Label92"_control, 50,    0, 3,  1,  {nullptr, nullptr}, 40, 50,  20, 5,  6, 2},
        {"CheckBox7"_control,  "Panel24"_control, "One publicity spot on a local radio station  ",
             "Label89"_control, 250,   0, 6,  1,  {nullptr, nullptr}, 20, 100, 25, 5,  6, 2},
        {"CheckBox8"_control,  "Panel25"_control, "One publicity spot on a national radio station  ",
             "Label90"_control, 1000,  0, 11, 2,  {nullptr, nullptr}, 30, 100, 25, 10, 6, 1},
        {"CheckBox9"_control,  "Panel26"_control, "One publicity spot on a international radio station  ",
             "Label91"_control, 2000,  0, 21, 4,  {nullptr, nullptr}, 25, 150, 25, 15, 6, 2},
        {"CheckBox4"_control,  "Panel21"_control, "One publicity spot on a local television station  ",
             "Label86"_control, 1000,  0, 7,  4,  {nullptr, nullptr}, 30, 200, 25, 15, 6, 2},
        {"CheckBox5"_control,  "Panel22"_control, "One publicity spot on a national television station  ",
             "Label87"_control, 4000,  0, 26, 8,  {nullptr, nullptr}, 30, 300, 25, 15, 8, 1},
        {"CheckBox6"_control,  "Panel23"_control, "One publicity spot on a international television station  ",
             "Label88"_control, 8000,  0, 31, 20, {nullptr, nullptr}, 100, 500, 25, 25, 7, 2},
    }};
    // clang-format on
    return options;
}

std::string PriceText(const PublicityOption& option) {
    return "$" + FormatAmount(option.Cost, 0);
}

} // namespace rollopack
