/*
 * Builds the option tables behind a channel's digital, scan and signalling cells. Each table is
 * made on the first call and handed out by reference from then on, so its callers share one copy
 * and see each other's changes. Rows pair a stored key with its label, and the counted lists form
 * the label from the key plus an offset. An end row closes the rows.
 */
#include "channels/options/ChannelDigitalOptionTables.h"

#include "channels/options/OptionRows.h"

namespace {

// A "none" row, then keys first..last labelled with key + 1.
OptionTable CountedFromOne(int noneKey, const char* noneLabel, int last, const std::string& prefix = "") {
    OptionTable rows;
    AppendOptionRow(rows, noneKey, noneLabel);
    AppendNumberedRows(rows, 0, last, 1, prefix);
    EndOptionTable(rows);
    return rows;
}

// Key 2 stands twice, as "3" in row 2 and as "2:SDL1200" in row 34. Code that wants the last four
// must start at kSignalingTypeFiveFirstRow, so the order and the count of the numbered rows must
// stay in step with that constant.
OptionTable MakeSignalingNumberRows() {
    OptionTable rows;
    AppendNumberedRows(rows, 0, 31, 1);
    AppendOptionRow(rows, 0, "0:OFF");
    AppendOptionRow(rows, 1, "1:GE-Star");
    AppendOptionRow(rows, 2, "2:SDL1200");
    AppendOptionRow(rows, 3, "3:DTMF");
    EndOptionTable(rows);
    return rows;
}

} // namespace

OptionTable& DigitalAnalogCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "D"}, {1, "A"}});
    return table;
}

OptionTable& DigitalAnalogOptions() {
    static OptionTable table = MakeOptionTable({{0, "Digital"}, {1, "Analog"}});
    return table;
}

OptionTable& ColorCodeOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendNumberedRows(rows, 0, 15, 0);
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& TimeSlotOptions() {
    static OptionTable table = MakeOptionTable({{0, "1"}, {1, "2"}});
    return table;
}

OptionTable& RxGroupListOptions() {
    static OptionTable table = CountedFromOne(255, "-", 15);
    return table;
}

OptionTable& ContactNumberOptions() {
    static OptionTable table = CountedFromOne(65535, "-", 31);
    return table;
}

OptionTable& TimingLeaderOptions() {
    static OptionTable table = MakeOptionTable({{1, "Ineligible"}, {2, "Eligible"}, {3, "Preferred"}});
    return table;
}

OptionTable& PrivacyCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}, {1, "1"}, {2, "2"}, {3, "3"}});
    return table;
}

OptionTable& EncryptionCodeOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, 0, "-");
        // Counting starts at 1 with no offset, so label and key agree and key 0 stays free for
        // "-".
        AppendNumberedRows(rows, 1, 16, 0);
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& SignalingTypeCodeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "-"}, {1, "2T"}, {2, "5T"}, {3, "Page"}, {4, "SDL"}, {5, "OP"}, {6, "MSK"}});
    return table;
}

OptionTable& SignalingNumberOptions() {
    static OptionTable table = MakeSignalingNumberRows();
    return table;
}

// Separate storage, so a row changed here leaves the first table as it was.
OptionTable& SignalingNumberOptions2() {
    static OptionTable table = MakeSignalingNumberRows();
    return table;
}

OptionTable& ScanGroupCodeOptions() {
    static OptionTable table = CountedFromOne(255, "CG", 31);
    return table;
}

OptionTable& AutoScanCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}, {1, "SC"}, {2, "GS"}});
    return table;
}

// FillInfoAutoSearchOptions reaches into this table by position: the off row must stay row 0 and
// key n must stay in row n + 1.
OptionTable& AutoSearchGroupOptions() {
    static OptionTable table = CountedFromOne(kAutoSearchOff, "-", 31, "Group ");
    return table;
}
