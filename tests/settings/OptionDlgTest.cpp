// Common > Option: the six units offered, the normalising of any other
// unit, the settings each unit has, the path switch, and what OK does to
// zones and channels.
#include "SettingsFixture.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/option/COptionDlg.h"

#include <QImage>

#include <functional>
#include <vector>

namespace {

constexpr int kUnit = COptionDlg::kOptionUnit;
constexpr int kSyncMute = 2102;
constexpr int kPath = COptionDlg::kEncryptionPath;
constexpr int kRecMode = 2104;
constexpr int kPlayPriority = 2105;
constexpr int kPowerOnRec = 2107;
constexpr int kCarrier = 2108;
constexpr int kBoardKey = COptionDlg::kOptionBoardKey;
constexpr int kMandown = COptionDlg::kPowerOnMandown;
constexpr int kRemoteHead = 2111;
// The settings whose enabled state is checked for each unit. The remote head control is left out;
// a test below expects it to be hidden.
constexpr int kDependents[] = {kSyncMute,   kPath,    kRecMode,  kPlayPriority,
                               kPowerOnRec, kCarrier, kBoardKey, kMandown};
constexpr std::size_t kChannelRecords = 126436;

// The privacy bits 8-9 of a channel's first dword.
unsigned Privacy(const RadioDataImage* image, int channel) {
    // The dword is little-endian, so its bits 8-9 are the low two bits of the record's second
    // byte. For channel 511 that is 126436 + 64 * 511 + 1 = 159141.
    return (image->bytes[kChannelRecords + 64 * static_cast<std::size_t>(channel) + 1]) & 3U;
}

class OptionDlgTest : public SettingsFixture {
protected:
    int Open(const std::function<void(COptionDlg&)>& work) {
        COptionDlg dialog(Image());
        return Run<COptionDlg>(dialog, work);
    }
    // The display type is fixed at 2, so the keypad makes the difference: with product type 1,
    // keypad 2 gives variant 1 and keypad 3 variant 0.
    void MakeRadio(int productType, int keypad) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keypad);
    }
    void Ok(COptionDlg& d) {
        // The answer must be queued before the click, since the box opens during it. Use this
        // helper only where OK is expected to show the message; a test that expects silence clicks
        // IDOK directly.
        messageBoxes.Answer(IDOK); // settings that are not kept
        UserInput::Click(d.GetDlgItem(IDOK));
    }
    // Selects the unit by its label.
    static void ChooseUnit(COptionDlg& d, const char* label) {
        // A label that is not in the list selects nothing and reports nothing, so a mistyped unit
        // shows up only in the checks that follow.
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(kUnit));
        for (int i = 0; i < combo->GetCount(); ++i)
            if (combo->GetLBText(i) == label)
                UserInput::ChooseComboItem(combo, i);
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
};

