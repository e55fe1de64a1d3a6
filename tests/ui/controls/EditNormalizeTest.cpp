// Numbers brought into range, frequencies rounded, versions and DTMF codes
// converted, serial numbers pasted.
#include "EditFixture.h"

#include "platform/win/messages/Clipboard.h"
#include "ui/edits/HEditDouble.h"
#include "ui/edits/HEditDtmf.h"
#include "ui/edits/HEditFirmwareVersion.h"
#include "ui/edits/HEditFrequency.h"
#include "ui/edits/HEditSrialNumber.h"

#include "support/UserText.h"

namespace {

// Puts texts into edits of several classes and checks what they become when normalised,
// range-checked, left or pasted into. Most cases come from tables, and where the format varies
// each row opens the page afresh, because Open destroys the page and the previous edit before it
// builds the next. A reference returned by Open is therefore valid only until the next Open. The
// char mode in the format selects how a text is read, so the same characters can give different
// numbers.
class EditNormalizeTest : public EditFixture {
protected:
    // The edit's text after NormalizeText, and its result.
    template <class Edit> std::pair<std::string, bool> Normalized(Edit& edit, const std::string& text) {
        edit.SetWindowText(text);
        const bool unchanged = edit.NormalizeText();
        return {edit.GetWindowText(), unchanged};
    }
};

struct NormalizeCase {
    // The format is range and mode together, and unchanged is the result expected from
    // NormalizeText: true when the text was left as it stood.
    HEditFormat format;
    const char* text;
    const char* expected;
    bool unchanged;
};

TEST_F(EditNormalizeTest, WholeNumbersAreClampedToTheirRange) {
    // Mode 1 reads decimal, 2 hexadecimal and 3 octal: octal "100" is 64, above 63, and becomes
    // "77". A text that is not wholly a number gives the minimum, so "12x" turns into "10" and not
    // 12. Limits of 0 and 0 mean no range, which is why "99999" stays. Rewritten hexadecimal is
    // padded to the length, 4095 to "0FFF". With a negative minimum it is signed at that length:
    // "FF" in two digits is -1, and "1G" gives -128, written "80".
    const NormalizeCase cases[] = {
        {Format(1, 4, 10, 2550), "5", "10", false},
        {Format(1, 4, 10, 2550), "abc", "10", false},
        {Format(1, 4, 10, 2550), "3000", "2550", false},
        {Format(1, 4, 10, 2550), "12x", "10", false},
        {Format(1, 4, 10, 2550), "100", "100", true},
        {Format(1, 4, 10, 2550), "", "", true},
        {Format(1, 4, 0, 0), "99999", "99999", true},
        {Format(1, 4, -20, 20), "-21", "-20", false},
        {Format(2, 4, 0, 65535), "1G", "0000", false},
        {Format(2, 4, 0, 65535), "ffff", "ffff", true},
        {Format(2, 4, 0, 4095), "2000", "0FFF", false},
        {Format(2, 2, -128, 127), "FF", "FF", true}, // -1
        {Format(2, 2, -128, 127), "80", "80", true}, // -128
        {Format(2, 2, -128, 127), "1G", "80", false},
        {Format(2, 4, -32768, 100), "FF00", "FF00", true}, // -256
        {Format(2, 1, 0, 9), "C", "9", false},
        {Format(3, 2, 0, 63), "100", "77", false},
    };
    for (const NormalizeCase& c : cases) {
        HEditBase& edit = Open(std::make_unique<HEditBase>(), c.format);
        EXPECT_EQ(Normalized(edit, c.text), std::make_pair(std::string(c.expected), c.unchanged))
            << "mode " << c.format.charMode << " text " << c.text;
    }
}

TEST_F(EditNormalizeTest, NumbersWithAFractionAreAlwaysRewritten) {
    // A comma counts as the decimal point, and the number is written anew with "%.1f": "50" lies
    // in range but becomes "50.0", so the result is false. Only an empty text or limits of 0 and 0
    // leave the text alone.
    const NormalizeCase cases[] = {
        {Format(6, 5, 0, 100), "12,34", "12.3", false}, {Format(6, 5, 0, 100), "50", "50.0", false},
        {Format(7, 5, 0, 100), "x", "0.0", false},      {Format(7, 5, 0, 100), "100.5", "100.0", false},
        {Format(6, 5, 0, 0), "7,77", "7,77", true},     {Format(6, 5, 0, 100), "", "", true},
    };
    for (const NormalizeCase& c : cases) {
        auto edit = std::make_unique<HEditDouble>();
        // Open passes on just the HEditFormat, so the number format has to be given beforehand.
        edit->SetFormat(c.format, "%.1f");
        HEditDouble& number = Open(std::move(edit), c.format);
        EXPECT_EQ(Normalized(number, c.text), std::make_pair(std::string(c.expected), c.unchanged)) << c.text;
    }
    // In another mode the edit clamps as the base does.
    auto whole = std::make_unique<HEditDouble>();
    HEditDouble& edit = Open(std::move(whole), Format(1, 4, 10, 20));
    EXPECT_EQ(Normalized(edit, "5"), std::make_pair(std::string("10"), false));
}

// A screen that keeps its value for a text that is not a number asks this
// before it normalises (normalising would turn such a text into the minimum).
TEST_F(EditNormalizeTest, OnlyAWholeNumberOfTheModeParses) {
    // Parsing says nothing about the range: "300.0" parses although the limits below are -20 and
    // 20. "538" fails because 8 is no octal digit, and "-" and "." fail for want of a digit. The
    // empty text does not parse either, though NormalizeText leaves it alone.
    const struct {
        int charMode;
        const char* text;
        bool parses;
    } cases[] = {
        {2, "7FFF", true}, {2, "8000", true}, {2, "", false},      {2, "1G", false},   {1, "12", true},
        {1, "1A", false},  {3, "532", true},  {3, "538", false},   {7, "-1.55", true}, {7, "1,58", true},
        {7, "-", false},   {7, ".", false},   {7, "1.2.3", false}, {7, "", false},     {6, "300.0", true},
    };
    for (const auto& c : cases) {
        auto edit = std::make_unique<HEditDouble>();
        edit->SetFormat(Format(c.charMode, 8, -20, 20), "%.2f");
        HEditDouble& number = Open(std::move(edit), Format(c.charMode, 8, -20, 20));
        number.SetWindowText(c.text);
        EXPECT_EQ(number.TextParses(), c.parses) << "mode " << c.charMode << " text " << c.text;
    }
}

TEST_F(EditNormalizeTest, FirmwareVersionsHaveFourParts) {
    HEditFirmwareVersion& edit = Open(std::make_unique<HEditFirmwareVersion>(), Format(10, 11));
    // Parts after the first get two digits and stop at 99, and missing ones become 00: "1.2.345"
    // gives 1, 02, 99, 00. A negative first part becomes 0.
    EXPECT_EQ(Normalized(edit, "1.2.345"), std::make_pair(std::string("1.02.99.00"), false));
    EXPECT_EQ(Normalized(edit, "1.02.03.04"), std::make_pair(std::string("1.02.03.04"), false));
    EXPECT_EQ(Normalized(edit, "-5.7"), std::make_pair(std::string("0.07.00.00"), false));
    EXPECT_EQ(Normalized(edit, ""), std::make_pair(std::string(""), true));
}

TEST_F(EditNormalizeTest, FrequenciesAreRoundedWhenTheEditIsLeft) {
    // Leaving the edit rounds to five decimals but does not apply the limits 136 and 174: "x"
    // becomes "0.00000", and "5000" stops at 999.99999. Bringing the value into the range is left
    // to CheckRange.
    const std::pair<const char*, const char*> cases[] = {
        {"146,5200049", "146.52000"}, {"146.520005", "146.52001"}, {"x", "0.00000"}, {"", "0.00000"},
        {"5000", "999.99999"},
    };
    for (const auto& [text, expected] : cases) {
        auto edit = std::make_unique<HEditFrequency>();
        edit->SetFormat(Format(5, 10, 136, 174), "%.5f");
        HEditFrequency& frequency = Open(std::move(edit), Format(5, 10, 136, 174));
        PutUserText(&frequency, text);
        // The rounding hangs on the loss of focus, so the text may be read only after this call.
        LeaveEdit();
        EXPECT_EQ(frequency.GetWindowText(), expected) << text;
    }
}

TEST_F(EditNormalizeTest, FrequencyRangeCheck) {
    auto edit = std::make_unique<HEditFrequency>();
    edit->SetFormat(Format(5, 10, 136, 174), "%.5f");
    HEditFrequency& frequency = Open(std::move(edit), Format(5, 10, 136, 174));
    // A value outside is replaced by the nearer limit, and "x" by the minimum. A value inside
    // keeps its typed form, "150,1" with its comma, and an empty text passes.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"130", "136.00000", false},
        {"180,5", "174.00000", false},
        {"x", "136.00000", false},
        {"150,1", "150,1", true},
        {"", "", true},
    };
    for (const auto& [text, expected, inRange] : cases) {
        frequency.SetWindowText(text);
        EXPECT_EQ(frequency.CheckRange(), inRange) << text;
        EXPECT_EQ(frequency.GetWindowText(), expected) << text;
    }
    // Outside char mode 5 the text is a whole number written with "%d".
    auto steps = std::make_unique<HEditFrequency>();
    HEditFrequency& whole = Open(std::move(steps), Format(1, 4, 1, 99));
    whole.SetWindowText("2.5");
    EXPECT_FALSE(whole.CheckRange());
    // "2.5" is no whole number, so it gives the minimum 1 instead of being cut to 2.
    EXPECT_EQ(whole.GetWindowText(), "1");
}

