// The encode and decode lists of the 5-Tone System screen: hexadecimal
// codes, names in their default slots, the decode list's group entry and
// hidden entries, the LED, alert and transpond rules, the tone-sample Play,
// rows dragged and copied, the print, and the screen's OK.
#include "TwoToneSystemFixture.h"

#include "ImageRoundTrip.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/image/TagNames.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/sound/WaveOut.h"
#include "platform/win/testing/Screenshot.h"
#include "signalling/ToneDragState.h"
#include "signalling/fivetone/C5ToneSystemView2.h"
#include "signalling/fivetone/C5ToneSystemView3.h"
#include "signalling/fivetone/FiveToneListOptionTables.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/floating/FloatingScreens.h"

#include <QTest>

#include <filesystem>
#include <regex>

namespace {

// Encode entries are 16 bytes long and start right behind the 32 decode entries of 32 bytes:
// 195340 + 1024 = 196364.
constexpr int kEncode = 196364;
constexpr int kDecode = 195340;
constexpr int kGroup = 32; // the group entry, as an entry number
constexpr long kRowHidden = 171;

// Builds a WAV file in memory with the given number of one-byte samples, all 0x80, which is
// silence in 8-bit audio. At 200000 samples a second, 300 samples last 1.5 ms and 200000 last one
// second, which gives the Play test a short and a long sound.
std::string Riff8BitMono(std::size_t samples) {
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    // The lengths are given because these strings contain zero bytes, at which a plain literal
    // would be cut off.
    const std::string fmt =
        std::string("\x01\x00\x01\x00", 4) + u32(200000) + u32(200000) + std::string("\x01\x00\x08\x00", 4);
    const std::string chunks = "fmt " + u32(16) + fmt + "data" + u32(static_cast<std::uint32_t>(samples)) +
                               std::string(samples, '\x80');
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// Splits at tabs and keeps empty fields, so the index of a field is the number of its column even
// when cells before it are blank.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find('\t', start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// The encode list as a drop target records the drag state it sees.
class EncodeListSeeingDrops : public C5ToneSystemView2 {
public:
    using C5ToneSystemView2::C5ToneSystemView2;
    // The drag state is shared and is reset when the drag ends, so it has to be copied during the
    // drop to be checked afterwards.
    void DropAt(long, long) override { seen = GetFiveToneDragState(); }
    FiveToneDragState seen;
};

// OpenList shows one list in a frame and points listView at it; the grid helpers then act on that
// list. Entries are numbered from 1, as on screen, and turned into grid rows by RowOf and into
// image bytes by Enc and Dec.
class FiveToneListsTest : public TwoToneSystemFixture {
protected:
    void SetUp() override {
        TwoToneSystemFixture::SetUp();
        BuildFiveToneListTables();
        // Play then records what it would sound instead of using a real device. The record is
        // shared by the tests, so it is cleared here.
        UseNullWaveOutDevice(true);
        ClearNullWaveOutRecord();
        Image()->bytes[kVariantProductTypeOffset] = 0;
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
    }
    void TearDown() override {
        UseNullWaveOutDevice(false);
        TwoToneSystemFixture::TearDown();
    }
    template <class View> View& OpenList() {
        auto* list = new View(Image());
        frame = new ToneListHostFrame(list);
        EXPECT_TRUE(frame->Create(nullptr, "5-Tone list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1400, 500)));
        frame->InitialUpdateFrame(nullptr, TRUE);
        frame->RecalcLayout();
        UserInput::ProcessEvents();
        listView = list;
        return *list;
    }
    CVSFlexGrid* ListGrid() { return listView->Grid(); }
    static long RowOf(int entry) { return kFixed + entry - 1; }
    std::string At(int entry, long column) { return ListGrid()->GetTextMatrix(RowOf(entry), column); }
    void Focus(int entry, long column) {
        UserInput::Focus(ListGrid());
        ListGrid()->SetRow(RowOf(entry));
        ListGrid()->SetCol(column);
    }
    // Focusing comes first, as it moves the current cell; the selection is then cleared row by row
    // and built up from the entries, which must not be empty. The column is where a following key
    // acts.
    void SelectEntries(const std::vector<int>& entries, long column) {
        Focus(entries.front(), column);
        for (long r = 1; r < ListGrid()->GetRows(); ++r)
            ListGrid()->SetIsSelected(r, FALSE);
        for (int entry : entries)
            ListGrid()->SetIsSelected(RowOf(entry), TRUE);
    }
    bool ColumnHidden(long column) {
        return ListGrid()->GetColHidden(column);
    }
    // Presses on the first selected entry's number and releases over a cell
    // of the target list (this list when none is given), as a user drags.
    void DragSelectedOnto(int firstEntry, long row, long column, ToneListView* target = nullptr) {
        FlexGrid* from = ListGrid()->GetControl();
        FlexGrid* to = (target ? target : listView)->Grid()->GetControl();
        (target ? target : listView)->Grid()->ShowCell(row, column);
        const QPoint start = from->CellRect(static_cast<int>(RowOf(firstEntry)), 0).center();
        QTest::mouseMove(from->viewport(), start);
        QTest::mousePress(from->viewport(), Qt::LeftButton, {}, start);
        // The source grid gets the mouse events from press to release, so the drop point over the
        // target is converted through screen coordinates into the source's own. The target cell is
        // scrolled into view beforehand, so that its rectangle is one a mouse could reach.
        const QPoint drop = from->viewport()->mapFromGlobal(to->viewport()->mapToGlobal(
            to->CellRect(static_cast<int>(row), static_cast<int>(column)).center()));
        QTest::mouseMove(from->viewport(), drop);
        QTest::mouseRelease(from->viewport(), Qt::LeftButton, {}, drop);
        UserInput::ProcessEvents();
    }
    // Entry 5, offset 0 is byte 196364 + 64. Offsets 0 to 7 hold the code digits, 8 the input
    // digits, 9 the mute mode and flags, and 14 and 15 the tag number.
    std::uint8_t& Enc(int entry, int offset) { return Image()->bytes[kEncode + 16 * (entry - 1) + offset]; }
    std::uint8_t& Dec(int entry, int offset) { return Image()->bytes[kDecode + 32 * (entry - 1) + offset]; }
    std::vector<std::uint8_t> Bytes(int offset, int count) {
        return {Image()->bytes + offset, Image()->bytes + offset + count};
    }
    std::string Slot(int tag) {
        std::uint8_t slot[kTagNameSize];
        const int count = GetCustomTagText(Image(), tag, slot);
        return std::string(reinterpret_cast<char*>(slot), static_cast<std::size_t>(count));
    }
    // The flag starts as true, so finding it false shows that the list itself reported its last
    // page.
    std::string PrintHtml(ToneListView& printed) {
        std::string html;
        bool more = true;
        printed.GetHtml(html, Image(), &more, true);
        EXPECT_FALSE(more) << "one page";
        return html;
    }

    ToneListView* listView = nullptr;
};

// Gives the eight stored code bytes, one digit per byte, filled up with 0xFF, so an empty list
// stands for an entry without a code. More than eight digits would not fit.
std::vector<std::uint8_t> Digits(std::initializer_list<int> digits) {
    std::vector<std::uint8_t> bytes(8, 0xFF);
    std::size_t i = 0;
    for (int d : digits)
        bytes[i++] = static_cast<std::uint8_t>(d);
    return bytes;
}

// ---- tables ------------------------------------------------------------------------------

TEST(FiveToneListTables, TranspondBytesShowAsOneKeyAndAChosenKeyWritesOnlyItsKindsBytes) {
    BuildFiveToneListTables();
    const OptionItem* table = FiveToneDecodeTranspondCodeOptions().data();
    // The key is kind * 256 plus a part that depends on the kind. For kind 7 that part is the low
    // four bits of high times 16, plus low: {7, 7, 0x12, 9} gives 1792 + 32 + 7 = 1831. For kind 3
    // it is value: 768 + 31 = 799. For kind 1 the other bytes don't count, so the key is 256.
    const struct {
        FiveToneTranspondBytes bytes;
        int key;
        const char* label; // "" for a key without a row
    } shown[] = {
        {{7, 4, 1, 0}, 1812, "Alert Tone B*5"},
        {{7, 1, 0, 0}, 1793, ""},
        {{7, 7, 0x12, 9}, 1831, "Alert Tone C*8"},
        {{3, 0, 0, 31}, 799, "ENC Code 32"},
        {{1, 5, 5, 5}, 256, "Call Code"},
        {{0, 0, 0, 0}, 0, "------"},
        {{5, 0, 0, 0}, 1280, ""},
    };
    for (const auto& c : shown) {
        EXPECT_EQ(FiveToneTranspondKey(c.bytes), c.key) << c.label;
        EXPECT_EQ(FindOptionRowByKey(table, c.key) >= 0 ? GetOptionLabel(table, c.key) : "", c.label);
    }
    FiveToneTranspondBytes bytes{7, 4, 1, 9};
    // Starting from an alert tone, each choice writes the bytes of its own kind and leaves the
    // rest: ENC Code sets kind and value, Call Code sets kind alone, and an alert tone sets kind,
    // low and high. That is why value is still 31 at the end.
    SetFiveToneTranspondKey(bytes, FindOptionKeyByLabel(table, "ENC Code 32"));
    EXPECT_EQ(bytes.kind, 3);
    EXPECT_EQ(bytes.value, 31);
    EXPECT_EQ(bytes.low, 4) << "the alert-tone bytes stay";
    SetFiveToneTranspondKey(bytes, FindOptionKeyByLabel(table, "Call Code"));
    EXPECT_EQ(bytes.kind, 1);
    EXPECT_EQ(bytes.value, 31);
    SetFiveToneTranspondKey(bytes, FindOptionKeyByLabel(table, "Alert Tone A*8"));
    EXPECT_EQ((std::vector<int>{bytes.kind, bytes.low, bytes.high, bytes.value}),
              (std::vector<int>{7, 7, 0, 31}));

    EXPECT_EQ(FiveToneDecodeTranspondCodeOptions().size(), 48u + 1);
    EXPECT_EQ(FiveToneDecodeAlertRepeatOptions().size(), 15u + 1);
    EXPECT_LT(FindOptionRowByKey(FiveToneDecodeAlertRepeatOptions().data(), 1), 0) << "no row for 1";
    EXPECT_EQ(FiveToneEncodeMuteModeOptions()[0].key, 3);
    EXPECT_EQ(FiveToneDecodeAccControlOptions()[1].label, "ON");
}

// ---- encode list ---------------------------------------------------------------------------

TEST_F(FiveToneListsTest, EncodeCodesAreUpToEightHexDigitsWithoutF) {
    // Entry 1 has digits 5 and 7 behind its end mark 0xFF; they aren't shown, and the last check
    // sees that saving keeps them. In entry 2 the value 16 is too large for one hex digit.
    Enc(1, 0) = 3, Enc(1, 1) = 0xFF, Enc(1, 2) = 5, Enc(1, 3) = 7;
    Enc(2, 0) = 16, Enc(2, 1) = 0xFF;
    Enc(3, 0) = 0, Enc(3, 1) = 0, Enc(3, 2) = 1, Enc(3, 3) = 2, Enc(3, 4) = 0xFF;
    OpenList<C5ToneSystemView2>();
    EXPECT_EQ(At(1, 1), "3") << "the code ends at the first 0xFF";
    EXPECT_EQ(At(2, 1), "10") << "a lone 16 carries into a second digit";
    EXPECT_EQ(At(3, 1), "0012") << "leading zeros are digits";

    // All codes are pasted into entry 5 one after the other. A paste with F or a space clears the
    // code instead of keeping the old one, so valid codes stand between to show that the cell
    // recovers.
    const struct {
        const char* pasted;
        std::vector<std::uint8_t> stored;
        const char* shown;
    } codes[] = {
        {"1A2B3", Digits({1, 10, 2, 11, 3}), "1A2B3"},
        {"EEEEEEEE", Digits({14, 14, 14, 14, 14, 14, 14, 14}), "EEEEEEEE"},
        {"1a2", Digits({1, 10, 2}), "1A2"},
        {"12F4", Digits({}), ""},
        {"1 2", Digits({}), ""},
        {"1A2B3", Digits({1, 10, 2, 11, 3}), "1A2B3"},
        {"", Digits({}), ""},
    };
    for (const auto& c : codes) {
        listView->PasteCellText(C5ToneSystemView2::kCodeColumn, RowOf(5), c.pasted);
        listView->RefreshRow(RowOf(5));
        EXPECT_EQ(Bytes(kEncode + 16 * 4, 8), c.stored) << c.pasted;
        EXPECT_EQ(At(5, 1), c.shown) << c.pasted;
    }
    // Longer texts only a paste brings are refused: nothing is written.
    listView->PasteCellText(C5ToneSystemView2::kCodeColumn, RowOf(5), "123");
    // The 32 bytes cover entries 5 and 6, so forty characters running over into the next record
    // would be noticed.
    const std::vector<std::uint8_t> records = Bytes(kEncode + 16 * 4, 32);
    for (const std::string& pasted : {std::string("123456789"), std::string(40, '1')}) {
        listView->PasteCellText(C5ToneSystemView2::kCodeColumn, RowOf(5), pasted);
        listView->RefreshRow(RowOf(5));
        EXPECT_EQ(Bytes(kEncode + 16 * 4, 32), records) << pasted.size();
        EXPECT_EQ(At(5, 1), "123");
    }
    // OK keeps a code it shows shortened.
    listView->SaveAllCells();
    EXPECT_EQ(Bytes(kEncode, 4), (std::vector<std::uint8_t>{3, 0xFF, 5, 7}));
}

TEST_F(FiveToneListsTest, EncodeTypedCodeKeysAreHexDigitsAndNamesTakeDefaultSlots) {
    Enc(2, 14) = 0xFF, Enc(2, 15) = 0xFF;
    OpenList<C5ToneSystemView2>();
    EXPECT_EQ(GetDirectField(kField_FiveToneEncTagIndex, Image()->bytes, 1), 0xFFFFu)
        << "showing stores no tag number";
    EXPECT_EQ(At(2, 2), "        ");
    listView->SaveAllCells();
    EXPECT_EQ(GetDirectField(kField_FiveToneEncTagIndex, Image()->bytes, 1), 0xFFFFu)
        << "nor does OK with the name left blank";

    // The name is put in capitals and cut to eight characters. It goes into slot 1099, the default
    // slot of entry 2; entry 1 has 1098, so the slot is 1097 plus the entry number.
    listView->PasteCellText(C5ToneSystemView2::kTagColumn, RowOf(2), "base station");
    EXPECT_EQ(Slot(1099), "BASE STA");
    EXPECT_EQ(At(2, 2), "BASE STA");

    // Enter opens the editor, and the keys go to the focused edit control. There F is dropped as a
    // single key and the rest of the code stays, whereas a pasted F clears the whole code.
    Focus(4, C5ToneSystemView2::kCodeColumn);
    UserInput::Key(Qt::Key_Return);
    UserInput::ProcessEvents();
    ASSERT_NE(ListGrid()->GetEditWindow(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "1fa9");
    UserInput::Key(Qt::Key_Return);
    UserInput::ProcessEvents();
    EXPECT_EQ(At(4, 1), "1A9") << "F refused, a upper-cased";
    EXPECT_EQ(Bytes(kEncode + 16 * 3, 8), Digits({1, 10, 9}));
}

TEST_F(FiveToneListsTest, EncodeMuteModeCyclesAndEachSelectedRowTogglesFromItsOwnState) {
    // Bits 2 and 3 of byte 9 hold the mute mode. The value 0 has no row, so the cell is blank and
    // the first Space goes to the first row, "-----", which is key 3. Three more presses come
    // round to it again.
    Enc(1, 9) = 0x00; // mute mode 0: no row
    Enc(2, 9) = 0x01;
    Enc(1, 8) = 0x00;
    Enc(2, 8) = 0x04; // input digit 3 set
    OpenList<C5ToneSystemView2>();
    EXPECT_EQ(At(1, 3), "");
    Focus(1, C5ToneSystemView2::kMuteModeColumn);
    const char* cycle[] = {"-----", "Open", "Close", "-----"};
    for (const char* label : cycle) {
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(At(1, 3), label);
    }
    EXPECT_EQ((Enc(1, 9) >> 2) & 3, 3);

    // Column 12 is input digit 3, bit 2 of byte 8. The bits are inverted: a set bit shows " " and
    // a clear one "-". Entry 1 goes from 0x00 to 0x04 and entry 2 the other way, so neither row
    // takes over the other's new state.
    SelectEntries({1, 2}, 12);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Enc(1, 8), 0x04);
    EXPECT_EQ(Enc(2, 8), 0x00);
    EXPECT_EQ(At(1, 12), " ");
    EXPECT_EQ(At(2, 12), "-");
    SelectEntries({2}, 4);
    UserInput::Key(Qt::Key_Space); // Ext 1st stored 1 (unchecked) -> 0
    EXPECT_EQ(Enc(2, 9) & 1, 0);

    SelectEntries({2}, 0);
    // A copied row has one field per column, hidden ones too: 18 for columns 0 to 17. Check marks
    // are written as "v".
    const std::vector<std::string> fields = Fields(listView->BuildRowsText());
    ASSERT_EQ(fields.size(), 18u);
    EXPECT_EQ(fields[0], "2");
    EXPECT_EQ(fields[4], "v") << "Ext 1st checked";
    EXPECT_EQ(fields[6], "v") << "hidden Over Wrt is copied";
}

TEST_F(FiveToneListsTest, EncodeColumnsFollowTheDisplayType) {
    const struct {
        int displayType;
        bool selShown;
    } cases[] = {{2, true}, {5, true}, {6, true}, {0, false}, {3, false}};
    // The display type is set before each list is opened, and the list is closed before the next
    // one. Column 5 and columns 10 to 17 come and go together.
    for (const auto& c : cases) {
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(c.displayType);
        OpenList<C5ToneSystemView2>();
        EXPECT_EQ(!ColumnHidden(5), c.selShown) << c.displayType;
        for (long column = 10; column <= 17; ++column)
            EXPECT_EQ(!ColumnHidden(column), c.selShown) << c.displayType << "/" << column;
        EXPECT_TRUE(ColumnHidden(6)) << "Over Wrt never shows";
        EXPECT_FALSE(ColumnHidden(2));
        Close();
    }
}

TEST_F(FiveToneListsTest, EncodeRowsDragWithTheirEntryNumbers) {
    auto& list = OpenList<EncodeListSeeingDrops>();
    const std::vector<std::uint8_t> before = Bytes(0, RadioDataImage::kSize);
    SelectEntries({3, 5}, 0);
    DragSelectedOnto(3, RowOf(9), 1);
    EXPECT_EQ(list.seen.state, kToneDragEncodeRows);
    // An entry's number goes into the slot at entry - 1, and slots of rows not selected hold 0xFF.
    std::vector<int> expected(32, 0xFF);
    expected[2] = 3;
    expected[4] = 5;
    EXPECT_EQ(std::vector<int>(std::begin(list.seen.numbers), std::end(list.seen.numbers)), expected);
    EXPECT_EQ(GetFiveToneDragState().state, kToneDragNone) << "the drag ended";
    EXPECT_EQ(Bytes(0, RadioDataImage::kSize), before) << "a drop on the encode list changes nothing";
}

TEST_F(FiveToneListsTest, EncodePrintsOnePageWithItsTitleOverTheShownColumns) {
    Enc(1, 9) = 0xFE; // Ext 1st checked
    // The view prints from the image without having a window. The title spans 16 columns: the 18
    // of the list without the number and the hidden Over Wrt.
    C5ToneSystemView2 printed(Image());
    const std::string html = PrintHtml(printed);
    EXPECT_TRUE(std::regex_search(html, std::regex("colspan=\"16\"[^>]*>\\s*5-Tone Encode"))) << html;
    EXPECT_NE(html.find(">32</td>"), std::string::npos);
    EXPECT_TRUE(std::regex_search(html, std::regex(">1</td>\\s*<td[^>]*>[^<]*</td>\\s*<td[^>]*>[^<]*</td>"
                                                   "\\s*<td[^>]*>[^<]*</td>\\s*<td[^>]*>v</td>")))
        << "Ext 1st printed as a mark";
}

// ---- decode list ---------------------------------------------------------------------------

TEST_F(FiveToneListsTest, DecodeShowsSixteenEntriesAndTheGroupAndKeepsTheOthers) {
    // The random fill also overwrites the radio's type bytes, so they are set again after it.
    // Entry 5 and the group then get 0xFFFF as tag number, which must still be there after the
    // list has opened.
    FillSampleImage(Image(), SampleImage::Random, 7);
    Image()->bytes[kVariantProductTypeOffset] = 0;
    Image()->bytes[kVariantDisplayTypeOffset] = 2;
    Dec(5, 30) = 0xFF, Dec(5, 31) = 0xFF;
    Dec(kGroup, 30) = 0xFF, Dec(kGroup, 31) = 0xFF;
    OpenList<C5ToneSystemView3>();
    // Entries 17 to 31 are hidden and not left out, so RowOf is right for the group too.
    ASSERT_EQ(ListGrid()->GetRows(), kFixed + 32);
    for (int entry = 1; entry <= 32; ++entry) {
        const bool shown = entry <= 16 || entry == kGroup;
        EXPECT_EQ(!ListGrid()->GetProperty(kRowHidden, {GridVariant(RowOf(entry))}).ToBool(), shown) << entry;
    }
    EXPECT_EQ(At(16, 0), "16");
    EXPECT_EQ(At(kGroup, 0), "Grp");
    EXPECT_EQ(GetDirectField(kField_FiveToneDecTagIndex, Image()->bytes, 4), 0xFFFFu)
        << "showing stores none";
    EXPECT_EQ(GetDirectField(kField_FiveToneDecTagIndex, Image()->bytes, 31), 0xFFFFu);
}

TEST_F(FiveToneListsTest, TheGroupRowsLockedCellsRefuseEditsActionsAndPastes) {
    // The group's bytes get values that would show in an ordinary row: a code, checked flags
    // (clear bits) and a transpond kind. Blank cells are thus due to the lock and not to empty
    // data.
    Dec(kGroup, 0) = 1, Dec(kGroup, 1) = 0xFF;
    Dec(kGroup, 9) = 0x00; // TX LED, ST Req, Auto TX, Emg set (checked)
    Dec(kGroup, 20) = 1;
    Dec(16, 9) = 0x00;
    OpenList<C5ToneSystemView3>();
    for (long column : {1, 3, 4, 10, 12, 14})
        EXPECT_EQ(At(kGroup, column), "") << column;
    EXPECT_EQ(At(kGroup, 11), " ") << "Emg OFF is not locked";

    Focus(kGroup, C5ToneSystemView3::kCodeColumn);
    UserInput::Key(Qt::Key_Return);
    UserInput::ProcessEvents();
    EXPECT_EQ(ListGrid()->GetEditWindow(), nullptr);
    Focus(kGroup, C5ToneSystemView3::kTranspondCodeColumn);
    UserInput::Key(Qt::Key_Return); // no chooser: an unexpected one fails the test
    UserInput::ProcessEvents();
    EXPECT_FALSE(listView->PasteCellText(3, RowOf(kGroup), "-"));
    EXPECT_FALSE(listView->PasteCellText(1, RowOf(kGroup), "12"));

    // Space acts on both selected rows, but the group's Auto TX is locked. Entry 16 gains bit
    // 0x20, its box going from checked to unchecked, while the group's byte 9 stays 0x00.
    SelectEntries({16, kGroup}, C5ToneSystemView3::kAutoTxColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Dec(16, 9), 0x20) << "entry 16's Auto TX toggled";
    EXPECT_EQ(Dec(kGroup, 9), 0x00) << "the group's locked bit stays";
    EXPECT_EQ(At(kGroup, 10), "");

    // A copied group row has empty locked fields; pasting it back leaves them.
    SelectEntries({kGroup}, 0);
    const std::string row = listView->BuildRowsText();
    const std::vector<std::string> fields = Fields(row);
    ASSERT_EQ(fields.size(), 25u);
    EXPECT_EQ(fields[0], "Grp");
    for (std::size_t column : {1u, 3u, 4u, 10u, 12u, 14u})
        EXPECT_EQ(fields[column], "") << column;
    const std::vector<std::uint8_t> before = Bytes(kDecode + 32 * 31, 32);
    listView->PasteRowsText(row);
    EXPECT_EQ(Bytes(kDecode + 32 * 31, 32), before);

    // Saving reads the cells back into the image. The group's code cell is blank, so its stored
    // digit 1 gives way to eight 0xFF bytes.
    listView->SaveAllCells();
    EXPECT_EQ(Bytes(kDecode + 32 * 31, 8), Digits({})) << "OK stores the locked, empty code as no code";
}

TEST_F(FiveToneListsTest, DecodeLedAndAlertCellsFollowTheirRules) {
    // The colour shows when the mode uses one: mode 0 hides the stored green, and OFF goes with
    // colour 0. The colour byte itself stays in the image while it isn't shown.
    const struct {
        int mode, colour;
        const char *modeText, *colourText;
    } leds[] = {
        {2, 0, "OFF", "------"},
        {0, 2, "------", "------"},
        {3, 2, "Flash(Mid)", "Green"},
        {5, 1, "User", "Red"},
    };
    for (int i = 0; i < 4; ++i) {
        Dec(i + 1, 13) = static_cast<std::uint8_t>(leds[i].mode);
        Dec(i + 1, 12) = static_cast<std::uint8_t>(leds[i].colour);
    }
    // Byte 10 is the alert and byte 15 its repeat count. Single hides the count 7 behind "------",
    // while a count of 1 under Repeat has no row and is blank.
    Dec(1, 10) = 1; // alert Single
    Dec(1, 15) = 7;
    Dec(2, 10) = 3, Dec(2, 15) = 1; // repeat 1 has no row
    OpenList<C5ToneSystemView3>();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(i + 1, 15), leds[i].modeText) << i;
        EXPECT_EQ(At(i + 1, 16), leds[i].colourText) << i;
    }
    EXPECT_EQ(At(1, 18), "------");
    EXPECT_EQ(At(2, 18), "");

    // Space steps the mode by one row. Going from OFF to Lighting needs a colour, so colour 0
    // becomes 3, Yellow. User is the last mode and wraps round to "------".
    Focus(1, 15);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(At(1, 15), "Lighting");
    EXPECT_EQ(At(1, 16), "Yellow");
    EXPECT_EQ(Dec(1, 12), 3);
    Focus(4, 15);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(At(4, 15), "------");
    EXPECT_EQ(At(4, 16), "------");
    EXPECT_EQ(Dec(4, 12), 1) << "the colour byte stays";
    Focus(2, 16);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Dec(2, 12), 2) << "no colour step while the mode shows ------";

    // Single: the repeat opens no list, but a paste still stores.
    Focus(1, 18);
    UserInput::Key(Qt::Key_Return);
    UserInput::ProcessEvents();
    EXPECT_EQ(ListGrid()->GetEditWindow(), nullptr);
    listView->PasteCellText(18, RowOf(1), "3 times");
    listView->RefreshRow(RowOf(1));
    EXPECT_EQ(Dec(1, 15), 3);
    EXPECT_EQ(At(1, 18), "------");
    // Reaching Repeat starts its count at 0, "Endless", in place of the 3 pasted while the alert
    // was Single.
    Focus(1, 17);
    UserInput::Key(Qt::Key_Space); // Step
    UserInput::Key(Qt::Key_Space); // Repeat
    EXPECT_EQ(At(1, 17), "Repeat");
    EXPECT_EQ(Dec(1, 15), 0);
    EXPECT_EQ(At(1, 18), "Endless");

    listView->SaveAllCells();
    EXPECT_EQ(Dec(2, 15), 1) << "a value without a row stays";
    EXPECT_EQ(Dec(2, 13), 0);
    EXPECT_EQ(Dec(3, 13), 3);
}

TEST_F(FiveToneListsTest, TranspondCodeShowsItsKeyAndIsChosenFromTheChooser) {
    // Bytes 20 to 23 are kind, low, high and value. Entry 3 gives key 1792 + 16 + 4 = 1812; entry
    // 4 gives 1793, which has no row, so its cell is blank.
    Dec(3, 20) = 7, Dec(3, 22) = 1, Dec(3, 21) = 4;
    Dec(4, 20) = 7, Dec(4, 22) = 0, Dec(4, 21) = 1;
    Dec(5, 20) = 3, Dec(5, 23) = 9, Dec(5, 21) = 4;
    OpenList<C5ToneSystemView3>();
    EXPECT_EQ(At(3, 4), "Alert Tone B*5");
    EXPECT_EQ(At(4, 4), "");
    EXPECT_EQ(C5ToneSystemView3::TranspondPopupTitle(31), "Transpond ENC Code (No.32)");

    Focus(3, 4);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Dec(3, 20), 7) << "Space does nothing";

