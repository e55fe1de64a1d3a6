#pragma once
// What the DTMF dialog tests share: a portable radio of the display and
// keypad type asked for, erased DTMF blocks, and the user's ways of ending
// and editing a dialog.
#include "settings/SettingsFixture.h"

#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CComboBox.h"
#include "settings/SettingsDialog.h"
#include "signalling/DtmfOptionTables.h"
#include "ui/help/ContextHelp.h"

#include "support/UserText.h"

#include <cstring>
#include <string>
#include <vector>

class DtmfFixture : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        BuildDtmfTables();
        std::memset(Image()->bytes + 191968, 0xFF, 192400 - 191968);
        SetRadio(2, 0);
    }
    void SetRadio(int display, int keypad) {
        Image()->bytes[kVariantProductTypeOffset] = 1;
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(display);
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keypad);
    }
    std::vector<std::uint8_t> Bytes(std::size_t from, std::size_t count) {
        return {Image()->bytes + from, Image()->bytes + from + count};
    }
    static std::vector<std::uint8_t> Code(std::vector<std::uint8_t> digits, std::size_t size) {
        digits.resize(size, 0xFF);
        return digits;
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
    static bool Shown(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    // Types over what an edit holds (an empty text deletes it) and tabs on.
    static void Enter(CDialog& d, int id, const std::string& text) {
        UserInput::Type(d.GetDlgItem(id), text);
        if (text.empty())
            UserInput::Key(Qt::Key_Delete);
        UserInput::Key(Qt::Key_Tab);
    }
    // A text put in without typing (a paste), then the focus moves on.
    static void Paste(CDialog& d, int id, const std::string& text) {
        UserInput::Focus(d.GetDlgItem(id));
        PutUserText(d.GetDlgItem(id), text);
        UserInput::Key(Qt::Key_Tab);
    }
    // Chooses the item with the label in the combo.
    static void Choose(CDialog& d, int id, const std::string& label) {
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(id));
        const int index = combo->FindStringExact(-1, label);
        ASSERT_GE(index, 0) << label;
        UserInput::ChooseComboItem(combo, index);
    }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(CDialog& d) { UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton)); }
};

// The help the dialogs ask for: which topic the map has, which were shown.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == known; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    int known = 0;
    std::vector<int> shown;
};
