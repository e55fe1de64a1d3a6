// The emergency systems grid: the cells as read from the image with their
// lock state, the LED mode and colour coupling on store, the run-time lists,
// the columns a radio has, the two OK checks inside a small host dialog
// (the grid's real parent is the Emergency dialog), the display language
// and a screenshot.
#include "SettingsFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyAlertTone.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariant.h"
#include "platform/grid/GridColor.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "settings/emergency/EmergencyOptionTables.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/GridCellState.h"
#include "ui/options/EmergencyOptionTables.h"
#include "ui/print/PrintHost.h"

#include "support/GroupImage.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Property numbers of the grid control: the first is passed to GetProperty with a column, the
// second to GetCell with a row and a column.
constexpr int kColumnHidden = 172;
constexpr long kCellForeColor = 7;
// Positions count from 0 within the group. Reset gives group 01 the channels 0 to 2, so here a
// position and its channel number are the same.
constexpr int kAnalogChannel = 2;  // group 01, position 2
constexpr int kDigitalChannel = 1; // group 01, position 1

// The grid inside a dialog of its own, as the Emergency dialog holds it: OK
// closes only when the grid's checks pass.
class EmergencyGridHost : public CDialog {
public:
    // RunHost expects the modal dialog by this number, which is what makes its cast back to the
    // host type valid.
    static constexpr UINT IDD = 9653;
    explicit EmergencyGridHost(RadioDataImage* image) : CDialog(IDD), grid(image, this) {}
    // The grid is a child window, so it is created only after the base class has set up the host
    // that serves as its parent.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        grid.Create(CEmergencyGridDlg::IDD, this);
        grid.ShowWindow(SW_SHOW);
        return TRUE;
    }
    // A failed check returns without calling the base class, so the modal loop goes on and the
    // dialog stays open for a correction.
    void OnOK() override {
        if (grid.Validate())
            CDialog::OnOK();
    }
    CEmergencyGridDlg grid;
};