    // GetCurSel gives a row or -1, so a value other than -2 proves that the callback has run.
    std::string title;
    int initial = -2;
    // The answer has to be in place before Enter is pressed, since the chooser is modal and the
    // key press returns after it has closed.
    modal.Expect(CPopupDlg::IDD, [&](CDialog& dialog) {
        title = dialog.GetWindowText();
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(CPopupDlg::kListId));
        initial = list->GetCurSel();
        list->SetCurSel(FindOptionRowByLabel(FiveToneDecodeTranspondCodeOptions().data(), "ENC Code 32"));
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(title, "Transpond ENC Code (No.3)");
    EXPECT_EQ(initial, FindOptionRowByLabel(FiveToneDecodeTranspondCodeOptions().data(), "Alert Tone B*5"));
    EXPECT_EQ(Dec(3, 20), 3);
    EXPECT_EQ(Dec(3, 23), 31);
    EXPECT_EQ(At(3, 4), "ENC Code 32");

    modal.Expect(CPopupDlg::IDD, [&](CDialog& dialog) {
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(CPopupDlg::kListId));
        list->SetCurSel(FindOptionRowByLabel(FiveToneDecodeTranspondCodeOptions().data(), "Call Code"));
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    Focus(5, 4);
    UserInput::Key(Qt::Key_Return);
    // Changing from ENC Code to Call Code rewrites the kind alone: low stays 4 and value stays 9,
    // though Call Code uses neither.
    EXPECT_EQ(Bytes(kDecode + 32 * 4 + 20, 4), (std::vector<std::uint8_t>{1, 4, Dec(5, 22), 9}));
}

TEST_F(FiveToneListsTest, PlayPreviewsTheAlertBeepsSample) {
    std::filesystem::create_directories(dir.File("Tone_sample"));
    dir.Write("Tone_sample/C.wav", Riff8BitMono(300));
    dir.Write("Tone_sample/A.wav", Riff8BitMono(200000));
    // A beep number picks the sample with the matching letter: 1 is A, 3 is C and 4 is D, for
    // which no file was written. For 0 and 11 no device is opened and no message appears.
    const int beeps[] = {3, 0, 11, 4, 1};
    for (int i = 0; i < 5; ++i)
        Dec(i + 1, 14) = static_cast<std::uint8_t>(beeps[i]);
    OpenList<C5ToneSystemView3>();
    Focus(1, C5ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 300; }));
    ClearNullWaveOutRecord();

