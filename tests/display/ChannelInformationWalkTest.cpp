// The Channel Information window as a technician reaches it: channel 1
// switched on, then from its CH Info cell with Space, F2 to the next channel, its CH Status chosen
// with the keyboard, OK, and the document saved to show the change kept.
// On the small screens users have (800 x 600, 1024 x 768) the window lies
// on the screen with Help, OK and Cancel whole at its foot from the opening
// on, where its scroll bars dragged to their ends leave them, and a click on
// OK or Cancel ends it: OK keeps the edit, Cancel drops it.
// Tab and Shift+Tab show every control they reach whole, and on 800 x 600,
// where the window is smaller than its page, the bars' arrows move the view
// by a line of text.
// On both, the mouse works the settings inside the page's group boxes: a
// click ticks Scan Allocation and opens the lists of Time Out Timer and
// Signaling Type, and the saved file holds what was chosen.
// A sub-audio tone typed into a field whose popup was opened and cancelled
// before the field was left is saved.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <QImage>

#include <filesystem>

#include <vector>

namespace {

// Dialog 142 (Channel Information): its size and the OK button, in dialog units.
const QSize kInfoTemplate(530, 370);
const QRect kInfoOk(405, 347, 50, 14);
// Its page (dialog 143, at the window's top left until it scrolls): settings
// inside its group boxes and CH Status, in dialog units (a list box as
// high as it shows closed).
const QRect kScanAllocation(202, 119, 10, 10);
const QRect kTimeOutTimer(70, 270, 62, 12);
const QRect kSignalingType(202, 16, 62, 12);
const QRect kChStatus(70, 20, 62, 12);
const QRect kSubAudioDec(334, 46, 62, 12);
constexpr int kRightToChInfo = 5; // from the cell a document opens on
constexpr std::uint32_t kNarrowBand = 2;
// Dialog 100 (About HS730): a dialog in the page's font, whole on any screen.
const QSize kAboutTemplate(232, 124);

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

// The marks the style draws in its highlight colour around the control
// with the keyboard focus (and behind the text Tab selects in an edit box);
// not the paler tints inside a focused check box.
bool IsHighlight(QRgb pixel) {
    constexpr int kBluer = 60;
    return qBlue(pixel) >= qRed(pixel) + kBluer && qBlue(pixel) >= qGreen(pixel);
}

// Where the focus shows after a step: around the pixels in the highlight
// colour that were not there before; empty when the focus went out of view.
QRect FocusMark(const QImage& before, const QImage& after) {
    QRect mark;
    if (before.size() != after.size())
        return mark;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (IsHighlight(after.pixel(x, y)) && before.pixel(x, y) != after.pixel(x, y))
                mark |= QRect(x, y, 1, 1);
    return mark;
}

// Whether the mark is a whole frame: each of its sides drawn along most of
// its length, with the inside beside it open. A control cut off by the
// window's edge or a scroll bar lacks the side there; its selected text
// runs on to the cut.
bool IsWholeFrame(const QImage& image, const QRect& mark) {
    if (mark.width() < 8 || mark.height() < 8)
        return false;
    const auto share = [&](QPoint from, QPoint step, int length) {
        int drawn = 0;
        for (int i = 0; i < length; ++i)
            drawn += IsHighlight(image.pixel(from + step * i)) ? 1 : 0;
        return drawn * 2 > length;
    };
    const struct Side {
        QPoint from;
        QPoint along;
        QPoint inward;
        int length;
    } sides[] = {
        {mark.topLeft(), {0, 1}, {1, 0}, mark.height()},
        {mark.topRight(), {0, 1}, {-1, 0}, mark.height()},
        {mark.topLeft(), {1, 0}, {0, 1}, mark.width()},
        {mark.bottomLeft(), {1, 0}, {0, -1}, mark.width()},
    };
    for (const Side& side : sides) {
        // The corners are rounded: the side is looked at away from them.
        const QPoint from = side.from + side.along * 3;
        const int length = side.length - 6;
        if (!share(from, side.along, length) || share(from + side.inward, side.along, length))
            return false;
    }
    return true;
}

// How far the view moved towards the end along one axis between two looks
// of its content (the bars left out): the shift that matches most pixels.
int Shift(const QImage& before, const QImage& after, bool vertical) {
    constexpr int kBarsAndMore = 40;
    constexpr int kFarthest = 60;
    const int width = after.width() - kBarsAndMore - (vertical ? 0 : kFarthest);
    const int height = after.height() - kBarsAndMore - (vertical ? kFarthest : 0);
    int best = 0;
    long bestMatches = -1;
    for (int shift = 0; shift <= kFarthest; ++shift) {
        long matches = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                matches +=
                    after.pixel(x, y) == (vertical ? before.pixel(x, y + shift) : before.pixel(x + shift, y));
        if (matches > bestMatches) {
            best = shift;
            bestMatches = matches;
        }
    }
    return best;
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
    // The page's dialog unit on the screen, as About HS730 shows it: About
    // has the page's font and shows whole where the page may not.
    QSizeF PageUnit(XWindowId main);
    // Where a control of the page (its rectangle in dialog units) shows its
    // centre on the screen, the page unscrolled.
    QPoint OnPage(XWindowId info, const QRect& control, QSizeF unit) const {
        const QPointF centre = QRectF(control).center();
        return Area(info).topLeft() + QPoint(static_cast<int>(centre.x() * unit.width()),
                                             static_cast<int>(centre.y() * unit.height()));
    }
    // The default data file with channels 1 and 2 in use, channel 2 an
    // analogue one decoding C-67.0.
    std::string MakeDocument() {
        RadioImageHolder document;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480v.h730"), document));
        RadioDataImage* image = document.Image();
        for (int channel : {0, 1})
            SetChAllocBit(image, channel, 0);
        for (const DirectField* kind : {&kField_ChannelDigAna, &kField_ChannelDigAnaBit1})
            WriteStoredField(*kind, image->bytes, 1, 1);
        WriteStoredField(kField_ChannelWn, image->bytes, kNarrowBand, 1);
        WriteStoredField(kField_ChannelSubAudioDecType, image->bytes, 1, 1);
        WriteStoredField(kField_ChannelSubAudioDec, image->bytes, 670, 1);
        const std::string file = folder.File("channels.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, image, 0), 1);
        return file;
    }
    // Saves the document in the file it was opened from (Ctrl+S asks no
    // name then) and reads the file back once it was written.
    RadioImageHolder SaveOpenedAndRead(XWindowId main, const std::string& file) {
        const auto written = std::filesystem::last_write_time(file);
        WaitUntilActive(main);
        Key("ctrl+s");
        WaitFor([&] { return std::filesystem::last_write_time(file) != written; }, "the file saved");
        WaitUntilIdle();
        RadioImageHolder saved;
        EXPECT_TRUE(ReadDataFileImage(file, saved));
        return saved;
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

// A sub-audio text typed into Sub Audio (Dec) of channel 2 (C-67.0), its
// popup opened with Enter and cancelled, the field left with Tab, OK and
// Save: the saved file holds the tone typed.
TEST_F(ChannelInformationWalk, ASubAudioTypedBeforeItsPopupWasCancelledIsSaved) {
    const std::string document = MakeDocument();
    const XWindowId main = StartMain({document});
    const QSizeF unit = PageUnit(main);
    Key("Down"); // to channel 2
    for (int i = 0; i < kRightToChInfo; ++i)
        Key("Right");
    WaitUntilIdle();
    const XWindowId info = OpenChannelInformation();
    Click(OnPage(info, kSubAudioDec, unit));
    Key("ctrl+a"); // the click leaves the caret where it pressed
    WaitUntilIdle();
    TypeAndWait(info, "C88.5", "the tone typed");
    Key("Return");
    const XWindowId popup = WaitForWindowTitled("CTCSS Frequency(Decode)");
    WaitUntilActive(popup);
    Shot("sub-audio-popup");
    Key("Escape");
    WaitUntilGone(popup);
    WaitUntilActive(info);
    KeyAndWait(info, "Tab", "the field left");
    Shot("sub-audio-typed-and-left");
    Click(ControlCentre(info, kInfoOk, kInfoTemplate));
    WaitUntilGone(info);
    WaitUntilActive(main);

    RadioImageHolder saved = SaveOpenedAndRead(main, document);
    EXPECT_EQ(ReadStoredField(kField_ChannelSubAudioDecType, saved.Image()->bytes, 1), 1u) << "a CTCSS tone";
    EXPECT_EQ(ReadStoredField(kField_ChannelSubAudioDec, saved.Image()->bytes, 1), 885u) << "88.5 Hz";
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
    // The parts of the window on the screen that the key changes, left to
    // right: the two buttons the focus moves between.
    std::vector<QRect> FocusMove(XWindowId info, const std::string& key, const std::string& what) {
        const QImage before = Look(info);
        Key(key);
        WaitForChange(info, before, what);
        std::vector<QRect> parts = ChangedParts(before, Look(info));
        for (QRect& part : parts)
            part.translate(Area(info).topLeft());
        return parts;
    }
    // Where Help, OK and Cancel show, on the screen: from CH Status,
    // Shift+Tab past List No. to Cancel, then to OK (which changes OK and
    // Cancel alone) and to Help (Help and OK); the focus stays on Help.
    // Empty when they are not found so.
    std::vector<QRect> ShownButtons(XWindowId info) {
        Key("shift+Tab");
        Key("shift+Tab");
        WaitUntilIdle();
        const std::vector<QRect> okCancel =
            FocusMove(info, "shift+Tab", "the focus moving from Cancel to OK");
        const std::vector<QRect> helpOk = FocusMove(info, "shift+Tab", "the focus moving from OK to Help");
        if (okCancel.size() != 2 || helpOk.size() != 2)
            return {};
        return {helpOk[0], okCancel[0], okCancel[1]};
    }
    // Help, OK and Cancel whole: as high as each other, OK and Cancel as
    // wide within the rounding of dialog units.
    static void ExpectWhole(const std::vector<QRect>& buttons, const std::string& when) {
        ASSERT_EQ(buttons.size(), 3u) << "Help, OK and Cancel side by side " << when;
        EXPECT_EQ(buttons[0].height(), buttons[1].height()) << when;
        EXPECT_EQ(buttons[1].height(), buttons[2].height()) << when;
        EXPECT_NEAR(buttons[1].width(), buttons[2].width(), 1) << when;
    }
};

TEST_P(ChannelInformationSmallScreenWalk, TheButtonsShowWholeFromTheOpeningAndEachEndsTheWindow) {
    const XWindowId main = StartMainAtChInfoCell();
    const struct Round {
        const char* button;
        std::size_t place; // of the buttons, left to right
        int channel;       // switched on
    } rounds[] = {{"OK", 1, 2}, {"Cancel", 2, 3}};
    ASSERT_EQ(std::size(rounds), 2u);
    for (const Round& round : rounds) {
        const XWindowId info = OpenChannelInformation();
        const QRect frame = FrameArea(info);
        EXPECT_TRUE(X().ScreenArea().contains(frame))
            << "Channel Information's frame " << frame.x() << "," << frame.y() << " " << frame.width()
            << " x " << frame.height();
        SwitchOn(info, round.channel);
        const std::vector<QRect> buttons = ShownButtons(info);
        ExpectWhole(buttons, "at the opening");
        if (buttons.size() != 3u)
            return;
        for (const QRect& button : buttons)
            EXPECT_TRUE(Area(info).contains(button));
        Shot(std::string("at-the-opening-") + round.button);
        // The bars at their ends move the page, not the buttons: Tab from
        // Help to OK and on to Cancel shows them where they were.
        ScrollToTheEnd(info);
        const std::vector<QRect> helpOk = FocusMove(info, "Tab", "the focus moving from Help to OK");
        const std::vector<QRect> okCancel = FocusMove(info, "Tab", "the focus moving from OK to Cancel");
        ASSERT_EQ(helpOk.size(), 2u);
        ASSERT_EQ(okCancel.size(), 2u);
        const QRect atTheEnd[] = {helpOk[0], okCancel[0], okCancel[1]};
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_LE((atTheEnd[i].center() - buttons[i].center()).manhattanLength(), 2)
                << "button " << i << " with the bars at their ends";
        Shot(std::string("before-") + round.button);
        Click(buttons[round.place].center());
        WaitUntilGone(info);
        WaitUntilActive(main);
    }

    RadioImageHolder saved = SaveAndRead(main, "small.h730");
    EXPECT_EQ(GetChAllocBit(saved.Image(), 1), 0) << "OK kept channel 2 in use";
    EXPECT_EQ(GetChAllocBit(saved.Image(), 2), 1) << "Cancel dropped channel 3's edit";
}

TEST_P(ChannelInformationSmallScreenWalk, TabAndShiftTabShowEveryControlTheyReachAndTheArrowsMoveTheView) {
    StartMainAtChInfoCell();
    const XWindowId info = OpenChannelInformation();
    // On 800 x 600 the window is smaller than its page: the down and right
    // arrows, just inside the window's bottom right corner past the other
    // bar, each move the view a line of text. On 1024 x 768 it shows all.
    if (GetParam() == QSize(800, 600)) {
        constexpr int kIntoTheBar = 4;    // from the window's edge
        constexpr int kIntoTheArrow = 22; // from the window's edge, past the other bar
        constexpr int kLineOfText = 8;    // pixels at the least
        const QRect area = Area(info);
        const struct Arrow {
            const char* name;
            QPoint at;
            bool vertical;
        } arrows[] = {
            {"down", QPoint(area.right() - kIntoTheBar, area.bottom() - kIntoTheArrow), true},
            {"right", QPoint(area.right() - kIntoTheArrow, area.bottom() - kIntoTheBar), false},
        };
        for (const Arrow& arrow : arrows) {
            const QImage before = Look(info);
            Click(arrow.at);
            WaitUntilIdle();
            EXPECT_GE(Shift(before, Look(info), arrow.vertical), kLineOfText)
                << "the " << arrow.name << " arrow";
        }
        Shot("after-the-arrows");
    }
    // Channel 1's controls once round each way.
    constexpr int kFocusStops = 28;
    for (const char* key : {"Tab", "shift+Tab"})
        for (int stop = 1; stop <= kFocusStops; ++stop) {
            const QImage before = Look(info);
            Key(key);
            WaitForChange(info, before, std::string(key) + " moving the focus");
            WaitUntilIdle();
            const QImage after = Look(info);
            const QRect mark = FocusMark(before, after);
            EXPECT_TRUE(IsWholeFrame(after, mark))
                << key << " " << stop << ": the focus shows at " << mark.x() << "," << mark.y() << " "
                << mark.width() << " x " << mark.height() << " in a window of " << after.width() << " x "
                << after.height();
            if (stop % 7 == 0)
                Shot(std::string(key) + "-" + std::to_string(stop));
        }
}

QSizeF ChannelInformationWalk::PageUnit(XWindowId main) {
    Menus().OpenByKey('h');
    Key("a"); // About HS730
    const XWindowId about = WaitForWindowTitled("About HS730");
    WaitUntilActive(about);
    const QSize area = Area(about).size();
    Key("Escape");
    WaitUntilGone(about);
    WaitUntilActive(main);
    return QSizeF(static_cast<double>(area.width()) / kAboutTemplate.width(),
                  static_cast<double>(area.height()) / kAboutTemplate.height());
}

TEST_P(ChannelInformationSmallScreenWalk, ClicksReachTheSettingsInsideThePagesGroupBoxes) {
    const XWindowId main = StartMainAtChInfoCell();
    const QSizeF unit = PageUnit(main);
    const XWindowId info = OpenChannelInformation();
    const auto onPage = [&](const QRect& control) { return OnPage(info, control, unit); };
    const QImage unticked = Look(info);
    Click(onPage(kScanAllocation));
    WaitForChange(info, unticked, "Scan Allocation ticked");
    // A click opens each list; Down and Enter take its next row.
    for (const auto& [control, what] :
         {std::pair(kTimeOutTimer, "Time Out Timer"), std::pair(kSignalingType, "Signaling Type")}) {
        const QImage closed = Look(info);
        Click(onPage(control));
        WaitForChange(info, closed, std::string("the list of ") + what + " open");
        Key("Down");
        Key("Return");
        WaitUntilIdle();
    }
    Shot("chosen-by-mouse");
    // CH Status takes the focus (its list closed again), from which the
    // buttons are found.
    Click(onPage(kChStatus));
    WaitUntilIdle();
    Key("Escape");
    WaitUntilIdle();
    ScrollToTheEnd(info);
    const std::vector<QRect> buttons = ShownButtons(info);
    ExpectWhole(buttons, "with the bars at their ends");
    ASSERT_EQ(buttons.size(), 3u);
    Click(buttons[1].center());
    WaitUntilGone(info);
    WaitUntilActive(main);

    RadioImageHolder saved = SaveAndRead(main, "clicks.h730");
    EXPECT_EQ(GetScanAllocBit(saved.Image(), 0), 0) << "channel 1 in the scan";
    EXPECT_EQ(GetChannelTot(saved.Image(), 0), 7u) << "3.5 min, the row after 3.0 min";
    EXPECT_EQ(ReadStoredField(kField_ChannelSignalingType, saved.Image()->bytes, 0), 1u)
        << "2-Tone, the row after none";
}

INSTANTIATE_TEST_SUITE_P(Screens, ChannelInformationSmallScreenWalk,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

} // namespace
