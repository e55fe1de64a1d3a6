// While a modal screen is open, no key or command of the main window acts,
// whatever window has the focus: in the screen itself, in the Related Items
// window beside it, in each pane of a floating screen (its lists, its button
// bar, its help pane), every key of the main window's accelerator table and
// its F keys leave the document, its file, the group shown and the screen as
// they were; so do a command sent to the main window or the application, a
// dropped file and the group step. Once the screen is closed the keys work
// again.
#include "MainWindowFixture.h"

#include "app/frame/CHestaraView.h"
#include "channels/cells/ChannelCellColumns.h"
#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/frames/CView.h"
#include "platform/win/messages/DropFiles.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/resources/ResourceTemplates.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/related/CRelatedItem.h"

#include <QApplication>
#include <QKeySequence>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

constexpr UINT kMainAccelerators = 128;
// A byte of the DTMF Page block, which none of the screens here shows: the
// change the document holds unsaved, so that a save would write the file.
constexpr std::size_t kUnsavedByte = 192352 + 40;

struct Key {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::string name;
};

Key MakeKey(UINT virtualKey, Qt::KeyboardModifiers modifiers) {
    const int qtKey = Keyboard::QtKey(virtualKey);
    return {qtKey, modifiers,
            QKeySequence(QKeyCombination(modifiers, Qt::Key(qtKey))).toString().toStdString()};
}

// Every row of the main window's accelerator table, and the F keys its
// panes take: F2 and F4 step the group, F9 reads and F12 writes the radio.
std::vector<Key> MainWindowKeys() {
    std::vector<Key> keys;
    const AcceleratorTemplate* table = ResourceLoader::Current().FindAccelerators(kMainAccelerators);
    EXPECT_NE(table, nullptr);
    if (table == nullptr)
        return keys;
    for (const AcceleratorEntry& row : table->entries) {
        EXPECT_TRUE(row.flags & FVIRTKEY) << "row of command " << row.command;
        Qt::KeyboardModifiers modifiers;
        if (row.flags & FSHIFT)
            modifiers |= Qt::ShiftModifier;
        if (row.flags & FCONTROL)
            modifiers |= Qt::ControlModifier;
        if (row.flags & FALT)
            modifiers |= Qt::AltModifier;
        keys.push_back(MakeKey(row.key, modifiers));
    }
    for (const UINT fKey : {VK_F2, VK_F4, VK_F9, VK_F12})
        keys.push_back(MakeKey(fKey, Qt::NoModifier));
    return keys;
}

std::string ClassName(const CWnd& window) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(window).name();
}

// The windows that can hold the focus while the modal window is open: it and
// every window shown that it owns, as the toolkit lets input through to them.
std::vector<QWidget*> WindowsOpenTo(QWidget* modal) {
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        for (QWidget* owner = window; owner; owner = owner->parentWidget())
            if (owner == modal) {
                windows.push_back(window);
                break;
            }
    }
    return windows;
}

// A window and each pane inside it that takes keys its own way (a dialog, a
// page, a view: the related-items table, a list, the button bar, the help
// pane) are each a place the focus can be; each is reached at its first
// control that takes the focus.
struct Place {
    std::string name;
    QWidget* window;
    QWidget* control;
};

CWnd* PaneOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (CWnd* window = CWnd::FromWidget(widget))
            if (dynamic_cast<CDialog*>(window) || dynamic_cast<CView*>(window))
                return window;
    return nullptr;
}

bool TakesFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) != 0 &&
           widget->focusProxy() == nullptr;
}

std::vector<Place> PlacesIn(QWidget* window) {
    std::vector<Place> places;
    std::vector<CWnd*> panes;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!TakesFocus(widget) || widget->window() != window)
            continue;
        CWnd* pane = PaneOf(widget);
        if (pane == nullptr || std::find(panes.begin(), panes.end(), pane) != panes.end())
            continue;
        panes.push_back(pane);
        places.push_back({window->windowTitle().toStdString() + " / " + ClassName(*pane), window, widget});
    }
    return places;
}

// The Help button of a floating screen's button bar.
CWnd* ButtonBarHelp(CDialog& screen) {
    for (QWidget* widget : screen.GetWidget()->findChildren<QWidget*>())
        if (CWnd* button = CWnd::FromWidget(widget);
            button && button->GetDlgCtrlID() == C5ToneSystemView4::kHelpButton &&
            dynamic_cast<C5ToneSystemView4*>(button->GetParent()))
            return button;
    ADD_FAILURE() << "no button bar with Help";
    return nullptr;
}

class ModalWindowKeysTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // What a key that reached the main window would ask is declined and
        // recorded: the findings name it.
        messageBoxes.DeclineOthers();
        ASSERT_TRUE(Start());
        SwitchChannel1On();
        SetGroups(Doc()->GetWorkingImage(), {{0, 1}, {0, 1}, {0, 1}});
        g_MainView->UpdateAllPanes();
        UserInput::ProcessEvents();
        file = dir.File("first.h730");
        fileDialogs.Answer(file);
        Doc()->OnFileSaveAs();
        ASSERT_EQ(Doc()->GetPathName(), file);
        Doc()->GetWorkingImage()->bytes[kUnsavedByte] ^= 0x01;
        ASSERT_TRUE(Doc()->IsModified());
        frame->FocusChannelGrid();
        UserInput::ProcessEvents();
    }

    struct State {
        std::vector<std::uint8_t> image, tags;
        bool modified = false;
        std::string path, title, fileBytes;
        int group = -1;
        std::size_t boxes = 0, fileDialogs = 0, prints = 0;
    };
    State Now() {
        const std::uint8_t* image = Doc()->GetWorkingImage()->bytes;
        const std::uint8_t* tags = Doc()->GetWorkingTags()->bytes;
        return {{image, image + RadioDataImage::kSize},
                {tags, tags + TagDataBuffer::kSize},
                Doc()->IsModified() != FALSE,
                Doc()->GetPathName(),
                frame->GetWindowText(),
                TempDir::Read(file),
                GetSelectedZone(),
                messageBoxes.Records().size(),
                fileDialogs.Records().size(),
                printer.calls.size()};
    }
    // What differs from the state before, in words; empty when nothing does.
    std::string Changes(const State& before) {
        const State after = Now();
        std::string changes;
        const auto note = [&changes](bool changed, const std::function<std::string()>& what) {
            if (changed)
                changes += (changes.empty() ? "" : ", ") + what();
        };
        const auto said = [](const char* text) { return [text] { return std::string(text); }; };
        note(after.image != before.image || after.tags != before.tags, said("the document's data changed"));
        note(after.modified != before.modified, said("its modified flag changed"));
        note(after.path != before.path || after.title != before.title, said("another file is open"));
        note(after.fileBytes != before.fileBytes, said("the file was written"));
        note(after.group != before.group, said("the group shown changed"));
        note(after.boxes != before.boxes,
             [this] { return "a message box: \"" + messageBoxes.Records().back().text + "\""; });
        note(after.fileDialogs != before.fileDialogs, said("a file dialog"));
        note(after.prints != before.prints, said("the print ran"));
        return changes;
    }

    // Opens the screen, lets prepare show what the user may show beside it,
    // presses every key in every place the focus can be, and cancels it.
    // Every place and key with what it changed goes into the findings.
    void PressEverywhere(const std::function<void()>& open, const std::function<void(CDialog&)>& prepare,
                         std::size_t leastWindows) {
        const std::vector<Key> keys = MainWindowKeys();
        ASSERT_GE(keys.size(), 23u);
        bool pressed = false;
        modal.ExpectAny([&](CDialog& screen) {
            prepare(screen);
            UserInput::ProcessEvents();
            // A dialog a key opens behind the screen is recorded and cancelled.
            modal.SetFallback([this](CDialog& other) {
                otherDialogs.push_back(other.GetWindowText());
                other.EndDialog(IDCANCEL);
            });
            const std::vector<QWidget*> windows = WindowsOpenTo(screen.GetWidget()->window());
            EXPECT_GE(windows.size(), leastWindows) << screen.GetWindowText();
            for (QWidget* window : windows)
                for (const Place& place : PlacesIn(window))
                    PressIn(screen, place, keys);
            modal.SetFallback({});
            pressed = true;
            screen.EndDialog(IDCANCEL);
        });
        open();
        UserInput::ProcessEvents();
        EXPECT_TRUE(pressed);
    }

    void PressIn(CDialog& screen, const Place& place, const std::vector<Key>& keys) {
        places.push_back(place.name);
        for (const Key& key : keys) {
            if (screen.HasEnded() || !place.control->isVisible())
                return;
            place.control->setFocus(Qt::MouseFocusReason);
            place.window->activateWindow();
            UserInput::ProcessEvents();
            if (!place.control->hasFocus() && !place.control->isAncestorOf(QApplication::focusWidget())) {
                ADD_FAILURE() << place.name << ": the control did not take the focus";
                return;
            }
            const State before = Now();
            const std::size_t dialogs = otherDialogs.size();
            UserInput::Key(key.qtKey, key.modifiers);
            // A list that a key dropped down is closed again, as a press elsewhere closes it.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            UserInput::ProcessEvents();
            std::string changes = Changes(before);
            if (otherDialogs.size() != dialogs)
                changes += (changes.empty() ? "" : ", ") + ("\"" + otherDialogs.back() + "\" opened");
            if (screen.HasEnded())
                changes += (changes.empty() ? "" : ", ") + std::string("the screen closed");
            else if (QWidget* focus = QApplication::focusWidget(); !focus || focus->window() != place.window)
                changes += (changes.empty() ? "" : ", ") + std::string("the focus left the window");
            if (!changes.empty())
                findings += "\n  " + place.name + ", " + key.name + ": " + changes;
        }
    }

    RecordingHtmlPrintService printer;
    std::string file;
    std::string findings;
    std::vector<std::string> otherDialogs;
    std::vector<std::string> places; // where the keys were pressed
};

