#include "ui/pages/Pages.h"

#include "core/Pages.h"
#include "ui/pages/PageFurniture.h"

namespace rollopack::ui {

PageSpec PublicityPage() {
    return PageFurniture(page::Publicity);
}

} // namespace rollopack::ui
