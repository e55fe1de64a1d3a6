#pragma once
#include "resources/ResourceIds.h"
// Transfer result codes and the message box each one shows: the message,
// the caption and the style, all found through TransferResultTable. The jobs
// end with a code; the progress dialog, the main frame and the selective
// write dialog show it.
#include <span>
#include <string>

struct TransferResultRow {
    int code;
    unsigned messageId; // string resource
    unsigned captionId; // string resource
    unsigned style;     // message-box style
};

// The 50 rows, searched in order.
std::span<const TransferResultRow> TransferResultTable();
// The row of a code; null when the table has none.
const TransferResultRow* FindTransferResult(int code);

// Result codes the jobs of this library record.
enum TransferResultCode : int {
    kResultNone = 0,
    kResultPortOpenError = 1,
    kResultTimeOut = 2,
    kResultPasswordMismatch = 4,
    kResultProductTypeError = 5,
    kResultCommunicationError = 6,
    kResultDestinationChina = 8,
    kResultDestinationChinaSpecial = 9,
    kResultUploadCompleted = 11,
    kResultDownloadCompleted = 12,
    kResultProductTypeMismatched = 14,
    kResultProductTypeMismatched2 = 15,
    kResultFrequencyBandMismatched = 16,
    kResultNoSetChannel = 18,
    kResultRecoveryProductError = 21,
    kResultRecoveryCompleted = 27,
    kResultAdjProductError = 40,
    kResultAdjBackupBroken = 41,
    kResultAdjCompleted = 42,
    kResultAlignmentCompleted = 43,
    kResultMaxGroupMismatched = 47,
    kResultNarrowbandQuestion = IDS_NARROWBAND_DOWNLOAD_QUESTION,
    // A job stopped before it wrote anything: the radio refused, asked
    // again, to give data the job rests on (a write's, or a read's).
    kResultRadioRefusedKeptData = IDS_RADIO_REFUSED_KEPT_DATA,
    kResultRadioRefusedData = IDS_RADIO_REFUSED_DATA,
};

// The translated message; empty for a code not in the table.
std::string GetResultMessage(int code);
// The translated caption; empty for a code not in the table.
std::string GetResultCaption(int code);
// The style; -1 for a code not in the table.
int GetResultStyle(int code);

// Shows a message box unless the message is empty; the button pressed, or 0
// when nothing was shown.
int ShowMessageBoxForeground(const std::string& message, const std::string& caption, int style);
// Shows the result message of a code; the button pressed, 0 when the code has
// no message.
int ShowResultMessage(int code);
