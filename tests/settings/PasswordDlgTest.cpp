// Common > Password: which radios have the Power ON page and which keys it
// offers, the programming password's six hexadecimal digits (refused unless
// whole), the warning on switching it on, the clone lock that comes with
// it, and the masked print.
#include "SettingsFixture.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/password/CPasswordDlg.h"
#include "settings/password/CPasswordPage1Dlg.h"
#include "settings/password/CPasswordPage2Dlg.h"
#include "share/language/LanguageTable.h"
#include "ui/print/PrintHost.h"

#include <QImage>

#include <array>
#include <string>
#include <vector>

namespace {

// The ids come from the page classes themselves, and the six key combos are numbered consecutively
// from kKey1, which the loops over kKey1 + key rely on.
constexpr int kPowerOn = CPasswordPage1Dlg::kPowerOnPassword;
constexpr int kKey1 = CPasswordPage1Dlg::kFirstKey;
constexpr int kProgramming = CPasswordPage2Dlg::kProgrammingPassword;
constexpr int kDigits = CPasswordPage2Dlg::kDigitsEdit;
// Offset in the image of the first of six digit bytes, 122020 to 122025. One byte holds one digit
// as its value, so "A" is 0xA, and six 0xFF bytes load as an empty edit.
constexpr std::size_t kFirstDigit = 122020;
// Just the opening of the warning, enough for Warnings() to tell it from the refusal and the
// confirmation.
constexpr char kWarningStart[] = "The \"Programming Password\" is required";

// Reads the rows in list order, so that one comparison covers their number, their texts and their
// order.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
    return items;
}

class PasswordDlgTest : public SettingsFixture {
protected:
    // The starting point is a radio with both tabs, the Power ON password on, the programming
    // password off and the clone lock off. Tests that expect a warning or the lock to appear
    // depend on those two zeros.
    void SetUp() override {
        SettingsFixture::SetUp();
        MakeRadio(1, 2, 2);
        SetPasswordByte0Bit0(Image(), 1);
        SetPasswordProgrammingPassword(Image(), 0);
        SetCommonRadioToRadioClone(Image(), 0);
        // Six different values at the end of the range that DisabledPowerOnCombosKeepTheirBytes
        // compares, so a byte that is cleared or swapped there shows up.
        for (int i = 0; i < 6; ++i)
            Image()->bytes[122036 + i] = static_cast<std::uint8_t>(i);
    }
    // These three image bytes decide which pages and key lists the dialog gets, so call this
    // before Open(), which builds its dialog from the image as it then stands.
    void MakeRadio(int productType, int displayType, int keypad) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(displayType);
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keypad);
    }
    // The dialog lives for this one run only; what a test checks afterwards is what reached the
    // image. The result is the closing button's id, IDOK or IDCANCEL.
    int Open(const std::function<void(CPasswordDlg&)>& work) {
        CPasswordDlg dialog(Image());
        return Run<CPasswordDlg>(dialog, work);
    }
    std::array<std::uint8_t, 6> Digits() {
        std::array<std::uint8_t, 6> digits{};
        std::memcpy(digits.data(), Image()->bytes + kFirstDigit, digits.size());
        return digits;
    }
    // Counts from record number `from` onwards, so a test takes the number of records first and
    // passes it in. rfind with position 0 can match at the very start only, which makes it a
    // "begins with" test.
    std::size_t Warnings(std::size_t from) {
        std::size_t count = 0;
        const auto records = messageBoxes.Records();
        for (std::size_t i = from; i < records.size(); ++i)
            count += records[i].text.rfind(kWarningStart, 0) == 0 ? 1 : 0;
        return count;
    }
    // Page numbers are fixed: 0 is Power ON and 1 is Programming, even on a radio that shows
    // Programming alone. There Page(0) is null, so only page 1 may be asked for.
    static CWnd* On(CPasswordDlg& d, int page, int id) { return d.Page(page)->GetDlgItem(id); }
    // On the Programming tab, the last, as the user shows it.
    static void ChooseEnable(CPasswordDlg& d, int row) {
        // Unlike the page number, the tab position moves: Programming is tab 1 beside Power ON and
        // tab 0 on its own, hence the last tab. Choosing row 1 is Enable, row 0 Disable.
        UserInput::ChooseTab(&d.Tabs(), d.Tabs().GetItemCount() - 1);
        UserInput::ChooseComboItem(On(d, 1, kProgramming), row);
    }
};

