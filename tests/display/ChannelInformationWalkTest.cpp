// The Channel Information window as a technician reaches it: channel 1
// switched on, then from its CH Info cell with Space, F2 to the next channel, its CH Status chosen
// with the keyboard, OK, and the document saved to show the change kept.
// On the small screens users have (800 x 600, 1024 x 768) the window lies
// on the screen, its scroll bars dragged to their ends bring OK and Cancel
// into view, and a click on each ends it: OK keeps the edit, Cancel drops it.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <QImage>

#include <vector>

namespace {

// Dialog 142 (Channel Information): its size and the OK button, in dialog units.
const QSize kInfoTemplate(530, 370);
const QRect kInfoOk(405, 347, 50, 14);

// The parts of the window where after differs from before, left to right:
// runs of changed columns (apart by more than a few columns) and the rows
// that change in them.
std::vector<QRect> ChangedParts(const QImage& before, const QImage& after) {
    constexpr int kJoinGap = 2;
    std::vector<QRect> parts;
    if (before.size() != after.size())
        return parts;
    const auto changedRows = [&](int x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < after.height(); ++y)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        return std::pair(top, bottom);
    };
    int lastChanged = -kJoinGap - 2;
    for (int x = 0; x < after.width(); ++x) {
        const auto [top, bottom] = changedRows(x);
        if (top < 0)
            continue;
        const QRect column(x, top, 1, bottom - top + 1);
        if (parts.empty() || x - lastChanged > kJoinGap + 1)
            parts.push_back(column);
        else
            parts.back() = parts.back().united(column);
        lastChanged = x;
    }
    return parts;
}

class ChannelInformationWalk : public DisplayTest {
protected:
    // From channel 1, F2 to the channel (1-based), whose CH Status is then
    // set to "Used" with the keyboard; the focus stays on CH Status.
    void SwitchOn(XWindowId info, int channel) {
        for (int shown = 1; shown < channel; ++shown)
            KeyAndWait(info, "F2", "channel " + std::to_string(shown + 1) + " shown");
        Key("Tab"); // from List No. to CH Status
        WaitUntilIdle();
        KeyAndWait(info, "Down", "channel " + std::to_string(channel) + " used");
    }
    // Saves the document under the name in the test's folder and reads the file back.
    RadioImageHolder SaveAndRead(XWindowId main, const std::string& name) {
        Key("ctrl+s");
        const std::string file = SaveInDialog(main, name);

        RadioImageHolder saved;
        EXPECT_TRUE(ReadDataFileImage(file, saved));
        return saved;
    }
};

TEST_F(ChannelInformationWalk, ChInfoCellOpensTheWindowWhoseOkKeepsTheEdit) {
    const XWindowId main = StartMainAtChInfoCell();
    const XWindowId info = OpenChannelInformation();
    Shot("window-on-channel-1");
    SwitchOn(info, 2);
    Shot("channel-2-used");

    const QImage grid = Look(main);
    Click(ControlCentre(info, kInfoOk, kInfoTemplate));
    WaitUntilGone(info);
    WaitForChange(main, grid, "channel 2 in use in the grid");
    WaitUntilActive(main);
    Shot("committed");

    RadioImageHolder saved = SaveAndRead(main, "info.h730");
    EXPECT_EQ(GetChAllocBit(saved.Image(), 1), 0) << "channel 2 in use";
    EXPECT_EQ(GetChAllocBit(saved.Image(), 0), 0) << "channel 1 can never be out of use";
}

class ChannelInformationSmallScreenWalk : public ChannelInformationWalk,
                                          public ::testing::WithParamInterface<QSize> {
protected:
    QSize ScreenSize() const override { return GetParam(); }
    // Drags each scroll bar's thumb, which starts just past the bar's first
    // arrow, as far as the screen goes along the bar: the window shows the
    // bottom right corner of its page.
    void ScrollToTheEnd(XWindowId info) {
        constexpr int kIntoTheBar = 4;    // from the window's edge
        constexpr int kIntoTheThumb = 22; // from the bar's start, past its arrow
        const QRect area = Area(info);
        const QRect screen = X().ScreenArea();
        Drag(QPoint(area.right() - kIntoTheBar, area.top() + kIntoTheThumb),
             QPoint(area.right() - kIntoTheBar, screen.bottom()));
        Drag(QPoint(area.left() + kIntoTheThumb, area.bottom() - kIntoTheBar),
             QPoint(screen.right(), area.bottom() - kIntoTheBar));
        WaitUntilIdle();
    }
    // Where OK and Cancel show, on the screen: the focus moved from Cancel
    // to OK (Shift+Tab from CH Status, past List No.) changes the two buttons alone.
    std::vector<QRect> ShownButtons(XWindowId info) {
        Key("shift+Tab");
        Key("shift+Tab");
        WaitUntilIdle();
        const QImage onCancel = Look(info);
        Key("shift+Tab");
        WaitForChange(info, onCancel, "the focus moving from Cancel to OK");
        std::vector<QRect> buttons = ChangedParts(onCancel, Look(info));
        for (QRect& button : buttons)
            button.translate(Area(info).topLeft());
        return buttons;
    }
};

TEST_P(ChannelInformationSmallScreenWalk, TheBarsBringOkAndCancelIntoViewAndEachEndsTheWindow) {
    const XWindowId main = StartMainAtChInfoCell();
    const struct Round {
        const char* button;
        std::size_t place; // of the buttons, left to right
        int channel;       // switched on
    } rounds[] = {{"OK", 0, 2}, {"Cancel", 1, 3}};
    ASSERT_EQ(std::size(rounds), 2u);
    for (const Round& round : rounds) {
        const XWindowId info = OpenChannelInformation();
        const QRect frame = FrameArea(info);
        EXPECT_TRUE(X().ScreenArea().contains(frame))
            << "Channel Information's frame " << frame.x() << "," << frame.y() << " " << frame.width()
            << " x " << frame.height();
        SwitchOn(info, round.channel);
        ScrollToTheEnd(info);
        const std::vector<QRect> buttons = ShownButtons(info);
        ASSERT_EQ(buttons.size(), 2u) << "OK and Cancel side by side";
        // Both shown whole: as high as each other, as wide within the rounding of dialog units.
        EXPECT_EQ(buttons[0].height(), buttons[1].height());
        EXPECT_NEAR(buttons[0].width(), buttons[1].width(), 1);
        Shot(std::string("before-") + round.button);
        Click(buttons[round.place].center());
        WaitUntilGone(info);
        WaitUntilActive(main);
    }

    RadioImageHolder saved = SaveAndRead(main, "small.h730");
    EXPECT_EQ(GetChAllocBit(saved.Image(), 1), 0) << "OK kept channel 2 in use";
    EXPECT_EQ(GetChAllocBit(saved.Image(), 2), 1) << "Cancel dropped channel 3's edit";
}

INSTANTIATE_TEST_SUITE_P(Screens, ChannelInformationSmallScreenWalk,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

} // namespace
