#pragma once
// The lower pane of the floating Contact List screen (form view 652, grid
// 1014): the first 8 members of RX group list 1-16, chosen in combo 2101 or
// paged with F2/F4. A member is a contact number, typed, picked from the
// list of free group contacts or dropped from the contact list above; only
// valid group contacts are taken and each only once per group. Every change
// goes into the screen's working copy at once. The groups print 12 to a
// page beside the contacts.
#include "digital/contacts/ContactPaneView.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"

#include <string>

constexpr UINT kRxGroupListTemplate = 652;
constexpr int kRxGroupListGridId = IDC_GRID2;
constexpr int kRxGroupListCombo = IDC_RX_GROUP_LIST_VIEW_GROUP_LIST_NO;
constexpr const char* kRxGroupListSection = "Digital_RxGrp_List";

class CRxGroupListView : public ContactPaneView {
    HS_DECLARE_DYNCREATE(CRxGroupListView)

public:
    CRxGroupListView();
    explicit CRxGroupListView(RadioDataImage* image);
    ~CRxGroupListView() override;

    void OnInitialUpdate() override;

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

protected:
    void OnGroupChange();
    void OnComboFocus();
    void OnDeleteCommand();

    // F2 and F4 page the groups.
    BOOL OnPageKey(WPARAM key) override;
    bool PreTranslateGridInput(MSG* msg) override;
    // Tab from the combo goes on to the grid.
    bool PreTranslatePaneKey(MSG* msg) override;
    // The caption strip spans the whole pane.
    int CaptionLeft(int) const override { return 0; }
    void OnFitColumns() override;
    void OnBeforeEdit(long row, long column, BOOL* cancel) override;
    void OnEditorCreated(long row, long column, HWND editor, BOOL isList) override;
    void OnValidateEdit(long row, long column, BOOL* cancel) override;
    void OnAfterEdit(long row, long column) override;
    void OnDragDrop(const FlexGridDragData* data, long* effect, short button, short shift, float x,
                    float y) override;

private:
    void SetUpGrid();
    void FillGroupRows(int group);
    void SelectComboGroup(int index);
    int ClampedGroup();
    void BuildGroupBlockHtml(std::string& out, int firstGroup);

    CComboBox m_combo;
    int m_group = 1;
    bool m_editAttached = false;
};
