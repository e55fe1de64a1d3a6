// The screens that translate keys through accelerator tables while they edit
// a copy of the document: with the channel grid behind them, a key of the
// main window (or of their own tables) pressed in the screen changes nothing
// of the document, and OK then puts exactly the screen's copy into it.
#include "AppFixture.h"

#include "app/commands/SettingsCommands.h"
#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "digital/contacts/CContactListView.h"
#include "digital/contacts/CRxGroupListView.h"
#include "digital/messages/CTextMessageDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/allocation/CZoneAllocationDlg.h"
#include "groups/search/CSearchSettingDlg.h"
#include "settings/emergency/CEmergencyAdvDlg.h"
#include "settings/ltr/CLtrUnivIdListDlg.h"
#include "signalling/fivetone/C5ToneTableDlg.h"
#include "signalling/sdl1200/CSDL1200AdvSysDlg.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "signalling/selectabletone/CSelectableToneDlg.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/FloatingScreens.h"
#include "ui/screens/ScreenRegistry.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A byte of the DTMF Page block, which none of these screens shows: the
// edit made in the copy while the screen is open.
constexpr std::size_t kMarkedByte = 192352 + 40;

struct Screen {
    const char* name;
    UINT command;
    UINT templateId;
    std::function<std::unique_ptr<CDialog>(RadioDataImage*, CWnd*)> make;
};

template <class Dialog> std::unique_ptr<CDialog> Make(RadioDataImage* copy, CWnd* parent) {
    return std::make_unique<Dialog>(copy, parent);
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"Group Allocation", 32864, CZoneAllocationDlg::IDD, Make<CZoneAllocationDlg>},
        {"Search Setting", 32868, CSearchSettingDlg::IDD, Make<CSearchSettingDlg>},
        {"Text Message", 32945, CTextMessageDlg::IDD, Make<CTextMessageDlg>},
        {"SDL1200 Call", 32890, CSDL1200CallDlg::IDD, Make<CSDL1200CallDlg>},
        {"SDL1200 System", CSDL1200AdvSysDlg::kCommand, CSDL1200AdvSysDlg::IDD, Make<CSDL1200AdvSysDlg>},
        {"Selectable Tone", 32854, CSelectableToneDlg::IDD, Make<CSelectableToneDlg>},
        {"5-Tone Table", 32851, C5ToneTableDlg::IDD, Make<C5ToneTableDlg>},
        {"LTR Universal ID List", 32936, CLtrUnivIdListDlg::IDD, Make<CLtrUnivIdListDlg>},
        {"Emergency", 32837, CEmergencyAdvDlg::IDD, Make<CEmergencyAdvDlg>},
        {"Contact List", 32939, CDialogDmy::IDD,
         [](RadioDataImage* copy, CWnd* parent) -> std::unique_ptr<CDialog> {
             return MakeFloatingScreen(kContactListScreen, copy, parent);
         }},
    };
    return screens;
}

// Every key of the main window's table whose command no screen handles for
// itself (but Print, which changes nothing), and the keys of the screens'
// own tables.
struct KeyPress {
    int key;
    Qt::KeyboardModifiers modifiers;
};
const KeyPress kKeys[] = {
    {Qt::Key_N, Qt::ControlModifier},     {Qt::Key_O, Qt::ControlModifier},
    {Qt::Key_S, Qt::ControlModifier},     {Qt::Key_I, Qt::ControlModifier},
    {Qt::Key_W, Qt::ControlModifier},     {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},     {Qt::Key_T, Qt::ControlModifier},
    {Qt::Key_G, Qt::ControlModifier},     {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Backspace, Qt::AltModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
    {Qt::Key_F6, Qt::NoModifier},         {Qt::Key_F6, Qt::ShiftModifier},
};

// The first visible descendant of the window that the test accepts.
CWnd* FindDescendant(CWnd* window, const std::function<bool(CWnd*)>& wanted) {
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (wanted(child) && child->IsWindowVisible())
            return child;
        if (CWnd* inner = FindDescendant(child, wanted))
            return inner;
    }
    return nullptr;
}