    for (int entry : {2, 3}) { // "-" and a value without a row
        Focus(entry, C5ToneSystemView3::kPlayColumn);
        UserInput::Key(Qt::Key_Space);
        UserInput::ProcessEvents();
        EXPECT_EQ(LastNullWaveOutRecord().opens, 0) << entry;
    }
    EXPECT_TRUE(messageBoxes.Records().empty());

    // A long sample is stopped by the next Play.
    Focus(5, C5ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    // Entry 5's sample lasts a second, so this press comes while it plays. The record must then
    // reach exactly 300 samples, with nothing of the long one mixed in.
    Focus(1, C5ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 300; }))
        << "the second sample plays whole";

    messageBoxes.Answer(IDOK);
    Focus(4, C5ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(messageBoxes.Last().text, "File not found\nFile path : \n" + dir.File("Tone_sample/D.wav"));
}

TEST_F(FiveToneListsTest, DecodeRowsDragWithNumbersAndTheGroupAsZero) {
    OpenList<C5ToneSystemView3>();
    SelectEntries({3, kGroup}, 0);
    StartFiveToneDrag(ListGrid(), C5ToneSystemView3::kGridId);
    const FiveToneDragState& drag = GetFiveToneDragState();
    EXPECT_EQ(drag.state, kToneDragDecodeRows);
    std::vector<int> expected(32, 0xFF);
    expected[2] = 3;
    // The group keeps its own slot, 31, but carries the number 0, which no ordinary entry has.
    expected[31] = 0;
    EXPECT_EQ(std::vector<int>(std::begin(drag.numbers), std::end(drag.numbers)), expected);
    EndFiveToneDrag();
    EXPECT_EQ(drag.state, kToneDragNone);
}

