#pragma once
// What each action on the group allocation grid does to the image copy: an
// edited cell, a toggle, Delete, a paste, Clear CH Count and the check of
// the member counts at OK. The grid is reloaded from the copy by the dialog
// after each action, so every rule here reads and writes the copy.
#include "groups/allocation/zone_allocation_grid.h"

#include <string>

class CWnd;

class ZoneAllocationEditor {
public:
    // messageParent owns the questions and warnings; the grid's image is the copy.
    ZoneAllocationEditor(zone_allocation_grid& grid, CWnd* messageParent);

    // Applies the cell's text as edited and written by the user.
    void OnCellEdited(long row, long column);
    // Writes one cell's text into the image.
    void ApplyCellToImage(long row, long column, const std::string& text);
    // Enter, Space or a double click on a check or choice cell; false when
    // the cell is none of those (the editor opens instead).
    bool Toggle(long row, long column);
    // Removes member j of group g: the rows below it move up, the count stays.
    void DeleteMember(int group, int position);
    // Applies clipboard text to the cell; texts that fit no rule change nothing.
    void PasteText(long row, long column, const std::string& text);
    // The cell's text as the clipboard gets it: check cells as "v" or "-".
    std::string CopyText(long row, long column) const;
    // Every Not Used group gives up its positions.
    void ClearChCount();
    // The count check of OK, after the grid was saved: true when the dialog
    // may close (a total above Max CH asks or warns first).
    bool CheckTotalCount();
    // The groups' member counts together fit the channels there are.
    bool TotalCountFits();

    // Max CH less the counts of the other groups, never below 0.
    int GetAvailableChCount(int group) const;
    // 16 on radios whose groups hold at most 16 members, else 1024.
    int MemberCap() const;

private:
    RadioDataImage* Image() const { return m_grid.View().image; }
    std::string Text(long row, long column) const;
    int CountCell(int group) const;
    void SetCountCell(int group, int count);
    void ChangeMemberCount(int group, const std::string& text);
    bool EraseNotUsedCounts(int requested, int group);
    void StoreGroupCounts(bool withAllocation);
    void ResizeGroup(int group, int count);
    void SetUsed(int group, int key);
    bool HasNotUsedGroup() const;
    bool IsWindowEmpty(int group) const;
    void EditListNo(const AllocationCell& cell, const std::string& text);
    void ToggleGroupFlag(int group, long row);
    void MarkPri2(const AllocationCell& cell, bool checked);
    void PasteCount(int group, const std::string& text);
    int ChannelCount() const;

    zone_allocation_grid& m_grid;
    CWnd* m_parent;
};
