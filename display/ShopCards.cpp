#include "display/ShopCards.h"

#include "core/Errors.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

// The BUY buttons of models 6 to 10 run backwards; the handler goes by the Tag.
// clang-format off
constexpr std::array<ShopCard, ModelCount> Cards{{
    {"Panel3", "Image13", "Label6", "Label7", {"Label8", "Label9", "Label10"},
     {"- hand-operated (slow)", "- foil F200 - 400", "- maintenance every 1,000 packs"},
     "Label145", "ColorButton55"},
    {"Panel4", "Image14", "Label11", "Label12", {"Label13", "Label14", "Label15"},
     {"- hand-operated (fast)", "- foil F200 - 400", "- maintenance every 2,000 packs"},
     "Label146", "ColorButton56"},
    {"Panel5", "Image15", "Label16", "Label17", {"Label18", "Label19", "Label20"},
     {"- hand-operated (fast)", "- foil F200 - 500", "- maintenance every 2,000 packs"},
     "Label147", "ColorButton57"},
    {"Panel6", "Image16", "Label21", "Label22", {"Label23", "Label24", "Label25"},
     {"- hand-operated (fast)", "- foil F200 - 600", "- maintenance every 2,000 packs"},
     "Label148", "ColorButton58"},
    {"Panel7", "Image17", "Label26", "Label27", {"Label28", "Label29", "Label30"},
     {"- hand-operated (fast)", "- foil F200 - 600", "- maintenance every 5,000 packs"},
     "Label149", "ColorButton59"},
    {"Panel8", "Image18", "Label31", "Label32", {"Label33", "Label34", "Label35"},
     {"- hand-operated (fast)", "- foil F400 - 800", "- maintenance every 5,000 packs"},
     "Label150", "ColorButton64"},
    {"Panel9", "Image19", "Label36", "Label37", {"Label38", "Label39", "Label40"},
     {"- hand-operated (fast)", "- foil F400 - 1200", "- maintenance every 5,000 packs"},
     "Label151", "ColorButton63"},
    {"Panel10", "Image20", "Label41", "Label42", {"Label43", "Label44", "Label45"},
     {"- half automatic", "- foil F200 - 400", "- maintenance every 10,000 packs"},
     "Label152", "ColorButton62"},
    {"Panel11", "Image21", "Label46", "Label47", {"Label48", "Label49", "Label50"},
     {"- half automatic", "- foil F200 - 800", "- maintenance every 10,000 packs"},
     "Label153", "ColorButton61"},
    {"Panel12", "Image22", "Label51", "Label52", {"Label53", "Label54", "Label55"},
     {"- half automatic", "- foil F400 - 1200", "- maintenance every 10,000 packs"},
     "Label154", "ColorButton60"},
    {"Panel13", "Image23", "Label56", "Label57", {"Label58", "Label59", "Label60"},
     {"- full automatic", "- foil F200 - 400", "- maintenance every 20,000 packs"},
     "Label155", "ColorButton65"},
    {"Panel14", "Image24", "Label61", "Label62", {"Label63", "Label64", "Label65"},
     {"- full automatic", "- foil F200 - 500", "- maintenance every 20,000 packs"},
     "Label156", "ColorButton66"},
    {"Panel15", "Image25", "Label66", "Label67", {"Label68", "Label69", "Label70"},
     {"- full automatic", "- foil F200 - 600", "- maintenance every 50,000 packs"},
     "Label157", "ColorButton67"},
    {"Panel16", "Image26", "Label71", "Label72", {"Label73", "Label74", "Label75"},
     {"- full automatic", "- foil F400 - 800", "- maintenance every 100,000 packs"},
     "Label158", "ColorButton68"},
    {"Panel17", "Image27", "Label76", "Label77", {"Label78", "Label79", "Label80"},
     {"- full automatic", "- foil F400 - 1200", "- maintenance every 100,000 packs"},
     "Label159", "ColorButton69"},
}};
// clang-format on

} // namespace

const ShopCard& CardOf(int32_t model) {
    if (!OneBased<ShopCard, ModelCount>::InRange(model))
        throw IndexError("model " + std::to_string(model));
    return Cards[static_cast<std::size_t>(model - 1)];
}

} // namespace rollopack
