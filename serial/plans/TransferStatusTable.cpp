/*
 * Finds the string resource and the text of a status code, and holds one status text that a job
 * and the dialog share behind a mutex.
 */
#include "serial/plans/TransferStatusTable.h"

#include "serial/plans/TransferStrings.h"
#include "share/language/Translation.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {

constexpr std::array<int, 9> kStatusCodes = {1, 2, 3, 4, 5, 7, 10, 11, 12};
constexpr std::size_t kStatusTextLimit = 255;

std::mutex g_statusTextLock;
std::string g_TransferStatusText;

} // namespace

unsigned TransferStatusStringId(int code) {
    // Codes 6, 8 and 9 aren't listed and give 0, as 0 itself does; 7 gives 33600 + 7 = 33607.
    if (std::find(kStatusCodes.begin(), kStatusCodes.end(), code) == kStatusCodes.end())
        return 0;
    return IDS_TRANSFER_STATUS_BASE + static_cast<unsigned>(code);
}

std::string TransferStatusText(int code) {
    const unsigned id = TransferStatusStringId(code);
    return id ? LoadTranslatedString(id) : std::string();
}

void SetTransferStatusText(const std::string& text) {
    std::lock_guard lock(g_statusTextLock);
    g_TransferStatusText = text.substr(0, kStatusTextLimit);
}

std::string GetTransferStatusText() {
    std::lock_guard lock(g_statusTextLock);
    // The copy is made before the lock is released.
    return g_TransferStatusText;
}