TEST_F(PasswordDlgTest, ThePowerOnPageAndItsKeysFollowTheRadio) {
    const std::vector<std::string> type0 = {"P1", "P2", "P3", "P4", "UP", "DOWN", "PTT"};
    const std::vector<std::string> fourKey = {"Top SEL", "PTT", "Side 1", "Side 2", "A", "B", "C", "D"};
    // An empty key list beside powerOnPage true, as for 2/5/2, means that the page is expected but
    // its keys are not compared. For the radios without the page the list has no meaning.
    const struct {
        int productType, displayType, keypad;
        bool powerOnPage;
        std::vector<std::string> keys;
    } cases[] = {
        {0, 2, 1, true, type0}, {1, 2, 1, true, fourKey}, {1, 3, 1, false, {}},
        {1, 2, 0, false, {}},   {1, 6, 4, false, {}},     {2, 5, 2, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.productType << "/" << c.displayType << "/" << c.keypad);
        MakeRadio(c.productType, c.displayType, c.keypad);
        // Without the Power ON page the single tab must be Programming: for 1/3/1 the count is 1
        // and its text stands at position 0, for 1/2/1 the count is 2 and it stands at position 1.
        Open([&](CPasswordDlg& d) {
            EXPECT_EQ(d.Page(0) != nullptr, c.powerOnPage);
            EXPECT_EQ(d.Tabs().GetItemCount(), c.powerOnPage ? 2 : 1);
            EXPECT_EQ(d.Tabs().GetItemText(c.powerOnPage ? 1 : 0), "Programming");
            if (c.powerOnPage && !c.keys.empty()) {
                for (int key = 0; key < 6; ++key)
                    EXPECT_EQ(Items(On(d, 0, kKey1 + key)), c.keys);
            }
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

// Keypad Simple on a portable is variant 0: every Power ON combo is
// cleared and disabled and OK leaves the stored bytes alone; Disable keeps
// the keys' bytes too.
TEST_F(PasswordDlgTest, DisabledPowerOnCombosKeepTheirBytes) {
    // Both cases end with disabled key combos, but by different ways: keypad 3 through the radio,
    // with nothing touched, and keypad 2 through the user choosing Disable, row 0.
    const struct {
        const char* what;
        int keypad;
        int switchRow; // -1: not touched
    } cases[] = {{"keypad Simple", 3, -1}, {"Power ON Disable", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRadio(1, 2, c.keypad);
        // Taken before the dialog opens: 26 bytes, 122016 to 122041, covering the digits and the
        // six values from SetUp().
        const std::vector<std::uint8_t> before(Image()->bytes + 122016, Image()->bytes + 122042);
        Open([&](CPasswordDlg& d) {
            if (c.switchRow >= 0)
                UserInput::ChooseComboItem(On(d, 0, kPowerOn), c.switchRow);
            for (int key = 0; key < 6; ++key) {
                EXPECT_FALSE(On(d, 0, kKey1 + key)->IsWindowEnabled());
                // Blank texts are expected only where the radio itself rules the combos out. After
                // a plain Disable the test asks for nothing but that they are disabled.
                if (c.switchRow < 0) {
                    EXPECT_EQ(On(d, 0, kKey1 + key)->GetWindowText(), "");
                }
            }
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        // The first four bytes are left out, hence begin() + 4; the remaining 22 must be
        // unchanged. The switch is checked by itself below, since Disable has to turn it from 1 to
        // 0 while the untouched case keeps 1.
        EXPECT_EQ(std::vector<std::uint8_t>(Image()->bytes + 122020, Image()->bytes + 122042),
                  std::vector<std::uint8_t>(before.begin() + 4, before.end()));
        EXPECT_EQ(GetPasswordByte0Bit0(Image()), c.switchRow == 0 ? 0U : 1U);
    }
}

// Exactly six hexadecimal digits are stored, one per byte; anything else
// keeps the dialog open and stores nothing.
TEST_F(PasswordDlgTest, TheProgrammingPasswordIsStoredOnlyWhole) {
    // Besides the good entry: nothing typed, a letter beyond F, a space inside six characters, and
    // one digit too few.
    const struct {
        const char* typed;
        bool paste;
        bool stored;
    } cases[] = {{"1a2b3c", false, true},
                 {"", false, false},
                 {"12G456", false, false},
                 {"12 456", true, false},
                 {"12345", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // 0xFF is no digit value, so any write would be seen. The password must also go back to
        // off: the first case leaves it on, and choosing Enable would then be no switch and give
        // no warning, making one message instead of two.
        std::memset(Image()->bytes + kFirstDigit, 0xFF, 6);
        SetPasswordProgrammingPassword(Image(), 0);
        const std::size_t before = messageBoxes.Records().size();
        // Both answers are queued before Open(), because the boxes come up while the dialog runs.
        messageBoxes.Answer(IDOK); // the warning
        messageBoxes.Answer(IDOK); // the refusal or the confirmation
        const int result = Open([&](CPasswordDlg& d) {
            ChooseEnable(d, 1);
            CWnd* edit = On(d, 1, kDigits);
            if (c.paste)
                edit->SetWindowText(c.typed); // what a paste could leave
            else
                UserInput::Type(edit, c.typed);
            UserInput::Click(d.GetDlgItem(IDOK));
            // A refused OK leaves the dialog running, so Cancel has to end it; that is why the
            // result below is IDCANCEL for those cases.
            if (!c.stored) {
                EXPECT_TRUE(d.IsWindowVisible());
                UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
            }
        });
        EXPECT_EQ(result, c.stored ? IDOK : IDCANCEL);
        const auto records = messageBoxes.Records();
        // ASSERT, as records.back() below is the second message only if there are exactly two.
        ASSERT_EQ(records.size() - before, 2U);
        if (c.stored) {
            // "1a2b3c" is split digit by digit, not packed in pairs: "a" becomes a byte of its
            // own, 0xA. The confirmation shows the same digits in upper case.
            EXPECT_EQ(Digits(), (std::array<std::uint8_t, 6>{1, 0xA, 2, 0xB, 3, 0xC}));
            EXPECT_EQ(records.back().text, "Programming password has been set to 1A2B3C");
            EXPECT_EQ(GetPasswordProgrammingPassword(Image()), 1U);
        } else {
            EXPECT_EQ(Digits(), (std::array<std::uint8_t, 6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
            EXPECT_EQ(records.back().text, "Enter 6 digits!");
            EXPECT_EQ(records.back().style & MB_ICONMASK, MB_ICONEXCLAMATION);
        }
    }
}

TEST_F(PasswordDlgTest, TypedLettersShowInUpperCase) {
    // One answer is enough: switching on warns, and Cancel brings no further message.
    messageBoxes.Answer(IDOK);
    Open([&](CPasswordDlg& d) {
        ChooseEnable(d, 1);
        UserInput::Type(On(d, 1, kDigits), "1a2b3c");
        EXPECT_EQ(On(d, 1, kDigits)->GetWindowText(), "1A2B3C");
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

// Each switch from Disable to Enable warns, loading a password already on
// does not; only switching on locks the radio against cloning.
TEST_F(PasswordDlgTest, SwitchingOnWarnsEachTimeAndLocksCloning) {
    std::size_t before = messageBoxes.Records().size();
    // Three boxes are expected: a warning for each of the two switches to Enable and the
    // confirmation on OK. Going back to Disable between them gives none.
    for (int i = 0; i < 3; ++i)
        messageBoxes.Answer(IDOK);
    Open([&](CPasswordDlg& d) {
        EXPECT_FALSE(On(d, 1, kDigits)->IsWindowEnabled());
        ChooseEnable(d, 1);
        EXPECT_TRUE(On(d, 1, kDigits)->IsWindowEnabled());
        ChooseEnable(d, 0);
        ChooseEnable(d, 1);
        UserInput::Type(On(d, 1, kDigits), "000ABC");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(Warnings(before), 2U);
    EXPECT_EQ(GetCommonRadioToRadioClone(Image()), 1U);
    EXPECT_EQ(messageBoxes.Last().text, "Programming password has been set to 000ABC");

    // The lock is taken off by hand while the password stays on. If loading the page counted as
    // switching on, it would be set again and a warning would appear; the only answer queued is
    // for the confirmation.
    SetCommonRadioToRadioClone(Image(), 0);
    before = messageBoxes.Records().size();
    messageBoxes.Answer(IDOK);
    Open([&](CPasswordDlg& d) {
        EXPECT_EQ(On(d, 1, kDigits)->GetWindowText(), "000ABC");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(Warnings(before), 0U);
    EXPECT_EQ(GetCommonRadioToRadioClone(Image()), 0U);
    // Kept on and unchanged, the digits are written and confirmed again.
    EXPECT_EQ(messageBoxes.Last().text, "Programming password has been set to 000ABC");
}

TEST_F(PasswordDlgTest, DisableNeedsNoDigitsAndKeepsThem) {
    // With the password off, an empty edit must not stop OK: no message appears, and the six 0xFF
    // bytes are not replaced by zeros or anything else.
    std::memset(Image()->bytes + kFirstDigit, 0xFF, 6);
    const std::size_t before = messageBoxes.Records().size();
    EXPECT_EQ(Open([&](CPasswordDlg& d) {
                  EXPECT_EQ(On(d, 1, kDigits)->GetWindowText(), "");
                  UserInput::Click(d.GetDlgItem(IDOK));
              }),
              IDOK);
    EXPECT_EQ(messageBoxes.Records().size(), before);
    EXPECT_EQ(Digits(), (std::array<std::uint8_t, 6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// Each setting prints as a row of its own: its label and its value.
TEST_F(PasswordDlgTest, ThePrintMasksThePasswords) {
    // With a Power ON page there are nine rows: its switch, six keys and two for Programming.
    // Display type 3 has just the last two, and its Programming page takes the number 1 in the
    // title.
    const struct {
        int displayType;
        const char* firstTitle;
        std::vector<std::string> rows;
    } cases[] = {
        {2,
         "Password - 1(Power ON)",
         {"Power ON Password", "Password 1", "Password 2", "Password 3", "Password 4", "Password 5",
          "Password 6", "Programming Password", "Programming Password Edit"}},
        {3, "Password - 1(Programming)", {"Programming Password", "Programming Password Edit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayType);
        MakeRadio(1, c.displayType, 2);
        // The digits become A12345, a text that would be easy to find in the page if the mask let
        // it through.
        Image()->bytes[kFirstDigit] = 0xA;
        for (std::size_t i = 1; i < 6; ++i)
            Image()->bytes[kFirstDigit + i] = static_cast<std::uint8_t>(i);
        auto* dialog = new CPasswordDlg(Image());
        // As the printed document builds it: the texts are made HTML as the
        // window is set up for the print.
        g_PrintingHtml = true;
        // The flag has to be set before this call, since the texts are prepared while the window
        // is created; it is cleared again once the page is built.
        CreateScreenWindow(dialog);
        std::string html;
        dialog->BuildHtml(html, Image());
        g_PrintingHtml = false;
        EXPECT_NE(html.find(c.firstTitle), std::string::npos) << html;
        EXPECT_NE(html.find("******"), std::string::npos);
        EXPECT_EQ(html.find("A12345"), std::string::npos) << html;
        std::size_t rows = 0;
        for (std::size_t at = html.find("<tr><td>"); at != std::string::npos;
             at = html.find("<tr><td>", at + 1))
            ++rows;
        // The exact count catches a surplus row, which the search for each label below would not
        // notice.
        EXPECT_EQ(rows, c.rows.size()) << html;
        for (const std::string& label : c.rows)
            EXPECT_NE(html.find("<tr><td>" + label + ":</td>\n<td>"), std::string::npos) << label << "\n"
                                                                                         << html;
        EXPECT_NE(html.find("<tr><td>Programming Password Edit:</td>\n<td>******</td>\n</tr>"),
                  std::string::npos);
        std::string again;
        // A second build of the same dialog, now with the printing flag cleared, must give the
        // invalid-page text instead of a page. Each case therefore prints from a new dialog.
        dialog->BuildHtml(again, Image());
        EXPECT_EQ(again, SettingsTabContainer::kInvalidPageText);
        dialog->DestroyWindow();
        delete dialog;
    }
}

TEST_F(PasswordDlgTest, TheDisplayLanguageRenamesTabsAndMessages) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    // Display type 3 leaves Programming as the only tab, so its translated name is at position 0.
    MakeRadio(1, 3, 2);
    messageBoxes.Answer(IDOK);
    messageBoxes.Answer(IDOK);
    Open([&](CPasswordDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Kennwort");
        EXPECT_EQ(d.Tabs().GetItemText(0), "Programmierung");
        ChooseEnable(d, 1);
        // No digits have been typed, so OK brings the refusal after the warning, and Cancel then
        // closes the dialog. The two messages are therefore the last two records, in that order.
        UserInput::Click(d.GetDlgItem(IDOK));
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
    const auto records = messageBoxes.Records();
    ASSERT_GE(records.size(), 2U);
    EXPECT_EQ(records[records.size() - 2].text, "Ohne Kennwort kein Auslesen.");
    EXPECT_EQ(records.back().text, "6 Ziffern eingeben!");
}

TEST_F(PasswordDlgTest, ScreenshotsOfBothTabs) {
    // Loading a password that is already on gives no warning, so no answer needs to be queued.
    SetPasswordProgrammingPassword(Image(), 1);
    Open([](CPasswordDlg& d) {
        for (int tab = 0; tab < 2; ++tab) {
            // Setting the selection from code sends no change notice in Win32, unlike a user's
            // click, so the two pages are shown and hidden by hand.
            d.Tabs().SetCurSel(tab);
            d.Page(0)->ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
            d.Page(1)->ShowWindow(tab == 1 ? SW_SHOW : SW_HIDE);
            UserInput::ProcessEvents();
            const std::string path =
                ::testing::TempDir() + "hs730_password_" + std::to_string(tab + 1) + ".png";
            ASSERT_TRUE(Screenshot::Save(&d, path));
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

} // namespace