TEST_F(ModalWindowKeysTest, NoMainWindowKeyActsFromAnyWindowBesideAModalScreen) {
    const State before = Now();

    // Common > Miscellaneous with the Related Items window beside it.
    PressEverywhere([this] { frame->SendMessage(WM_COMMAND, ID_COMMON_MISCELLANEOUS); }, [](CDialog&) {}, 2);
    // Digital > Contact List: its two lists, its button bar and its help
    // pane (shown by the bar's Help), and the Related Items window.
    PressEverywhere([this] { frame->SendMessage(WM_COMMAND, ID_DIGITAL_CONTACT_LIST); },
                    [](CDialog& screen) { UserInput::Click(ButtonBarHelp(screen)); }, 2);
    // Channel Information, from the channel grid's CH Info cell.
    PressEverywhere(
        [this] {
            CVSFlexGrid* grid = Channels()->Grid();
            UserInput::Focus(grid);
            grid->SetRow(grid->GetFixedRows());
            grid->SetCol(ChannelColumn::kInfo);
            UserInput::Key(Qt::Key_Space);
        },
        [](CDialog&) {}, 1);

    const std::string expected[] = {
        "Miscellaneous / CMiscDlg",
        "Miscellaneous / CMiscPage1Dlg",
        "Related Items / CRelatedItem",
        "Contact List/RX Group List / CContactListView",
        "Contact List/RX Group List / CRxGroupListView",
        "Contact List/RX Group List / C5ToneSystemView4",
        "Contact List/RX Group List / CHelpHtmlView",
        "Channel Information / CCHInformation",
        "Channel Information / CCHInfoSub",
    };
    for (const std::string& place : expected)
        EXPECT_TRUE(std::find(places.begin(), places.end(), place) != places.end())
            << place << " was not tried";
    EXPECT_EQ(std::count(places.begin(), places.end(), "Related Items / CRelatedItem"), 2)
        << "the Related Items window of both screens";
    EXPECT_TRUE(findings.empty()) << "keys that acted behind the screen:" << findings;
    EXPECT_TRUE(Changes(before).empty()) << Changes(before);
}

// The ways in that are no key of a window beside the screen: a command sent
// to the main window (as the help view sends it File commands), one passed
// on to the application (as a dialog whose parent is no frame passes it), a
// file dropped on the main window, the group step every pane's F2 calls.
TEST_F(ModalWindowKeysTest, NoCommandOrDroppedFileActsBehindAScreen) {
    const std::string other = dir.File("other.h730");
    std::filesystem::copy_file(dir.File("default_kpr480v.h730"), other);
    struct Door {
        const char* what;
        std::function<void()> use;
    };
    const Door doors[] = {
        {"File > Open sent to the main window", [this] { frame->SendMessage(WM_COMMAND, ID_FILE_OPEN); }},
        {"File > Save sent to the main window", [this] { frame->SendMessage(WM_COMMAND, ID_FILE_SAVE); }},
        {"File > New passed to the application", [this] { app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr); }},
        {"a file dropped on the main window",
         [&] {
             SendDroppedFiles(frame->GetSafeHwnd(), {other}, POINT{10, 10});
         }},
        {"the group step", [] { GetZoneInformationPane()->SelectNextZone(1); }},
    };
    modal.Expect(IDD_MISC, [&](CDialog& screen) {
        for (const Door& door : doors) {
            const State before = Now();
            door.use();
            UserInput::ProcessEvents();
            EXPECT_EQ(Changes(before), "") << door.what;
        }
        UserInput::Click(screen.GetDlgItem(IDC_CANCEL_BUTTON));
    });
    frame->SendMessage(WM_COMMAND, ID_COMMON_MISCELLANEOUS);
    EXPECT_EQ(modal.Handled(), 1);
}

TEST_F(ModalWindowKeysTest, OnceTheScreenIsClosedTheKeysWorkAgain) {
    modal.Expect(IDD_MISC, [](CDialog& screen) { UserInput::Click(screen.GetDlgItem(IDC_CANCEL_BUTTON)); });
    frame->SendMessage(WM_COMMAND, ID_COMMON_MISCELLANEOUS);
    UserInput::ProcessEvents();
    ASSERT_EQ(modal.Handled(), 1);

    // The main window's related-items table takes them as the Related Items
    // window beside a screen does.
    auto* related = dynamic_cast<CRelatedItem*>(g_MainView->GetPaneSlot(PaneSlot::RelatedItems));
    ASSERT_NE(related, nullptr);
    UserInput::Focus(&related->Grid());
    const int group = GetSelectedZone();
    UserInput::Key(Qt::Key_F2);
    EXPECT_NE(GetSelectedZone(), group) << "F2 steps the group";
    const std::string saved = TempDir::Read(file);
    UserInput::Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(TempDir::Read(file), saved) << "Ctrl+S writes the file";
    EXPECT_FALSE(Doc()->IsModified());
}

} // namespace