// Holds the image of a known radio and at most one grid built on it. Tests change the image first
// and call Build afterwards, so that the grid comes up with those values.
class EmergencyGridTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Reset();
    }
    // A portable with a display; every system analog on an analog channel.
    void Reset() {
        // The grid works on the image, so its window goes before the image is rewritten below.
        if (grid) {
            grid->DestroyWindow();
            grid.reset();
        }
        ResetRadioImage(Image());
        // Fills the whole tag buffer with 0xFF, so no tag text of an earlier case survives. The
        // channel tags are written again below.
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        MakeRadio(1, 2);
        // Group 01: channel 0 digital, 1 digital, 2 analog; all in use.
        SetGroups(Image(), {{0, 3}});
        for (int channel = 0; channel < 3; ++channel) {
            SetChAllocBit(Image(), channel, 0);
            // 1 marks an analog channel and 0 a digital one, so only channel 2 is analog.
            SetChannelDigAna(Image(), channel, channel == 2 ? 1 : 0);
            SetChannelContactNo(Image(), channel, 0);
            // The tags become "C0", "C1" and "C2". A channel cell shows the channel counted from 1
            // and the tag padded to eight characters, hence "03:C2" and six spaces for channel 2.
            WriteChannelTag(Image(), channel, "C" + std::to_string(channel));
        }
        SetContactTxId(0, 0); // contact 0 calls a group
        for (int record = 0; record < kEmgRecordCount; ++record)
            SetSystem(record, 0, kAnalogChannel);
    }
    void TearDown() override {
        // The window has to go while the base fixture is still up, so this comes before its
        // TearDown.
        if (grid) {
            grid->DestroyWindow();
            grid.reset();
        }
        SettingsFixture::TearDown();
    }
    void MakeRadio(int productType, int displayType) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(displayType);
    }
    void SetContactTxId(int contact, int type) {
        // Contact records lie 8 bytes apart, so contact 5 has its type at 125412 + 40 = 125452. 0
        // is a group call and 1 an individual call.
        Image()->bytes[125412 + 8 * contact] = static_cast<std::uint8_t>(type);
    }
    // A system of the type on EMG CH "SEL" with group 01's position, its LED
    // lit red, surveillance off, valid tags.
    void SetSystem(int record, int type, std::uint32_t position) {
        // Systems lie 48 bytes apart, so the type of record 2 is at 120472 + 96, the offset the
        // tests below use directly. 0 is analog and 1 digital.
        Image()->bytes[120472 + 48 * record] = static_cast<std::uint8_t>(type);
        SetEmergencyChannel(Image(), record, 3);
        // Byte 2 is the group counted from 0, and the position below counts within that group.
        // Both are needed to find the channel.
        SetEmergencyByte2(Image(), record, 0);
        SetEmergencySelectCh(Image(), record, position);
        // Mode 1 means lit only together with a colour; mode 1 with colour 0 reads as "OFF".
        // Colour 1 is red.
        SetEmergencyByte10(Image(), record, 1);
        SetEmergencyByte11(Image(), record, 1);
        SetEmergencyByte12Bit5(Image(), record, 0);
        // Each system has a slot of its own for each of its two tags. The two runs start 33 apart,
        // so they stay separate for records 0 to 32.
        SetEmergencyWord18(Image(), record, 1903 + static_cast<std::uint32_t>(record));
        SetEmergencyWord36(Image(), record, 1936 + static_cast<std::uint32_t>(record));
    }
    // The reference returned is good only until the next Build or Reset, as both delete the dialog
    // it refers to.
    CEmergencyGridDlg& Build() {
        // The old window closes before the new dialog is made. Closing saves the column widths, so
        // the new grid can pick them up.
        if (grid)
            grid->DestroyWindow();
        grid = std::make_unique<CEmergencyGridDlg>(Image());
        CreateScreenWindow(grid.get());
        return *grid;
    }
    std::string Cell(int record, int column) {
        // GridRow turns a record number into a grid row, because the top rows hold the headers.
        return grid->Grid()->GetTextMatrix(CEmergencyGridDlg::GridRow(record), column);
    }
    std::vector<std::string> Labels(const OptionItem* rows) {
        std::vector<std::string> labels;
        // A list ends at the entry whose key is kOptionEnd, not at a count. A null list gives no
        // labels.
        for (; rows && rows->key != kOptionEnd; ++rows)
            labels.push_back(rows->label);
        return labels;
    }
    // Runs the host; work looks at it and ends it as a user would.
    int RunHost(const std::function<void(EmergencyGridHost&)>& work) {
        EmergencyGridHost host(Image());
        // The callback has to be registered before DoModal, which does not return until the dialog
        // ends. The work must therefore end the dialog itself, with OK or Cancel.
        modal.Expect(EmergencyGridHost::IDD, [&](CDialog& d) { work(static_cast<EmergencyGridHost&>(d)); });
        return static_cast<int>(host.DoModal());
    }
    // Clicks the button instead of calling OnOK, so the test takes the same way in as a user.
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(CDialog& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); }

    std::unique_ptr<CEmergencyGridDlg> grid;
};

using ImageSetup = std::function<void(RadioDataImage*)>;

