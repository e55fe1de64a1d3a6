// Texts in rooms too small for them: a label or a button caption shows
// whole in its own font where it fits, else in a smaller font down to 80 %
// of its own, else cut in its middle with its whole text as the tooltip;
// never a clipped line. Its window text stays whole, and it fits afresh
// when its text, size or font changes.
#include "platform/win/graphics/TextFit.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

#include <memory>
#include <string>

namespace {

const QChar kEllipsis(0x2026);
constexpr const char* kText = "Dual Watch Resume Time 1";

class TextFitTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc"));
        ASSERT_TRUE(host.Create(110));
        host.ShowWindow(SW_SHOW);
        own = host.GetWidget()->font();
    }
    // A control of the class and style as wide as share of what the text
    // needs in the dialog's font, one line high.
    CWnd& Make(const char* windowClass, DWORD style, double share, int extra = 0) {
        const QFontMetrics metrics(own);
        const int width = static_cast<int>(metrics.horizontalAdvance(kText) * share) + extra;
        controls.push_back(std::make_unique<CWnd>());
        CWnd& control = *controls.back();
        const int id = 3100 + static_cast<int>(controls.size());
        EXPECT_TRUE(control.Create(windowClass, kText, WS_CHILD | WS_VISIBLE | style,
                                   CRect(0, 0, width, metrics.height() + 2), &host, id));
        return control;
    }
    double Size(const QWidget* widget) const {
        return TextFit::SizeOf(widget->font()) / TextFit::SizeOf(own);
    }

    CDialog host{110};
    QFont own;
    std::vector<std::unique_ptr<CWnd>> controls;
};

TEST_F(TextFitTest, ALabelShowsWholeInItsFontASmallerOneOrCutWithATooltip) {
    const struct Case {
        const char* what;
        DWORD style;
        double share; // of the room the text needs
        bool whole;
        // The font's size as a share of its own (the smallest, 80 %, as
        // near as a font of whole pixels comes).
        double largest, smallest;
    } cases[] = {
        {"room enough, wrapping", SS_LEFT, 1.0, true, 1.0, 1.0},
        {"a little short, wrapping", SS_LEFT, 0.93, true, 0.975, 0.75},
        {"a little short, one line", SS_LEFTNOWORDWRAP, 0.93, true, 0.975, 0.75},
        {"half the room, wrapping", SS_LEFT, 0.5, false, 0.85, 0.75},
        {"half the room, one line", SS_LEFTNOWORDWRAP, 0.5, false, 0.85, 0.75},
    };
    ASSERT_EQ(std::size(cases), 5u);
    for (const Case& c : cases) {
        CWnd& label = Make("Static", c.style, c.share, 4);
        const auto* shown = qobject_cast<QLabel*>(label.GetWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(label.GetWindowText(), kText) << c.what;
        EXPECT_EQ(shown->text() == kText, c.whole) << c.what << ": " << shown->text().toStdString();
        EXPECT_GE(Size(shown), c.smallest - 1e-6) << c.what;
        EXPECT_LE(Size(shown), c.largest + 1e-6) << c.what;
        EXPECT_EQ(shown->toolTip(), c.whole ? QString() : QString(kText)) << c.what;
        // Never a second line the label has no room for.
        EXPECT_LE(shown->heightForWidth(shown->width()), shown->height()) << c.what;
        if (!c.whole) {
            // Cut in the middle: its start and its distinguishing end show.
            EXPECT_TRUE(shown->text().contains(kEllipsis)) << c.what;
            EXPECT_TRUE(shown->text().startsWith("Du")) << c.what;
            EXPECT_TRUE(shown->text().endsWith("e 1")) << c.what;
        }
    }
}

TEST_F(TextFitTest, ALabelFitsAfreshWhenItsTextSizeOrFontChanges) {
    CWnd& label = Make("Static", SS_LEFT, 0.5, 4);
    const auto* shown = qobject_cast<QLabel*>(label.GetWidget());
    ASSERT_FALSE(shown->toolTip().isEmpty());
    label.SetWindowText("Time 1");
    EXPECT_EQ(shown->text(), "Time 1");
    EXPECT_DOUBLE_EQ(Size(shown), 1.0) << "its own font again";
    EXPECT_TRUE(shown->toolTip().isEmpty());

    label.SetWindowText(kText);
    CRect rect;
    label.GetWindowRect(&rect);
    host.ScreenToClient(&rect);
    label.MoveWindow(rect.left, rect.top, rect.Width() * 3, rect.Height());
    EXPECT_EQ(shown->text(), kText) << "wide enough now";
    EXPECT_DOUBLE_EQ(Size(shown), 1.0);

    // A larger font of its own, given from outside, is its own from then on.
    QFont larger = own;
    TextFit::SetSize(larger, TextFit::SizeOf(own) * 1.5);
    label.GetWidget()->setFont(larger);
    EXPECT_EQ(shown->text(), kText);
    EXPECT_GT(TextFit::SizeOf(shown->font()), TextFit::SizeOf(own));
}

TEST_F(TextFitTest, AMnemonicStaysWithItsCharacterInACutText) {
    const struct Case {
        const char* text;
        const char* start;
        const char* end;
        int marks;
    } cases[] = {
        {"Dual Watch Resume Time &1", "Du", "&1", 1},
        {"&Dual Watch Resume Time 1", "&Du", "e 1", 1},
        {"Dual Watch Re&sume Time 1", "Du", "e 1", 0}, // its character is cut away
    };
    ASSERT_EQ(std::size(cases), 3u);
    const QSize room(QFontMetrics(own).horizontalAdvance(kText) / 2, 100);
    for (const Case& c : cases) {
        const TextFit::Result result =
            TextFit::Fit(own, c.text, true, [&](const QFont& font, const QString& text) {
                return TextFit::FitsLines(font, text, room, true);
            });
        EXPECT_FALSE(result.whole) << c.text;
        EXPECT_TRUE(result.text.startsWith(c.start)) << c.text << ": " << result.text.toStdString();
        EXPECT_TRUE(result.text.endsWith(c.end)) << c.text << ": " << result.text.toStdString();
        EXPECT_EQ(result.text.count('&'), c.marks) << c.text;
    }
}

TEST_F(TextFitTest, AButtonCaptionShowsWholeOrCutWithATooltipAndKeepsItsWindowText) {
    const struct Case {
        const char* what;
        DWORD style;
    } cases[] = {
        {"check box", BS_AUTOCHECKBOX}, {"radio button", BS_AUTORADIOBUTTON}, {"push button", BS_PUSHBUTTON}};
    ASSERT_EQ(std::size(cases), 3u);
    for (const Case& c : cases) {
        CWnd& wide = Make("Button", c.style, 3.0);
        const auto* whole = qobject_cast<QAbstractButton*>(wide.GetWidget());
        EXPECT_EQ(whole->text(), kText) << c.what;
        EXPECT_TRUE(whole->toolTip().isEmpty()) << c.what;

        CWnd& narrow = Make("Button", c.style, 0.5);
        const auto* cut = qobject_cast<QAbstractButton*>(narrow.GetWidget());
        EXPECT_TRUE(cut->text().contains(kEllipsis)) << c.what;
        EXPECT_EQ(cut->toolTip(), kText) << c.what;
        EXPECT_EQ(narrow.GetWindowText(), kText) << c.what;
        narrow.SetWindowText("&OK");
        EXPECT_EQ(cut->text(), "&OK") << c.what;
        EXPECT_TRUE(cut->toolTip().isEmpty()) << c.what;
    }
}

} // namespace
