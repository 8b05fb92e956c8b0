#include "ui/pages/Pages.h"

#include "core/Pages.h"
#include "ui/pages/PageFurniture.h"

namespace rollopack::ui {

PageSpec BuildingPage() {
    return PageFurniture(page::Building);
}

} // namespace rollopack::ui
