// The demonstration screen: its restriction table per radio variant, its
// edits, and the HTML it prints, controls and grid alike.
#include "DemoSettingsDlg.h"

#include "data/image/RadioDataImage.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/CVSFlexGrid.h"

#include <QImage>

#include <cstring>

namespace {

// Tests a settings screen whose controls depend on the radio that a byte image describes. SetRadio
// writes the model into the image before a screen is built on it; the screen is then either
// created as a live window or asked for its HTML by Print. Both ways share the image, the global
// print flag and the check texts that RefreshCheckTexts rebuilds, so Print has to put the last two
// back before it returns.
class DemoScreenTest : public WindowTest {
protected:
    void SetUp() override {
        // The screen's template contains a grid, and a dialog can create only controls whose
        // window class is registered.
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/printable.rc"));
        // Gives every byte a known value, so only the three bytes SetRadio writes differ from one
        // variant to another.
        std::memset(image->bytes, 0xFF, sizeof image->bytes);
        image->tagBuffer = nullptr;
    }
    // Product, display and key type of the radio the image is of.
    void SetRadio(int variant) {
        struct Model {
            std::uint8_t product, display, key;
        };
        // The variant indexes this table unchecked, so it must be 0 to 4. Variant 3, for example,
        // writes product 0, display 3 and key 0.
        const Model models[] = {{1, 0, 0}, {2, 4, 1}, {2, 4, 2}, {0, 3, 0}, {0, 5, 0}};
        image->bytes[119200] = models[variant].product;
        image->bytes[119213] = models[variant].display;
        image->bytes[119211] = models[variant].key;
    }
    // The fragment as the print document builds it: with the print texts,
    // from a window created under the print host.
    std::string Print(DemoSettings settings) {
        // The flag goes on before the refresh, which builds the texts for the mode in force. After
        // printing the same order brings the screen texts back; with either step left out, later
        // screens could show "Amber &amp; Red".
        g_PrintingHtml = true;
        RefreshCheckTexts();
        CDemoSettingsDlg screen(image.get(), std::move(settings));
        std::string out;
        // Called without a Create before it, unlike on the live screens; the DestroyWindow that
        // follows runs while the print flag is still set.
        screen.GetHtml(out, image.get(), nullptr, true);
        screen.DestroyWindow();
        g_PrintingHtml = false;
        RefreshCheckTexts();
        return out;
    }
    // The line breaks after the closing tags belong to the expected text, because the whole output
    // is compared exactly.
    static std::string Row(const std::string& cells) { return "<tr>" + cells + "</tr>\n"; }
    static std::string Cell(const std::string& text) { return "<td>" + text + "</td>\n"; }

