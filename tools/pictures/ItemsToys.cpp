#include "ItemSketch.h"

namespace pictures {

namespace {

constexpr ItemDrawing Drawings[] = {{"none", nullptr}};

} // namespace

std::span<const ItemDrawing> ToyDrawings() { return std::span(Drawings).first(0); }

} // namespace pictures
