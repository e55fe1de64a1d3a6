// Common > Power Saving: what each radio variant shows, how the TAG and the
// lists load and store, the Over Write box, Cancel, the display language,
// the print and screenshots with the related-items window beside it.
#include "SettingsFixture.h"

#include "data/fields/settings/CommonFields.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/RadioVariant.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/CPowerSavingDlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

#include <array>
#include <vector>

namespace {

// The settings' label and control pairs, in the dialog's order.
constexpr int kTag = CPowerSavingDlg::kTagEdit;
// The ids of the settings' own controls; the label of each of these rows has the id 100 lower, so
// the tests reach the Lighting label as 2110 - 100 = 2010.
constexpr int kLighting = 2110;
constexpr int kAutoPowerOff = 2102;
constexpr int kLowBattery = CPowerSavingDlg::kLowBatteryAlert;
constexpr int kTxLowBattery = CPowerSavingDlg::kTxLowBatteryAlert;
constexpr int kInterval = CPowerSavingDlg::kLowBatteryAlertInterval;
constexpr int kDimmer = CPowerSavingDlg::kDimmerLevel;
// Controls that stay hidden on all five variants tested below. The dimmer is among them, yet its
// list is still filled and its value still loaded, so a test can read its text.
constexpr int kNeverShown[] = {2103, 2104, 2105, 2106, kDimmer, 2108, 2109, 2114};

// Asks the control for its row count by message, then reads the rows in list order. The cast is
// unchecked, so the window passed in must be a CComboBox.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
    return items;
}

// Keeps only as many bytes as GetFixedTagText reports. A tag stored with three characters
// therefore compares unequal to the same tag padded to eight.
std::vector<std::uint8_t> Tag0(const RadioDataImage* image) {
    std::uint8_t bytes[kTagTextBytes];
    const int count = GetFixedTagText(image, 0, bytes);
    return {bytes, bytes + count};
}

// Cuts the encoded buffer to the length of the text, one code byte per character. The text must
// not be longer than kTagTextBytes, or the end of the range would lie outside the buffer.
std::vector<std::uint8_t> TagCode(const std::string& text) {
    std::uint8_t bytes[kTagTextBytes];
    EncodeTagText(text, bytes);
    return {bytes, bytes + text.size()};
}

class PowerSavingDlgTest : public SettingsFixture {
protected:
    // The base goes first, because it resets the image and would wipe out settings written before
    // it.
    void SetUp() override {
        SettingsFixture::SetUp();
        ResetSettings();
    }
    // A portable radio with every setting on a row of its list, most of them
    // not on the first, and the tag "SHOP".
    void ResetSettings() {
        // This flag is a global that outlives the dialog. A case that ticked Over Write and
        // pressed OK would otherwise leave the box ticked for the next one.
        g_PowerSaveOverwrite = 0;
        MakeRadio(1, 0, 0);
        SetPortableAutoPowerOff(Image(), 2);
        SetPortableSystemSave(Image(), 1);
        SetPortableRxSaveMode(Image(), 3);
        SetPortableRxSaveOnTime(Image(), 4);
        SetPortableLcdKeyBackLight(Image(), 1);
        SetSetModeDimmerLevel(Image(), 2);
        SetPortableLcdKeyBackLightTime(Image(), 5);
        SetPortableRxLcdKeyLighting(Image(), 1);
        // Stored the other way round from the list: 0 reads as "Enable", which is row 1, and
        // choosing row 0, "Disable", stores 1. The low battery alert below works the same way.
        SetSetModeLighting(Image(), 0);
        SetPortableLowBatteryAlert(Image(), 0);
        SetPortableTxLowBatteryAlert(Image(), 1);
        SetPortableLowBatteryAlertInterval(Image(), 20);
        SetSetModeLcdContrast(Image(), 7);
        SetTag("SHOP");
    }
    void TearDown() override {
        // Cleared here too, so that a test ending with the flag set does not pass it on to another
        // test in the same process.
        g_PowerSaveOverwrite = 0;
        SettingsFixture::TearDown();
    }
    // Writes the three bytes from which GetRadioVariant derives the variant, so 1, 0, 0 gives
    // variant 0 and 0, 5, 0 gives variant 4. Call it before the dialog opens, since the rows shown
    // depend on it.
    void MakeRadio(int productType, int displayType, int keyType) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(displayType);
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keyType);
    }
    // Stores the tag at its exact length without padding: "ABC" is kept as three codes, which the
    // tests on blanks rely on.
    void SetTag(const std::string& text) {
        const std::vector<std::uint8_t> code = TagCode(text);
        SetFixedTagText(Image(), 0, code.data(), static_cast<int>(code.size()));
    }
    // Builds a new dialog for each call, so only the image, its tags and the global flag carry
    // over from one opening to the next. The result is the code the dialog ended with, IDOK or
    // IDCANCEL.
    int Open(const std::function<void(CPowerSavingDlg&)>& work) {
        CPowerSavingDlg dialog(Image());
        return Run<CPowerSavingDlg>(dialog, work);
    }
    // A window counts as visible only while its parents are visible too, so this has a meaning
    // only inside the work of an open dialog. The id must exist in the template, as the pointer is
    // used unchecked; hidden controls do exist.
    static bool Shown(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
};

