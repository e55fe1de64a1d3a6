// The channel information page beside the group list (View > Change
// Display Mode) at the display, on a new document with channel 1 in use.
// A tone typed into Sub Audio (Dec) over one stored before, its popup opened
// (Enter or a double click) and cancelled: whatever comes next (Tab, a
// click, Ctrl+S, Radio > Download, closing the window), the field shows
// the tone typed and the saved file or the radio holds it. RX 100 MHz,
// outside the band, left by Ctrl+S or by closing the window: one "Out of
// Frequency Range!" box, then the save goes on, with the band's lower edge
// stored as the channel grid stores it. RX or TX left by F2 or F5:
// one box, the band's edge stored, then the channel steps and the keyboard is on
// the page, so that the other key steps back, and a click on the group
// list's current cell shows its channel again. Left by Tab, Shift+Tab, a
// click on TAG or on the group information pane's Group TAG: one box, then
// the next keys act where the leave took the keyboard, not in the group
// list. F9 and F12 from a field typed into read and write the radio as from
// the grids, the field stored first. RX typed, then a click elsewhere: on
// Group No.'s arrow the group steps once, on Group Scan or Power Save(RX)
// the box is ticked once, after the box; or a command closed without going
// on (Save As, Print, F12 answered No, Upload cancelled), a save or a menu
// closed with Escape: the keyboard is back in RX.
#include "display/support/DisplayTest.h"
#include "display/support/ScreenImage.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The page's fields, their centres from the main window's top left.
const QPoint kTag(441, 292);
const QPoint kRx(904, 221);
const QPoint kTx(1135, 221);
const QPoint kSubAudioDec(904, 266);
// The group information pane's Group TAG, from the same corner.
const QPoint kGroupTag(1160, 96);
// The group list's List No. cell of row 1, its current cell, and the first
// rows of the list.
const QPoint kGroupListRow1(52, 227);
const QRect kGroupListRows(0, 205, 240, 115);
// The group information pane's Group No. list and the upper arrow of its
// spin, and its Group Scan box; the page's Power Save(RX) box; the tool
// bar's Print.
const QRect kGroupNo(1107, 63, 48, 19);
const QPoint kGroupNoUp(1162, 67);
const QRect kGroupScan(1107, 154, 16, 16);
const QRect kPowerSaveRx(850, 281, 16, 16);
const QPoint kToolBarPrint(168, 33);
constexpr const char* kOutOfRange = "Out of Frequency Range!";
// Where 100 MHz typed on the radio's band (400-470 MHz) is held.
constexpr std::uint32_t kLowerEdgeHz = 400000000;
constexpr std::uint32_t kCtcss = 1;
constexpr std::uint32_t kTone885 = 885;

enum class Opening { Enter, DoubleClick };
enum class Next { Tab, ClickOnTag, Save, Download, Close };

struct PopupCase {
    const char* name;
    Opening opening;
    Next next;
};

void PrintTo(const PopupCase& c, std::ostream* out) {
    *out << c.name;
}

