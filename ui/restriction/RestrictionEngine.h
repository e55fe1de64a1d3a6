#pragma once
// Reading a restriction table: applying it to a screen's controls for the
// radio variant, deciding whether one control is printed, and clearing a
// control whose setting the variant lacks. The engine keeps no state.
#include "ui/restriction/RestrictionEntry.h"

class CRestraction;
class CWnd;

// Applies every row in table order to the control of that id in the rule
// object's dialog: hides before it disables, hands codes 2, 5 and 7 to the
// rules. A row whose control the dialog lacks is skipped.
void ApplyRestrictionTable(int variant, const RestrictionEntry* table, CRestraction* rules);

// Whether the row's control appears in the print. False for the end row and
// a row without codes. Codes 5 and 7 ask the rules' VisibleRule, which may
// show or hide the control as it answers.
bool IsControlPrintable(int variant, const RestrictionEntry& row, CRestraction* rules);

// Disables the control, then empties it by its kind: a combo box loses its
// selection, an edit its text, a check box its check. Other controls are
// only disabled.
void ClearAndDisableControl(CWnd* control);
