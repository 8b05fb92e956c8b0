#include "core/Random.h"
#include "ui/Form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The layout is in pixels: no scaling with the screen's resolution setting.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    rollopack::ui::FormOptions options;
    options.appDir = QCoreApplication::applicationDirPath();
    options.seed = rollopack::Random::ClockSeed();
    options.locale = QLocale();
    rollopack::ui::Form1 form(options);
    form.show();
    return app.exec();
}
