#include "ui/pages/Pages.h"

#include "core/Pages.h"
#include "ui/pages/PageFurniture.h"

namespace rollopack::ui {

PageSpec ShopPage() {
    return PageFurniture(page::Shop);
}

} // namespace rollopack::ui
