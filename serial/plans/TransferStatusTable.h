#pragma once
// The status line of the transfer progress dialog by status code, and the
// status text the jobs share with the dialog for their own message boxes.
#include <string>

// Status codes the jobs show.
enum TransferStatusCode : int {
    kStatusNone = 0,
    kStatusSwitchOnUpload = 1,
    kStatusSwitchOnDownload = 2,
    kStatusUploading = 3,
    kStatusDownloading = 4,
    kStatusPleaseWait = 5,
    kStatusSwitchOnAlignment = 7,
    kStatusFirstSwitchOnUpload = 10,
    kStatusFirstSwitchOnDownload = 11,
    kStatusFirstSwitchOnAlignment = 12,
};

// The string resource of a status code; 0 for code 0 and unknown codes.
unsigned TransferStatusStringId(int code);
// The translated status text; empty for code 0 and unknown codes.
std::string TransferStatusText(int code);

// The text a job leaves for the dialog's status-text message box: at most
// 255 characters are kept. Both sides take one lock.
void SetTransferStatusText(const std::string& text);
std::string GetTransferStatusText();
