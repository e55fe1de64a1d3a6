/*
 * Copies the image's first kAreasEnd bytes and later compares the live image with that copy,
 * telling the user when they differ.
 */
#include "settings/NotKeptCheck.h"

#include "platform/sys/core/MessageBoxTypes.h"
#include "ui/language/TranslatedMessageBox.h"

#include <algorithm>

void NotKeptCheck::Snapshot(const RadioDataImage* image) {
    m_snapshot.assign(image->bytes, image->bytes + kAreasEnd);
}

bool NotKeptCheck::Changed(const RadioDataImage* image) const {
    return !m_snapshot.empty() && !std::equal(m_snapshot.begin(), m_snapshot.end(), image->bytes);
}

// The snapshot is not renewed here, so a second call on the same difference shows the message
// again.
bool NotKeptCheck::ReportChanges(const RadioDataImage* image) const {
    if (!Changed(image))
        return false;
    TranslatedMessageBox(0, nullptr, kMessageId, MB_OK | MB_ICONINFORMATION);
    return true;
}
