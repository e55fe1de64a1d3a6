// The SDL1200 ANI settings dialog run modally on an image as the channel
// grids run it: the call entry it shows, what typing and OK store, what
// Cancel and Enter leave alone, the print and a picture.
#include "groups/CSDL1200ANISettingDlg.h"

#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/print/PrintHost.h"

#include "support/TempDir.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

using Dlg = CSDL1200ANISettingDlg;

constexpr std::size_t kFlags = 197136; // the dword of the flag bits
// Byte offsets into the radio image. The preamble is stored as its number of bits, while the next
// three count steps of 10 msec, so a lead-in byte of 123 means 1230 msec.
constexpr std::size_t kPreamble = 197146;
constexpr std::size_t kLeadIn = 197148;
constexpr std::size_t kDosAutoMute = 197150;
constexpr std::size_t kDosCoast = 197151;
// Start of 128 call entries of 16 bytes, each with its tag number in the first two bytes.
constexpr std::size_t kCallList = 198240;
// Ids of dialog controls, not image offsets.
constexpr int kAniTransType = 2104;
constexpr int kPttSideTone = 2105;
constexpr int kCourtesyTone = 2106;
constexpr int kDosAutoMuteEdit = 2311;

// Prepares an image whose settings all have a valid value, and opens the dialog on it for a given
// call entry. The tests act on the open dialog inside Run's callback and read the image after it
// has closed, since OK is what stores the fields.
class Sdl1200AniSettingDlgTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        SetProfilePath(temp.File("hs730.xml"));
        InstallStringResourceLoader();
        LoadDisplayLanguage("");
        ResetRadioImage(image);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        // Every setting inside its range: ANI on release, long side tone,
        // courtesy tone and sub-audio on, 30 bit sync, 100/200/300 msec.
        SetFlags(1u | 2u << 2);
        image->bytes[kPreamble] = 30;
        image->bytes[kLeadIn] = 10;
        image->bytes[kDosAutoMute] = 20;
        image->bytes[kDosCoast] = 30;
        image->bytes[197152] = 2;
    }
    // The string loader and the profile path are set outside this object and would outlast it, so
    // they are cleared before the base is torn down.
    void TearDown() override {
        SetStringResourceLoader({});
        SetProfilePath("");
        WindowTest::TearDown();
    }

    // The flag bits, little-endian as the radio keeps them.
    std::uint32_t Flags() const {
        // Goes from the highest byte down, shifting as it goes, so the result does not depend on
        // the byte order of the machine running the test. The bytes 9, 0, 0, 0 give 9.
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | image->bytes[kFlags + static_cast<std::size_t>(i)];
        return value;
    }
    void SetFlags(std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i)
            image->bytes[kFlags + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    // Writes the low byte first. For entry 4 and tag 3968 (0x0F80), 0x80 goes to offset 198304 and
    // 0x0F to the byte after it.
    void SetCallTag(int entry, std::uint16_t tag) {
        image->bytes[kCallList + 16 * static_cast<std::size_t>(entry)] =
            static_cast<std::uint8_t>(tag & 0xFF);
        image->bytes[kCallList + 16 * static_cast<std::size_t>(entry) + 1] =
            static_cast<std::uint8_t>(tag >> 8);
    }

    // Entry 255 opens the dialog without a call entry. As DoModal blocks, the callback is
    // registered first and must close the dialog itself.
    INT_PTR Run(int entry, const std::function<void(Dlg&)>& user) {
        Dlg dialog(image, entry);
        modal.Expect(Dlg::IDD, [&](CDialog&) { user(dialog); });
        return dialog.DoModal();
    }
    static std::string Text(Dlg& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
    static std::string Selected(Dlg& d, int id) {
        return GetComboSelText(static_cast<CComboBox*>(d.GetDlgItem(id)));
    }
    static void Choose(Dlg& d, int id, const std::string& label) {
        // The index is looked up in the control's own list, so the label must be there before the
        // list is opened. If it is not, the assertion ends this helper but not the test.
        const int index = static_cast<CComboBox*>(d.GetDlgItem(id))->FindStringExact(-1, label);
        ASSERT_GE(index, 0) << label;
        UserInput::ChooseComboItem(d.GetDlgItem(id), index);
    }
    static void Ok(Dlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); }

    TempDir temp;
    RadioImageHolder holder;
    // Initialised from holder, so it must stay declared after it.
    RadioDataImage* image = holder.Image();
};

