// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ShopCards.h"

#include "core/Catalogs.h"
#include "core/Errors.h"
#include "core/FormatAmount.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

using namespace control_literals;

// The BUY buttons of models 6 to 10 run backwards; the handler goes by the Tag.
// clang-format off
constexpr OneBased<ShopCard, ModelCount> Cards = std::array<ShopCard, ModelCount>{{
    {"Panel3"_control, "Image13"_control, "Label6"_control, "Label7"_control, {"Label8"_control, "Label9"_control, "Label10"_control}, "Label145"_control, "ColorButton55"_control},
    {"Panel4"_control, "Image14"_control, "Label11"_control, "Label12"_control, {"Label13"_control, "Label14"_control, "Label15"_control}, "Label146"_control, "ColorButton56"_control},
    {"Panel5"_control, "Image15"_control, "Label16"_control, "Label17"_control, {"Label18"_control, "Label19"_control, "Label20"_control}, "Label147"_control, "ColorButton57"_control},
    {"Panel6"_control, "Image16"_control, "Label21"_control, "Label22"_control, {"Label23"_control, "Label24"_control, "Label25"_control}, "Label148"_control, "ColorButton58"_control},
    {"Panel7"_control, "Image17"_control, "Label26"_control, "Label27"_control, {"Label28"_control, "Label29"_control, "Label30"_control}, "Label149"_control, "ColorButton59"_control},
    {"Panel8"_control, "Image18"_control, "Label31"_control, "Label32"_control, {"Label33"_control, "Label34"_control, "Label35"_control}, "Label150"_control, "ColorButton64"_control},
    {"Panel9"_control, "Image19"_control, "Label36"_control, "Label37"_control, {"Label38"_control, "Label39"_control, "Label40"_control}, "Label151"_control, "ColorButton63"_control},
    {"Panel10"_control, "Image20"_control, "Label41"_control, "Label42"_control, {"Label43"_control, "Label44"_control, "Label45"_control}, "Label152"_control, "ColorButton62"_control},
    {"Panel11"_control, "Image21"_control, "Label46"_control, "Label47"_control, {"Label48"_control, "Label49"_control, "Label50"_control}, "Label153"_control, "ColorButton61"_control},
    {"Panel12"_control, "Image22"_control, "Label51"_control, "Label52"_control, {"Label53"_control, "Label54"_control, "Label55"_control}, "Label154"_control, "ColorButton60"_control},
    {"Panel13"_control, "Image23"_control, "Label56"_control, "Label57"_control, {"Label58"_control, "Label59"_control, "Label60"_control}, "Label155"_control, "ColorButton65"_control},
    {"Panel14"_control, "Image24"_control, "Label61"_control, "Label62"_control, {"Label63"_control, "Label64"_control, "Label65"_control}, "Label156"_control, "ColorButton66"_control},
    {"Panel15"_control, "Image25"_control, "Label66"_control, "Label67"_control, {"Label68"_control, "Label69"_control, "Label70"_control}, "Label157"_control, "ColorButton67"_control},
    {"Panel16"_control, "Image26"_control, "Label71"_control, "Label72"_control, {"Label73"_control, "Label74"_control, "Label75"_control}, "Label158"_control, "ColorButton68"_control},
    {"Panel17"_control, "Image27"_control, "Label76"_control, "Label77"_control, {"Label78"_control, "Label79"_control, "Label80"_control}, "Label159"_control, "ColorButton69"_control},
}};
// clang-format on

} // namespace

// The table is one-based, so the model number is the index with no shift: model 1 gives the row of
// Panel3, model 15 that of Panel17. Only the BUY buttons break the even numbering, as model 6 has
// ColorButton64 and model 10 ColorButton60, so a button cannot be worked out from the model and
// has to be read from the row. The reference points into a constant table and stays valid for the
// whole run.
const ShopCard& CardOf(int32_t model) {
    return Cards[model];
}

// Builds the texts afresh from the catalogue at each call and returns them by value, so the caller
// may keep them. The array has as many entries as ShopCard::FeatureLabels, and a line added here
// needs a label there.
std::array<std::string, 3> CardFeatures(int32_t model) {
    // The same model number indexes the catalogue and the card table, so the order of the models
    // has to agree in both, or a card would show another machine's features.
    const MachineModel& m = Models()[model];
    // The order is that of the lines on the card: description, foil widths, maintenance.
    // Description is made a std::string first so that the text pieces can be joined with +. The
    // widths go through to_string and get no thousands separator, while the pack count goes
    // through FormatAmount, which gives the "1,000" style.
    return {"- " + std::string(m.Description),
            "- foil F" + std::to_string(m.MinWidth) + " - " + std::to_string(m.MaxWidth),
            "- maintenance every " + FormatAmount(m.FullCondition, 0) + " packs"};
}

} // namespace rollopack