// Pressing OK without a change must give back the same image on every variant. Since the whole
// image is compared, a hidden setting that was loaded or stored wrongly shows up as well.
TEST_F(PowerSavingDlgTest, EachVariantShowsItsRowsAndOkWritesTheHiddenOnesBack) {
    const struct {
        int productType, displayType, keyType, variant;
        bool portableRows;
    } cases[] = {
        {1, 0, 0, 0, true}, {1, 3, 1, 1, true}, {2, 3, 2, 2, true}, {0, 3, 0, 3, false}, {0, 5, 0, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        MakeRadio(c.productType, c.displayType, c.keyType);
        // Stops the test if the three bytes do not give the intended variant, since the checks on
        // the rows would then describe another radio.
        ASSERT_EQ(GetRadioVariant(Image()), c.variant);
        // Taken after MakeRadio, so that the bytes which select the variant do not count as a
        // difference.
        const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
        Open([&](CPowerSavingDlg& d) {
            // The label of the tag lies 300 below its edit, not 100 as for the other rows. The
            // cast gives the braced list a single element type.
            for (int id : {kTag, kTag - 300, kLighting, kLighting - 100, int(CPowerSavingDlg::kOverWrite)})
                EXPECT_TRUE(Shown(d, id)) << id;
            for (int id : {kAutoPowerOff, kLowBattery, kTxLowBattery, kInterval})
                EXPECT_EQ(Shown(d, id) && Shown(d, id - 100), c.portableRows) << id;
            for (int id : kNeverShown) {
                EXPECT_FALSE(Shown(d, id)) << id;
                EXPECT_FALSE(Shown(d, id - 100)) << id;
            }
            Ok(d);
        });
        EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes))
            << "every setting stored as loaded";
    }
}

