// LTR > Common: the three combos over one byte whose other bits stay, the
// hidden data system and data group written back normalised, Enter, Cancel,
// the message that the settings are not kept, the print and a picture.
#include "SettingsFixture.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/ltr/CLtrCommonDlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

// The offsets are written out as numbers here, so moving one of these fields in the image fails
// the tests.
constexpr std::size_t kDataSystemByte = 4818;
constexpr std::size_t kDataGroupByte = 4819;
// As the cases below show, bit 4 is the PTT interlock, bits 2-3 the data frame and bits 0-1 the
// retry counter. 0x1E has bit 4 set, frame bits 3 and retry bits 2: "Enable", "4" and "8".
constexpr std::size_t kSwitchesByte = 4821;

// Product type, display type and key type of radio variants 0-4.
struct VariantBytes {
    std::uint8_t product, display, keypad;
};
// The index is the variant number. Variants 1 and 2 differ only in the key type, 3 and 4 only in
// the display type.
constexpr VariantBytes kVariants[] = {{1, 0, 0}, {1, 2, 1}, {1, 2, 2}, {0, 0, 0}, {0, 2, 0}};

class LtrCommonDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        MakeVariant(0);
    }
    // Only the image is changed, so the tests call this before they construct the dialog that is
    // to see the variant.
    void MakeVariant(int variant) {
        Image()->bytes[kVariantProductTypeOffset] = kVariants[variant].product;
        Image()->bytes[kVariantDisplayTypeOffset] = kVariants[variant].display;
        Image()->bytes[kVariantKeypadOffset] = kVariants[variant].keypad;
    }
    // Each call constructs a fresh dialog, so it shows what the image holds at that moment. The
    // work passed in ends with a click on OK or Cancel, and the tests compare the returned code
    // with that button.
    int Open(const std::function<void(CLtrCommonDlg&)>& work) {
        CLtrCommonDlg dialog(Image());
        return Run<CLtrCommonDlg>(dialog, work);
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
    // The count covers the whole test, so callers take it beforehand and compare the difference.
    std::size_t Messages() { return messageBoxes.Records().size(); }
};