TEST_F(FiveToneListsTest, DecodePrintsTheShownEntriesWithoutPlay) {
    // The title's colspan is the number of printed columns after the entry number. The display
    // columns make up 3 of them (22 - 19 and 18 - 15), and product type 1 prints 4 fewer than type
    // 0 (22 - 18 and 19 - 15).
    const struct {
        int productType, displayType, keypad;
        const char* title;
    } cases[] = {
        {0, 2, 0, "22"}, // variant 4: every column but Emg
        {0, 0, 0, "19"}, // variant 3: without the display columns
        {1, 0, 0, "15"}, // variant 0: without ACC Control as well
        {1, 5, 1, "18"}, // variant 1: display columns, no ACC Control
    };
    for (const auto& c : cases) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(c.productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(c.displayType);
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(c.keypad);
        C5ToneSystemView3 printed(Image());
        const std::string html = PrintHtml(printed);
        EXPECT_TRUE(std::regex_search(
            html, std::regex(std::string("colspan=\"") + c.title + "\"[^>]*>\\s*5-Tone Decode")))
            << c.title << html;
        EXPECT_TRUE(std::regex_search(html, std::regex("colspan=\"3\"[^>]*>\\s*Alert<")));
        EXPECT_EQ(html.find("Play"), std::string::npos);
        EXPECT_NE(html.find(">16</td>"), std::string::npos);
        EXPECT_EQ(html.find(">17</td>"), std::string::npos) << "entries 17-31 are not printed";
        // The cut starts inside the number cell, behind its own opening tag, so the count takes in
        // the cells after the number alone.
        const std::size_t group = html.find(">Grp</td>");
        ASSERT_NE(group, std::string::npos);
        const std::string row = html.substr(group, html.find("</tr>", group) - group);
        const std::regex td("<td");
        EXPECT_EQ(std::distance(std::sregex_iterator(row.begin(), row.end(), td), std::sregex_iterator()),
                  std::stol(c.title))
            << "one cell per printed column after the number";
        EXPECT_TRUE(std::regex_search(row, std::regex("^>Grp</td>\\s*<td[^>]*>-</td>\\s*<td[^>]*>[^<]*</td>"
                                                      "\\s*<td[^>]*>v</td>")))
            << "the locked TX LED prints as a mark: " << row;
    }
}