TEST_F(PowerSavingDlgTest, SettingsLoadAndStoreAsTheRadioKeepsThem) {
    // Each case runs in three steps: prepare changes the image before the dialog opens, look
    // checks or edits the open dialog, and after checks the image once OK has closed it. A null
    // prepare starts from the settings of ResetSettings.
    const struct {
        const char* what;
        std::function<void(RadioDataImage*)> prepare;
        std::function<void(CPowerSavingDlg&)> look;
        std::function<void(RadioDataImage*)> after;
    } cases[] = {
        {"a three-character tag shows five blanks and, left so, stays as stored",
         [this](RadioDataImage*) { SetTag("ABC"); },
         [](CPowerSavingDlg& d) { EXPECT_EQ(Text(d, kTag), "ABC     "); },
         [](RadioDataImage* image) { EXPECT_EQ(Tag0(image), TagCode("ABC")); }},
        {"a typed three-character tag gains five blanks", nullptr,
         [](CPowerSavingDlg& d) {
             // Ticks Over Write, the box that goes with an enabled tag edit, before giving a new
             // text. Three characters then gain five blanks to fill the eight, unlike the case
             // above, where the untouched tag keeps its length of three.
             d.CheckDlgButton(CPowerSavingDlg::kOverWrite, BST_CHECKED);
             d.SetDlgItemText(kTag, "ABC");
         },
         [](RadioDataImage* image) { EXPECT_EQ(Tag0(image), TagCode("ABC     ")); }},
        {"an erased tag shows eight blanks and, left so, stays erased",
         [](RadioDataImage* image) {
             // C++ has no array of length zero, so one unused element stands here; the count of 0
             // passed below is what makes the tag empty.
             const std::uint8_t none[1] = {};
             SetFixedTagText(image, 0, none, 0);
         },
         [](CPowerSavingDlg& d) { EXPECT_EQ(Text(d, kTag), "        "); },
         [](RadioDataImage* image) { EXPECT_TRUE(Tag0(image).empty()); }},
        {"a pasted tag is cut to eight tag characters", nullptr,
         [](CPowerSavingDlg& d) {
             // The first eight characters are "shop 12 " with the blank after the 2, and they are
             // stored in capitals. The rest of the text is dropped.
             d.CheckDlgButton(CPowerSavingDlg::kOverWrite, BST_CHECKED);
             d.SetDlgItemText(kTag, "shop 12 and more");
         },
         [](RadioDataImage* image) { EXPECT_EQ(Tag0(image), TagCode("SHOP 12 ")); }},
        {"dimmer 2 is \"2\" and \"ON\" is never offered", nullptr,
         [](CPowerSavingDlg& d) {
             // The row is hidden, but its combo is filled like the others, so its text and its
             // items can be read.
             EXPECT_EQ(Text(d, kDimmer), "2");
             EXPECT_EQ(Items(d.GetDlgItem(kDimmer)), (std::vector<std::string>{"0", "1", "2", "3"}));
         },
         [](RadioDataImage* image) { EXPECT_EQ(GetSetModeDimmerLevel(image), 2U); }},
        {"interval 20 is \"10 sec\"", nullptr,
         [](CPowerSavingDlg& d) { EXPECT_EQ(Text(d, kInterval), "10 sec"); },
         [](RadioDataImage* image) { EXPECT_EQ(GetPortableLowBatteryAlertInterval(image), 20U); }},
        {"interval 3 has no row, shows nothing and stays",
         [](RadioDataImage* image) { SetPortableLowBatteryAlertInterval(image, 3); },
         [](CPowerSavingDlg& d) {
             // With no row for the value the combo has nothing selected and is listed in
             // BlankedControls. OK must leave the 3 in the image instead of storing some row in
             // its place.
             EXPECT_EQ(Text(d, kInterval), "");
             EXPECT_EQ(d.BlankedControls(), std::vector<int>{kInterval});
         },
         [](RadioDataImage* image) { EXPECT_EQ(GetPortableLowBatteryAlertInterval(image), 3U); }},
        {"lighting \"Disable\" sets the bit", nullptr,
         [](CPowerSavingDlg& d) {
             // Row 0 has to set bit 0 of the byte, so the row number and the stored bit are
             // opposites. ResetSettings stored 0, which makes this choice a real change.
             EXPECT_EQ(Items(d.GetDlgItem(kLighting)), (std::vector<std::string>{"Disable", "Enable"}));
             UserInput::ChooseComboItem(d.GetDlgItem(kLighting), 0);
         },
         [](RadioDataImage* image) { EXPECT_EQ(image->bytes[119318] & 0x01, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one image, and the OK of the case before has stored into it, so each one
        // starts from the same settings again.
        ResetSettings();
        // Calling an empty std::function throws, so the cases with nullptr have to be skipped
        // here.
        if (c.prepare)
            c.prepare(Image());
        EXPECT_EQ(Open([&](CPowerSavingDlg& d) {
                      // Has to run before OK, which ends the dialog and with it the controls that
                      // look reads.
                      c.look(d);
                      Ok(d);
                  }),
                  IDOK);
        c.after(Image());
    }
}

TEST_F(PowerSavingDlgTest, LowBatteryAlertDisabledTakesItsTwoRowsWithIt) {
    // A stored 1 means the alert is disabled, so the two dependent rows must already be grey when
    // the dialog opens, before anything is chosen.
    SetPortableLowBatteryAlert(Image(), 1);
    Open([](CPowerSavingDlg& d) {
        EXPECT_FALSE(Enabled(d, kTxLowBattery));
        EXPECT_FALSE(Enabled(d, kInterval));
        // The choice must take effect at once, while the dialog is still open. Going to Enable and
        // back to Disable checks both directions, and OK then stores 1 again.
        UserInput::ChooseComboItem(d.GetDlgItem(kLowBattery), 1); // Enable
        EXPECT_TRUE(Enabled(d, kTxLowBattery));
        EXPECT_TRUE(Enabled(d, kInterval));
        UserInput::ChooseComboItem(d.GetDlgItem(kLowBattery), 0); // Disable
        EXPECT_FALSE(Enabled(d, kTxLowBattery));
        EXPECT_FALSE(Enabled(d, kInterval));
        Ok(d);
    });
    EXPECT_EQ(GetPortableLowBatteryAlert(Image()), 1U);
}

// Opens the dialog three times on the same image. The tick can pass from one opening to the next
// only through g_PowerSaveOverwrite: OK sets it to 1, the second dialog reads it, and after
// clearing the third starts unticked.
TEST_F(PowerSavingDlgTest, OverWriteHoldsUntilTheFlagsAreCleared) {
    Open([](CPowerSavingDlg& d) {
        EXPECT_FALSE(Enabled(d, kTag));
        // A real click, so that the handler of the box runs and enables the tag edit without
        // waiting for OK.
        UserInput::Click(d.GetDlgItem(CPowerSavingDlg::kOverWrite));
        EXPECT_TRUE(Enabled(d, kTag));
        Ok(d);
    });
    EXPECT_EQ(g_PowerSaveOverwrite, 1);
    Open([](CPowerSavingDlg& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(CPowerSavingDlg::kOverWrite), static_cast<UINT>(BST_CHECKED));
        EXPECT_TRUE(Enabled(d, kTag));
        Ok(d);
    });
    ClearOverwriteFlags(); // as File Save and a write do
    Open([](CPowerSavingDlg& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(CPowerSavingDlg::kOverWrite), static_cast<UINT>(BST_UNCHECKED));
        EXPECT_FALSE(Enabled(d, kTag));
        Ok(d);
    });
    EXPECT_EQ(g_PowerSaveOverwrite, 0);
}

TEST_F(PowerSavingDlgTest, CancelLeavesImageTagsAndFlagAsTheyWere) {
    // A short tag is the sensitive case: the edit shows it with five blanks added, so writing the
    // shown text back would change the stored tag even without any typing.
    SetTag("ABC");
    const RadioImageHolder before = holder;
    EXPECT_EQ(Open([](CPowerSavingDlg& d) {
                  // Comes before the typing because the tag edit is disabled until Over Write is
                  // ticked, and a disabled edit takes no keys.
                  UserInput::Click(d.GetDlgItem(CPowerSavingDlg::kOverWrite));
                  UserInput::Type(d.GetDlgItem(kTag), "XYZ");
                  UserInput::ChooseComboItem(d.GetDlgItem(kLighting), 0);
                  UserInput::ChooseComboItem(d.GetDlgItem(kAutoPowerOff), 5);
                  UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
              }),
              IDCANCEL);
    EXPECT_EQ(0, std::memcmp(before.Image()->bytes, Image()->bytes, RadioDataImage::kSize));
    // Tags lie in a buffer of their own beside the image, so comparing the image bytes alone would
    // miss a changed tag.
    EXPECT_EQ(0, std::memcmp(before.Tags()->bytes, holder.Tags()->bytes, TagDataBuffer::kSize));
    EXPECT_EQ(g_PowerSaveOverwrite, 0);
}

// Only the shown texts change with the language. "Enable" has no translation here and stays as it
// is, while row 0 reads "Aus" and still stores 1, just as "Disable" does. The TearDown of the
// fixture loads the empty language again, so other tests see the English texts.
TEST_F(PowerSavingDlgTest, TheDisplayLanguageRenamesTextsAndOkStoresTheChosenKey) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    Open([](CPowerSavingDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Energiesparen");
        EXPECT_EQ(Text(d, kLighting - 100), "&Beleuchtung");
        EXPECT_EQ(Items(d.GetDlgItem(kLighting)), (std::vector<std::string>{"Aus", "Enable"}));
        EXPECT_EQ(Text(d, kLighting), "Enable");
        UserInput::ChooseComboItem(d.GetDlgItem(kLighting), 0);
        Ok(d);
    });
    EXPECT_EQ(GetSetModeLighting(Image()), 1U);
}

