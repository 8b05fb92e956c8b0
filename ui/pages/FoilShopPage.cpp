#include "ui/pages/Pages.h"

#include "core/Pages.h"
#include "ui/pages/PageFurniture.h"

namespace rollopack::ui {

PageSpec FoilShopPage() {
    return PageFurniture(page::FoilShop);
}

} // namespace rollopack::ui
