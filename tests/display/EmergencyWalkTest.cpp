// Common > Emergency at a real display, menu to radio, on a document whose
// group 01 holds an analog channel 1 and a digital channel 2 that calls a
// group, System 3 selecting channel 2: the DTMF emergency code typed,
// System 3 switched to a digital system and its alarm type chosen from the
// cell's list, the grid's context menu open, OK, and Download to the
// simulated radio. Cancel leaves the document as it was. On the small
// screens users have (800 x 600, 1024 x 768) the dialog opens on the screen
// with OK and Cancel inside it, each of them ends it, and the Related Items
// window beside it stays on the screen, clear of both.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <cstdint>

namespace {

// System 3's emergency record (48 bytes from 120432): its type at +40, its
// alarm type at +20; the DTMF emergency code's 20 digits at 191980.
constexpr int kSystem3 = 3;
constexpr std::size_t kSystem3Record = 120432 + 48 * kSystem3;
constexpr std::size_t kDtmfCode = 191980;
// Contact 0's TX ID type: 0 calls a group.
constexpr std::size_t kContact0TxIdType = 125412;
// Dialog 654 and its OK and Cancel buttons, in dialog units.
const QSize kTemplate(532, 244);
const QRect kOk(421, 224, 50, 14);
const QRect kCancel(475, 224, 50, 14);
// Power Saving, a dialog of a fixed size, gives the dialog units' size in pixels.
const QSize kPowerSavingTemplate(244, 138);
// From the last column ("ACK Dec Time") left to "Alarm Type": the shown
// columns in between (Pri MIC Duration is never shown).
constexpr int kStepsBackToAlarmType = 11;

class EmergencyWalk : public DisplayTest {
protected:
    // The new document's radio, its group 01 holding channels 1-100.
    std::string PrepareFile() {
        RadioImageHolder holder;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), holder));
        RadioDataImage* image = holder.Image();
        for (int channel = 0; channel < 2; ++channel) {
            SetChAllocBit(image, channel, 0);
            SetChannelDigAna(image, channel, channel == 0 ? 1 : 0);
            SetChannelContactNo(image, channel, 0);
        }
        image->bytes[kContact0TxIdType] = 0;
        SetEmergencySelectCh(image, kSystem3, 1);
        const std::string file = ProgramFile("emergency.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, image, 0), 1);
        return file;
    }
    void KeyIn(XWindowId window, const std::string& chord, const std::string& what) {
        const QImage before = Look(window);
        Key(chord);
        WaitForChange(window, before, what);
    }
    XWindowId OpenEmergency() {
        Menus().OpenByKey('c');
        Key("e");
        const XWindowId dialog = WaitForWindowTitled("Emergency");
        WaitUntilActive(dialog);
        WaitUntilIdle();
        return dialog;
    }
    // From Key Hold Time, where the dialog opens, to the DTMF code.
    void TypeDtmfCode(XWindowId dialog, const std::string& code) {
        for (int i = 0; i < 3; ++i)
            Key("Tab");
        Key("ctrl+a");
        Type(code);
        WaitUntilIdle();
    }
    // A click into the grid's row names, then from "Current" down to
    // System 3, whose type Enter makes digital.
    void MakeSystem3Digital(XWindowId dialog) {
        const QRect area = Area(dialog);
        Click(QPoint(area.left() + 30, area.top() + area.height() * 3 / 5));
        WaitUntilIdle();
        KeyIn(dialog, "ctrl+Home", "Current's name current");
        for (int i = 0; i < kSystem3; ++i)
            KeyIn(dialog, "Down", "one system down");
        KeyIn(dialog, "Right", "System 3's type current");
        KeyIn(dialog, "Return", "System 3 digital");
    }
    // Enter opens the alarm type's list, F4 drops it down; "Normal" is its second row.
    void ChooseNormalAlarm(XWindowId dialog) {
        KeyIn(dialog, "End", "the last column current");
        for (int i = 0; i < kStepsBackToAlarmType; ++i)
            KeyIn(dialog, "Left", "one column left");
        KeyIn(dialog, "Return", "the alarm type's list");
        KeyIn(dialog, "F4", "the drop-down");
        Key("Home");
        Key("Down");
        Shot("alarm-type-in-the-drop-down");
        KeyIn(dialog, "Return", "System 3's alarm type chosen");
    }
};

