#include "ui/pages/Pages.h"

#include "ui/pages/PageFurniture.h"

namespace rollopack::ui {

PageSpec LevelsPage() {
    return {
        {.kind = Kind::Picture,
         .name = "Image47",
         .width = PageWidth,
         .height = PageHeight,
         .fill = true,
         .picture = ":/pictures/title.jpg",
         .stretch = true},
        {.kind = Kind::ColorButton,
         .name = "ColorButton70",
         .left = 430,
         .top = 532,
         .width = 126,
         .height = 34,
         .caption = "MENU",
         .fontSize = 16,
         .bold = true,
         .fontColor = Yellow,
         .color = 0x712200,
         .bevel = 4,
         .bevelStyle = BevelStyle::Raised},
    };
}

} // namespace rollopack::ui
