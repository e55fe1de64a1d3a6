// The one message of an OK that changed settings of the byte or flash area,
// which no data file and no write keeps.
#include "PatternScreens.h"
#include "SettingsFixture.h"

#include "settings/NotKeptCheck.h"

using namespace pattern;

namespace {

// Compared with the whole message text, so a change of wording has to be made here as well.
const std::string kNotKeptText =
    "These settings are not saved in the data file and are not written to the radio; "
    "they are kept only while this document stays open.";

class NotKeptCheckTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        ResetSettings();
    }
    // Clears the bytes these tests change through the dialog. Without it a value stored by one
    // case's OK would remain, and choosing the same entry in the next case would be no change.
    void ResetSettings() {
        for (std::size_t offset : {kByteAreaOffset, kFlashAreaOffset, kKeptOffset})
            Image()->bytes[offset] = 0;
    }
};

TEST_F(NotKeptCheckTest, OnlyBytesOfTheTwoAreasCount) {
    const struct {
        // The offsets sit on both sides of the borders: everything from 0 to 119039 counts, across
        // the border at 4096, and 119040 is the first that does not.
        std::size_t offset;
        bool changed;
    } cases[] = {{0, true}, {4095, true}, {4096, true}, {119039, true}, {119040, false}, {119318, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        NotKeptCheck check;
        // Without a snapshot there is nothing to compare with, and the answer is "not changed".
        EXPECT_FALSE(check.Changed(Image())) << "nothing before the snapshot";
        check.Snapshot(Image());
        Image()->bytes[c.offset] ^= 0x01;
        EXPECT_EQ(check.Changed(Image()), c.changed);
        // A second XOR with the same bit restores the byte. The check must then be false again,
        // since it compares contents and does not remember that a write took place.
        Image()->bytes[c.offset] ^= 0x01;
        EXPECT_FALSE(check.Changed(Image()));
    }
}

TEST_F(NotKeptCheckTest, AnOkThatChangedTheAreasSaysSoOnceAndGoesOn) {
    const struct {
        const char* what;
        std::vector<int> changedCombos;
        int button;
        bool told;
    } cases[] = {
        {"byte area", {kByteAreaCombo}, IDOK, true},
        {"flash area", {kFlashAreaCombo}, IDOK, true},
        {"both areas", {kByteAreaCombo, kFlashAreaCombo}, IDOK, true},
        {"kept setting only", {kKeptCombo}, IDOK, false},
        {"nothing", {}, IDOK, false},
        {"both areas, then Cancel", {kByteAreaCombo, kFlashAreaCombo}, SettingsDialog::kCancelButton, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSettings();
        // The records pile up over all cases, so each case counts only the boxes added since this
        // point.
        const std::size_t before = messageBoxes.Records().size();
        // The answer is prepared before the dialog runs, because the box appears inside the OK
        // click. It is queued only where a box is expected.
        if (c.told)
            messageBoxes.Answer(IDOK);
        PatternDlg dialog(Image());
        const int result = Run<PatternDlg>(dialog, [&](PatternDlg& d) {
            for (int id : c.changedCombos)
                UserInput::ChooseComboItem(d.GetDlgItem(id), 2);
            UserInput::Click(d.GetDlgItem(c.button));
        });
        // The Cancel button has its own id, yet the dialog ends with IDCANCEL.
        EXPECT_EQ(result, c.button == IDOK ? IDOK : IDCANCEL);
        const auto records = messageBoxes.Records();
        // Changing both areas must still give one message. This check is fatal because the lines
        // below read the last record.
        ASSERT_EQ(records.size() - before, c.told ? 1U : 0U);
        if (c.told) {
            EXPECT_EQ(records.back().text, kNotKeptText);
            // The mask separates the icon from the button flags that share the style word.
            EXPECT_EQ(records.back().style & MB_ICONMASK, MB_ICONINFORMATION);
        }
    }
}

TEST_F(NotKeptCheckTest, TheMessageComesInTheDisplayLanguage) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    messageBoxes.Answer(IDOK);
    PatternDlg dialog(Image());
    Run<PatternDlg>(dialog, [](PatternDlg& d) {
        UserInput::ChooseComboItem(d.GetDlgItem(kFlashAreaCombo), 1);
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(messageBoxes.Last().text,
              "Diese Einstellungen werden weder in der Datei noch im Funkgeraet gespeichert.");
}

} // namespace