TEST_F(LtrCommonDlgTest, StoredBytesLoadAsLabelsAndOkWritesThemBackNormalised) {
    // System and group are stored one below the number shown: 31 shows as "32" and 249 as "250".
    // Values beyond those, such as 40 and 252, show as "Disable" and are written back as 255.
    const struct {
        std::uint8_t switches, system, group;
        const char *ptt, *frame, *retry, *systemText, *groupText;
        std::uint8_t systemAfter, groupAfter;
    } cases[] = {
        {0x1E, 255, 255, "Enable", "4", "8", "Disable", "Disable", 255, 255},
        {0xE1, 0, 249, "Disable", "1", "6", "1", "250", 0, 249}, // bits 5-7 set and kept
        {0x1E, 40, 252, "Enable", "4", "8", "Disable", "Disable", 255, 255},
        {0x0F, 31, 0, "Disable", "4", "10", "32", "1", 31, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.system));
        Image()->bytes[kSwitchesByte] = c.switches;
        Image()->bytes[kDataSystemByte] = c.system;
        Image()->bytes[kDataGroupByte] = c.group;
        // Testing the system byte is enough, since the group byte changes in the same case only.
        // The answer must be waiting before Open, because the message comes up while the dialog
        // runs.
        if (c.systemAfter != c.system)
            messageBoxes.Answer(IDOK); // the normalised bytes are a change, not kept
        const int result = Open([&](CLtrCommonDlg& d) {
            EXPECT_EQ(Text(d, CLtrCommonDlg::kPttInterlock), c.ptt);
            EXPECT_EQ(Text(d, CLtrCommonDlg::kDataFrame), c.frame);
            EXPECT_EQ(Text(d, CLtrCommonDlg::kRetryCounter), c.retry);
            EXPECT_EQ(Text(d, CLtrCommonDlg::kDataSystemValue), c.systemText);
            EXPECT_EQ(Text(d, CLtrCommonDlg::kDataGroupValue), c.groupText);
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        EXPECT_EQ(result, IDOK);
        // The combos were not touched, so the whole byte must come back, including the three high
        // bits of 0xE1 that no combo shows.
        EXPECT_EQ(Image()->bytes[kSwitchesByte], c.switches);
        EXPECT_EQ(Image()->bytes[kDataSystemByte], c.systemAfter);
        EXPECT_EQ(Image()->bytes[kDataGroupByte], c.groupAfter);
    }
}

TEST_F(LtrCommonDlgTest, TheValueFieldsNeverShowAndNeverPrint) {
    for (int variant = 0; variant < 5; ++variant) {
        SCOPED_TRACE(variant);
        MakeVariant(variant);
        Open([&](CLtrCommonDlg& d) {
            for (const int id :
                 {1101, 1102, CLtrCommonDlg::kDataSystemValue, CLtrCommonDlg::kDataGroupValue}) {
                EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
            }
            // A child of a hidden window also reports itself as not visible. This check shows that
            // the dialog is on screen, so the hidden fields above are hidden in their own right.
            EXPECT_TRUE(d.GetDlgItem(CLtrCommonDlg::kRetryCounter)->IsWindowVisible());
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
        // The print is built from a second dialog that is created but not run through Open, so the
        // test itself destroys the window and then frees the object.
        auto* dialog = new CLtrCommonDlg(Image());
        CreateScreenWindow(dialog);
        std::string html;
        dialog->BuildHtml(html, Image());
        for (const char* shown : {"PTT Interlock", "Data Frame", "Retry Counter"})
            EXPECT_NE(html.find(shown), std::string::npos) << shown << "\n" << html;
        // The absence counts only because the three titles above were found, which shows that the
        // text is not empty.
        EXPECT_EQ(html.find("Data System"), std::string::npos) << html;
        EXPECT_EQ(html.find("Data Group"), std::string::npos) << html;
        dialog->DestroyWindow();
        delete dialog;
    }
}

TEST_F(LtrCommonDlgTest, EnterOpensTheFocusedListAndCancelKeepsTheImage) {
    Image()->bytes[kSwitchesByte] = 0x1E;
    // Both flags start at the failing value, so the test cannot pass if the work stops before it
    // sets them.
    bool dropped = false;
    bool endedByEnter = true;
    const std::size_t before = Messages();
    const int result = Open([&](CLtrCommonDlg& d) {
        auto* frame = static_cast<CComboBox*>(d.GetDlgItem(CLtrCommonDlg::kDataFrame));
        // The key goes to the control with the focus, so the combo gets it first and pending
        // events are handled before Return is sent.
        d.GotoDlgCtrl(frame);
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        dropped = frame->GetDroppedState() != FALSE;
        // The list is closed again so that the next choice and the click start without an open
        // list.
        frame->ShowDropDown(FALSE);
        endedByEnter = d.HasEnded();
        // Gives Cancel something to discard: item 0 would turn 0x1E into 0x1C if it were stored.
        UserInput::ChooseComboItem(d.GetDlgItem(CLtrCommonDlg::kRetryCounter), 0);
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(endedByEnter);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Image()->bytes[kSwitchesByte], 0x1E);
    EXPECT_EQ(Messages(), before);
}

TEST_F(LtrCommonDlgTest, OnlyAChangedSettingTellsItIsNotKept) {
    Image()->bytes[kSwitchesByte] = 0x1E;
    // 3 and 7 are within range and stay as they are when written back. An out-of-range value would
    // itself be a change, and the first OK would bring up the message.
    Image()->bytes[kDataSystemByte] = 3;
    Image()->bytes[kDataGroupByte] = 7;
    std::size_t before = Messages();
    Open([&](CLtrCommonDlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
    EXPECT_EQ(Messages(), before) << "OK without a change";

    messageBoxes.Answer(IDOK);
    Open([&](CLtrCommonDlg& d) {
        // Item 3 sets the two low bits from 2 to 3, so 0x1E becomes 0x1F. The image does take the
        // change, although the message tells that it is not kept.
        UserInput::ChooseComboItem(d.GetDlgItem(CLtrCommonDlg::kRetryCounter), 3); // "10"
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(Image()->bytes[kSwitchesByte], 0x1F);
    // Checked with ASSERT so that Last() below is the message of this OK and not an older one.
    ASSERT_EQ(Messages() - before, 1U);
    EXPECT_EQ(messageBoxes.Last().style & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(LtrCommonDlgTest, Screenshot) {
    Image()->bytes[kSwitchesByte] = 0x1E;
    Open([](CLtrCommonDlg& d) {
        // Lets pending paint events run before the window is grabbed.
        UserInput::ProcessEvents();
        const std::string path = ::testing::TempDir() + "hs730_ltr_common.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        // Reading the file back shows that it holds a picture that can be decoded, not merely that
        // something was written.
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

} // namespace
