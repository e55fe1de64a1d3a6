#pragma once
// The rows the help topic map is filled from: a screen key and the path of
// its page inside the help file. A key may be listed twice, with the same
// path both times. The table holds the program's own rows (the main window,
// its panes, shared popups); the screens register theirs
// (HelpTopicRegistry.h).
#include <span>

struct HelpTopicRow {
    int key;
    const char* path;
};

// The program's own rows.
std::span<const HelpTopicRow> HelpTopicTable();
