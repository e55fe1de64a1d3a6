/*
 * Doubles the check box rows of a print table and tells the two requests for such a row apart by
 * counting them; Build sets the count back to zero.
 */
#include "ui/print/CheckBoxPrintTable.h"

#include "platform/win/windows/CWnd.h"

namespace {

constexpr int kFirstCheckBox = 2201;
constexpr int kLastCheckBox = 2299;

bool IsCheckBoxId(int controlId) {
    return controlId >= kFirstCheckBox && controlId <= kLastCheckBox;
}

} // namespace

const RestrictionEntry* CheckBoxPrintTable::Build(const RestrictionEntry* table) {
    m_rows.clear();
    for (const RestrictionEntry* entry = table; entry && entry->controlId != kRestrictionEndId; ++entry) {
        m_rows.push_back(*entry);
        if (IsCheckBoxId(entry->controlId))
            m_rows.push_back(*entry);
    }
    m_rows.push_back({kRestrictionEndId, 0, nullptr});
    m_checkTextCalls = 0;
    return m_rows.data();
}

bool CheckBoxPrintTable::GetCaption(CWnd* screen, int controlId, std::string& out) {
    CWnd* control = screen->GetDlgItem(controlId);
    // The count moves only for a check box whose control exists, because the tests before it end
    // the condition early. Requests 0, 2 and 4 give a caption, 1, 3 and 5 return false.
    if (!control || !IsCheckBoxId(controlId) || m_checkTextCalls++ % 2 != 0)
        return false;
    out = control->GetWindowText();
    return true;
}
