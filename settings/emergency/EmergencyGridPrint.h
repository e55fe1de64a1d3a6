#pragma once
// The printed emergency grid: three tables, one per column group ("Common"
// columns 1-12, "Analog" 13-20, "Digital" 21-36), each with the row names
// first and the header rows merged where neighbouring captions are equal.
// The play columns and the columns hidden in the grid are left out.
#include <array>
#include <string>

class CEmergencyGridDlg;
class CVSFlexGrid;

class EmergencyGridPrint {
public:
    static constexpr int kGroups = 3;

    explicit EmergencyGridPrint(CEmergencyGridDlg& dialog);

    // The next table; the first (header wanted) starts over with the
    // caption table. more stays set until every group was printed.
    void GetHtml(std::string& out, bool* more, bool header);
    void BuildRowHtml(std::string& out, long dataRow);
    void BuildHeaderHtml(std::string& out);
    // Whether the column prints in the current group.
    bool IsPrinted(long column);

private:
    struct Span {
        int rowspan = 1;
        int colspan = 1;
        bool absorbed = false;
    };
    CVSFlexGrid& Grid();

    CEmergencyGridDlg& m_dialog;
    int m_group = 0;
    long m_chunk = 0;
};
