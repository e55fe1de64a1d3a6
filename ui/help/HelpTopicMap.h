#pragma once
// The program's index of its help: for a screen key (MakeRid of sub-screen
// or layout, screen id, control id), the path of the page inside the help
// file that explains that screen, control or grid column. F1 asks it whether
// the focused item has a page of its own; every help request looks a key up
// in it through HelpPageOfContext (DialogHelpPage.h).
#include "ui/help/HelpTopicTable.h"

#include <span>
#include <string>

class CVSFlexGrid;

// Fills the map from the program's table of topics and the rows the screens
// registered (HelpTopicRegistry.h), once: the first help pane calls it, and
// later calls find it filled and change nothing.
void BuildHelpTopicMap();
// Adds rows registered after the map was built; nothing before it is.
void AddToBuiltHelpTopicMap(std::span<const HelpTopicRow> rows);
// True when the map holds the key (false for every key before it is built).
bool HasHelpTopic(int key);
// The topic path of the key; empty when the map lacks it.
std::string GetHelpTopicPath(int key);
// Entries in the map.
int HelpTopicCount();

// The help pages live in a folder of their own (the application's help
// path, "help" beside the program), under the topic paths with "\" read as
// "/". The file URL of a topic's page; empty when the application has no
// help path or the page is not there.
std::string BuildHelpPageUrl(const std::string& topic);
// The application's help path; empty when it has none.
std::string GetHelpFolder();

// The help context of the focused item of a screen (F1): the key of the
// grid's current column when the grid or its cell editor has the focus, of
// the focused control otherwise, of the screen when nothing has the focus;
// the screen's key (MakeRid(firstField, screenId, 0)) whenever the map has
// no page for that key. firstField is 0 but on the screens that number their
// layouts or items in it.
int GetFocusedHelpContext(int firstField, int screenId, CVSFlexGrid* grid);