class PaneFieldLeaveWalk : public DisplayTest {
protected:
    // HS730 on a new document with channel 1 in use (the simulated radio on
    // COM1 keeps what it is sent in radio), the group list as the main grid
    // and channel 1 beside it; the main window.
    XWindowId StartBesideTheGroupList(const std::string& radio) {
        const XWindowId main = StartReadyToWrite(radio);
        ClickBesideInformationStrip(main);
        const QImage before = Look(main);
        Key("alt+v");
        Key("d"); // Change &Display Mode
        WaitForChange(main, before, "the group list as the main grid");
        WaitUntilIdle();
        return main;
    }
    QPoint At(XWindowId main, QPoint field) const { return Area(main).topLeft() + field; }
    // What a part of the main window shows now.
    QImage LookAt(XWindowId main, QRect part) const {
        return ScreenImage::Grab(X(), part.translated(Area(main).topLeft()));
    }
    // The field's text, as the keyboard selects it there.
    std::string FieldText(XWindowId main, QPoint field) {
        Click(At(main, field));
        Key("End");
        WaitUntilIdle();
        return TextSelectedBy([&] { Key("shift+Home"); });
    }
    // The text typed over what the field shows.
    void TypeInto(XWindowId main, QPoint field, const std::string& text) {
        Click(At(main, field));
        Key("ctrl+a"); // the click leaves the caret where it pressed
        WaitUntilIdle();
        TypeAndWait(main, text, "\"" + text + "\" typed");
    }
    // The one box saying "Out of Frequency Range!", answered with Enter,
    // and the main window active again.
    void AnswerTheOutOfRangeBox(XWindowId main) {
        const XWindowId box = WaitForWindowTitled("HS730");
        WaitUntilActive(box);
        EXPECT_NE(MessageText(box, "HS730").find(kOutOfRange), std::string::npos);
        Key("Return");
        WaitUntilGone(box);
        WaitUntilActive(main);
        WaitUntilIdle();
        Shot("box-answered");
    }
    // The boxes saying "Out of Frequency Range!" that take the focus one
    // after the other, each answered, until another window has it: that
    // window; counted in boxes.
    XWindowId AnswerOutOfRangeBoxes(XWindowId main, int* boxes) {
        std::vector<XWindowId> answered;
        for (;;) {
            // The window manager may name a box just answered as active a
            // moment longer.
            XWindowId shown = main;
            WaitFor(
                [&] {
                    shown = X().ActiveWindow().value_or(main);
                    return shown != main && !Title(shown).empty() &&
                           std::find(answered.begin(), answered.end(), shown) == answered.end();
                },
                "a window over the main window");
            WaitUntilIdle();
            if (Title(shown) != "HS730" || MessageText(shown, "HS730").find(kOutOfRange) == std::string::npos)
                return shown;
            answered.push_back(shown);
            ++*boxes;
            Shot("out-of-range-" + std::to_string(*boxes));
            Key("Return");
            WaitUntilGone(shown);
        }
    }
    // Closes the main window with its close box; the save question
    // answered Yes, the file named; the file's path.
    std::string CloseAndSave(XWindowId main, int* outOfRangeBoxes = nullptr) {
        int boxes = 0;
        Click(QPoint(FrameArea(main).right() - 11, FrameArea(main).top() + 8));
        const XWindowId question = AnswerOutOfRangeBoxes(main, outOfRangeBoxes ? outOfRangeBoxes : &boxes);
        EXPECT_NE(MessageText(question, "HS730").find("Do you want to save changes ?"), std::string::npos);
        Key("Return");
        const std::string file = TypeIntoSaveDialog("closed.h730");
        EXPECT_TRUE(Hs730Ends()) << "HS730 ends once the file is saved";
        return file;
    }
    static RadioImageHolder ReadSaved(const std::string& file) {
        RadioImageHolder saved;
        EXPECT_TRUE(ReadDataFileImage(file, saved)) << file;
        return saved;
    }
    // The radio's memory as the simulator keeps it once stopped.
    RadioImageHolder ReadRadio(const std::string& radio) {
        StopRadioSim();
        const std::string memory = ReadFile(radio);
        RadioImageHolder written;
        EXPECT_GE(memory.size(), RadioDataImage::kSize);
        if (memory.size() >= RadioDataImage::kSize)
            std::memcpy(written.Image()->bytes, memory.data(), RadioDataImage::kSize);
        return written;
    }
    static void ExpectTone885(const RadioImageHolder& held, const std::string& where) {
        EXPECT_EQ(ReadStoredField(kField_ChannelSubAudioDecType, held.Image()->bytes, 0), kCtcss) << where;
        EXPECT_EQ(ReadStoredField(kField_ChannelSubAudioDec, held.Image()->bytes, 0), kTone885) << where;
    }
};

