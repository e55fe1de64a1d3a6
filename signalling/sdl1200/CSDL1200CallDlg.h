#pragma once
// Signaling > SDL1200 > SDL1200 Call (dialog 615): the radio's 16 SDL1200
// calls in one resizable grid, a row per call: in use or vacant, type, ID,
// name, ACK expectation, ring tone (with its preview) and the systems the
// call belongs to. Cells keep the edits until OK stores every row; only the
// vacant flag (the Call No. toggle and a row paste) goes into the image copy
// at once. The cell texts come from Sdl1200CallCodec.
#include "platform/grid/GridColor.h"
#include "platform/win/dialogs/CDialog.h"
#include "signalling/sdl1200/Sdl1200CallCodec.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridEventHost.h"
#include "ui/print/PrintableScreen.h"

#include <QPixmap>
#include <memory>
#include <string>

class CMenu;
class CPhrase;
struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

class CSDL1200CallDlg : public CDialog,
                        public ClassHtmlCache<CSDL1200CallDlg>,
                        public AutoGridWidth,
                        public GridEventHost {
public:
    static constexpr UINT IDD = 615;
    static constexpr int kCancelButton = 1096;
    static constexpr int kFixedRows = 2;
    static constexpr int kCalls = 16;
    static constexpr int kMinWidth = 430;
    static constexpr int kMinHeight = 600;
    static constexpr int kPrintRowsPerPage = 50;
    static constexpr const char* kProfileSection = "SDL1200_Call";
    static constexpr GridColor kSelectedRowColour = 0xFFFFE0;

    explicit CSDL1200CallDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CSDL1200CallDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AutoFitColumns() override;

    CVSFlexGrid* Grid() { return &m_grid; }
    RadioDataImage* Image() { return m_image; }
    bool IsGridFocused();
    bool IsColumnShown(int column) const;

    // Cells of grid rows 2-17: locked (grey back) and vacant-call (grey
    // text) cells are not editable.
    bool IsCellEditable(long column, long row);
    // A check cell: set shows the check picture (grey while the row's call
    // is vacant), clear shows " - ".
    void SetCheckCell(long column, long row, bool set);
    // The cell's text after an edit or a paste, through the column's rules.
    void OnGridCellEdited(long row, long column);
    // The Call ID editor's key rule: the key to use, 0 for a refused one.
    short FilterEditKey(long row, long column, short key);
    // Colours of every cell from the cell state, the vacant flags and the
    // selection.
    void UpdateCellStates();

    bool IsCallInUse(int call) const;
    // Writes the vacant flag into the image copy at once.
    void SetCallInUse(int call, bool inUse);
    // The Call No. toggle: every selected call vacant when the current call
    // is in use, else every selected call in use.
    void ToggleSelectedCallsInUse();
    // The ring tone of the row's call as a sample; "-" plays nothing.
    void PlayRingTone(long row);

    // One print page of at most 50 calls in use, with the title on the first.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) override;
    bool IsLabelColumn(CVSFlexGrid* grid, long column) override;

private:
    void SetupGrid();
    void TranslateTables();
    void HideColumns();
    void FillGrid();
    void SaveGrid();
    sdl1200call::CallRow ReadRow(int call);
    void ApplyCallType(int typeKey, int call);
    void FormatIdCell(int typeKey, int call);
    void ApplyIdStatusColour(int call);
    int RowCallType(int call);
    void ToggleCheck(long column, long row);
    bool RunKeyAction(UINT message, WPARAM key);
    void SkipVacantCalls();

    void OnBeforeEdit(long row, long column, BOOL* cancel);
    void OnStartEdit(long row, long column, BOOL* cancel);
    void OnKeyPressEdit(long row, long column, short* key);
    void OnAfterEdit(long row, long column);
    void OnCellEntered();
    void OnDblClick();
    void OnEditCopy();
    void OnEditPaste();
    void OnAutoGridWidth();
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton() { OnCancel(); }
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);

    RadioDataImage* m_image;
    CVSFlexGrid m_grid;
    GridDialogLayout m_layout;
    GridCellPainter m_painter;
    QPixmap m_greyCheckPicture;
    HACCEL m_accelerators = nullptr;
    HACCEL m_appAccelerators = nullptr;
    std::unique_ptr<CPhrase> m_player;
    // The print's position: the next call to print and the pages done.
    int m_printCall = 0;
    int m_printPage = 0;
};
