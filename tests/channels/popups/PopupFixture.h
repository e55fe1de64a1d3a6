/*
 * Drives a modal channel popup from a test and compares the image with what the popup left in it.
 * A test stores its starting values with Set, starts the popup with DoModal, and acts on the open
 * dialog from a callback through Choose, PressOk or DoubleClickRow. Afterwards Get and Bytes read
 * from the same image the popup was given, so a stored change shows at once. SetUp installs the
 * resources and registers the recording host; TearDown unregisters it before the base class cleans
 * up.
 */
#pragma once
// The channel popups on the program's templates over a scratch image, with a
// recording main window as their host, and what the tests read back.
#include "channels/popups/ChannelPopupHost.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Answers yes to both queries, so a popup that asks first has no reason to skip the calls recorded
// here.
class RecordingPopupHost : public ChannelPopupHost {
public:
    bool HasMainView() const override { return true; }
    void ShowItemHelp(int rid) override { help.push_back(rid); }
    bool HasRelatedItemsPane() const override { return true; }
    void SetRelatedCurrentCode(int value) override { code = value; }

    std::vector<int> help;
    // Holds the latest code, or -1 until one arrives, whereas help keeps the whole sequence.
    int code = -1;
};

class PopupFixture : public WindowTest {
protected:
    // Counted from zero: the time-out popup labels this channel "6".
    static constexpr int kChannel = 5;

    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        SetChannelPopupHost(&host);
    }
    void TearDown() override {
        // The host is a member of this fixture, so its address must be withdrawn before the
        // fixture is destroyed.
        SetChannelPopupHost(nullptr);
        WindowTest::TearDown();
    }

    // Writes to the image directly, not through a popup, so a test can store a value that has no
    // row, such as time-out 30.
    void Set(const DirectField& field, std::uint32_t value, int channel = kChannel) {
        WriteStoredField(field, image->bytes, value, static_cast<std::uint32_t>(channel));
    }
    std::uint32_t Get(const DirectField& field, int channel = kChannel) const {
        return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(channel));
    }
    // A copy of the whole image, to show what a popup left untouched.
    std::vector<std::uint8_t> Bytes() const {
        // The copy is independent of the image, so a snapshot taken before DoModal keeps the old
        // bytes while the popup runs.
        return std::vector<std::uint8_t>(image->bytes, image->bytes + sizeof(image->bytes));
    }

    // The cast is unchecked: the id must belong to a combo box.
    static CComboBox* Combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static CListBox* List(CDialog& d) { return static_cast<CListBox*>(d.GetDlgItem(1153)); }
    // The selected text of a combo; empty when nothing is selected.
    static std::string Shown(CDialog& d, int id) {
        CComboBox* combo = Combo(d, id);
        return combo->GetCurSel() < 0 ? std::string() : combo->GetLBText(combo->GetCurSel());
    }
    static std::vector<std::string> Items(CComboBox* combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBText(i));
        return items;
    }
    static std::vector<std::string> Items(CListBox* list) {
        std::vector<std::string> items;
        for (int i = 0; i < list->GetCount(); ++i)
            items.push_back(list->GetText(i));
        return items;
    }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static bool Visible(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    // Compares the displayed text exactly, so under a loaded language the translated label is
    // needed. A missing item is recorded as a failure without ending the callback, which can then
    // still close the dialog.
    static void Choose(CDialog& d, int id, const std::string& text) {
        CComboBox* combo = Combo(d, id);
        const std::vector<std::string> items = Items(combo);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == text) {
                UserInput::ChooseComboItem(combo, static_cast<int>(i));
                return;
            }
        }
        ADD_FAILURE() << "no item " << text << " in combo " << id;
    }
    static void PressOk(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    // A user's double click: the first click selects the row.
    static void DoubleClickRow(CDialog& d, int row) {
        UserInput::ChooseListItem(List(d), row);
        UserInput::ChooseListItem(List(d), row, true);
    }
    static void Shoot(CDialog& d, const std::string& name) {
        // Lets pending layout and painting finish before the picture is taken.
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, ::testing::TempDir() + name + ".png"));
    }

    RecordingPopupHost host;
    // Must be declared before image, whose initializer calls it.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};
