#pragma once
// The lower pane of the floating Contact List screen (form view 652, grid
// 1014): the first 8 members of RX group list 1-16, chosen in combo 2101 or
// paged with F2/F4. A member is a contact number, typed, picked from the
// list of free group contacts or dropped from the contact list above; only
// valid group contacts are taken and each only once per group. Every change
// goes into the screen's working copy at once. The groups print 12 to a
// page beside the contacts.
#include "digital/contacts/CaptionStrip.h"
#include "platform/win/controls/CComboBox.h"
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

constexpr UINT kRxGroupListTemplate = 652;
constexpr int kRxGroupListGridId = 1014;
constexpr int kRxGroupListCombo = 2101;
constexpr const char* kRxGroupListSection = "Digital_RxGrp_List";

class CRxGroupListView : public CFormView,
                         public ClassHtmlCache<CRxGroupListView>,
                         public AutoGridWidth,
                         public GridEventHost,
                         public FloatingPaneView {
    HS_DECLARE_DYNCREATE(CRxGroupListView)

public:
    CRxGroupListView();
    explicit CRxGroupListView(RadioDataImage* image);
    ~CRxGroupListView() override;

    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void DoDataExchange(CDataExchange* exchange) override;

    // The group after or before the current one in the combo, wrapping round.
    void NextGroup() override;
    void PreviousGroup() override;
    // The 8 rows of the current group (clamped to 1-32) from the image.
    void ShowCurrentGroup() override;
    int CurrentGroup() const { return m_group; }

    // The cell's text as the member of grid row r's slot.
    void StoreMember(long row, bool duplicateTest);
    // The pick list of the row: "Disable" and the free group contacts.
    void PickContact(long row);
    // Removes the selected rows' members, the members below moving up.
    void DeleteSelectedMembers();

    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void AutoFitColumns() override;

    CVSFlexGrid* Grid() { return &m_grid; }

protected:
    void OnSize(UINT type, int cx, int cy);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnGroupChange();
    void OnComboFocus();
    void OnFitColumns();
    void OnDeleteCommand();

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
    void FillGroupRows(int group);
    void SelectComboGroup(int index);
    int ClampedGroup();
    bool GridHasFocus();
    bool PreTranslateGridMessage(MSG* msg);
    void ShowRelatedItem(int column, int control);
    void BuildGroupBlockHtml(std::string& out, int firstGroup);
    void CreateAndInitialise();
    std::vector<long> SelectedRows();

    void FitToView();
    CDialogDmy* Owner() const;
    RadioDataImage* OwnerImage() const;
    ContactDragState* DragState();

    CVSFlexGrid m_grid;
    CComboBox m_combo;
    RadioDataImage* m_image = nullptr;
    int m_group = 1;
    HEditBase m_numberEdit;
    bool m_editAttached = false;
    CStatic m_caption;
    CaptionStrip m_captionStrip;
    HACCEL m_accelerators = nullptr;
    int m_printPage = 0;
};