TEST_F(EditNormalizeTest, TruncateAndPadToTheLimit) {
    HEditBase& edit = Open(std::make_unique<HEditBase>(), Format(0, 4));
    edit.SetWindowText("123456");
    edit.TruncateToLimit();
    EXPECT_EQ(edit.GetWindowText(), "1234");
    edit.SetWindowText("12");
    // Zeros go in front, up to the text limit of 4. A longer text is not shortened here; that is
    // the work of TruncateToLimit.
    PadEditWithZeros(&edit);
    EXPECT_EQ(edit.GetWindowText(), "0012");
    edit.SetWindowText("12345");
    PadEditWithZeros(&edit);
    EXPECT_EQ(edit.GetWindowText(), "12345");
}

TEST_F(EditNormalizeTest, DtmfTextAndCodes) {
    HEditBase& edit = Open(std::make_unique<HEditDtmf>(), Format(8, 6));
    std::uint8_t codes[kDtmfEditMaxDigits];
    // The filler 0x77 shows which bytes were written: six characters fill six bytes, with 0xFF in
    // the place of "x", and the seventh keeps the filler.
    std::fill(std::begin(codes), std::end(codes), 0x77);
    edit.SetWindowText("1A*#dx");
    GetDtmfEditCodes(codes, sizeof codes, &edit);
    EXPECT_EQ(std::vector<int>(codes, codes + 7), (std::vector<int>{1, 10, 14, 15, 13, 0xFF, 0x77}));

    // A text longer than the buffer fills it and writes nothing past it.
    std::fill(std::begin(codes), std::end(codes), 0x77);
    // The limit of 6 does not cut a text set by the program, so it can be longer than the buffer
    // and the size argument must bound the writing.
    edit.SetWindowText(std::string(21, '1'));
    GetDtmfEditCodes(codes, 3, &edit);
    EXPECT_EQ(std::vector<int>(codes, codes + 4), (std::vector<int>{1, 1, 1, 0x77}));
    GetDtmfEditCodes(codes, sizeof codes, &edit);
    EXPECT_EQ(codes[kDtmfEditMaxDigits - 1], 1);

    EXPECT_EQ(ToUpperText("12ab*#"), "12AB*#");
    EXPECT_EQ(ToUpperText("12E"), "") << "any other character empties the text";

    const std::uint8_t stored[] = {1, 2, 10, 14, 15, 0, 3, 4};
    SetDtmfEditCodes(&edit, stored, sizeof stored);
    EXPECT_EQ(edit.GetWindowText(), "12A*#0") << "as many as the text limit";
    // 13 is the digit D, while 16 is no DTMF code and ends the text, so the 1 behind it is
    // dropped.
    const std::uint8_t ended[] = {9, 13, 16, 1};
    SetDtmfEditCodes(&edit, ended, sizeof ended);
    EXPECT_EQ(edit.GetWindowText(), "9D");
}

