#include "ItemSketch.h"

namespace pictures {

namespace {

constexpr ItemDrawing Drawings[] = {{"none", nullptr}};

} // namespace

std::span<const ItemDrawing> ApplianceDrawings() { return std::span(Drawings).first(0); }

} // namespace pictures
