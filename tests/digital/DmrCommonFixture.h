/*
 * Prepares contact and call key records directly in the radio image and then drives the dialog
 * through simulated input. Tests write their records first, since the dialog is built on that
 * image, and pass Open a function that acts as the user and must close the dialog. Results are
 * read back from the same image once Open returns. Multi-byte numbers in the records are stored
 * low byte first, and the offsets here are the base from which derived fixtures compute theirs.
 */
#pragma once
// Base of the DMR Common tests: the settings fixture, contacts written into
// the image, the dialog run as a user runs it, and the call key fields.
#include "settings/SettingsFixture.h"

#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "digital/CDmrCommonDlg.h"
#include "digital/CDmrCommonPage1Dlg.h"
#include "digital/CDmrCommonPage2Dlg.h"
#include "digital/CDmrCommonPage3Dlg.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/controls/DialogHelpers.h"

#include <string>
#include <vector>

class DmrCommonFixture : public SettingsFixture {
protected:
    static constexpr std::size_t kDmrCommon = 242560;
    static constexpr std::size_t kFirstContact = 125408;
    // The values as stored in the low two bits of a contact's byte 4.
    static constexpr std::uint32_t kGroup = 0, kPrivate = 1, kAllCall = 2;

    // Contact index (0-127) of the TX ID type with a call ID, named by a custom tag of its own.
    void SetContact(int index, std::uint32_t type, std::uint32_t callId = 100, const std::string& name = "") {
        // A record is 8 bytes: call ID in 0-3, type and flags in 4, tone in 5, tag number in 6-7.
        // Index 4, which is contact 5, starts 32 bytes into the table.
        std::uint8_t* record = Image()->bytes + kFirstContact + 8 * static_cast<std::size_t>(index);
        for (int i = 0; i < 4; ++i)
            record[i] = static_cast<std::uint8_t>(callId >> (8 * i));
        // Replaces the whole byte, so flag bits set earlier are lost; tests set flags after this
        // call.
        record[4] = static_cast<std::uint8_t>(type);
        record[5] = 0;
        // Tag 100 + index keeps the contacts from sharing a tag. It is assigned even when the name
        // is empty, so such a contact does not count as untagged.
        const int tag = 100 + index;
        record[6] = static_cast<std::uint8_t>(tag & 0xFF);
        record[7] = static_cast<std::uint8_t>(tag >> 8);
        std::uint8_t bytes[kTagTextBytes];
        EncodeTagText(name, bytes);
        SetCustomTagText(Image(), tag, bytes, static_cast<int>(name.size()));
    }
    // Call key k (1-5) calls the contact (0xFFFF: none) with the type.
    void SetCallKey(int k, std::uint32_t contact, std::uint8_t type = 0) {
        // Keys are 4 bytes apart from offset 16 of the block, so key 5 starts at 32. The fourth
        // byte of a key is left as it is.
        std::uint8_t* key = Image()->bytes + kDmrCommon + 16 + 4 * static_cast<std::size_t>(k - 1);
        key[0] = static_cast<std::uint8_t>(contact & 0xFF);
        key[1] = static_cast<std::uint8_t>(contact >> 8);
        key[2] = type;
    }
    std::uint32_t CallKeyContact(int k) {
        const std::uint8_t* key = Image()->bytes + kDmrCommon + 16 + 4 * static_cast<std::size_t>(k - 1);
        return key[0] | key[1] << 8;
    }
    // Returns a reference, so tests can write through it. The offset counts from the start of the
    // image and must lie inside it.
    std::uint8_t& Byte(std::size_t offset) { return Image()->bytes[offset]; }
    std::uint32_t Word(std::size_t offset) { return Byte(offset) | Byte(offset + 1) << 8; }

    // The dialog lives on the stack for the length of the run, so work must not keep references to
    // it. The result is the code the dialog ended with, such as IDOK.
    int Open(const std::function<void(CDmrCommonDlg&)>& work) {
        CDmrCommonDlg dialog(Image());
        return Run<CDmrCommonDlg>(dialog, work);
    }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(CDialog& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); }
    // Like the two helpers below, needs a control with this ID on the page, since the pointer is
    // used unchecked.
    static std::string Text(CWnd* page, int id) { return page->GetDlgItem(id)->GetWindowText(); }
    static bool Enabled(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static bool Shown(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static std::vector<std::string> Items(CWnd* combo) {
        std::vector<std::string> items;
        const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
        for (int i = 0; i < count; ++i)
            items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
        return items;
    }
    // Matches the whole text and returns the first hit, or -1 when the item is absent.
    static int IndexOf(CWnd* combo, const std::string& item) {
        const std::vector<std::string> items = Items(combo);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == item)
                return static_cast<int>(i);
        return -1;
    }
    static void Choose(CWnd* page, int id, const std::string& item) {
        const int index = IndexOf(page->GetDlgItem(id), item);
        // A failed assertion leaves this helper but not the calling test, which goes on with the
        // old selection.
        ASSERT_GE(index, 0) << item;
        UserInput::ChooseComboItem(page->GetDlgItem(id), index);
    }
    static std::vector<std::string> ListItems(CDialog& popup) {
        auto* list = static_cast<CListBox*>(popup.GetDlgItem(CPopupDlg::kListId));
        std::vector<std::string> items;
        for (int i = 0; i < list->GetCount(); ++i)
            items.push_back(list->GetText(i));
        return items;
    }
    // Clicks the field of the chooser; work looks at the chooser and ends it.
    void OpenChooser(CWnd* page, int field, const std::function<void(CDialog&)>& work) {
        // The chooser is announced before the click, because it runs inside the click and work
        // must already be in place.
        modal.Expect(CPopupDlg::IDD, work);
        UserInput::Click(page->GetDlgItem(field));
    }
    // Chooses the row with the label in an open chooser and presses OK.
    static void ChooseRow(CDialog& popup, const std::string& label) {
        auto* list = static_cast<CListBox*>(popup.GetDlgItem(CPopupDlg::kListId));
        // The search starts at the top of the list and needs the full label; a negative result
        // means there is no such row.
        const int row = list->FindStringExact(-1, label);
        ASSERT_GE(row, 0) << label;
        UserInput::ChooseListItem(list, row);
        UserInput::Click(popup.GetDlgItem(IDOK));
    }
};
