// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up builds and decodes only the title page; every other page decodes its
// own when first shown, and what it shows is the same as if decoded at once.
#include "display/Controls.h"
#include "display/Pages.h"
#include "display/PanelControls.h"
#include "ui/GameWindow.h"
#include "ui/TextLabel.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/PictureBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QStackedWidget>

#include <memory>
#include <string>

namespace rollopack::ui {
namespace {

class SilentDialogs : public Dialogs {
public:
    void Message(const std::string&) override {}
    bool Question(const std::string&) override { return true; }
    void Error(const std::string& text) override { ADD_FAILURE() << "error box: " << text; }
};

class LazyPicturesTest : public testing::Test {
protected:
    LazyPicturesTest() {
        WindowOptions options;
        options.appDir = QStringLiteral(ROLLOPACK_GAME_DIR);
        options.seed = 1;
        options.firing = QtClock::Firing::Manual;
        options.dialogs = &dialogs;
        form = std::make_unique<GameWindow>(options);
        form->show();
        form->FormActivate();
    }

    PictureBox* Picture(const char* name) {
        return qobject_cast<PictureBox*>(form->screen().Find(name));
    }
    void ShowPage(const char* page) {
        form->pageControl()->setCurrentWidget(form->screen().Find(page));
    }

    SilentDialogs dialogs;
    std::unique_ptr<GameWindow> form;
};

TEST_F(LazyPicturesTest, TheTitlePageIsDecodedTheOthersWhenFirstShown) {
    ASSERT_NE(Picture("Image43"), nullptr);
    EXPECT_FALSE(Picture("Image43")->image().isNull());
    PictureBox* shop = Picture("Image37");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->image().isNull());
    EXPECT_EQ(shop->source(), QStringLiteral("embedded"));

    ShowPage("TabSheet6");
    EXPECT_FALSE(shop->image().isNull());
    EXPECT_EQ(shop->source(), QStringLiteral("embedded"));
    EXPECT_EQ(shop->image().size(), QSize(900, 500));
}

TEST_F(LazyPicturesTest, APictureDecodedTwiceIsHeldOnce) {
    ShowPage("TabSheet7");
    EXPECT_EQ(Picture("Image47")->image().cacheKey(), Picture("Image43")->image().cacheKey());
    auto* selector = qobject_cast<FrameAnimation*>(form->screen().Find("VrAnimate1"));
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->strip().isNull());
}

TEST_F(LazyPicturesTest, APictureTheGameLoadedBeforeThePageShowsIsKept) {
    // As the game would load them; the game itself leaves these two alone.
    ASSERT_TRUE(form->screen().SetPicture(ControlName("Image38"), "60.jpg"));
    form->screen().ClearPicture(ControlName("Image46"));
    ShowPage("TabSheet6");
    EXPECT_EQ(Picture("Image38")->source(), QStringLiteral("60.jpg"));
    EXPECT_EQ(Picture("Image38")->image().size(), QSize(60, 60));
    EXPECT_TRUE(Picture("Image46")->isEmpty());
    EXPECT_EQ(Picture("Image46")->source(), QString());
}

// Start-up builds the title page only; the new game's writes to the other
// pages wait for them.
TEST_F(LazyPicturesTest, OnlyTheTitlePageIsBuiltAtStart) {
    for (int page = 1; page < form->pageControl()->count(); ++page)
        EXPECT_TRUE(form->pageControl()->widget(page)->children().isEmpty()) << page;
    EXPECT_FALSE(form->pageControl()->widget(0)->children().isEmpty());
}

// Writes kept for a page not yet built arrive in their order, the last of each
// kind winning, and the list's lines add up after its last clearing.
TEST_F(LazyPicturesTest, KeptWritesArriveInTheirOrderWhenThePageIsBuilt) {
    QtScreen& screen = form->screen();
    screen.SetText(control::MainBalance, "first");
    screen.SetText(control::MainBalance, "$ 1");
    screen.SetGaugeMax(control::DayGauge, 10);
    screen.SetGaugePos(control::DayGauge, 7);
    screen.ClearList(control::StockList);
    screen.AddListLine(control::StockList, "gone");
    screen.ClearList(control::StockList);
    screen.AddListLine(control::StockList, "b");
    screen.AddListLine(control::StockList, "a");
    screen.SetVisible(PanelOf(1).Panel, true);
    ASSERT_TRUE(form->pageControl()->widget(1)->children().isEmpty());

    screen.SetActivePage(page::Main);
    EXPECT_EQ(qobject_cast<TextLabel*>(screen.Find("Label143"))->text(), QStringLiteral("$ 1"));
    auto* gauge = qobject_cast<Gauge*>(screen.Find("Gauge16"));
    EXPECT_EQ(gauge->max(), 10);
    EXPECT_EQ(gauge->pos(), 7);
    auto* list = qobject_cast<QListWidget*>(screen.Find("ListBox1"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("b"));
    EXPECT_FALSE(screen.Find("Panel29")->isHidden());
}

} // namespace
} // namespace rollopack::ui

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
