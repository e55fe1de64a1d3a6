#pragma once
// The upper pane of the floating Contact List screen (form view 651, grid
// 1013): the DMR contacts 1-32 with name, TX ID type, call ID and call tone.
// Every stored cell goes into the screen's working copy at once; the
// screen's OK runs SaveAllCells and commits the copy, Cancel drops it. A
// contact that stops being a valid group contact leaves every RX group
// list, whichever way its cell was stored. Rows copy and paste as tab-
// separated text, selected rows drag into the RX group list below, the
// Play cell previews the tone, and the contacts print in pages of 50.
#include "digital/contacts/CaptionStrip.h"
#include "platform/win/controls/CStatic.h"
#include "platform/win/frames/CFormView.h"
#include "ui/edits/HEditBase.h"
#include "ui/edits/HEditQVTag.h"
#include "ui/floating/FloatingPaneView.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"
#include "ui/print/PrintableScreen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMenu;
class CPhrase;
class CDialogDmy;
struct ContactDragState;
struct RadioDataImage;

constexpr UINT kContactListTemplate = 651;
constexpr int kContactListGridId = 1013;
constexpr const char* kContactListSection = "ContactList";

class CContactListView : public CFormView,
                         public ClassHtmlCache<CContactListView>,
                         public AutoGridWidth,
                         public GridEventHost,
                         public FloatingPaneView {
    HS_DECLARE_DYNCREATE(CContactListView)

public:
    // A row as it stood when the screen opened, compared at OK.
    struct RowSnapshot {
        std::string name; // padded to 8 characters
        int type = 255;   // 255 above 2
        std::uint32_t callId = 0;
        int tone = 255; // 255 above 10
    };

    // The floating screen makes the view on its working copy; a view made
    // on an image (print, grid widths) only reads it.
    CContactListView();
    explicit CContactListView(RadioDataImage* image);
    ~CContactListView() override;

    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void DoDataExchange(CDataExchange* exchange) override;

    // Rows 1-32 from the image.
    void LoadGrid() override;
    // The OK pass: the edited flag of every changed row cleared, then every
    // cell stored as shown.
    void SaveAllCells() override;
    // One cell's text into the record of grid row r.
    void StoreRow(const std::string& text, int row, int column);

    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    virtual void BuildContactTableHtml(std::string& out, int firstRow, int rows, bool withHeader);
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long row) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    void AutoFitColumns() override;

    CVSFlexGrid* Grid() { return &m_grid; }
    RadioDataImage* Image() const { return m_image; }

    // The selected grid rows in selection order.
    std::vector<long> SelectedRows();
    // Plays the sample of the row's tone (double-click on its Play cell).
    void PlayTone(long row);

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnEditCopy();
    void OnEditPaste();
    void OnFitColumns();

    void OnMouseDown(short button, short shift, float x, float y, BOOL* cancel);
    void OnSelChange();
    void OnBeforeEdit(long row, long column, BOOL* cancel);
    void OnStartEdit(long row, long column, BOOL* cancel);
    void OnEditorCreated(long row, long column, HWND editor, BOOL isList);
    void OnValidateEdit(long row, long column, BOOL* cancel);
    void OnAfterEdit(long row, long column);
    void OnStartDrag(const FlexGridDragData* data, long* allowedEffects);
    void OnCompleteDrag(long* effect);
    void OnDragDrop(const FlexGridDragData* data, long* effect, short button, short shift, float x, float y);

private:
    void SetUpGrid();
    void LoadRow(int row);
    void PaintRowColors();
    void PaintListCells(int row);
    bool IsLocked(long row, long column);
    bool CanEdit(long row, long column);
    bool GridHasFocus();
    bool PreTranslateGridMessage(MSG* msg);
    bool RunAction(long row, long column, int action);
    void OpenEditor(long row, long column);
    void DetachEditor();
    // Removes the row's contact from every RX group list unless it is still a valid group contact.
    void LeaveRxGroupsUnlessGroupContact(int row);
    void RefreshPanes();
    void ShowColumnHelp();
    bool RowEqualsSnapshot(int row);
    void CopyRows();
    void PasteRows(const std::string& text);
    int CountDefinedContacts();
    int RowOfDefinedContact(int index);
    void CreateAndInitialise();

    void FitToView();
    CDialogDmy* Owner() const;
    RadioDataImage* OwnerImage() const;
    ContactDragState* DragState();

    CVSFlexGrid m_grid;
    RadioDataImage* m_image = nullptr;
    bool m_readOnly = false;
    std::array<RowSnapshot, 32> m_snapshot{};
    HEditQVTag m_nameEdit;
    HEditBase m_numberEdit;
    HEditBase* m_attachedEdit = nullptr;
    CStatic m_caption;
    CaptionStrip m_captionStrip;
    HACCEL m_accelerators = nullptr;
    GridColor m_selectionColor = 0xFFFFE0;
    std::unique_ptr<CPhrase> m_phrase;
    int m_printPage = 0;
};