// The screens' keys act while a grid has the focus.
CWnd* FindGrid(CWnd* window) {
    return FindDescendant(window, [](CWnd* w) { return dynamic_cast<CVSFlexGrid*>(w) != nullptr; });
}

// The floating screens have their OK button on a pane of their own.
CWnd* FindOkButton(CWnd* window) {
    return FindDescendant(window, [](CWnd* w) { return w->GetDlgCtrlID() == IDOK; });
}

class DialogKeysTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterFloatingPaneView(kContactListScreen, 1, RUNTIME_CLASS(CContactListView));
        RegisterFloatingPaneView(kContactListScreen, 2, RUNTIME_CLASS(CRxGroupListView));
        RegisterFloatingPaneView(kContactListScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
        for (const Screen& screen : Screens()) {
            ScreenDescriptor descriptor;
            descriptor.command = screen.command;
            descriptor.makeDialog = [this, &screen](const ScreenOpening& opening) {
                givenCopy = opening.copy;
                return screen.make(opening.copy, opening.parent);
            };
            ASSERT_TRUE(RegisterScreen(descriptor)) << screen.command;
        }
        ASSERT_TRUE(Start());
        frame->MoveWindow(0, 0, 1200, 800);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        for (const Screen& screen : Screens())
            UnregisterScreen(screen.command);
        RegisterMainPane(MainPaneRole::ChannelList, {});
        RegisterMainPane(MainPaneRole::ZoneInformation, {});
        AppFixture::TearDown();
    }

    struct DocumentState {
        std::vector<std::uint8_t> image, tags;
        bool modified;
        std::string title;
        bool operator==(const DocumentState&) const = default;
    };
    DocumentState State() {
        const std::uint8_t* image = Doc()->GetWorkingImage()->bytes;
        const std::uint8_t* tags = Doc()->GetWorkingTags()->bytes;
        return {{image, image + RadioDataImage::kSize},
                {tags, tags + TagDataBuffer::kSize},
                Doc()->IsModified() != FALSE,
                frame->GetWindowText()};
    }

    RadioDataImage* givenCopy = nullptr;
};

TEST_F(DialogKeysTest, KeysInAScreenLeaveTheDocumentAndOkKeepsTheScreensCopy) {
    ASSERT_EQ(Screens().size(), 10u);
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        // The channel grid has the focus, as when the user opened the screen.
        frame->FocusChannelGrid();
        UserInput::ProcessEvents();
        const DocumentState before = State();
        std::vector<std::uint8_t> copyAtOk;
        bool pressed = false;
        modal.Expect(screen.templateId, [&](CDialog& d) {
            CWnd* grid = FindGrid(&d);
            ASSERT_NE(grid, nullptr);
            UserInput::Focus(grid);
            for (const KeyPress& press : kKeys)
                UserInput::Key(press.key, press.modifiers);
            UserInput::ProcessEvents();
            pressed = true;
            EXPECT_TRUE(State() == before) << "a key changed the document behind the screen";
            givenCopy->bytes[kMarkedByte] ^= 0xFF;
            CWnd* ok = FindOkButton(&d);
            ASSERT_NE(ok, nullptr);
            UserInput::Click(ok);
            copyAtOk.assign(givenCopy->bytes, givenCopy->bytes + RadioDataImage::kSize);
        });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(screen.command, 0), 0);
        ASSERT_TRUE(pressed);
        const DocumentState after = State();
        EXPECT_EQ(after.image, copyAtOk) << "OK did not put the screen's copy into the document";
        EXPECT_NE(after.image[kMarkedByte], before.image[kMarkedByte]);
        // Back to where this screen started for the next one.
        std::memcpy(Doc()->GetWorkingImage()->bytes, before.image.data(), RadioDataImage::kSize);
        std::memcpy(Doc()->GetWorkingTags()->bytes, before.tags.data(), TagDataBuffer::kSize);
    }
}

} // namespace
