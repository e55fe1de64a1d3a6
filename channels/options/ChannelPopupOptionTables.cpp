/*
 * Builds the rows, a stored key beside its label, that the channel grids' single-cell popups
 * offer. Each fixed table is a function-local static, built on the first call and handed out by
 * reference, so callers share one instance and a label translated in place stays changed for all
 * of them. The contact table works differently: it starts as blank rows, and
 * FillPopupValidContactOptions has to run before it is shown, because its content depends on the
 * radio image.
 */
#include "channels/options/ChannelPopupOptionTables.h"

#include "channels/options/OptionRows.h"
#include "data/digital/ContactQueries.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"

#include <string>

namespace {

constexpr int kSubAudioCaptionKind = 77;
constexpr int kSubAudioCaptionScreen = 227;
constexpr int kSubAudioCaptionControl = 3901;
constexpr int kValidContactRows = 34;
constexpr int kOfferedContacts = 32;
constexpr int kTimeOutSteps = 20;

// Returned by value, so the VOX and encryption tables each own their rows and translating one
// leaves the other alone.
OptionTable ModeRows() {
    return MakeOptionTable({{0, "-:OFF"}, {1, "1:Key ON"}, {2, "2:Power ON"}, {3, "3:ON"}});
}

// Keys count from 0 and labels from 1: CallRows(16) runs from key 0 "Call 1" to key 15 "Call 16".
OptionTable CallRows(int calls) {
    OptionTable rows;
    AppendNumberedRows(rows, 0, calls - 1, 1, "Call ");
    EndOptionTable(rows);
    return rows;
}

} // namespace

OptionTable& AniTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "DTMF"}, {2, "SDL1200"}, {3, "Telvex"}});
    return table;
}

OptionTable& Sdl1200AniOptions() {
    static OptionTable table = CallRows(16);
    return table;
}

OptionTable& LtrAniTypeOptions() {
    // SDL1200 keeps key 2 but sits in row 1, so a row index from here does not fit AniTypeOptions.
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {2, "SDL1200"}});
    return table;
}

OptionTable& LtrSdl1200AniOptions() {
    static OptionTable table = CallRows(128);
    return table;
}

OptionTable& PopupVoxModeOptions() {
    static OptionTable table = ModeRows();
    return table;
}

OptionTable& PopupEncryptionModeOptions() {
    static OptionTable table = ModeRows();
    return table;
}

OptionTable& EmergencySystemOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // Key 240 takes row 0 and key 0 takes row 1, so rows must be found by key.
        AppendOptionRow(rows, 240, "Disable");
        AppendOptionRow(rows, kEmergencySystemCurrent, "Current");
        AppendNumberedRows(rows, 1, 16, 0, "Emergency System-");
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& TimeOutTimerOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, 0, "Disable");
        // The key counts half minutes: step 3 reads "1.5 min" and step 20 reads "10.0 min".
        for (int step = 1; step <= kTimeOutSteps; ++step)
            AppendOptionRow(rows, step, FormatString("%.1f min", step * 0.5));
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& PenaltyTimerOptions() {
    static OptionTable table = MakeOptionTable({{0, "0 sec"}, {1, "6 sec"}, {2, "20 sec"}, {3, "60 sec"}});
    return table;
}

OptionTable& ReleaseTimerOptions() {
    static OptionTable table = MakeOptionTable({{0, "0 sec"}, {1, "2 sec"}, {2, "3 sec"}, {3, "5 sec"}});
    return table;
}

OptionTable& SubAudioCaptionOptions() {
    static OptionTable table = MakeOptionTable({{0, "CTCSS Frequency(Decode)"},
                                                {1, "CTCSS Frequency(Encode)"},
                                                {2, "DCS Code(Decode)"},
                                                {3, "DCS Code(Encode)"},
                                                {4, "CTCSS Frequency Table"},
                                                {5, "DCS Code Table"}});
    return table;
}

void TranslateSubAudioCaptionOptions() {
    OptionItem* table = SubAudioCaptionOptions().data();
    // Must come before the translation, which overwrites the labels in place.
    SaveOptionBaseTexts(table);
    TranslateOptionTable(MakeRid(kSubAudioCaptionKind, kSubAudioCaptionScreen, kSubAudioCaptionControl),
                         table);
}

OptionTable& PopupValidContactOptions() {
    // Sized once and never resized, which keeps pointers valid; 32 contacts and the end row need
    // 33 of the 34 rows.
    static OptionTable table(kValidContactRows);
    return table;
}

void FillPopupValidContactOptions(const RadioDataImage* image) {
    OptionTable& target = PopupValidContactOptions();
    std::size_t at = 0;
    for (int contact = 0; contact < kOfferedContacts; ++contact) {
        // Rows are packed while keys keep the contact index: with contacts 1 and 3 in use, the
        // rows are {0, "1"} and {2, "3"}.
        if (IsContactInUse(image, static_cast<std::uint32_t>(contact)))
            target[at++] = OptionItem{contact, std::to_string(contact + 1), ""};
    }
    // Rows beyond this one may still hold an earlier, longer fill, and the end row is what hides
    // them. With no contact in use it lands in row 0 and the list is empty.
    target[at] = OptionItem{kOptionEnd, "", ""};
}
