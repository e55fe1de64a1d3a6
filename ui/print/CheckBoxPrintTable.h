#pragma once
// A screen that prints each check box as its caption beside its state
// builds its control table from this copy of its print table, in which every
// check box row (controls 2201-2299) stands twice, and asks GetCaption for
// each text the table wants: the first of each pair is the caption.
#include "ui/restriction/RestrictionEntry.h"

#include <string>
#include <vector>

class CWnd;

class CheckBoxPrintTable {
public:
    // The copy of table (ended by kRestrictionEndId); valid until the next Build.
    const RestrictionEntry* Build(const RestrictionEntry* table);
    // Called once for every text the control table asks: for the first of a
    // check box's two rows, its caption into out and true; else false.
    bool GetCaption(CWnd* screen, int controlId, std::string& out);

private:
    std::vector<RestrictionEntry> m_rows;
    int m_checkTextCalls = 0;
};