// Each case gets a fresh image, at most one setup and a new grid. An empty text with available
// true is a cell that may be edited but whose stored value has no label; with available false the
// column does not apply to the system.
TEST_F(EmergencyGridTest, CellsAsReadWithTheirLockState) {
    const struct {
        const char* name;
        ImageSetup setup;
        int record, column;
        const char* text;
        bool available;
    } cases[] = {
        // "Current" keeps its type; its digital columns never open.
        {"current digital byte: type cell", [](RadioDataImage* i) { i->bytes[120472] = 1; }, 0, 1, "Digital",
         false},
        {"current digital byte: cycle", [](RadioDataImage* i) { i->bytes[120472] = 1; }, 0, 21, "", false},
        {"current digital byte: RX tag", [](RadioDataImage* i) { i->bytes[120472] = 1; }, 0, 8, "", false},
        {"current digital byte: analog time",
         [](RadioDataImage* i) {
             // The type byte of record 0 says digital, yet the analog time stays open and shows
             // key 0, "No Limit": for "Current" the stored type does not decide which columns
             // open.
             i->bytes[120472] = 1;
             SetEmergencyByte7(i, 0, 0);
         },
         0, 13, "No Limit", true},
        {"current analog: ACK", nullptr, 0, 36, "", false},
        // A system's type decides between the analog and the digital columns.
        {"analog system: cycle", nullptr, 2, 21, "", false},
        {"analog system: alert tone", [](RadioDataImage* i) { SetEmergencyAlertTone(i, 2, 0); }, 2, 19,
         "Disable", true},
        {"digital system: alert tone", [](RadioDataImage* i) { i->bytes[120472 + 96] = 1; }, 2, 19, "",
         false},
        {"analog system: call retry", [](RadioDataImage* i) { SetEmergencyByte22(i, 2, 15); }, 2, 30, "",
         false},
        {"surveillance on: RX flash", [](RadioDataImage* i) { SetEmergencyByte12Bit5(i, 2, 1); }, 2, 17, "",
         false},
        {"EMG CH CUR: channel", [](RadioDataImage* i) { SetEmergencyChannel(i, 2, 0); }, 2, 4, "", false},
        // Lookups go by key: 3 is "SEL", 1 has no label.
        {"EMG CH 3", nullptr, 2, 2, "SEL", true},
        {"EMG CH 1", [](RadioDataImage* i) { SetEmergencyChannel(i, 2, 1); }, 2, 2, "", true},
        {"selected channel", nullptr, 2, 4, "03:C2      ", true},
        {"no selected channel", [](RadioDataImage* i) { SetEmergencySelectCh(i, 2, 0xFFFF); }, 2, 4, "No CH",
         true},
        {"damaged position", [](RadioDataImage* i) { SetEmergencySelectCh(i, 2, 65000); }, 2, 4, "", true},
        // The LED colour shows "------" while there is no mode or no colour.
        {"LED lit red", nullptr, 2, 10, "Red", true},
        {"LED mode -----", [](RadioDataImage* i) { SetEmergencyByte10(i, 2, 0); }, 2, 10, "------", true},
        {"LED colour 0: mode", [](RadioDataImage* i) { SetEmergencyByte11(i, 2, 0); }, 2, 9, "OFF", true},
        {"LED colour 0: colour", [](RadioDataImage* i) { SetEmergencyByte11(i, 2, 0); }, 2, 10, "------",
         true},
        // The RX LED has no "OFF": mode 2 without a colour shows blank.
        {"RX LED mode 2 colour 0: mode",
         [](RadioDataImage* i) {
             // The RX LED columns belong to digital systems, so record 2 is made digital first.
             // Otherwise the case would test a locked cell.
             i->bytes[120472 + 96] = 1;
             SetEmergencyByte29(i, 2, 2);
             SetEmergencyByte28(i, 2, 0);
         },
         2, 31, "", true},
        {"RX LED mode 2 colour 0: colour",
         [](RadioDataImage* i) {
             i->bytes[120472 + 96] = 1;
             SetEmergencyByte29(i, 2, 2);
             SetEmergencyByte28(i, 2, 0);
         },
         2, 32, "------", true},
        {"RX time", [](RadioDataImage* i) { SetEmergencyByte9(i, 2, 254); }, 2, 14, "254 sec", true},
        {"erased RX time", [](RadioDataImage* i) { SetEmergencyByte9(i, 2, 255); }, 2, 14, "", true},
        {"ACK time",
         [](RadioDataImage* i) {
             // The ACK time is open only on a digital system. Its byte counts tenths of a second,
             // so 254 shows as 25.4 sec, while the RX time above counts whole seconds.
             i->bytes[120472 + 96] = 1;
             SetEmergencyByte24(i, 2, 254);
         },
         2, 36, "25.4 sec", true},
        {"row name", nullptr, 16, 0, "System 16", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the setup of one case would leak into the next, as the setups change only
        // the bytes they need.
        Reset();
        if (c.setup)
            c.setup(Image());
        Build();
        EXPECT_EQ(Cell(c.record, c.column), c.text);
        // The lock state is a global and not part of the dialog, so it describes the grid built
        // last and is read right after Build.
        EXPECT_EQ(g_EmergencyGridCellState.IsEnabled(c.record, c.column), c.available);
        EXPECT_EQ(g_EmergencyGridCellState.IsGreyed(c.record, c.column), !c.available);
    }
}

// A digital system's channel mode shows Select and the OK stores it so; a
// tag number outside the tags reads the system's own slot, the number
// stored with the first tag typed: neither when the grid shows it.
TEST_F(EmergencyGridTest, ADigitalSystemsChannelShownAsSelectIsStoredByTheOkAndTagsOutsideTheTagsReadFromOwnSlots) {
    // Position 0 is a digital channel, so the system is valid; only its channel mode, set to 0 or
    // "CUR" next, differs from what the grid shows.
    SetSystem(4, 1, 0);
    SetEmergencyChannel(Image(), 4, 0);
    SetSystem(5, 1, kDigitalChannel); // the RX TAG is a digital system's
    // Neither 3968 nor 0xFFFF is the number of a tag. The text is put in slot 1903 + 5 = 1908, and
    // the tag cell must find it there while both stored numbers stay as they are.
    SetEmergencyWord18(Image(), 5, 3968);
    SetEmergencyWord36(Image(), 5, 0xFFFF);
    std::uint8_t tag[kTagTextBytes];
    EncodeTagText("ALARM", tag);
    SetCustomTagText(Image(), 1903 + 5, tag, 5);
    CEmergencyGridDlg& grid = Build();
    EXPECT_EQ(Cell(4, kEmgChannelModeColumn), "SEL");
    EXPECT_EQ(GetEmergencyChannel(Image(), 4), 0u) << "showing stores nothing";
    // Calls the step of the OK directly, without a host dialog, so that only the channel mode is
    // stored.
    grid.StoreDigitalChannelModes();
    EXPECT_EQ(GetEmergencyChannel(Image(), 4), 3u) << "the OK stores it as it was shown";
    EXPECT_EQ(GetEmergencyWord18(Image(), 5), 3968u);
    EXPECT_EQ(GetEmergencyWord36(Image(), 5), 0xFFFFu);
    EXPECT_EQ(Cell(5, kEmgTagColumn), "ALARM   ") << "read from slot 1903 + 5";
}

// Mode and colour are two bytes, but storing a mode may change both. From mode 1 and colour 0,
// "Flash(S)" stores mode 2 and has to supply a colour, 3 for yellow; from colour 2 "Flash(M)"
// leaves the 2 alone.
TEST_F(EmergencyGridTest, LedModeAndColourAreStoredTogether) {
    const struct {
        const char* name;
        int mode, color; // stored before
        int column;
        const char* text;
        int storedMode, storedColor;
    } cases[] = {
        {"OFF is mode 1 without a colour", 2, 2, 9, "OFF", 1, 0},
        {"Flash(S) after OFF starts yellow", 1, 0, 9, "Flash(S)", 2, 3},
        {"Flash(S) after ----- starts yellow", 0, 0, 9, "Flash(S)", 2, 3},
        {"Flash(M) keeps a colour", 1, 2, 9, "Flash(M)", 3, 2},
        {"----- keeps the colour byte", 1, 2, 9, "-----", 0, 2},
        {"an unknown mode counts as -----", 3, 1, 9, "Blink", 0, 1},
        {"RX: Lighting after ----- starts yellow", 0, 0, 31, "Lighting", 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same table covers both LEDs. The column picks the pair of bytes: 29 and 28 for the
        // RX LED, 10 and 11 for the other.
        const bool rx = c.column == kEmgRxLedModeColumn;
        // SetSystem writes bytes 10 and 11 itself, so it must run before the case's own mode and
        // colour are set.
        SetSystem(3, rx ? 1 : 0, 0);
        (rx ? SetEmergencyByte29 : SetEmergencyByte10)(Image(), 3, static_cast<std::uint32_t>(c.mode));
        (rx ? SetEmergencyByte28 : SetEmergencyByte11)(Image(), 3, static_cast<std::uint32_t>(c.color));
        CEmergencyGridDlg& dialog = Build();
        dialog.StoreCell(3, c.column, c.text);
        EXPECT_EQ((rx ? GetEmergencyByte29 : GetEmergencyByte10)(Image(), 3),
                  static_cast<std::uint32_t>(c.storedMode));
        EXPECT_EQ((rx ? GetEmergencyByte28 : GetEmergencyByte11)(Image(), 3),
                  static_cast<std::uint32_t>(c.storedColor));
    }
    // "OFF" reads back as "OFF".
    SetSystem(3, 0, 0);
    CEmergencyGridDlg& dialog = Build();
    // This stores mode 1 with colour 0. Reading it back needs both bytes, since mode 1 with a
    // colour is a lit LED.
    dialog.StoreCell(3, kEmgLedModeColumn, "OFF");
    EXPECT_EQ(dialog.FormatCell(3, kEmgLedModeColumn), "OFF");
    EXPECT_EQ(dialog.FormatCell(3, kEmgLedColorColumn), "------");
}

TEST_F(EmergencyGridTest, OtherCellsStoreTheKeyOfTheirLabel) {
    CEmergencyGridDlg& dialog = Build();
    // One label is split over two bit fields of the byte at 120444 + 96: bit 3 switches the tone
    // on and the top two bits hold the tone number less one, so "Tone 3" gives 1 and 2. The
    // surveillance bit must stay clear.
    dialog.StoreCell(2, 19, "Tone 3");
    EXPECT_EQ(GetEmergencyByte12Bit5(Image(), 2), 0u);
    EXPECT_EQ(Image()->bytes[120444 + 96] >> 3 & 1, 1) << "alert tone on";
    EXPECT_EQ(Image()->bytes[120444 + 96] >> 6, 2) << "tone 3";
    dialog.StoreCell(2, kEmgChannelColumn, GetOptionLabel(dialog.GetCellOptions(kEmgChannelColumn, 2), 0));
    EXPECT_EQ(GetEmergencySelectCh(Image(), 2), 0u);
    // "No CH" is stored as 0xFFFF, because 0 is a real position, as the step before shows.
    dialog.StoreCell(2, kEmgChannelColumn, "No CH");
    EXPECT_EQ(GetEmergencySelectCh(Image(), 2), 0xFFFFu);
    dialog.StoreCell(2, kEmgSystemTypeColumn, "Digital");
    EXPECT_EQ(Image()->bytes[120472 + 96], 1);
    dialog.StoreCell(0, kEmgSystemTypeColumn, "Digital");
    EXPECT_EQ(Image()->bytes[120472], 0) << "Current keeps its type";
    dialog.StoreCell(2, 13, "45 min");
    EXPECT_EQ(GetEmergencyByte7(Image(), 2), 45u);
    dialog.StoreCell(2, 13, "44 min");
    EXPECT_EQ(GetEmergencyByte7(Image(), 2), 45u) << "a text without a key stores nothing";
    // Record 2 has tag number 1903 + 2 = 1905, so the text is looked up in that slot and padded to
    // eight characters for the comparison.
    dialog.StoreCell(2, kEmgTagColumn, "FIRE");
    std::uint8_t bytes[kTagNameSize];
    EXPECT_EQ(PadText(GetCustomTagText(Image(), 1905, bytes), bytes, 8), "FIRE    ");
}

TEST_F(EmergencyGridTest, OkStoresEveryCellButKeepsLongTagsAndUnlabelledValues) {
    std::uint8_t tag[kTagTextBytes];
    // The tag has 20 characters and the cell shows the first eight. Writing the shown text back at
    // OK would cut the tag, so its length is checked after the dialog closes.
    const std::string longTag = "EMERGENCY NORTH GATE";
    EncodeTagText(longTag, tag);
    SetCustomTagText(Image(), 1903 + 1, tag, static_cast<int>(longTag.size()));
    // 7 has no label, so the cell has no text that leads back to a key, and the OK must leave the
    // byte alone.
    SetEmergencyByte7(Image(), 1, 7); // no key of the continuous times
    EXPECT_EQ(RunHost([](EmergencyGridHost& host) {
                  EXPECT_EQ(host.grid.FormatCell(1, kEmgTagColumn), "EMERGENC");
                  Ok(host);
              }),
              IDOK);
    EXPECT_TRUE(messageBoxes.Records().empty());
    std::uint8_t bytes[kTagNameSize];
    EXPECT_EQ(GetCustomTagText(Image(), 1904, bytes), static_cast<int>(longTag.size()));
    EXPECT_EQ(GetEmergencyByte7(Image(), 1), 7u);
}

TEST_F(EmergencyGridTest, RunTimeListsAreTheSameAtEveryPreparation) {
    // The radio is set to 600 channels, yet the list is expected to stop at 512.
    WriteStoredField(kField_RadioInfoMaxCh, Image()->bytes, 600);
    // The tables are shared and filled again by each Build. A second pass with the same end
    // positions shows that entries are replaced and not appended.
    for (int preparation = 0; preparation < 2; ++preparation) {
        SCOPED_TRACE(preparation);
        Build();
        const OptionTable& channels = EmergencyChannelNumberTable();
        ASSERT_GE(channels.size(), 513u);
        // Keys count from 0 and labels from 1, so key 511 is channel "512" and the end mark
        // follows at index 512.
        EXPECT_EQ(channels[511].key, 511);
        EXPECT_EQ(channels[511].label, "512");
        EXPECT_EQ(channels[512].key, kOptionEnd);
        // In both time lists the index is the number of seconds, up to 255. Only entry 0 differs,
        // with a name of its own in each list.
        for (OptionTable* table : {&EmergencyRxTimeTable(), &EmergencyTxTimeTable()}) {
            EXPECT_EQ((*table)[1].label, "1 sec");
            EXPECT_EQ((*table)[255].label, "255 sec");
            EXPECT_EQ((*table)[256].key, kOptionEnd);
        }
        EXPECT_EQ(EmergencyRxTimeTable()[0].label, "TX Only");
        EXPECT_EQ(EmergencyTxTimeTable()[0].label, "ENI Only");
        // This list has no entry for 0: index i holds key i + 1 in tenths of a second, so index
        // 254 is key 255, or 25.5 sec.
        const OptionTable& ack = AckDecodeTimeTable();
        EXPECT_EQ(ack[0].key, 1);
        EXPECT_EQ(ack[0].label, "0.1 sec");
        EXPECT_EQ(ack[254].label, "25.5 sec");
        EXPECT_EQ(ack[255].key, kOptionEnd);
    }
}

TEST_F(EmergencyGridTest, EmergencyDialogTablesGoByKey) {
    // A key missing from the table gives an empty label, and not the entry that happens to be at
    // that index.
    EXPECT_EQ(GetOptionLabelOrEmpty(EmergencyKeyHoldTimeTable().data(), 15), "");
    EXPECT_EQ(GetOptionLabelOrEmpty(EmergencyKeyHoldTimeTable().data(), 5), "0.5 sec");
    // The first key is 10, so key and index differ here. Labels rise by 5 minutes: index 15 is 5 *
    // 16 = 80 min.
    EXPECT_EQ(LoneWorkerTimerTable()[0].key, 10);
    EXPECT_EQ(LoneWorkerTimerTable()[0].label, "5 min");
    EXPECT_EQ(LoneWorkerTimerTable()[15].label, "80 min");
    EXPECT_EQ(Labels(EmergencyChannelTable().data()), (std::vector<std::string>{"CUR", "SEL"}));
}

// The display type is judged together with the product type. Three groups of columns are checked:
// those that follow the display, those hidden on each of these radios and those shown on each.
TEST_F(EmergencyGridTest, ColumnsAndRevertChannelsByDisplay) {
    const struct {
        int productType, displayType;
        bool display;
    } cases[] = {{1, 3, false}, {1, 0, false}, {1, 2, true}, {0, 5, true}, {2, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayType);
        MakeRadio(c.productType, c.displayType);
        CEmergencyGridDlg& dialog = Build();
        for (int column : {6, 7, 8, 17, 18})
            EXPECT_EQ(dialog.Grid()->GetProperty(kColumnHidden, {GridVariant(column)}).ToBool(), !c.display)
                << column;
        for (int column : {3, 11, 26})
            EXPECT_TRUE(dialog.Grid()->GetProperty(kColumnHidden, {GridVariant(column)}).ToBool()) << column;
        for (int column : {1, 4, 5, 9, 27, 36})
            EXPECT_FALSE(dialog.Grid()->GetProperty(kColumnHidden, {GridVariant(column)}).ToBool()) << column;
        // The revert list depends on the radio as well: "PRI-1" is offered only with a display.
        // Counting instead of searching also catches an entry added twice by repeated builds.
        const std::vector<std::string> revert = Labels(dialog.GetCellOptions(kEmgRevertColumn, 1));
        EXPECT_EQ(std::count(revert.begin(), revert.end(), "PRI-1"), c.display ? 1 : 0);
        EXPECT_EQ(std::count(revert.begin(), revert.end(), "Start CH"), 1);
    }
}

TEST_F(EmergencyGridTest, OkRefusesADigitalSystemOnAnAnalogChannel) {
    SetSystem(3, 1, kAnalogChannel);
    // The answer is queued beforehand, because the message box comes up inside the click on OK.
    messageBoxes.Answer(IDOK);
    EXPECT_EQ(RunHost([&](EmergencyGridHost& host) {
                  Ok(host);
                  ASSERT_TRUE(host.IsWindowVisible()) << "the dialog stays open";
                  ASSERT_EQ(messageBoxes.Records().size(), 1u);
                  EXPECT_EQ(messageBoxes.Last().text, "No CH!");
                  // The style also carries the button bits, so only the icon bits are compared.
                  EXPECT_EQ(messageBoxes.Last().style & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
                  CVSFlexGrid* grid = host.grid.Grid();
                  const long row = CEmergencyGridDlg::GridRow(3);
                  // The refused check also marks the cell in the grid: its text becomes "No CH"
                  // and its text colour red, which is 0x0000FF in Windows' blue-green-red order.
                  EXPECT_EQ(grid->GetTextMatrix(row, kEmgChannelColumn), "No CH");
                  EXPECT_EQ(
                      grid->GetCell(kCellForeColor, GridVariant(row), GridVariant(long{kEmgChannelColumn}))
                          .ToColor(),
                      GridColor{0x0000FF});
                  // The refused OK left the dialog running, so Cancel is needed for DoModal to
                  // return, and its result is IDCANCEL.
                  Cancel(host);
              }),
              IDCANCEL);
}

// The check goes from group and position to a channel, from there to its contact and on to the
// type of that contact. A contact outside the list is refused like an individual call, while a
// position that leads to no channel is passed over.
TEST_F(EmergencyGridTest, OkChecksTheContactOfADigitalSystemsChannel) {
    const struct {
        const char* name;
        int group;
        std::uint32_t position;
        int contact, txIdType;
        const char* message; // nullptr: OK closes
    } cases[] = {
        {"group call", 0, kDigitalChannel, 0, 0, nullptr},
        {"contact 200", 0, kDigitalChannel, 200, 0,
         "On the Digital System, Select the CH that TX ID type of contact "
         "list set to \"Group Call\""},
        {"individual call", 0, kDigitalChannel, 5, 1,
         "On the Digital System, Select the CH that TX ID type of "
         "contact list set to \"Group Call\""},
        // Positions that lead past the channel list name no channel: skipped.
        {"position 65000", 0, 65000, 200, 0, nullptr},
        // Group 02 starts after group 01's 1,000 members: position 30 is entry 1030.
        {"entry 1030", 1, 30, 200, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetSystem(6, 1, c.position);
        SetEmergencyByte2(Image(), 6, static_cast<std::uint32_t>(c.group));
        // The start of group 02 follows from the size of group 01, so with 1000 members there
        // position 30 becomes 1000 + 30.
        if (c.group == 1)
            SetGroupMemberCount(Image(), 0, 1000);
        // The contact is put on channel 1 in each case, also where the position does not lead
        // there. Those cases would be refused if the position were wrongly resolved to channel 1.
        SetChannelContactNo(Image(), kDigitalChannel, static_cast<std::uint32_t>(c.contact));
        // Only contacts 0 to 127 have a type to set. For contact 200 the write would land at
        // 125412 + 1600, outside those records.
        if (c.contact < 128)
            SetContactTxId(c.contact, c.txIdType);
        // The recorded messages add up over the cases, so each case counts only the ones added
        // since this point.
        const std::size_t before = messageBoxes.Records().size();
        if (c.message)
            messageBoxes.Answer(IDOK);
        const int result = RunHost([&](EmergencyGridHost& host) {
            Ok(host);
            // After an accepted OK the dialog has already ended, so Cancel is clicked only where a
            // message was expected.
            if (c.message) // refused: the dialog is still open
                Cancel(host);
        });
        const std::size_t shown = messageBoxes.Records().size() - before;
        if (c.message) {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(shown, 1u);
            EXPECT_EQ(messageBoxes.Last().text, c.message);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(shown, 0u);
        }
        EXPECT_EQ(GetEmergencySelectCh(Image(), 6), c.position) << "a damaged position is kept";
    }
}

TEST_F(EmergencyGridTest, TheDisplayLanguageTranslatesHeadersAndListsAndStoresTheSameKey) {
    // The language has to be loaded before Build, which fills the headers and lists with its
    // labels.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    SetSystem(2, 1, kDigitalChannel);
    SetEmergencyByte20(Image(), 2, 2);
    CEmergencyGridDlg& dialog = Build();
    EXPECT_EQ(dialog.Grid()->GetTextMatrix(0, 2), "Allgemein");
    EXPECT_EQ(dialog.Grid()->GetTextMatrix(1, 4), "Kanalwahl");
    EXPECT_EQ(dialog.Grid()->GetTextMatrix(2, 4), "Kanal");
    EXPECT_EQ(Cell(2, 24), "Leise");
    EXPECT_EQ(Cell(0, 0), "Aktuell");
    // StoreCell looks the text up among the labels of the current language, so "Leise" leads to
    // the same key 2 as "Silent" does in English.
    dialog.StoreCell(2, 24, "Normal");
    EXPECT_EQ(GetEmergencyByte20(Image(), 2), 1u);
    dialog.StoreCell(2, 24, "Leise");
    EXPECT_EQ(GetEmergencyByte20(Image(), 2), 2u);
    LoadDisplayLanguage("");
    // A new grid is needed, as the old one was filled with German labels. The earlier dialog
    // reference is dead from here on, so the check goes through Cell.
    Build();
    EXPECT_EQ(Cell(2, 24), "Silent") << "the English labels come back";
}

TEST_F(EmergencyGridTest, ColumnWidthsAreKeptUnderEmergency) {
    CEmergencyGridDlg& dialog = Build();
    // Fitting the columns writes the widths to the profile at once, without waiting for the grid
    // to close.
    dialog.AutoFitColumns();
    const std::string fitted = GetProfileString("Emergency", "Grid_Width", "");
    EXPECT_FALSE(fitted.empty());
    // Changes one width directly in the control, past the fitting, so that only closing the window
    // can save it.
    dialog.Grid()->SetProperty(120, {GridVariant(5)}, GridVariant(2000));
    dialog.DestroyWindow();
    Build();
    // Goes through the member, because the second Build deleted the dialog that the local
    // reference named.
    EXPECT_EQ(grid->Grid()->GetProperty(120, {GridVariant(5)}).ToLong(), 2000)
        << "saved when the grid closed";
}

TEST_F(EmergencyGridTest, Screenshot) {
    SetSystem(1, 1, kDigitalChannel);
    // A digital system on an analog channel makes the OK fail, so the picture shows the marked
    // channel cell. System 3 has surveillance on, which locks its RX flash column.
    SetSystem(2, 1, kAnalogChannel);
    SetSystem(3, 0, kAnalogChannel);
    SetEmergencyByte12Bit5(Image(), 3, 1);
    messageBoxes.Answer(IDOK);
    RunHost([](EmergencyGridHost& host) {
        Ok(host);
        const std::string path = ::testing::TempDir() + "hs730_emergency_grid.png";
        ASSERT_TRUE(Screenshot::Save(&host, path));
        // Loading the file again proves that a readable picture was written and not just that
        // saving reported success.
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(host);
    });
}

} // namespace
