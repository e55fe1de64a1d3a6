/*
 * Hands out the program's fixed tables and texts, each built inside its function on the first call
 * and shared by all callers afterwards. Option tables are returned as changeable references, so a
 * label altered once stays altered for everyone; the other tables and texts are const. How a walk
 * must end differs: option tables stop at kOptionEnd, the code page and setup type tables close
 * with a row holding -1, and the default data file table has no closing row, so its size is the
 * limit.
 */
#include "share/tables/StaticTables.h"

#include "resources/ResourceIds.h"

OptionTable& WindowTitleTable() {
    static OptionTable table = MakeOptionTable({{0, "HS730 for KPR-480"}});
    return table;
}

// Keys are given by position, so a word inserted or removed in the middle shifts the key of every
// word after it. New words belong at the end, together with a new kCommonWordLastKey.
OptionTable& CommonWordTable() {
    static OptionTable table = [] {
        static const char* const words[] = {"OK",
                                            "Cancel",
                                            "Disable",
                                            "Enable",
                                            "ON",
                                            "OFF",
                                            "Hz",
                                            "kHz",
                                            "MHz",
                                            "sec",
                                            "msec",
                                            "mS",
                                            "min",
                                            "CH",
                                            "Group",
                                            "RX",
                                            "TX",
                                            "Call",
                                            "Frequency",
                                            "No.",
                                            "dB",
                                            "dBm",
                                            "times",
                                            "%",
                                            "REF",
                                            "Decode",
                                            "Encode",
                                            "Code",
                                            "ENC Code",
                                            "Enc Code-",
                                            "Grp",
                                            "Enc-",
                                            "Help",
                                            "dBuV",
                                            "dBuV(EMF)",
                                            "dBuV(PD)",
                                            "uV(EMF)",
                                            "uV(PD)",
                                            "5Tone_ACC",
                                            "CH SW",
                                            "Direct CH",
                                            "CNV",
                                            "LTR",
                                            "PPT",
                                            "System",
                                            "Sys",
                                            "Next",
                                            "Encryption",
                                            "Privacy",
                                            "Privacy/Encryption",
                                            "Basic Encryption Key",
                                            "Basic Privacy Key",
                                            "Basic Privacy/Encryption Key",
                                            "Group Change",
                                            "Dimmer",
                                            "Contact List/RX Group List",
                                            "No CH",
                                            "Expert",
                                            "Contact No.",
                                            "Scan Group Select",
                                            "Emergency System",
                                            "Current",
                                            "&Yes",
                                            "&No",
                                            "Complete",
                                            "No Group",
                                            "DEF",
                                            "ENH"};
        OptionTable rows;
        // Counting up from 70000 gives "OK" 70000, "Cancel" 70001 and "ENH", the 68th word, 70067.
        int key = kCommonWordFirstKey;
        for (const char* word : words)
            rows.push_back({key++, word, ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

// Some of these units are also in CommonWordTable, "dBm" for example under key 70021. They are
// separate copies, and changing one leaves the other as it was.
OptionTable& LevelUnitTable() {
    static OptionTable table =
        MakeOptionTable({{0, "dBuV(EMF)"}, {1, "dBuV(PD)"}, {2, "uV(EMF)"}, {3, "uV(PD)"}, {4, "dBm"}});
    return table;
}

// Keys run parallel to LevelUnitTable: unit 2, "uV(EMF)", takes "%.2f" and shows 0.5 as 0.50,
// while unit 4, "dBm", takes "%.0f" and shows -113. The labels are printf formats for one
// floating-point value, so a changed label must keep exactly one such conversion.
OptionTable& LevelFormatTable() {
    static OptionTable table =
        MakeOptionTable({{0, "%.0f"}, {1, "%.0f"}, {2, "%.2f"}, {3, "%.2f"}, {4, "%.0f"}});
    return table;
}

OptionTable& LevelWorkTable() {
    static OptionTable table = [] {
        // The rows get key 0 because a default OptionItem has key -1, which would end the table at
        // its first row. While all six share that key, a lookup by key finds only row 0, so they
        // have to be addressed by position.
        OptionTable rows(6, OptionItem{0, "", ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

// The row with code page -1 must stay last, since FindCodePageFont returns the last row when
// nothing matches; a new code page goes before it.
const std::vector<CodePageFont>& CodePageFontTable() {
    // The Japanese face name is stored as code page 932 bytes.
    static const std::vector<CodePageFont> table = {
        {1252, "Windows-1252", "Courier New"},
        {874, "Windows-874", "Tahoma"},
        {932, "Windows-932", "MS \x83\x53\x83\x56\x83\x62\x83\x4E"},
        {936, "GB2312", "SimSun"},
        {949, "EUC-KR", "GulimChe"},
        {950, "Big5", "MingLiU"},
        {1250, "Windows-1250", "Courier New"},
        {1251, "Windows-1251", "Courier New"},
        {1253, "Windows-1253", "Courier New"},
        {1254, "Windows-1254", "Courier New"},
        {1255, "Windows-1255", "Courier New"},
        {1256, "Windows-1256", "Courier New"},
        {1257, "Windows-1257", "Simplified Arabic Fixed"},
        {1258, "Windows-1258", "Courier New"},
        {-1, "Windows-1252", "Courier New"},
    };
    return table;
}

// For an unlisted code page such as 65001 the result is the closing row, whose codePage is -1 and
// not the number asked for. The reference points into the static table and stays valid after the
// call.
const CodePageFont& FindCodePageFont(int codePage) {
    const auto& table = CodePageFontTable();
    for (const CodePageFont& row : table)
        if (row.codePage == codePage)
            return row;
    return table.back();
}

const HtmlPrintTexts& PrintTexts() {
    // The texts are matched to the members of HtmlPrintTexts by position alone. Since all are
    // strings, swapping two lines still compiles but would, for example, print "Enable" for a
    // disabled item.
    static const HtmlPrintTexts texts{
        "Corvane KPR-480 Programming Information",
        "&lt;",
        "&gt;",
        "&amp;",
        "<BR>",
        "<P style=\"font-size:10pt; color:red; \"> !!Not Implemented!! </P>",
        "Enable",
        "Disable",
        "",
    };
    return texts;
}

// The labels double as profile section names, so an edited or translated one would leave settings
// saved under the old name unread.
OptionTable& FloatingScreenNameTable() {
    static OptionTable table =
        MakeOptionTable({{1, "Tone5_Sys"}, {2, "Tone2_Sys"}, {3, "Digital_List"}, {4, "HelpFrame"}});
    return table;
}

const std::array<std::string, 4>& FloatingPaneNames() {
    static const std::array<std::string, 4> names = {"Top", "Mid", "Col", "Help"};
    return names;
}

OptionTable& VisibleItemTable() {
    static OptionTable table = MakeOptionTable({{ID_MAIN_ITEM_RX_GROUP_LIST, "RX Group List"},
                                                {ID_MAIN_ITEM_PRIVATE_CONFIRM, "Private Confirm"},
                                                {ID_MAIN_ITEM_TX_POWER, "TX Power"},
                                                {ID_MAIN_ITEM_AUTO_SCAN, "Auto Scan"},
                                                {ID_MAIN_ITEM_PRIORITY_MIC, "Priority MIC"},
                                                {ID_MAIN_ITEM_CH_INFORMATION, "CH Infomation"}});
    return table;
}

// The vector's size counts the closing row, so a loop over it must stop at controlId -1. Because
// the "Expert" button is reached as id + 1, each pair of buttons needs consecutive ids in
// ResourceIds.h.
const std::vector<SetupTypeKey>& SetupTypeKeyTable() {
    static const std::vector<SetupTypeKey> table = {{"FiveTone", IDC_VIEW_SETUP_5_TONE_BASIC},
                                                    {"SDL1200", IDC_VIEW_SETUP_SDL1200_BASIC},
                                                    {"Scan", IDC_VIEW_SETUP_SCAN_BASIC},
                                                    {"KeyFunc", IDC_VIEW_SETUP_KEY_FUNCTION_BASIC},
                                                    {"", -1}};
    return table;
}

// Kinds 5 and 7 have no row, so GetOptionLabel gives them the terminator's empty text, the same as
// kind 0. From key 6 on, row and key differ (key 6 is row 5). "Upload" and "Download" each occur
// twice, so a search by label yields 1 or 2, never 3 or 4.
OptionTable& TransferCaptionTable() {
    static OptionTable table = MakeOptionTable({{0, ""},
                                                {1, "Upload"},
                                                {2, "Download"},
                                                {3, "Upload"},
                                                {4, "Download"},
                                                {6, "Alignment"},
                                                {8, "Radio Data Recovery"},
                                                {9, "ADJ-Data Return To Default"}});
    return table;
}

// There is no fallback row: a variant id other than 368, 369 and 370 matches nothing, and the
// caller has to deal with that.
const std::vector<DefaultDataFile>& DefaultDataFileTable() {
    static const std::vector<DefaultDataFile> table = {
        {368, "default_kpr480v.h730"}, {369, "default_kpr480ua.h730"}, {370, "default_kpr480ud.h730"}};
    return table;
}