class CancelledPopupWalk : public PaneFieldLeaveWalk, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(CancelledPopupWalk, TheToneTypedIsShownAndKept) {
    const PopupCase& c = GetParam();
    const std::string radio = folder.File("radio.bin");
    const XWindowId main = StartBesideTheGroupList(radio);
    TypeInto(main, kSubAudioDec, "C67.0");
    KeyAndWait(main, "Tab", "C-67.0 stored");
    TypeInto(main, kSubAudioDec, "C88.5");
    if (c.opening == Opening::Enter)
        Key("Return");
    else
        DoubleClick(At(main, kSubAudioDec));
    const XWindowId popup = WaitForWindowTitled("CTCSS Frequency(Decode)");
    WaitUntilActive(popup);
    Shot("popup");
    Key("Escape");
    WaitUntilGone(popup);
    WaitUntilActive(main);
    Shot("popup-cancelled");
    Key("End");
    WaitUntilIdle();
    EXPECT_EQ(TextSelectedBy([&] { Key("shift+Home"); }), "C-88.5") << "the field has the keyboard";

    std::string file;
    switch (c.next) {
    case Next::Tab:
        Key("Tab");
        break;
    case Next::ClickOnTag:
        Click(At(main, kTag));
        break;
    case Next::Save:
        Key("ctrl+s");
        file = SaveInDialog(main, "saved.h730");
        break;
    case Next::Download:
        Menus().OpenByKey('r');
        Key("d"); // &Download
        ConfirmWrite(main);
        break;
    case Next::Close:
        ExpectTone885(ReadSaved(CloseAndSave(main)), "the file saved as the window closed");
        return;
    }
    WaitUntilIdle();
    Shot("gone-on");
    // What the document holds is saved before the field is looked at: a
    // click into it would be a way on of its own.
    if (file.empty() && c.next != Next::Download) {
        Key("ctrl+s");
        file = SaveInDialog(main, "saved.h730");
    }
    EXPECT_EQ(FieldText(main, kSubAudioDec), "C-88.5") << "the field";
    if (c.next == Next::Download)
        ExpectTone885(ReadRadio(radio), "the radio");
    else
        ExpectTone885(ReadSaved(file), "the saved file");
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelledPopupWalk,
                         ::testing::Values(PopupCase{"EnterThenTab", Opening::Enter, Next::Tab},
                                           PopupCase{"EnterThenClick", Opening::Enter, Next::ClickOnTag},
                                           PopupCase{"EnterThenSave", Opening::Enter, Next::Save},
                                           PopupCase{"EnterThenDownload", Opening::Enter, Next::Download},
                                           PopupCase{"EnterThenClose", Opening::Enter, Next::Close},
                                           PopupCase{"DoubleClickThenTab", Opening::DoubleClick, Next::Tab},
                                           PopupCase{"DoubleClickThenSave", Opening::DoubleClick,
                                                     Next::Save}),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

TEST_F(PaneFieldLeaveWalk, AnRxOutsideTheBandLeftByASaveShowsOneBox) {
    const XWindowId main = StartBesideTheGroupList(folder.File("radio.bin"));
    TypeInto(main, kRx, "100");
    Key("ctrl+s");
    int boxes = 0;
    const XWindowId save = AnswerOutOfRangeBoxes(main, &boxes);
    EXPECT_EQ(boxes, 1);
    EXPECT_NE(Title(save).find("Save"), std::string::npos) << "then the save dialog, not " << Title(save);
    const std::string file = SaveInDialog(main, "saved.h730");
    EXPECT_EQ(ReadStoredField(kField_ChannelRxFrequency, ReadSaved(file).Image()->bytes, 0), kLowerEdgeHz);
}

TEST_F(PaneFieldLeaveWalk, AnRxOutsideTheBandLeftByClosingTheWindowShowsOneBox) {
    const XWindowId main = StartBesideTheGroupList(folder.File("radio.bin"));
    TypeInto(main, kRx, "100");
    int boxes = 0;
    const std::string file = CloseAndSave(main, &boxes);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(ReadStoredField(kField_ChannelRxFrequency, ReadSaved(file).Image()->bytes, 0), kLowerEdgeHz);
}

// A frequency field left by a key that steps the channel, and the key that
// steps back.
struct StepCase {
    const char* name;
    QPoint field;
    DirectField stored;
    const char* step;
    const char* back;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class FrequencyLeftByAStepWalk : public PaneFieldLeaveWalk, public ::testing::WithParamInterface<StepCase> {
protected:
    // Channel 1 shows: the field holds the band's lower edge.
    void ExpectChannel1(XWindowId main, const std::string& how) {
        EXPECT_EQ(FieldText(main, GetParam().field), "400.00000") << "channel 1 " << how;
    }
};

TEST_P(FrequencyLeftByAStepWalk, TheValueIsStoredAndTheKeyboardStaysOnThePage) {
    const StepCase& c = GetParam();
    const XWindowId main = StartBesideTheGroupList(folder.File("radio.bin"));
    TypeInto(main, c.field, "100");
    Key(c.step);
    AnswerTheOutOfRangeBox(main);
    KeyAndWait(main, c.back, "the channel stepped back");
    ExpectChannel1(main, "by the key back");
    KeyAndWait(main, c.step, "the channel stepped again");
    Click(At(main, kGroupListRow1));
    WaitUntilIdle();
    Shot("row-1-clicked");
    ExpectChannel1(main, "by a click on its row");
    Key("ctrl+s");
    const std::string file = SaveInDialog(main, "saved.h730");
    EXPECT_EQ(ReadStoredField(c.stored, ReadSaved(file).Image()->bytes, 0), kLowerEdgeHz) << "the saved file";
}

INSTANTIATE_TEST_SUITE_P(Keys, FrequencyLeftByAStepWalk,
                         ::testing::Values(StepCase{"RX_F2", kRx, kField_ChannelRxFrequency, "F2", "F5"},
                                           StepCase{"RX_F5", kRx, kField_ChannelRxFrequency, "F5", "F2"},
                                           StepCase{"TX_F2", kTx, kField_ChannelTxFrequency, "F2", "F5"}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// A way to leave RX that moves the keyboard to another field, of the page
// or of another pane: a key, or else a click on a TAG, which shows the "7"
// typed next.
struct LeaveCase {
    const char* name;
    const char* key;
    QPoint clicked;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class RxLeftWithABoxWalk : public PaneFieldLeaveWalk, public ::testing::WithParamInterface<LeaveCase> {};

// The field reached takes "7" and Enter (a list opens on Enter): the window
// shows their effect, the group list's rows stay as they were, and the
// page still shows channel 1.
TEST_P(RxLeftWithABoxWalk, TheNextKeysActWhereTheLeaveTookTheKeyboard) {
    const LeaveCase& c = GetParam();
    const XWindowId main = StartBesideTheGroupList(folder.File("radio.bin"));
    TypeInto(main, kRx, "100");
    if (c.key != nullptr)
        Key(c.key);
    else
        Click(At(main, c.clicked));
    AnswerTheOutOfRangeBox(main);
    const QImage list = LookAt(main, kGroupListRows);
    const QImage before = Look(main);
    Type("7");
    Key("Return");
    WaitForChange(main, before, "\"7\" and Enter shown");
    WaitUntilIdle();
    Shot("7-and-enter");
    EXPECT_TRUE(LookAt(main, kGroupListRows) == list) << "the group list's rows as they were";
    Key("Escape"); // closes a list Enter opened
    WaitUntilIdle();
    EXPECT_EQ(FieldText(main, kRx), "400.00000") << "channel 1 on the page";
    if (c.key == nullptr) {
        EXPECT_EQ(FieldText(main, c.clicked), "7       ") << "the field clicked, padded as a TAG is";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, RxLeftWithABoxWalk,
                         ::testing::Values(LeaveCase{"Tab", "Tab", {}},
                                           LeaveCase{"ShiftTab", "shift+Tab", {}},
                                           LeaveCase{"ClickOnTag", nullptr, kTag},
                                           LeaveCase{"ClickOnGroupTag", nullptr, kGroupTag}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

// RX typed, then something else done at once: a click on a box or on the
// Group No. spin, or a command whose window or question is closed without
// going on. The text typed is outside the band ("100": the leave shows the
// out-of-range box, once) or inside it.
enum class Then {
    GroupNoUp,
    GroupScan,
    PowerSaveRx,
    Save,
    SaveAsCancelled,
    Print,
    DownloadNo,
    UploadCancelled,
    MenuClosed
};

struct ThenCase {
    const char* name;
    const char* rx;
    Then then;
    // What RX shows once the keyboard is back in it; null after a click,
    // which takes the keyboard where it went.
    const char* shown;
};

void PrintTo(const ThenCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kOutsideTheBand = "100";

class RxLeftForSomethingElseWalk : public PaneFieldLeaveWalk, public ::testing::WithParamInterface<ThenCase> {
protected:
    bool OutsideTheBand() const { return std::string(GetParam().rx) == kOutsideTheBand; }
    // The window a command opens, once the box of RX's leave, if any, is answered.
    XWindowId WindowAfterTheLeave(XWindowId main) {
        int boxes = 0;
        const XWindowId shown = AnswerOutOfRangeBoxes(main, &boxes);
        EXPECT_EQ(boxes, OutsideTheBand() ? 1 : 0) << "out-of-range boxes";
        Shot("window");
        return shown;
    }
    void CloseWithKey(XWindowId window, const std::string& key) {
        Key(key);
        WaitUntilGone(window);
    }
    // The text of the field that has the keyboard, as End and Shift+Home select it.
    std::string TextWhereTheKeyboardIs() {
        Key("End");
        WaitUntilIdle();
        return TextSelectedBy([&] { Key("shift+Home"); });
    }
    // A click on the box, then a save: the file holds it ticked (its bit
    // clear) and RX stored; Space then turns the box, which has the keyboard.
    void ExpectTickedOnce(XWindowId main, QRect box, DirectField bit, std::uint32_t index) {
        Click(At(main, box.center()));
        AnswerTheOutOfRangeBox(main);
        Key("ctrl+s");
        const RadioImageHolder saved = ReadSaved(SaveInDialog(main, "saved.h730"));
        EXPECT_EQ(ReadStoredField(bit, saved.Image()->bytes, index), 0u) << "ticked once by the click";
        EXPECT_EQ(ReadStoredField(kField_ChannelRxFrequency, saved.Image()->bytes, 0), kLowerEdgeHz);
        const QImage ticked = LookAt(main, box);
        Key("space");
        WaitFor([&] { return !(LookAt(main, box) == ticked); }, "Space turning the box clicked");
    }
    // A click on the spin's upper arrow steps the group once, from group 01
    // to group 32, which has no members: the release applies it and says
    // so, once. Back in the group list, the next group is group 01.
    void ExpectOneStep(XWindowId main, const QImage& group01) {
        Click(At(main, kGroupNoUp));
        int boxes = 0;
        const XWindowId empty = AnswerOutOfRangeBoxes(main, &boxes);
        EXPECT_EQ(boxes, 1) << "out-of-range boxes";
        EXPECT_NE(MessageText(empty, "HS730").find("Set CH Count in Group Allocation window."),
                  std::string::npos);
        Key("Return");
        WaitUntilGone(empty);
        WaitUntilActive(main);
        Shot("group-32");
        EXPECT_FALSE(LookAt(main, kGroupNo) == group01) << "the arrow stepped the group";
        Click(At(main, kGroupListRow1));
        KeyAndWait(main, "F2", "the next group");
        Shot("next-group");
        EXPECT_TRUE(LookAt(main, kGroupNo) == group01) << "group 01 one step on";
    }
};

TEST_P(RxLeftForSomethingElseWalk, TheClickActsOnceAndTheKeyboardComesBack) {
    const ThenCase& c = GetParam();
    const XWindowId main = StartBesideTheGroupList(folder.File("radio.bin"));
    const QImage group01 = LookAt(main, kGroupNo);
    TypeInto(main, kRx, c.rx);
    switch (c.then) {
    case Then::GroupNoUp:
        ExpectOneStep(main, group01);
        return;
    case Then::GroupScan:
        ExpectTickedOnce(main, kGroupScan, kField_ZoneGroupScan, 0);
        return;
    case Then::PowerSaveRx:
        ExpectTickedOnce(main, kPowerSaveRx, kField_ChannelPowerSaveRx, 0);
        return;
    case Then::Save:
        Key("ctrl+s");
        WindowAfterTheLeave(main);
        SaveInDialog(main, "saved.h730");
        break;
    case Then::SaveAsCancelled:
        Menus().OpenByKey('f');
        Key("a"); // Save &As...
        CloseWithKey(WindowAfterTheLeave(main), "Escape");
        break;
    case Then::Print:
        Click(At(main, kToolBarPrint));
        CloseWithKey(WindowAfterTheLeave(main), "Escape");
        break;
    case Then::DownloadNo: {
        Key("F12");
        const XWindowId question = WindowAfterTheLeave(main);
        EXPECT_NE(MessageText(question, "HS730").find("Do you start downloading?"), std::string::npos);
        CloseWithKey(question, "alt+n");
        break;
    }
    case Then::UploadCancelled: {
        Key("F9");
        const XWindowId question = WindowAfterTheLeave(main);
        EXPECT_NE(MessageText(question, "HS730").find("Do you want to save changes ?"), std::string::npos);
        CloseWithKey(question, "Escape");
        break;
    }
    case Then::MenuClosed:
        Menus().OpenByKey('f');
        Shot("menu");
        Menus().CloseAll();
        break;
    }
    WaitUntilActive(main);
    Shot("back");
    EXPECT_EQ(TextWhereTheKeyboardIs(), c.shown) << "RX has the keyboard";
    if (c.then == Then::MenuClosed) {
        // The menu did not leave RX: the leave comes now, with its box.
        Key("Tab");
        AnswerTheOutOfRangeBox(main);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RxLeftForSomethingElseWalk,
    ::testing::Values(ThenCase{"ClickOnGroupNoUp", kOutsideTheBand, Then::GroupNoUp, nullptr},
                      ThenCase{"ClickOnGroupScan", kOutsideTheBand, Then::GroupScan, nullptr},
                      ThenCase{"ClickOnPowerSaveRx", kOutsideTheBand, Then::PowerSaveRx, nullptr},
                      ThenCase{"Save", kOutsideTheBand, Then::Save, "400.00000"},
                      ThenCase{"SaveAsCancelled", "450.5", Then::SaveAsCancelled, "450.50000"},
                      ThenCase{"PrintWithTheBox", kOutsideTheBand, Then::Print, "400.00000"},
                      ThenCase{"Print", "450.5", Then::Print, "450.50000"},
                      ThenCase{"DownloadAnsweredNo", "450.5", Then::DownloadNo, "450.50000"},
                      ThenCase{"UploadCancelled", "450.5", Then::UploadCancelled, "450.50000"},
                      ThenCase{"MenuClosed", kOutsideTheBand, Then::MenuClosed, "100"}),
    [](const ::testing::TestParamInfo<ThenCase>& info) { return info.param.name; });

// RX typed and not left: F12 writes it into the radio; F9 asks to save it,
// saves it and reads the radio.
TEST_F(PaneFieldLeaveWalk, F12OnThePageWritesTheFieldTyped) {
    const std::string radio = folder.File("radio.bin");
    const XWindowId main = StartBesideTheGroupList(radio);
    TypeInto(main, kRx, "450.5");
    DownloadToRadio(main);
    EXPECT_EQ(ReadStoredField(kField_ChannelRxFrequency, ReadRadio(radio).Image()->bytes, 0), 450500000u);
}

TEST_F(PaneFieldLeaveWalk, F9OnThePageSavesTheFieldTypedThenReadsTheRadio) {
    const XWindowId main = StartBesideTheGroupList(folder.File("radio.bin"));
    TypeInto(main, kRx, "450.5");
    Key("F9");
    const XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    EXPECT_NE(MessageText(question, "HS730").find("Do you want to save changes ?"), std::string::npos);
    Shot("save-question");
    Key("Return");
    const std::string file = TypeIntoSaveDialog("saved.h730");
    const XWindowId reading = WaitForWindowTitled("Upload");
    const XWindowId read = WaitForWindowTitled("HS730");
    WaitUntilActive(read);
    EXPECT_NE(MessageText(read, "HS730").find("Upload is Completed!"), std::string::npos);
    Shot("upload-completed");
    Key("Return");
    WaitUntilGone(read);
    WaitUntilGone(reading);
    EXPECT_EQ(ReadStoredField(kField_ChannelRxFrequency, ReadSaved(file).Image()->bytes, 0), 450500000u);
}

} // namespace
