#pragma once
// The rows the help topic map is filled from: a screen key and the path of
// its page inside the help file. A key may be listed twice, with the same
// path both times.
#include <span>

struct HelpTopicRow {
    int key;
    const char* path;
};

std::span<const HelpTopicRow> HelpTopicTable();
