// SPDX-License-Identifier: GPL-3.0-or-later
// The game's boxes keep their pixel sizes at any font resolution (QT_FONT_DPI),
// as the window does. Run once at 96 and once at 192 dpi.
#include "ui/ports/QtDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>

namespace rollopack::ui {
namespace {

// The pixel height of the application's font at the resolution the game is laid out for.
int DesignPixels() {
    return qRound(QApplication::font().pointSizeF() * 96.0 / 72.0);
}

TEST(BoxFont, TheTextHasItsDesignedPixelSize) {
    for (QMessageBox::Icon icon :
         {QMessageBox::NoIcon, QMessageBox::Question, QMessageBox::Critical}) {
        auto box = MakeBox(icon, QStringLiteral("Game saved!"), QMessageBox::Ok, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), DesignPixels())
            << "at " << QGuiApplication::primaryScreen()->logicalDotsPerInch() << " dpi";
        for (auto* button : box->buttons())
            EXPECT_EQ(QFontInfo(button->font()).pixelSize(), DesignPixels());
        // The style's icon keeps its size at 96 dpi too.
        if (icon != QMessageBox::NoIcon) {
            EXPECT_EQ(box->iconPixmap().size(), QSize(32, 32));
        }
    }
}

} // namespace
} // namespace rollopack::ui

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