    std::unique_ptr<RadioDataImage> image = std::make_unique<RadioDataImage>();
};

// Compared character for character, including the two spaces after th. Cell texts are escaped, so
// a name entered as <B> prints as &lt;B&gt;.
const std::string kGridHtml = "<table width=\"100%\">"
                              "<tr><th  class=\"borderless\">No.</th>\n<th  class=\"borderless\">Name</th>\n"
                              "<th  class=\"borderless\">Tone</th>\n</tr>\n"
                              "<tr><td>1</td>\n<td>ALPHA</td>\n<td>88.5 Hz</td>\n</tr>\n"
                              "<tr><td>2</td>\n<td>&lt;B&gt;</td>\n<td>Off</td>\n</tr>\n"
                              "<tr><td>3</td>\n<td>--</td>\n<td>D023N</td>\n</tr>\n"
                              "<tr><td>4</td>\n<td>-</td>\n<td>-</td>\n</tr>\n"
                              "</table>\n";

TEST_F(DemoScreenTest, PrintsItsLabelsValuesAndGrid) {
    SetRadio(3);
    const std::string html = Print(DemoSettings{});
    // Labels lose their mnemonic and gain a colon: "Battery &Save" prints as "Battery Save:".
    // Offset and step share one cell as "5 0125", and variant 3 has no row for the display light,
    // which it clears.
    const std::string expected =
        "<table width=\"100%\"><colgroup span=\"2\"></colgroup>\n"
        "<tr><th colspan=\"2\">[Demo Settings]</th>\n</tr>\n" +
        Row(Cell("Battery Save:") + Cell("1:2")) + Row(Cell("RX Frequency:") + Cell("146.52000")) +
        Row(Cell("Channel Tag:") + Cell("&lt;B&gt;")) + Row(Cell("DTMF ID:") + Cell("12A#")) +
        Row(Cell("Offset/Step:") + Cell("5 0125")) + Row(Cell("Key Beep:") + Cell("Enable")) +
        Row(Cell("Menu Colour:") + Cell("Amber &amp; Red")) + "</table>\n" + kGridHtml;
    EXPECT_EQ(html, expected);
}

TEST_F(DemoScreenTest, WhatTheVariantHidesOrClearsIsNotPrinted) {
    SetRadio(0); // no display: no channel tag
    DemoSettings settings;
    settings.keyBeep = false; // the menu colour is not offered
    const std::string html = Print(settings);
    // Searches for the label alone, so a row left over with an empty value would fail too.
    EXPECT_EQ(html.find("Channel Tag"), std::string::npos);
    EXPECT_EQ(html.find("Menu Colour"), std::string::npos);
    EXPECT_NE(html.find("Display Light"), std::string::npos) << "cleared only for variant 3";
    // A setting that is switched off is still printed, as "Disable"; only what depends on it drops
    // out.
    EXPECT_NE(html.find(Row(Cell("Key Beep:") + Cell("Disable"))), std::string::npos);
    EXPECT_NE(html.find(kGridHtml), std::string::npos);
}

TEST_F(DemoScreenTest, OnTheScreenPerVariant) {
    for (int variant : {0, 3, 4}) {
        SetRadio(variant);
        CDemoSettingsDlg screen(image.get(), DemoSettings{});
        ASSERT_TRUE(screen.Create(CDemoSettingsDlg::kTemplateId));
        // A child counts as visible only when its parents are, so the dialog has to be shown
        // before visible() means anything.
        screen.ShowWindow(SW_SHOW);
        auto visible = [&](int id) { return screen.GetDlgItem(id)->IsWindowVisible() != FALSE; };
        auto enabled = [&](int id) { return screen.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
        auto* light = static_cast<CComboBox*>(screen.GetDlgItem(2102));
        // Adds the variant to the message of each check that fails in this round.
        SCOPED_TRACE(variant);
        // The variants differ in treatment: 0 hides the tag together with its label, 3 empties and
        // disables the display light but keeps its label, and 4 only locks the DTMF ID.
        EXPECT_EQ(visible(2003) && visible(2302), variant != 0) << "tag hidden without a display";
        EXPECT_EQ(enabled(2302), variant != 0);
        EXPECT_EQ(enabled(2303), variant != 4) << "DTMF ID fixed on variant 4";
        // -1 is the combo box's answer for no selection, which is how a cleared setting shows.
        EXPECT_EQ(light->GetCurSel() == -1, variant == 3) << "display light cleared on variant 3";
        EXPECT_EQ(enabled(2102), variant != 3);
        EXPECT_TRUE(visible(2007)) << "the label of a cleared setting stays";
        EXPECT_TRUE(visible(2103) && enabled(2103)) << "offered while the key beep is on";
        if (variant == 4) {
            ASSERT_TRUE(screen.GetDlgItemText(2103) == "Amber & Red" ||
                        static_cast<CComboBox*>(screen.GetDlgItem(2103))->GetCurSel() == 1);
            const std::string shot = ::testing::TempDir() + "demo_settings.png";
            UserInput::ProcessEvents();
            ASSERT_TRUE(Screenshot::Save(&screen, shot));
            EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
        }
        screen.DestroyWindow();
    }
}

TEST_F(DemoScreenTest, APrintLeavesTheLiveScreensLabelsAlone) {
    SetRadio(4);
    CDemoSettingsDlg live(image.get(), DemoSettings{});
    ASSERT_TRUE(live.Create(CDemoSettingsDlg::kTemplateId));
    // The HTML is dropped; only what printing does to the shared texts matters here.
    Print(DemoSettings{});
    CDemoSettingsDlg after(image.get(), DemoSettings{});
    ASSERT_TRUE(after.Create(CDemoSettingsDlg::kTemplateId));
    // The live screen shows that printing leaves an open window alone, the one created afterwards
    // that the shared texts were put back.
    for (CDemoSettingsDlg* screen : {&live, &after}) {
        auto* colour = static_cast<CComboBox*>(screen->GetDlgItem(2103));
        EXPECT_EQ(colour->GetLBText(colour->GetCurSel()), "Amber & Red");
        // The live label keeps the mnemonic ampersand that printing removes.
        EXPECT_EQ(screen->GetDlgItemText(2001), "Battery &Save");
    }
    after.DestroyWindow();
    live.DestroyWindow();
}

TEST_F(DemoScreenTest, TheEditsFilterWhatIsTyped) {
    SetRadio(3);
    CDemoSettingsDlg screen(image.get(), DemoSettings{});
    ASSERT_TRUE(screen.Create(CDemoSettingsDlg::kTemplateId));
    screen.ShowWindow(SW_SHOW);
    UserInput::Type(&screen.rxFrequency, "150,1x2");
    UserInput::Type(&screen.tag, "ab<c>");
    UserInput::Type(&screen.dtmfId, "9*xd");
    UserInput::Type(&screen.offset, "-4a2");
    UserInput::Type(&screen.step, "7fz");
    UserInput::Focus(&screen.rxFrequency); // the step edit loses the focus
    // The comma became the decimal point, the x was dropped, and 150.12 was filled up to five
    // decimals.
    EXPECT_EQ(screen.rxFrequency.GetWindowText(), "150.12000");
    // Letters turn into capitals and the five characters are padded with spaces to eight.
    EXPECT_EQ(screen.tag.GetWindowText(), "AB<C>   ");
    EXPECT_EQ(screen.dtmfId.GetWindowText(), "9*D");
    EXPECT_EQ(screen.offset.GetWindowText(), "-42");
    // The z is dropped, and the f keeps its lower case, unlike the letters in the tag and the DTMF
    // ID.
    EXPECT_EQ(screen.step.GetWindowText(), "7f");
    EXPECT_TRUE(screen.step.NormalizeText());
    screen.DestroyWindow();
}

} // namespace