TEST_F(OptionDlgTest, AResetImageOpensAsNone) {
    Open([&](COptionDlg& d) {
        auto* unit = static_cast<CComboBox*>(d.GetDlgItem(kUnit));
        std::vector<std::string> units;
        for (int i = 0; i < unit->GetCount(); ++i)
            units.push_back(unit->GetLBText(i));
        EXPECT_EQ(units, (std::vector<std::string>{"None", "LNT-8", "LNT-9", "Sub-CPU-A", "Sub-CPU-B",
                                                   "SVM-74(QSM-750)"}));
        // The board key has an empty text because nothing is selected in it, which goes with its
        // being disabled below.
        const std::pair<int, const char*> shown[] = {
            {kUnit, "None"},          {kSyncMute, "Unmute"}, {kPath, "Internal"},
            {kCarrier, "3388 Hz"},    {kRecMode, "Message"}, {kPlayPriority, "RX Audio"},
            {kPowerOnRec, "Disable"}, {kMandown, "Disable"}, {kBoardKey, ""},
        };
        for (const auto& [id, text] : shown)
            EXPECT_EQ(Text(d, id), text) << id;
        EXPECT_FALSE(Enabled(d, kBoardKey));
        EXPECT_TRUE(Enabled(d, kCarrier)); // the only setting of "None"
        EXPECT_FALSE(d.GetDlgItem(kRemoteHead)->IsWindowVisible());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

// A value the dialog shows under another name (a unit it does not offer as
// "None", a man-down 2 as "Backup") stays stored through an OK that changes
// nothing, and no message speaks of a change the user did not make.
TEST_F(OptionDlgTest, OkWithoutAChangeLeavesEveryByteAndSaysNothing) {
    const struct {
        const char* what;
        std::function<void(RadioDataImage*)> prepare;
        const char* unit;
        const char* mandown;
    } cases[] = {
        {"erased", [](RadioDataImage*) {}, "None", "Disable"},
        {"unit SVM-62, path External",
         [](RadioDataImage* image) {
             // Unit 130 is not on offer and appears as "None", whose own stored value is 0. OK
             // must leave the 130 and not replace it with what is displayed.
             SetByteArea519(image, 130);
             SetFlashEncryptionPathSelect(image, 0);
         },
         "None", "Disable"},
        {"LNT-9 with man-down 2",
         [](RadioDataImage* image) {
             SetByteArea519(image, 11);
             SetFlashOptionPowerONMandown(image, 2);
         },
         "LNT-9", "Backup"},
        {"MZ48K with a ZQ-Trunk zone",
         [](RadioDataImage* image) {
             SetByteArea519(image, 131);
             // Zone status 4 is what OK turns into 0 once a unit has been chosen. With nothing
             // chosen it must stay 4.
             SetZoneStatus(image, 5, 4);
         },
         "None", "Disable"},
    };
    ASSERT_EQ(std::size(cases), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes first so that no case inherits the bytes of the one before, and the
        // radio type is written after it so that the reset cannot undo it.
        ResetRadioImage(Image());
        MakeRadio(1, 2);
        c.prepare(Image());
        const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
        const std::size_t boxes = messageBoxes.Records().size();
        Open([&](COptionDlg& d) {
            EXPECT_EQ(Text(d, kUnit), c.unit);
            EXPECT_EQ(Text(d, kMandown), c.mandown);
            // No answer is queued here, because no box may appear.
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        EXPECT_EQ(messageBoxes.Records().size(), boxes) << "a message after OK";
        // Comparing byte by byte stops at the first difference and reports its offset, which a
        // comparison of the whole image would not.
        for (std::size_t i = 0; i < RadioDataImage::kSize; ++i)
            ASSERT_EQ(Image()->bytes[i], before[i]) << i;
    }
}

// Choosing a unit is a change: the unit and what its rules set are stored,
// and the user hears once that these settings are not kept.
TEST_F(OptionDlgTest, ChoosingAUnitStoresItAndItsRules) {
    MakeRadio(1, 2);
    // The stored unit shows as "None" and the stored path 0 as "External", a combination that
    // choosing "None" would not leave behind.
    SetByteArea519(Image(), 130);
    SetFlashEncryptionPathSelect(Image(), 0);
    const std::size_t boxes = messageBoxes.Records().size();
    Open([&](COptionDlg& d) {
        EXPECT_EQ(Text(d, kUnit), "None");
        EXPECT_EQ(Text(d, kPath), "External") << "as stored";
        EXPECT_FALSE(Enabled(d, kSyncMute));
        // "None" is already displayed, so the way through LNT-8 makes picking it a real change.
        // The unit then goes from 130 to 0 and the path from 0 to 1.
        ChooseUnit(d, "LNT-8");
        ChooseUnit(d, "None");
        EXPECT_EQ(Text(d, kPath), "Internal");
        Ok(d);
    });
    EXPECT_EQ(GetByteArea519(Image()), 0U);
    EXPECT_EQ(GetFlashEncryptionPathSelect(Image()), 1U);
    // The unit and the path have both changed, yet the user gets a single message.
    EXPECT_EQ(messageBoxes.Records().size(), boxes + 1);
}

// Which settings each unit has, on a radio with a keypad (variant 1).
TEST_F(OptionDlgTest, EachUnitEnablesItsSettings) {
    const struct {
        const char* unit;
        std::vector<int> enabled;
    } cases[] = {
        {"None", {kCarrier}},
        {"LNT-8", {kRecMode, kPlayPriority, kPowerOnRec}},
        {"LNT-9", {kRecMode, kPlayPriority, kPowerOnRec, kMandown}},
        {"Sub-CPU-A", {kPath, kCarrier, kBoardKey}},
        {"SVM-74(QSM-750)", {}},
    };
    MakeRadio(1, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // The path is set to Internal for each case, because with Sub-CPU-A the carrier is enabled
        // only on that path.
        SetFlashEncryptionPathSelect(Image(), 1);
        Open([&](COptionDlg& d) {
            ChooseUnit(d, c.unit);
            // Every dependent setting is checked, so one that is wrongly left enabled fails just
            // like one that is missing. For SVM-74 the list is empty and all of them must be
            // disabled.
            for (int id : kDependents)
                EXPECT_EQ(Enabled(d, id),
                          std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end())
                    << id;
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

TEST_F(OptionDlgTest, Svm74SetsThePathExternalAndTheBoardKeyDisable) {
    MakeRadio(1, 2);
    // The starting values are the opposite of what the unit sets: path 1 (Internal) must become 0
    // and board key 0 must become 1, so both rules leave a visible trace.
    SetByteArea519(Image(), 136);
    SetFlashEncryptionPathSelect(Image(), 1);
    SetFlashOptionBoardKey(Image(), 0);
    Open([&](COptionDlg& d) {
        ChooseUnit(d, "SVM-74(QSM-750)");
        EXPECT_EQ(Text(d, kPath), "External");
        EXPECT_EQ(Text(d, kBoardKey), "Disable");
        Ok(d);
    });
    EXPECT_EQ(GetByteArea519(Image()), 138U);
    EXPECT_EQ(GetFlashEncryptionPathSelect(Image()), 0U);
    EXPECT_EQ(GetFlashOptionBoardKey(Image()), 1U);
}

TEST_F(OptionDlgTest, WithSubCpuThePathSwitchesTheCarrierAtOnce) {
    MakeRadio(1, 2);
    SetByteArea519(Image(), 136);
    SetFlashEncryptionPathSelect(Image(), 1);
    Open([&](COptionDlg& d) {
        EXPECT_TRUE(Enabled(d, kCarrier));
        // The entries run opposite to the stored values: entry 0 is Internal, stored as 1, and
        // entry 1 is External, stored as 0. The carrier has to follow the selection at once,
        // before any OK.
        UserInput::ChooseComboItem(d.GetDlgItem(kPath), 1); // External
        EXPECT_FALSE(Enabled(d, kCarrier));
        UserInput::ChooseComboItem(d.GetDlgItem(kPath), 0); // Internal
        EXPECT_TRUE(Enabled(d, kCarrier));
        std::string path = ::testing::TempDir() + "hs730_option_sub_cpu_a.png";
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

// A unit chosen turns ZQ-Trunk zones conventional; a recorder unit also
// clears the privacy bits of every channel and nothing else of the record.
TEST_F(OptionDlgTest, OkClearsZqTrunkZonesAndForRecordersThePrivacyBits) {
    const struct {
        const char* unit;
        bool cleared;
    } cases[] = {{"LNT-9", true}, {"LNT-8", true}, {"None", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        ResetRadioImage(Image());
        SetByteArea519(Image(), 136); // Sub-CPU-A: every case is a change
        // Zone 3 has the status that must be cleared; zone 4 has a different one and shows that
        // other zones are left alone.
        SetZoneStatus(Image(), 3, 4);
        SetZoneStatus(Image(), 4, 2);
        Open([&](COptionDlg& d) {
            ChooseUnit(d, c.unit);
            Ok(d);
        });
        // The zones are cleared in the "None" row as well: what matters is that a unit was chosen,
        // not which one.
        EXPECT_EQ(GetZoneStatus(Image(), 3), 0U);
        EXPECT_EQ(GetZoneStatus(Image(), 4), 2U);
        // Three channels are sampled. Their byte starts as 0xFF: a recorder unit leaves 0xFC, with
        // just the two privacy bits cleared, and "None" leaves 0xFF.
        for (int channel : {0, 511, 1023}) {
            EXPECT_EQ(Privacy(Image(), channel), c.cleared ? 0U : 3U) << channel;
            EXPECT_EQ(Image()->bytes[kChannelRecords + 64 * static_cast<std::size_t>(channel) + 1] & 0xFC,
                      0xFC);
        }
    }
}

TEST_F(OptionDlgTest, VariantZeroNeverHasABoardKeyAndTheCaptionIsTranslated) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    MakeRadio(1, 3); // keypad Simple: variant 0
    SetByteArea519(Image(), 136);
    Open([&](COptionDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Zusatzgeraet");
        // The same unit enables the board key on variant 1, so it is the variant that disables it
        // here, and the combo then shows no selection.
        EXPECT_FALSE(Enabled(d, kBoardKey));
        EXPECT_EQ(Text(d, kBoardKey), "");
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

} // namespace
