// Start-up decodes only the title page's pictures; every other page decodes its
// own when first shown, and what it shows is the same as if decoded at once.
#include "ui/GameWindow.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/PictureBox.h"

#include <gtest/gtest.h>

#include <QApplication>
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

} // namespace
} // namespace rollopack::ui

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