TEST_F(Sdl1200AniSettingDlgTest, TheCallEntryShowsOnlyForAnIndexOfTheCallList) {
    const std::uint8_t abc[] = {'A', 'B', 'C'};
    SetCustomTagText(image, 7, abc, 3);
    // Entries count from 0 but are shown from 1, so 127 reads "Call 128", and 128 is the first
    // index past the list. Tag text is padded to eight characters; the tag numbers 0xFFFF and 3968
    // give eight blanks. An entry outside the list leaves both fields wholly empty.
    const struct {
        int entry;
        std::uint16_t tag;
        const char* call;
        const char* shownTag;
    } cases[] = {
        {255, 7, "", ""},
        {128, 7, "", ""}, // beyond the list: never read
        {4, 0xFFFF, "Call 5", "        "},
        {4, 3968, "Call 5", "        "},
        {4, 7, "Call 5", "ABC     "},
        {0, 7, "Call 1", "ABC     "},
        {127, 7, "Call 128", "ABC     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // All entries get the tag, so an empty field for 255 or 128 is due to the index and not to
        // a missing tag.
        for (int entry = 0; entry < 128; ++entry)
            SetCallTag(entry, c.tag);
        Run(c.entry, [&](Dlg& d) {
            EXPECT_EQ(Text(d, Dlg::kCallId), c.call);
            EXPECT_EQ(Text(d, Dlg::kTag), c.shownTag);
            EXPECT_FALSE(d.GetDlgItem(Dlg::kCallId)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(Dlg::kTag)->IsWindowEnabled());
            d.EndDialog(IDCANCEL);
        });
    }
}

TEST_F(Sdl1200AniSettingDlgTest, TypedNumbersAreClampedAndStoredInTheirUnits) {
    // Times are cut to steps of 10 and then kept in range: 1234 becomes 1230 and is stored as 123,
    // 5 is raised to 10, and 3000 is lowered to 2550, stored as 255. The preamble is held between
    // 24 and 96 and stored without a conversion.
    const struct {
        int control;
        const char* typed;
        const char* shown;
        std::size_t offset;
        std::uint8_t stored;
    } cases[] = {
        {Dlg::kLeadInDelay, "1234", "1230", kLeadIn, 123},
        {Dlg::kLeadInDelay, "5", "10", kLeadIn, 1},
        {kDosAutoMuteEdit, "3000", "2550", kDosAutoMute, 255},
        {Dlg::kDosCoastDuration, "99", "90", kDosCoast, 9},
        {Dlg::kPreambleBitSync, "20", "24", kPreamble, 24},
        {Dlg::kPreambleBitSync, "99", "96", kPreamble, 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const INT_PTR result = Run(255, [&](Dlg& d) {
            UserInput::Type(d.GetDlgItem(c.control), c.typed);
            // The number is corrected when the edit loses the focus, so the focus has to move
            // before the shown text is checked.
            UserInput::Focus(d.GetDlgItem(IDOK));
            EXPECT_EQ(Text(d, c.control), c.shown);
            Ok(d);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(image->bytes[c.offset], c.stored);
    }
}

TEST_F(Sdl1200AniSettingDlgTest, CombosAndTheInvertedCheckBoxStoreTheirBits) {
    Run(255, [&](Dlg& d) {
        EXPECT_EQ(Selected(d, kAniTransType), "PTT Released");
        EXPECT_EQ(Selected(d, kPttSideTone), "Long");
        EXPECT_EQ(Selected(d, kCourtesyTone), "Enable");
        EXPECT_EQ(Selected(d, 2107), "2 sec");
        EXPECT_EQ(d.IsDlgButtonChecked(Dlg::kSubAudioTransmit), BST_CHECKED) << "stored 0 means on";
        EXPECT_EQ(Text(d, Dlg::kLeadInDelay), "100");
        EXPECT_EQ(Text(d, Dlg::kPreambleBitSync), "30");
        Choose(d, kAniTransType, "Both");
        Choose(d, kCourtesyTone, "Disable");
        // The box was on with a stored 0, so this click switches it off and stores a 1.
        UserInput::Click(d.GetDlgItem(Dlg::kSubAudioTransmit));
        Ok(d);
    });
    // "Both" is key 3, so the two low bits go from 1 to 3. Bits 12 and 28 belong to the two
    // settings just switched off.
    EXPECT_EQ(Flags() & 3u, 3u);
    EXPECT_EQ(Flags() >> 28 & 1u, 1u);
    EXPECT_EQ(Flags() >> 12 & 1u, 1u);
    // The side tone shares the dword with the changed settings, so its 2 shows that OK replaces
    // single fields and not the whole value.
    EXPECT_EQ(Flags() >> 2 & 3u, 2u) << "untouched combos keep their value";
}

TEST_F(Sdl1200AniSettingDlgTest, ValuesWithoutARowOrTextStayAsStored) {
    // The field already holds 2, and combining it with 3 gives 3, for which the combo has no row.
    SetFlags(Flags() | 3u << 2);   // PTT Side Tone 3: no row
    image->bytes[kPreamble] = 255; // no bit sync: an empty field
    Run(255, [&](Dlg& d) {
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(kPttSideTone))->GetCurSel(), -1);
        EXPECT_EQ(Text(d, Dlg::kPreambleBitSync), "");
        // A real change to a neighbouring field makes OK rewrite the same dword. The 3 must come
        // through that, although its combo is blank; the Scan Setting dialog, in contrast, writes
        // a default there.
        Choose(d, kAniTransType, "Disable");
        Ok(d);
    });
    EXPECT_EQ(Flags() >> 2 & 3u, 3u);
    EXPECT_EQ(Flags() & 3u, 0u);
    EXPECT_EQ(image->bytes[kPreamble], 255);
}

TEST_F(Sdl1200AniSettingDlgTest, CancelAndEnterInAnEditStoreNothing) {
    const std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    const INT_PTR cancelled = Run(4, [&](Dlg& d) {
        Choose(d, kCourtesyTone, "Disable");
        UserInput::Type(d.GetDlgItem(Dlg::kLeadInDelay), "500");
        // The focus is in the edit after typing, so Return is tested where it could be taken for
        // OK. The dialog must stay open and the 500 must not reach the image.
        UserInput::Key(Qt::Key_Return);
        EXPECT_TRUE(d.IsWindowVisible()) << "Enter in an edit closes nothing";
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
    EXPECT_EQ(cancelled, IDCANCEL);
    EXPECT_EQ(std::vector<std::uint8_t>(image->bytes, image->bytes + RadioDataImage::kSize), before);
}

TEST_F(Sdl1200AniSettingDlgTest, ThePrintIsATwoColumnTableWithTheCheckBoxCaptionAndState) {
    auto* dialog = new Dlg(image, 255);
    std::string html;
    // The first call on a new dialog: printing needs no window opened by the test and no modal
    // loop. The window is still destroyed before the test deletes the object.
    dialog->GetHtml(html, image, nullptr, true);
    EXPECT_NE(html.find("colspan=\"2\""), std::string::npos) << html;
    EXPECT_NE(html.find("<td>S&ub-Audio Transmit:</td>\n<td>Enable</td>"), std::string::npos) << html;
    // The stored 10 is printed as 100 msec with its unit, which the edit itself does not show.
    // Captions keep their mnemonic ampersands.
    EXPECT_NE(html.find("<td>Lead &In Delay Time:</td>\n<td>100 msec</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>PTT Released</td>"), std::string::npos) << html;
    EXPECT_EQ(html.find("Alert Repeat"), std::string::npos) << "the hidden row stays out";
    dialog->DestroyWindow();
    delete dialog;
}

TEST_F(Sdl1200AniSettingDlgTest, Screenshot) {
    // Entry 2 is shown as "Call 3", with a blank tag. The test checks that the picture can be
    // saved, not what is in it.
    SetCallTag(2, 0xFFFF);
    Run(2, [&](Dlg& d) {
        EXPECT_TRUE(Screenshot::Save(&d, ::testing::TempDir() + "hs730_sdl1200_ani_setting.png"));
        d.EndDialog(IDCANCEL);
    });
}

} // namespace
