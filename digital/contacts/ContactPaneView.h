#pragma once
// What the two panes of the floating Contact List screen share: a form view
// on its template with one grid of numbered data rows under a caption strip
// (static 2001), the list's accelerators, column widths kept under the
// pane's own profile section, the grid's event table, drags started from
// the selected rows' number cells, and the way to the hosting screen (its
// image copy, its item help and the contact drag between the panes). A
// pane says what its rows hold, how its cells are edited, what F2/F4 and
// its other keys do, and how it prints.
#include "digital/contacts/CaptionStrip.h"
#include "platform/win/controls/CStatic.h"
#include "platform/win/frames/CFormView.h"
#include "ui/edits/HEditBase.h"
#include "ui/floating/FloatingPaneView.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"
#include "ui/print/PrintableScreen.h"

#include <string>
#include <vector>

class CDialogDmy;
struct ContactDragState;
struct RadioDataImage;

class ContactPaneView : public CFormView,
                        public PrintableScreen,
                        public AutoGridWidth,
                        public GridEventHost,
                        public FloatingPaneView {
    HS_DECLARE_DYNAMIC(ContactPaneView)

public:
    ~ContactPaneView() override;

    std::string& HtmlCache() override;
    bool HtmlCacheValid() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void DoDataExchange(CDataExchange* exchange) override;
    void AutoFitColumns() override;

    CVSFlexGrid* Grid() { return &m_grid; }
    // The selected data rows in selection order.
    std::vector<long> SelectedRows();

protected:
    // The pane on its template, with its grid of dataRows rows below the
    // fixed row, the profile section of its widths and its class's print
    // cache. A view made on an image (print, grid widths) keeps it; one
    // made by the screen takes the screen's image copy when it opens.
    ContactPaneView(UINT templateId, int gridId, int dataRows, const char* widthSection,
                    HtmlClassCache& cache, RadioDataImage* image);

    bool IsDataRow(long row) const { return row >= 1 && row <= m_dataRows; }

    // Grid properties and cell settings by dispatch id, and a number as a
    // grid argument.
    static constexpr int kRowHeightMinProperty = 173;
    static constexpr long kCellAlignment = 2;
    static constexpr long kCellBackColor = 6;
    static constexpr long kCenterCenter = 4;
    static GridVariant N(long value) { return GridVariant(value); }

    // ---- what each pane does ----
    // F2 or F4 outside the cell editor; TRUE when the pane took it.
    virtual BOOL OnPageKey(WPARAM key) = 0;
    // A message to the focused grid other than the press that starts a drag;
    // true when it is consumed.
    virtual bool PreTranslateGridInput(MSG* msg) = 0;
    // A message to the pane the accelerators left; true when it is consumed.
    virtual bool PreTranslatePaneKey(MSG*) { return false; }
    // The left edge of the caption strip as the pane is resized, from where
    // the template placed it; the strip reaches the right edge.
    virtual int CaptionLeft(int placedLeft) const { return placedLeft; }
    virtual void OnFitColumns() = 0;

    virtual void OnSelChange();
    virtual void OnBeforeEdit(long row, long column, BOOL* cancel) = 0;
    virtual void OnStartEdit(long, long, BOOL*) {}
    virtual void OnEditorCreated(long row, long column, HWND editor, BOOL isList) = 0;
    virtual void OnValidateEdit(long row, long column, BOOL* cancel) = 0;
    virtual void OnAfterEdit(long row, long column) = 0;
    // A drag carries nothing unless the pane starts or takes one.
    virtual void OnStartDrag(const FlexGridDragData* data, long* allowedEffects);
    virtual void OnDragDrop(const FlexGridDragData* data, long* effect, short button, short shift, float x,
                            float y);

    // Accelerators, the screen's image copy when the view has none, and the grid.
    void AttachGrid();
    // Header, controls and grid font in the display language.
    void TranslatePane();
    void ScaleGridFont();
    // The window made (off screen when printing) and initialised, once.
    void CreateAndInitialise();
    // The grid takes the view's size.
    void FitToView();
    bool GridHasFocus();
    CDialogDmy* Owner() const;
    RadioDataImage* OwnerImage() const;
    ContactDragState* DragState();
    void ClearDrag();
    // The screen's help of the column of the control (grid or combo).
    void ShowItemHelp(int column, int control);

    CVSFlexGrid m_grid;
    RadioDataImage* m_image = nullptr;
    HEditBase m_numberEdit;
    CStatic m_caption;
    HACCEL m_accelerators = nullptr;
    int m_printPage = 0;

private:
    void OnSize(UINT type, int cx, int cy);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnMouseDown(short button, short shift, float x, float y, BOOL* cancel);
    void OnCompleteDrag(long* effect);
    bool PreTranslateGridMessage(MSG* msg);

    int m_gridId;
    int m_dataRows;
    const char* m_widthSection;
    HtmlClassCache& m_cache;
    CaptionStrip m_captionStrip;
};
