#pragma once
// The emergency systems grid (child template 653): one row per emergency
// record, "Current" (record 0) and "System 1" to "System 16", with 37
// columns grouped under "Common", "Analog" and "Digital". A cell is
// available only where the system's type and the radio allow it; the
// others are locked and grey. The Emergency dialog places it in its lower
// part and calls Validate on OK.
//
// Reading a cell may write the image: a digital system's EMG CH is "SEL"
// and stored so, and a TAG number outside the tags becomes the record's
// default tag. Storing goes by the label in the column's list, so a value
// without a label shows blank and stays until the cell is changed.
//
// The hidden group and channel combos only supply the Select CH lists; the
// user works in the grid alone (EmergencyGridEditor), and the print shows it
// in three column groups (EmergencyGridPrint).
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "settings/emergency/EmergencyGridColumns.h"
#include "settings/emergency/EmgChListCombo.h"
#include "settings/emergency/EmgDlgParameter.h"
#include "settings/emergency/EmgZoneListCombo.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"
#include "ui/print/PrintableScreen.h"

#include <memory>
#include <string>

class EmergencyGridEditor;
class EmergencyGridPrint;

class CEmergencyGridDlg : public CDialog,
                          public ClassHtmlCache<CEmergencyGridDlg>,
                          public AutoGridWidth,
                          public GridEventHost {
public:
    static constexpr UINT IDD = IDD_EMERGENCY_GRID;
    static constexpr int kGridId = IDC_EMERGENCY_GRID_GRID;
    static constexpr int kGroupComboId = IDC_EMERGENCY_GRID_GROUP;
    static constexpr int kChannelComboId = IDC_EMERGENCY_GRID_CHANNEL;
    static constexpr int kFirstRecordRow = kEmgHeaderRows; // grid row of record 0
    static constexpr const char* kProfileSection = "Emergency";
    static constexpr unsigned kNoChannelText = IDS_NO_CH;
    static constexpr unsigned kNotGroupCallText = IDS_SELECT_GROUP_CALL_CH;

    explicit CEmergencyGridDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CEmergencyGridDlg() override;

    BOOL OnInitDialog() override;
    // Tab leaves the grid for the Emergency dialog's next control; Enter,
    // Space and a double click run the current column's cell action.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Builds the run-time lists, the header, the columns and every row.
    void FillGrid();
    // Every cell of the record's row from the image, with its lock state.
    void FillRow(int record);
    // The column's value, after the read rules (a digital system's EMG CH
    // stored as 3, a TAG outside the tags stored as the default tag, an LED
    // mode without a colour shown as 255 "OFF").
    int GetCellValue(int record, int column);
    std::string FormatCell(int record, int column);
    // Stores the value whose label is the text; a text not in the column's
    // list stores nothing (the LED modes take it as "-----").
    void StoreCell(int record, int column, const std::string& text);
    bool IsCellAvailable(int record, int column);
    bool IsColumnVisible(int column) const;
    // The list a cell shows and edits: the column's table, the hidden
    // combos' rows for Select CH, the no-colour table while no LED colour
    // can be chosen; nullptr for the columns without a list.
    const OptionItem* GetCellOptions(int column, int record);
    // OK: stores every cell, then the two channel checks; false (with the
    // message shown) when a check failed.
    bool Validate();
    // What the grid shows of a digital system's channel mode (Select), into
    // the data: the OK's part of what the grid shows.
    void StoreDigitalChannelModes();
    // The selected channel of each system matches its type; false after
    // marking the cells that do not ("No CH", red).
    bool CheckSelectChannels();
    // Every digital system's selected channel calls a group.
    bool CheckDigitalGroupCall();
    // Locked cells grey, the enabled cells of selected rows light yellow,
    // "No CH" red.
    void ColorSelectedRows();
    void ColorNoChannelCells();
    // The grid follows the dialog's size, keeping its top-left corner.
    void LayoutGrid();

    void AutoFitColumns() override;

    // One column group a call; the header (the caption table) with the first.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool header) override;
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;

    CVSFlexGrid* Grid() { return &m_grid; }
    const EmgDlgParameter& Parameter() const { return m_parameter; }
    RadioDataImage* Image() const { return m_image; }
    EmgZoneListCombo& GroupCombo() { return m_group; }
    EmgChListCombo& ChannelCombo() { return m_channel; }
    static long GridRow(int record) { return kFirstRecordRow + record; }

private:
    void SetUpHeader();
    void TranslateColumnTables();
    void SetUpColumns();
    void HideColumns();
    // The channel the record's group and position name; -1 when they name
    // none (no position, or a position past the channel list).
    int SelectedChannel(int record) const;
    void StoreLedMode(int record, int modeColumn, int key);
    bool IsNoColorShown(int record, int colorColumn);
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    bool IsGridFocused();
    bool RunKeyAction(const MSG& msg);
    // The grid's events, handled by the editor.
    void OnCellEntered();
    void OnEditStarting(long row, long column, BOOL* cancel);
    void OnEditSetup(long row, long column, BOOL* cancel);
    void OnAfterEdit(long row, long column);
    void OnEditKeyPress(long row, long column, short* key);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    void OnEditCopy();
    void OnEditPaste();
    void OnAutoGridWidth();
    BOOL OnHelpInfo(HELPINFO* info);

    RadioDataImage* m_image;
    EmgDlgParameter m_parameter;
    CVSFlexGrid m_grid;
    EmgChListCombo m_channel;
    EmgZoneListCombo m_group{&m_channel};
    // The sizes when the dialog opened: the grid grows by the dialog's growth.
    CRect m_layoutRect;
    CRect m_gridRect;
    std::unique_ptr<EmergencyGridEditor> m_editor;
    std::unique_ptr<EmergencyGridPrint> m_print;
    HACCEL m_accelerators = nullptr;
};