// ---- the screen ---------------------------------------------------------------------------

class FiveToneSystemListsScreenTest : public FiveToneListsTest {
protected:
    // The screen builds its panes from registered classes: 0 the system list, 1 the encode list, 2
    // the decode list and 3 the view with the OK button. The registrations outlive a test, so
    // TearDown takes them back.
    void SetUp() override {
        FiveToneListsTest::SetUp();
        BuildFiveToneSystemTables();
        RegisterFloatingPaneView(kFiveToneSystemScreen, 0, RUNTIME_CLASS(C5ToneSystemView1));
        RegisterFloatingPaneView(kFiveToneSystemScreen, 1, RUNTIME_CLASS(C5ToneSystemView2));
        RegisterFloatingPaneView(kFiveToneSystemScreen, 2, RUNTIME_CLASS(C5ToneSystemView3));
        RegisterFloatingPaneView(kFiveToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
    }
    void TearDown() override {
        for (int pane = 0; pane <= 3; ++pane)
            RegisterFloatingPaneView(kFiveToneSystemScreen, pane, nullptr);
        FiveToneListsTest::TearDown();
    }
    static ToneListView& List(CDialogDmy& screen, int pane) {
        return *dynamic_cast<ToneListView*>(screen.Frame().GetPaneView(pane));
    }
    // The callback is set up first, because showing the screen doesn't return until it has ended.
    // Work that leaves the screen open is followed by a cancel, so the call comes back with a
    // result.
    INT_PTR Run(const std::function<void(CDialogDmy&)>& work) {
        modal.Expect(CDialogDmy::IDD, [&](CDialog& dialog) {
            auto& screen = static_cast<CDialogDmy&>(dialog);
            UserInput::ProcessEvents();
            work(screen);
            if (!screen.HasEnded())
                screen.OnCancel();
        });
        return ShowFiveToneSystemScreen(Image());
    }
};

TEST_F(FiveToneSystemListsScreenTest, OkWithoutEditsChangesOnlyDefaultTagsAndTheGroupCode) {
    FillSampleImage(Image(), SampleImage::Random, 11);
    Image()->bytes[kVariantProductTypeOffset] = 0;
    Image()->bytes[kVariantDisplayTypeOffset] = 2;
    const std::vector<ByteChange> changes = RoundTripChanges(Image(), [&](RadioDataImage*) {
        EXPECT_EQ(Run([](CDialogDmy& screen) {
                      EXPECT_EQ(List(screen, 1).Image(), List(screen, 2).Image());
                      UserInput::Click(
                          screen.Frame().GetPaneView(3)->GetDlgItem(C5ToneSystemView4::kOkButton));
                  }),
                  IDOK);
    });
    EXPECT_FALSE(changes.empty());
    // The system list's own substitutions lie before the decode entries.
    for (const ByteChange& change : changes) {
        const std::size_t offset = change.offset;
        // The branches go from the highest address down: encode entries, then the eight code bytes
        // of the group at 195340 + 31 * 32 = 196332, then the other decode bytes. The order
        // matters, as the group's code also lies within the decode range.
        if (offset >= kEncode) {
            const std::size_t field = (offset - kEncode) % 16;
            EXPECT_TRUE(field == 14 || field == 15) << "encode tag number only, at " << offset;
        } else if (offset >= 196332 && offset < 196340) {
            EXPECT_EQ(change.after, 0xFF) << "the group's code becomes no code";
        } else if (offset >= static_cast<std::size_t>(kDecode)) {
            const std::size_t field = (offset - kDecode) % 32;
            EXPECT_TRUE(field == 30 || field == 31) << "decode tag number only, at " << offset;
        }
    }
}

TEST_F(FiveToneSystemListsScreenTest, EncodeAndDecodeRowsDroppedOnTheSystemListBecomeItsCodesAndMembers) {
    constexpr int kSystem = 193804;
    constexpr int kSystemSize = 48;
    Run([&](CDialogDmy& screen) {
        auto& systems = dynamic_cast<C5ToneSystemView1&>(List(screen, 0));
        const auto mask = [&] { return GetDirectField(kField_FiveToneSysDecodeCodeMask, Image()->bytes, 0); };
        listView = &List(screen, 1);
        SelectEntries({3, 5}, 0);
        // The drop row is system 2, and the selected entries fill the systems from there on: entry
        // 3 goes to system 2 and entry 5 to system 3. Byte 29 stores them counted from 0, as 2 and
        // 4.
        DragSelectedOnto(3, kFixed + 1, C5ToneSystemView1::kCallColumn, &systems);
        EXPECT_EQ(Image()->bytes[kSystem + kSystemSize + 29], 2) << "encode entry 3 calls from system 2";
        EXPECT_EQ(Image()->bytes[kSystem + 2 * kSystemSize + 29], 4) << "entry 5 from system 3";
        EXPECT_EQ(GetFiveToneDragState().state, kToneDragNone);

        const std::uint32_t before = mask();
        listView = &List(screen, 2);
        SelectEntries({3, kGroup}, 0);
        DragSelectedOnto(3, kFixed, C5ToneSystemView1::kFirstDecodeColumn, &systems);
        // A decode entry has the bit at entry - 1. The XOR leaves the bits the drop changed,
        // whatever the mask held before.
        EXPECT_EQ(before ^ mask(), 1u << 2) << "decode entry 3 only; the group is no member";
        // The list goes away with the screen, so the helpers must not reach for it afterwards.
        listView = nullptr;
    });
}

TEST_F(FiveToneSystemListsScreenTest, EditsReachTheScreensCopyAndScreenshot) {
    Run([&](CDialogDmy& screen) {
        ToneListView& encode = List(screen, 1);
        EXPECT_EQ(encode.Image(), Image()) << "the list takes the screen's copy";
        encode.PasteCellText(C5ToneSystemView2::kCodeColumn, RowOf(1), "12345");
        encode.PasteCellText(C5ToneSystemView2::kTagColumn, RowOf(1), "BASE");
        encode.RefreshRow(RowOf(1));
        EXPECT_TRUE(Screenshot::Save(&screen, ::testing::TempDir() + "/five-tone-system-lists.png"));
        UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(C5ToneSystemView4::kOkButton));
    });
    // The bytes are checked after OK has ended the screen. The name is filled up with blanks to
    // the eight characters of its slot.
    EXPECT_EQ(Bytes(kEncode, 8), Digits({1, 2, 3, 4, 5}));
    EXPECT_EQ(Slot(1098), "BASE    ");
}

} // namespace