TEST_F(EmergencyWalk, DtmfCodeAndSystem3sAlarmTypeReachTheRadio) {
    const std::string file = PrepareFile();
    const std::string saved = folder.File("radio.bin");
    WritePorts(1, StartRadioSim({"--in-clone-mode", "--image", file, "--save", saved}));
    const XWindowId main = StartMain({file});

    const XWindowId dialog = OpenEmergency();
    Shot("opened");
    TypeDtmfCode(dialog, "12#");
    MakeSystem3Digital(dialog);
    ChooseNormalAlarm(dialog);
    KeyIn(dialog, "Menu", "the grid's context menu");
    Shot("context-menu");
    KeyIn(dialog, "Escape", "the context menu closed");
    Shot("edited");
    Click(ControlCentre(dialog, kOk, kTemplate));
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kSystem3Record + 40]), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kSystem3Record + 20]), 1);
    EXPECT_EQ(memory.substr(kDtmfCode, 4), std::string("\x01\x02\x0F\xFF", 4));
}

TEST_F(EmergencyWalk, CancelLeavesTheDocumentAsItWas) {
    const XWindowId main = StartMain({PrepareFile()});
    const XWindowId dialog = OpenEmergency();
    TypeDtmfCode(dialog, "999");
    MakeSystem3Digital(dialog);
    Click(ControlCentre(dialog, kCancel, kTemplate));
    WaitUntilGone(dialog);
    WaitUntilActive(main);
    Key("alt+f");
    Key("x");
    EXPECT_TRUE(Hs730Ends()) << "no question to save: Cancel left the document unchanged";
}

class EmergencySmallScreenWalk : public EmergencyWalk, public ::testing::WithParamInterface<QSize> {
protected:
    QSize ScreenSize() const override { return GetParam(); }
    // The size of a dialog unit in pixels, from a dialog that keeps its template's size.
    QSizeF DialogUnit(XWindowId main) {
        Menus().OpenByKey('c');
        Key("p");
        const XWindowId dialog = WaitForWindowTitled("Power Saving");
        WaitUntilActive(dialog);
        const QSize area = Settled([&] { return Area(dialog); }).size();
        Key("Escape");
        WaitUntilGone(dialog);
        WaitUntilActive(main);
        return QSizeF(double(area.width()) / kPowerSavingTemplate.width(),
                      double(area.height()) / kPowerSavingTemplate.height());
    }
    // A button keeps its distance to the dialog's bottom right corner.
    static QPoint FromBottomRight(const QRect& dialog, const QRect& button, QSizeF unit) {
        const QPointF fromCorner = QPointF(kTemplate.width(), kTemplate.height()) - QRectF(button).center();
        return dialog.bottomRight() -
               QPoint(int(fromCorner.x() * unit.width()), int(fromCorner.y() * unit.height()));
    }
};

TEST_P(EmergencySmallScreenWalk, OkAndCancelStayOnTheDialogAndEachEndsIt) {
    const XWindowId main = StartMain({PrepareFile()});
    const QSizeF unit = DialogUnit(main);
    const struct Button {
        const char* name;
        QRect place;
    } buttons[] = {{"Cancel", kCancel}, {"OK", kOk}};
    ASSERT_EQ(std::size(buttons), 2u);
    for (const Button& button : buttons) {
        const XWindowId dialog = OpenEmergency();
        const QRect screen = X().ScreenArea();
        const QRect frame = Settled([&] { return FrameArea(dialog); });
        EXPECT_TRUE(screen.contains(frame)) << "Emergency's frame " << frame.x() << "," << frame.y() << " "
                                            << frame.width() << " x " << frame.height();
        const XWindowId related = WaitForWindowTitled("Related Items");
        const QRect beside = Settled([&] { return FrameArea(related); });
        EXPECT_TRUE(screen.contains(beside)) << "Related Items at " << beside.x() << "," << beside.y() << " "
                                             << beside.width() << " x " << beside.height();
        // Over its owner, it stays in sight when the user works in the dialog.
        Click(Area(dialog).topLeft() + QPoint(20, Area(dialog).height() / 2));
        WaitUntilIdle();
        WaitFor([&] { return !FrameArea(dialog).intersects(beside) || X().IsStackedAbove(related, dialog); },
                "Related Items above Emergency after a click in it");
        const QPoint point = FromBottomRight(Area(dialog), button.place, unit);
        EXPECT_TRUE(Area(dialog).contains(point)) << button.name;
        EXPECT_FALSE(beside.contains(point)) << button.name << " under the Related Items window";
        Shot(std::string("before-") + button.name);
        Click(point);
        WaitUntilGone(dialog);
        WaitUntilActive(main);
    }
    Key("alt+f");
    Key("x");
    EXPECT_TRUE(Hs730Ends()) << "no question to save: OK without a change leaves the document as it was";
}

INSTANTIATE_TEST_SUITE_P(Screens, EmergencySmallScreenWalk,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

} // namespace
