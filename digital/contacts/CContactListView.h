#pragma once
// The upper pane of the floating Contact List screen (form view 651, grid
// 1013): the DMR contacts 1-32 with name, TX ID type, call ID and call tone.
// Every stored cell goes into the screen's working copy at once; the
// screen's OK runs SaveAllCells and commits the copy, Cancel drops it. A
// contact that stops being a valid group contact leaves every RX group
// list, whichever way its cell was stored. Rows copy and paste as tab-
// separated text, selected rows drag into the RX group list below, the
// Play cell previews the tone, and the contacts print in pages of 50.
#include "digital/contacts/ContactPaneView.h"
#include "resources/ResourceIds.h"
#include "ui/edits/HEditQVTag.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMenu;
class CPhrase;

constexpr UINT kContactListTemplate = 651;
constexpr int kContactListGridId = IDC_GRID;
constexpr const char* kContactListSection = "ContactList";

class CContactListView : public ContactPaneView {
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

    RadioDataImage* Image() const { return m_image; }

    // Plays the sample of the row's tone (double-click on its Play cell).
    void PlayTone(long row);

protected:
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    void OnEditCopy();
    void OnEditPaste();

    // F2 and F4 page the RX group list: the screen's own key handling takes
    // them once this view lets them pass.
    BOOL OnPageKey(WPARAM) override { return FALSE; }
    bool PreTranslateGridInput(MSG* msg) override;
    void OnFitColumns() override;
    void OnSelChange() override;
    void OnBeforeEdit(long row, long column, BOOL* cancel) override;
    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnEditorCreated(long row, long column, HWND editor, BOOL isList) override;
    void OnValidateEdit(long row, long column, BOOL* cancel) override;
    void OnAfterEdit(long row, long column) override;
    void OnStartDrag(const FlexGridDragData* data, long* allowedEffects) override;

private:
    void SetUpGrid();
    void LoadRow(int row);
    void SetRangeColor(long row, long col1, long col2, GridColor color);
    void PaintRowColors();
    void PaintListCells(int row);
    bool IsLocked(long row, long column);
    bool CanEdit(long row, long column);
    bool RunAction(long row, long column, int action);
    void OpenEditor(long row, long column);
    void DetachEditor();
    // Removes the row's contact from every RX group list unless it is still a valid group contact.
    void LeaveRxGroupsUnlessGroupContact(int row);
    void RefreshPanes();
    bool RowEqualsSnapshot(int row);
    void CopyRows();
    void PasteRows(const std::string& text);
    int CountDefinedContacts();
    int RowOfDefinedContact(int index);

    bool m_readOnly = false;
    std::array<RowSnapshot, 32> m_snapshot{};
    HEditQVTag m_nameEdit;
    HEditBase* m_attachedEdit = nullptr;
    GridColor m_selectionColor = 0xFFFFE0;
    std::unique_ptr<CPhrase> m_phrase;
};
