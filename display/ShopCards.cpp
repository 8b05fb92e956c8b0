#include "display/ShopCards.h"

#include "core/Catalogs.h"
#include "core/Errors.h"
#include "core/FormatAmount.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

// The BUY buttons of models 6 to 10 run backwards; the handler goes by the Tag.
// clang-format off
constexpr OneBased<ShopCard, ModelCount> Cards = std::array<ShopCard, ModelCount>{{
    {"Panel3", "Image13", "Label6", "Label7", {"Label8", "Label9", "Label10"}, "Label145", "ColorButton55"},
    {"Panel4", "Image14", "Label11", "Label12", {"Label13", "Label14", "Label15"}, "Label146", "ColorButton56"},
    {"Panel5", "Image15", "Label16", "Label17", {"Label18", "Label19", "Label20"}, "Label147", "ColorButton57"},
    {"Panel6", "Image16", "Label21", "Label22", {"Label23", "Label24", "Label25"}, "Label148", "ColorButton58"},
    {"Panel7", "Image17", "Label26", "Label27", {"Label28", "Label29", "Label30"}, "Label149", "ColorButton59"},
    {"Panel8", "Image18", "Label31", "Label32", {"Label33", "Label34", "Label35"}, "Label150", "ColorButton64"},
    {"Panel9", "Image19", "Label36", "Label37", {"Label38", "Label39", "Label40"}, "Label151", "ColorButton63"},
    {"Panel10", "Image20", "Label41", "Label42", {"Label43", "Label44", "Label45"}, "Label152", "ColorButton62"},
    {"Panel11", "Image21", "Label46", "Label47", {"Label48", "Label49", "Label50"}, "Label153", "ColorButton61"},
    {"Panel12", "Image22", "Label51", "Label52", {"Label53", "Label54", "Label55"}, "Label154", "ColorButton60"},
    {"Panel13", "Image23", "Label56", "Label57", {"Label58", "Label59", "Label60"}, "Label155", "ColorButton65"},
    {"Panel14", "Image24", "Label61", "Label62", {"Label63", "Label64", "Label65"}, "Label156", "ColorButton66"},
    {"Panel15", "Image25", "Label66", "Label67", {"Label68", "Label69", "Label70"}, "Label157", "ColorButton67"},
    {"Panel16", "Image26", "Label71", "Label72", {"Label73", "Label74", "Label75"}, "Label158", "ColorButton68"},
    {"Panel17", "Image27", "Label76", "Label77", {"Label78", "Label79", "Label80"}, "Label159", "ColorButton69"},
}};
// clang-format on

} // namespace

const ShopCard& CardOf(int32_t model) {
    return Cards[model];
}

std::array<std::string, 3> CardFeatures(int32_t model) {
    const MachineModel& m = Models()[model];
    return {"- " + std::string(m.Description),
            "- foil F" + std::to_string(m.MinWidth) + " - " + std::to_string(m.MaxWidth),
            "- maintenance every " + FormatAmount(m.FullCondition, 0) + " packs"};
}

} // namespace rollopack
