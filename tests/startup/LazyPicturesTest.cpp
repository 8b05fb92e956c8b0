// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up builds and decodes only the title page; every other page decodes its
// own when first shown, and what it shows is the same as if decoded at once.
#include "display/Controls.h"
#include "display/Pages.h"
#include "display/PanelControls.h"
#include "ui/pages/Pages.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TextLabel.h"
#include "ui/window/GameWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QStackedWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rollopack::ui {
namespace {

class SilentDialogs : public Dialogs {
public:
    void Message(const std::string&) override {}
    bool Question(const std::string&) override { return true; }
    void Error(const std::string& text) override { ADD_FAILURE() << "error box: " << text; }
};

std::unique_ptr<GameWindow> OpenWindow(Dialogs& dialogs) {
    WindowOptions options;
    options.appDir = QStringLiteral(ROLLOPACK_GAME_DIR);
    options.seed = 1;
    options.firing = QtClock::Firing::Manual;
    options.dialogs = &dialogs;
    auto form = std::make_unique<GameWindow>(options);
    form->show();
    form->FormActivate();
    return form;
}

class LazyPicturesTest : public testing::Test {
protected:
    LazyPicturesTest() : form(OpenWindow(dialogs)) {}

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
    // The hints hold for the lines that come after them.
    screen.SetListHints(control::StockList, {"hint of a", "hint of b"});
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
    EXPECT_EQ(list->item(0)->toolTip(), QStringLiteral("hint of a"));
    EXPECT_EQ(list->item(1)->toolTip(), QStringLiteral("hint of b"));
    EXPECT_FALSE(screen.Find("Panel29")->isHidden());
}

// Counts the control faults reported while it lives, instead of printing them.
class FaultCount {
public:
    FaultCount() : previous_(qInstallMessageHandler(Count)) { count_ = 0; }
    ~FaultCount() { qInstallMessageHandler(previous_); }
    int operator()() const { return count_; }

private:
    static void Count(QtMsgType, const QMessageLogContext& context, const QString&) {
        if (context.category && std::strcmp(context.category, "rollopack.controls") == 0)
            ++count_;
    }
    static inline int count_ = 0;
    QtMessageHandler previous_;
};

// Every write of the screen port, to any control.
struct ScreenWrite {
    const char* name;
    std::function<void(QtScreen&, ControlName)> write;
};

const std::vector<ScreenWrite>& ScreenWrites() {
    static const std::vector<ScreenWrite> writes = {
        {"text", [](QtScreen& s, ControlName c) { s.SetText(c, "written"); }},
        {"hidden", [](QtScreen& s, ControlName c) { s.SetVisible(c, false); }},
        {"disabled", [](QtScreen& s, ControlName c) { s.SetEnabled(c, false); }},
        {"color", [](QtScreen& s, ControlName c) { s.SetColor(c, 0x336699); }},
        {"hint", [](QtScreen& s, ControlName c) { s.SetHint(c, "a hint"); }},
        {"gauge max", [](QtScreen& s, ControlName c) { s.SetGaugeMax(c, 10); }},
        {"gauge pos", [](QtScreen& s, ControlName c) { s.SetGaugePos(c, 7); }},
        {"picture", [](QtScreen& s, ControlName c) { s.SetPicture(c, "60.jpg"); }},
        {"blinking", [](QtScreen& s, ControlName c) { s.SetBlinking(c, true); }},
        {"active", [](QtScreen& s, ControlName c) { s.SetAnimationActive(c, true); }},
        {"list cleared", [](QtScreen& s, ControlName c) { s.ClearList(c); }},
        {"list line", [](QtScreen& s, ControlName c) { s.AddListLine(c, "a line"); }},
        {"list hints", [](QtScreen& s, ControlName c) { s.SetListHints(c, {"a line's hint"}); }},
        {"memo lines",
         [](QtScreen& s, ControlName c) {
             s.SetMemoLines(c, {"one", "two"});
         }},
        {"checked", [](QtScreen& s, ControlName c) { s.SetChecked(c, true); }},
    };
    return writes;
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Panel:
        return "Panel";
    case Kind::Label:
        return "Label";
    case Kind::Picture:
        return "Picture";
    case Kind::ColorButton:
        return "ColorButton";
    case Kind::SpeedButton:
        return "SpeedButton";
    case Kind::CheckBox:
        return "CheckBox";
    case Kind::ComboBox:
        return "ComboBox";
    case Kind::ListBox:
        return "ListBox";
    case Kind::Memo:
        return "Memo";
    case Kind::Gauge:
        return "Gauge";
    case Kind::Gradient:
        return "Gradient";
    case Kind::Title3D:
        return "Title3D";
    case Kind::Shape:
        return "Shape";
    case Kind::Lamp:
        return "Lamp";
    case Kind::Animation:
        return "Animation";
    }
    return "unknown";
}

