#pragma once
// Which data cells of one grid may be edited and which are shown greyed, the
// painting of the grid's cell colours from that, and the check pictures and
// texts of cells. Operations take data rows (data row r is grid row r plus the
// grid's fixed rows, read at every call) and grid columns. The grid is found
// again by its control id in its parent window whenever its window has gone,
// so a rebuilt grid needs no new Attach; with no grid, calls change nothing.
#include "platform/grid/GridColor.h"
#include "platform/win/messages/WinTypes.h"

#include <QPixmap>
#include <cstdint>
#include <string>
#include <vector>

class CVSFlexGrid;

class GridCellState {
public:
    static constexpr GridColor kLockedColor = 0xAAAAAA;
    static constexpr GridColor kNormalColor = 0xFFFFFF;

    GridCellState(int rows, int columns);
    ~GridCellState();
    GridCellState(const GridCellState&) = delete;
    GridCellState& operator=(const GridCellState&) = delete;

    // Binds the grid (its window, parent and control id); the first call also
    // creates the four pictures.
    void Attach(CVSFlexGrid* grid);

    // Flags.
    void LockCell(int dataRow, int column);
    // What the channel row model does inline to free a cell: editable, not greyed.
    void UnlockCell(int dataRow, int column);
    void UnlockFirstColumn();
    // Every cell editable and not greyed: a fill of every row starts from
    // it and its rules lock what they lock, so that no lock outlives the
    // data it was made for.
    void UnlockAll();
    bool IsEnabled(int dataRow, int column) const;
    bool IsGreyed(int dataRow, int column) const;
    bool IsColumnLocked(int column) const;
    void SetEnabled(int dataRow, int column, bool enabled);
    void SetGreyed(int dataRow, int column, bool greyed);
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    // Painting.
    void ApplyColors();
    void SetRowTextNormal(int dataRow);
    void SetRowTextGray(int dataRow);

    // Texts and pictures of one cell.
    void SetCellText(int column, int dataRow, const std::string& text);
    std::string GetCellText(int column, int dataRow);
    void SetCellUncheckedBox(int dataRow, int column);
    void SetCellCheckedBox(int dataRow, int column);
    void SetCellPicture(int dataRow, int column);
    void SetCellPictureGray(int dataRow, int column);
    void ClearCellPicture(int column, int dataRow);
    long GridRow(int dataRow);

    // The grid as of now (re-fetched when its window has gone); nullptr when there is none.
    CVSFlexGrid* Grid();
    bool PicturesLoaded() const { return m_picturesLoaded; }
    // Picture 0 unchecked box, 1 checked box, 2 check mark, 3 grey check mark;
    // a null picture before the first Attach.
    QPixmap Picture(int index) const;

private:
    enum PictureIndex { kUnchecked = 0, kChecked = 1, kMark = 2, kGrayMark = 3 };

    bool Valid(int dataRow, int column) const {
        return dataRow >= 0 && dataRow < m_rows && column >= 0 && column < m_columns;
    }
    std::size_t Index(int dataRow, int column) const {
        return static_cast<std::size_t>(dataRow) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column);
    }
    void SetRowForeColor(int dataRow, GridColor color);
    void SetCellTextAndPicture(int dataRow, int column, const std::string& text, int picture);

    HWND m_gridWindow = nullptr;
    std::vector<std::uint8_t> m_enabled;
    std::vector<std::uint8_t> m_columnLocked;
    std::vector<std::uint8_t> m_greyed;
    int m_columns;
    int m_rows;
    GridColor m_lockedColor = kLockedColor;
    GridColor m_normalColor = kNormalColor;
    std::vector<QPixmap> m_pictures; // made by the first Attach: instances exist before the toolkit
    HWND m_parent = nullptr;
    int m_controlId = 0;
    bool m_picturesLoaded = false;
};

// The program's cell states, one per grid that keeps one.
extern GridCellState g_ChannelGridCellState;    // channel grid, 1,024 x 61
extern GridCellState g_LtrGroupGridCellState;   // LTR group channel grid, 250 x 28
extern GridCellState g_LtrRfGridCellState;      // LTR RF channel grid, 1,024 x 15
extern GridCellState g_EmergencyGridCellState;  // emergency profile grid, 17 x 37
extern GridCellState g_LtrUniversalIdCellState; // LTR universal ID list, 64 x 8
extern GridCellState g_Sdl1200CallCellState;    // SDL1200 call grid, 16 x 24

// Operations on the channel grid's state.
void SetChannelCellEnabled(int dataRow, int column);
void SetChannelCellDimmed(int dataRow, int column);
void SetChannelCellLocked(int dataRow, int column);
bool IsAllowInterruptionColumnHidden();