// Prints from a dialog that is created but not run modally. The text must follow the rows of the
// variant, so a setting that is hidden on the screen must be missing from the print too.
TEST_F(PowerSavingDlgTest, ThePrintShowsTheRowsOfTheVariant) {
    const struct {
        int productType;
        bool autoPowerOff;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productType);
        MakeRadio(c.productType, 0, 0);
        auto* dialog = new CPowerSavingDlg(Image());
        // The window has to exist before BuildHtml is called on the dialog.
        CreateScreenWindow(dialog);
        std::string html;
        dialog->BuildHtml(html, Image());
        EXPECT_NE(html.find("SHOP"), std::string::npos) << html;
        EXPECT_NE(html.find("Enable"), std::string::npos);
        // The auto power-off setting made in ResetSettings prints as "2 hours". It stays in the
        // image for the mobile radio as well, so its absence there shows that the row was left
        // out.
        EXPECT_EQ(html.find("2 hours") != std::string::npos, c.autoPowerOff) << html;
        EXPECT_EQ(html.find("Over Write"), std::string::npos);
        EXPECT_EQ(html.find("Dimmer"), std::string::npos);
        // A CDialog does not delete itself with its window, so the window is destroyed first and
        // the object is then deleted by hand.
        dialog->DestroyWindow();
        delete dialog;
    }
}