TEST_F(EditNormalizeTest, SerialNumberText) {
    // The form is a digit, a letter in either case and six digits; the letters A, P and T are
    // refused.
    EXPECT_TRUE(IsSerialNumberText("1B345678"));
    EXPECT_TRUE(IsSerialNumberText("0s000000"));
    for (const char* text :
         {"1A345678", "1P345678", "1T345678", "1B34567", "1B3456789", "AB345678", "1B34567X"})
        EXPECT_FALSE(IsSerialNumberText(text)) << text;
}

TEST_F(EditNormalizeTest, OnlyACompleteSerialNumberIsPasted) {
    HEditBase& edit = Open(std::make_unique<HEditSrialNumber>(), Format(12, 8));
    // The rows build on each other in one edit: a refused paste leaves the number of the row
    // before. A line break at the end is dropped, but "3D3456789" is refused whole, not cut to
    // eight characters.
    const std::pair<const char*, const char*> cases[] = {
        {"1B345678\r\n", "1B345678"}, {"2C345678\n", "2C345678"}, {"3D3456789", "2C345678"},
        {"4A345678\r\n", "2C345678"}, {"12345678", "2C345678"},   {"5E345678", "5E345678"},
    };
    for (const auto& [clip, expected] : cases) {
        PutClipboardText(clip);
        // Typing nothing still selects what the edit holds, so an accepted paste replaces the old
        // number.
        UserInput::Type(&edit, "");
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.GetWindowText(), expected) << clip;
    }
}

} // namespace
