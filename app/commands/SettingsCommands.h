#pragma once
// The menu commands that open one settings screen: the screen edits a
// private copy of the document's image (and tags), and only OK takes the
// copy over; some commands then rebuild the panes. Each screen belongs to
// the folder that builds it and is registered from there with its commands
// (ui/screens); a command no registered screen answers stays disabled.
#include "platform/win/dialogs/CDialog.h"

#include <memory>

class CHestaraDoc;
struct RadioDataImage;

bool HasSettingsDialog(UINT id);
// The command's screen on the copy, not yet shown; null when none is
// registered. working: the document's own image, where there is one.
std::unique_ptr<CDialog> MakeSettingsDialog(UINT id, RadioDataImage* copy, CWnd* parent,
                                            const RadioDataImage* working = nullptr);

// Runs the command's screen on a copy of the document's working image;
// returns true when the screen ended with OK and the copy was committed.
bool RunSettingsCommand(UINT id, CHestaraDoc& document, CWnd* parent);
