#pragma once
// The menu commands that open one settings screen: the screen edits a
// private copy of the document's image (and tags), and only OK takes the
// copy over; some commands then rebuild the panes. Each screen belongs to
// the part of the program that builds it and is registered here by command
// id; a command whose screen nobody registered stays disabled.
#include "platform/win/dialogs/CDialog.h"

#include <functional>
#include <memory>
#include <span>

class CHestaraDoc;
struct RadioDataImage;

// What a command takes back from its copy after OK, and what it refreshes.
struct SettingsCommandRow {
    UINT id;
    bool commitsTags;    // the tag buffer too, not only the image
    bool refreshesPanes; // every pane is rebuilt from the image
};

// Every settings command of the main menu, in menu order.
std::span<const SettingsCommandRow> SettingsCommandTable();
// The row of a command; none for an id that opens no settings screen.
const SettingsCommandRow* FindSettingsCommand(UINT id);

// Makes the command's screen on the copy (which it may edit, tags included).
using SettingsDialogMaker = std::function<std::unique_ptr<CDialog>(RadioDataImage* copy, CWnd* parent)>;

// Registers the screen of a command of the table (an empty maker removes it).
void RegisterSettingsDialog(UINT id, SettingsDialogMaker maker);
bool HasSettingsDialog(UINT id);
// The command's screen on the copy, not yet shown; null when none is registered.
std::unique_ptr<CDialog> MakeSettingsDialog(UINT id, RadioDataImage* copy, CWnd* parent);

// Runs the command's screen on a copy of the document's working image;
// returns true when the screen ended with OK and the copy was committed.
bool RunSettingsCommand(UINT id, CHestaraDoc& document, CWnd* parent);