TEST_F(PowerSavingDlgTest, ScreenshotsOfAPortableAndAMobileWithTheRelatedItemsBeside) {
    const struct {
        const char* name;
        int productType;
    } cases[] = {{"portable", 1}, {"mobile", 0}};
    for (const auto& c : cases) {
        MakeRadio(c.productType, 0, 0);
        Open([&](CPowerSavingDlg& d) {
            // Moving the focus is what fills the window beside the dialog, and the pending events
            // must be handled before its grid is read.
            d.GotoDlgCtrl(d.GetDlgItem(kLighting));
            UserInput::ProcessEvents();
            CRelatedDlg* window = d.Related().Window();
            ASSERT_TRUE(window && window->IsWindowVisible());
            // The focus on Lighting filled the window with the settings related to it.
            EXPECT_FALSE(window->Pane().Grid().GetTextMatrix(1, 0).empty());
            // The case name keeps the files of the two radios apart; each run leaves one picture
            // of the dialog and one of the related window.
            const std::string prefix = ::testing::TempDir() + "hs730_power_saving_" + c.name;
            ASSERT_TRUE(Screenshot::Save(&d, prefix + ".png"));
            ASSERT_TRUE(Screenshot::Save(window, prefix + "_related.png"));
            // Loads the file again, since a null QImage means that what was written is no readable
            // picture.
            EXPECT_FALSE(QImage(QString::fromStdString(prefix + ".png")).isNull());
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

} // namespace
