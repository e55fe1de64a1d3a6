#pragma once
// The help topic rows the screens' folders register at start, each with its
// own screen (a descriptor's helpTopics, or the folder's registration for a
// screen that has no descriptor). The help topic map reads them after the
// program's own rows (HelpTopicTable.h).
#include "ui/help/HelpTopicTable.h"

#include <span>
#include <vector>

// Adds the rows after those registered before; a map already built takes
// them in too.
void RegisterHelpTopics(std::span<const HelpTopicRow> rows);
// Every registered row, in the order registered.
const std::vector<HelpTopicRow>& RegisteredHelpTopics();