std::vector<Kind> EveryKind() {
    std::vector<Kind> kinds;
    for (int k = 0; k <= static_cast<int>(Kind::Animation); ++k)
        kinds.push_back(static_cast<Kind>(k));
    return kinds;
}

// The first control of a kind on a page the window does not build at start,
// and its page.
struct Sample {
    std::string control;
    std::string page;
};
std::optional<Sample> SampleOf(Kind kind) {
    const std::pair<const char*, PageSpec (*)()> tables[] = {
        {"TabSheet2", MainPage},     {"TabSheet3", ShopPage},     {"TabSheet4", PublicityPage},
        {"TabSheet5", BuildingPage}, {"TabSheet6", FoilShopPage}, {"TabSheet7", LevelsPage},
    };
    for (const auto& [page, spec] : tables)
        for (const ControlSpec& row : spec())
            if (row.kind == kind)
                return Sample{row.name, page};
    return std::nullopt;
}

// What a player sees of a control, and what the driver reads of it.
QImage Look(QWidget* control) {
    return control->grab().toImage();
}

// Each write reaches a control of each kind alike whether its page was built
// before or after it: the same writes are faults, at once, and the control
// looks the same once its page is shown.
class KindWritesTest : public testing::TestWithParam<Kind> {};

TEST_P(KindWritesTest, AWriteLandsAlikeBeforeAndAfterThePageIsBuilt) {
    const std::optional<Sample> sample = SampleOf(GetParam());
    ASSERT_TRUE(sample.has_value());
    const ControlName control(sample->control.c_str());
    const PageName page(sample->page.c_str());
    SilentDialogs dialogs;
    std::unique_ptr<GameWindow> later = OpenWindow(dialogs);
    std::unique_ptr<GameWindow> built = OpenWindow(dialogs);
    built->screen().SetActivePage(page);
    // Looked up on the stack itself: the screen port would build the page.
    int sheet = -1;
    for (int p = 0; p < later->pageControl()->count(); ++p)
        if (later->pageControl()->widget(p)->objectName().toStdString() == sample->page)
            sheet = p;
    ASSERT_GT(sheet, 0);

    int taken = 0;
    for (const ScreenWrite& write : ScreenWrites()) {
        ASSERT_TRUE(later->pageControl()->widget(sheet)->children().isEmpty()) << write.name;
        FaultCount keptFaults;
        write.write(later->screen(), control);
        const int kept = keptFaults();
        FaultCount faults;
        write.write(built->screen(), control);
        EXPECT_EQ(kept, faults()) << write.name;
        taken += kept == 0 ? 1 : 0;
    }
    // Every control takes at least its visibility, state, colour and hint.
    EXPECT_GE(taken, 4);

    later->screen().SetActivePage(page);
    QWidget* kept = later->screen().Find(sample->control);
    QWidget* written = built->screen().Find(sample->control);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(kept->isHidden(), written->isHidden());
    EXPECT_EQ(kept->isEnabled(), written->isEnabled());
    EXPECT_EQ(kept->toolTip(), written->toolTip());
    EXPECT_EQ(Look(kept), Look(written));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindWritesTest, testing::ValuesIn(EveryKind()),
                         [](const auto& info) { return std::string(KindName(info.param)); });

} // namespace
} // namespace rollopack::ui

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
