#include "resources/PictureResources.h"

#include <QtGlobal>

void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}
