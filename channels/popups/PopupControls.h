#pragma once
// What the channel popups do alike with their controls: loading a combo from
// an option table, reading its key back, the OK guard, and reporting the
// focused setting to help and to the related-items pane.
#include "share/tables/OptionItem.h"

#include <vector>

class CWnd;

// Fills combo controlId with the table, translated in place under (0,
// screen, controlId), and selects the key's row. A key the table offers no
// label for adds controlId to clearIds.
void LoadPopupCombo(CWnd* dialog, int controlId, OptionItem* table, int key, int screen,
                    std::vector<int>* clearIds);
// The key of the combo's selected row in table; -1 when nothing is selected.
int GetPopupComboKey(CWnd* dialog, int controlId, const OptionItem* table);
// The dialog's OK button has the focus: Enter in another control must not
// close a popup.
bool IsOkButtonFocused(CWnd* dialog);

// The help and related-items panes show the setting (kind, screen, controlId).
void ShowPopupItemHelp(int kind, int screen, int controlId);
// The related-items pane lists the settings of this entry.
void SetPopupRelatedEntry(int entry);
// F1: the topic of (kind, screen, focused control) when the help map has
// one, else the screen's topic (kind, screen, 0).
void ShowPopupHelp(CWnd* dialog, int kind, int screen);
