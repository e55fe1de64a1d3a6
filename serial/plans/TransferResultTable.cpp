/*
 * Turns a transfer result code into the message box that belongs to it. Each getter looks the code
 * up afresh in one constant table through FindTransferResult, then loads the translated string or
 * returns the style of the row found. ShowResultMessage joins the three getters and hands their
 * results to ShowMessageBoxForeground, where an empty message ends the path with 0. An unknown
 * code therefore shows nothing, with no test of its own in ShowResultMessage. No mutable state is
 * kept here, so the functions need no order of calls.
 */
#include "serial/plans/TransferResultTable.h"

#include "platform/sys/core/MessageBoxService.h"
#include "serial/plans/TransferStrings.h"
#include "share/language/Translation.h"

#include <array>

namespace {

constexpr unsigned kExclamation = MB_OK | MB_ICONEXCLAMATION;               // 0x30
constexpr unsigned kInformation = MB_OK | MB_ICONINFORMATION;               // 0x40
constexpr unsigned kYesNoInformation = MB_YESNO | MB_ICONINFORMATION;       // 0x44
constexpr unsigned kOkCancelInformation = MB_OKCANCEL | MB_ICONINFORMATION; // 0x41
constexpr unsigned kOkCancelExclamation = MB_OKCANCEL | MB_ICONEXCLAMATION; // 0x31

constexpr unsigned kError = IDS_RESULT_CAPTION_ERROR;
constexpr unsigned kProgram = IDS_RESULT_CAPTION_PROGRAM;
constexpr unsigned kDownload = IDS_RESULT_CAPTION_DOWNLOAD;
constexpr unsigned kRecovery = IDS_RESULT_CAPTION_RECOVERY;
constexpr unsigned kAdjDefault = IDS_RESULT_CAPTION_ADJ_DEFAULT;

// The message id follows from the code: Row(12, ...) gives 33700 + 12 = 33712. Codes whose text
// has an id of its own are written out in braces in the table.
constexpr TransferResultRow Row(int code, unsigned caption, unsigned style) {
    return {code, IDS_TRANSFER_RESULT_BASE + static_cast<unsigned>(code), caption, style};
}

// The rows aren't sorted (5 stands before 4, the narrowband question between 19 and 20), so a
// lookup has to scan them. The size must match the number of rows: a missing row would leave a
// zeroed one that matches code 0, kResultNone.
constexpr std::array<TransferResultRow, 50> kTable = {{
    Row(1, kError, kExclamation),
    Row(2, kError, kExclamation),
    Row(3, kError, kExclamation),
    Row(5, kError, kExclamation),
    Row(4, kError, kExclamation),
    Row(6, kError, kExclamation),
    Row(7, kError, kExclamation),
    Row(8, kError, kExclamation),
    Row(9, kError, kExclamation),
    Row(10, kError, kExclamation),
    Row(11, kProgram, kInformation),
    Row(12, kProgram, kInformation),
    Row(13, kProgram, kYesNoInformation),
    Row(14, kError, kExclamation),
    Row(15, kError, kExclamation),
    Row(16, kError, kExclamation),
    Row(17, kError, kExclamation),
    Row(18, kError, kExclamation),
    Row(19, kError, kExclamation),
    {kResultNarrowbandQuestion, IDS_NARROWBAND_DOWNLOAD_QUESTION, kDownload, kOkCancelExclamation},
    Row(20, kRecovery, kOkCancelInformation),
    Row(21, kRecovery, kExclamation),
    Row(22, kRecovery, kInformation),
    Row(23, kRecovery, kInformation),
    Row(24, kRecovery, kInformation),
    Row(25, kRecovery, kInformation),
    Row(26, kRecovery, kOkCancelInformation),
    Row(27, kRecovery, kInformation),
    Row(28, kRecovery, kExclamation),
    Row(29, kRecovery, kInformation),
    Row(30, kRecovery, kExclamation),
    Row(31, kRecovery, kInformation),
    Row(32, kRecovery, kExclamation),
    Row(33, kRecovery, kInformation),
    Row(34, kRecovery, kExclamation),
    Row(35, kRecovery, kInformation),
    Row(36, kRecovery, kExclamation),
    Row(37, kRecovery, kInformation),
    Row(38, kRecovery, kInformation),
    Row(39, kAdjDefault, kOkCancelInformation),
    Row(40, kAdjDefault, kExclamation),
    Row(41, kAdjDefault, kExclamation),
    Row(42, kAdjDefault, kInformation),
    Row(43, kProgram, kInformation),
    Row(44, kProgram, kExclamation),
    Row(45, kProgram, kInformation),
    Row(46, kProgram, kInformation),
    Row(47, kProgram, kExclamation),
    {kResultRadioRefusedKeptData, IDS_RADIO_REFUSED_KEPT_DATA, kError, kExclamation},
    {kResultRadioRefusedData, IDS_RADIO_REFUSED_DATA, kError, kExclamation},
}};

} // namespace

std::span<const TransferResultRow> TransferResultTable() {
    return kTable;
}

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// frees nothing.
const TransferResultRow* FindTransferResult(int code) {
    for (const TransferResultRow& row : kTable) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

std::string GetResultMessage(int code) {
    const TransferResultRow* row = FindTransferResult(code);
    if (row == nullptr)
        return {};
    std::string text = LoadTranslatedString(row->messageId);
    // The row holds only the question itself; the caution is loaded separately and put before it.
    if (code == kResultNarrowbandQuestion)
        text = LoadTranslatedString(IDS_NARROWBAND_CAUTION) + text;
    return text;
}

std::string GetResultCaption(int code) {
    const TransferResultRow* row = FindTransferResult(code);
    return row ? LoadTranslatedString(row->captionId) : std::string();
}

int GetResultStyle(int code) {
    const TransferResultRow* row = FindTransferResult(code);
    // No row has the style -1, while 0 would be a plain MB_OK box.
    return row ? static_cast<int>(row->style) : -1;
}

int ShowMessageBoxForeground(const std::string& message, const std::string& caption, int style) {
    // For an unknown code this also keeps the style -1, which the cast below would turn into
    // 0xFFFFFFFF, from reaching the box.
    if (message.empty())
        return 0;
    MessageBoxRequest request;
    request.text = message;
    request.caption = caption;
    request.style = static_cast<unsigned>(style);
    return ShowMessageBox(request);
}

int ShowResultMessage(int code) {
    return ShowMessageBoxForeground(GetResultMessage(code), GetResultCaption(code), GetResultStyle(code));
}
