/*
 * Moves the recent-file entries between the list and the XML profile, both directions building
 * their keys with EntryKey.
 */
#include "app/document/HestaraRecentFileList.h"

#include "platform/sys/core/TextUtil.h"
#include "share/program/XmlProfile.h"

namespace {

constexpr const char* kSection = "RecentFileList";
constexpr int kEntries = 4;
constexpr int kDisplayLength = 30;

// The list counts from 0 and the profile from 1: index 0 gives "File1", index 3 gives "File4".
std::string EntryKey(int index) {
    return FormatString("File%d", index + 1);
}

} // namespace

HestaraRecentFileList::HestaraRecentFileList()
    : CRecentFileList(0, kSection, "File%d", kEntries, kDisplayLength) {}

void HestaraRecentFileList::ReadList() {
    for (int i = 0; i < GetSize(); ++i)
        (*this)[i] = GetProfileString(kSection, EntryKey(i), "");
}

void HestaraRecentFileList::WriteList() {
    for (int i = 0; i < GetSize(); ++i)
        if (!(*this)[i].empty())
            WriteProfileString(kSection, EntryKey(i), (*this)[i]);
}
