#pragma once
// The recent-file list in the XML profile: section "RecentFileList", entries
// "File1" to "File4", names shown with at most 30 characters. An empty
// entry is not written, so the profile keeps what it held for it.
#include "platform/win/framework/CRecentFileList.h"

class HestaraRecentFileList : public CRecentFileList {
public:
    HestaraRecentFileList();

    void ReadList() override;
    void WriteList() override;
};
