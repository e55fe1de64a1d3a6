#pragma once
// The LTR panes on their templates of the program's resources, each hosted
// by a top-level window of its own, over an image the test writes, with the
// recording main window and the chosen current group of the group list
// tests.
#include "ZoneListFixture.h"

#include "data/groups/LtrZoneLists.h"
#include "groups/ltr/CLTRSystemInfo.h"
#include "groups/ltr/CZoneList_LTRGrp.h"
#include "groups/ltr/CZoneList_LTRRF.h"

#include <memory>

class LtrPaneFixture : public ZoneListFixture {
protected:
    void TearDown() override {
        for (HPainBaseDlg* opened :
             {static_cast<HPainBaseDlg*>(system.get()), static_cast<HPainBaseDlg*>(ltrList.get())})
            if (opened && opened->GetSafeHwnd())
                opened->DestroyWindow();
        if (systemFrame.GetSafeHwnd())
            systemFrame.DestroyWindow();
        ZoneListFixture::TearDown();
    }
    // The system pane for system s (-1: none).
    void OpenSystem(int s) {
        if (system && system->GetSafeHwnd())
            system->DestroyWindow();
        if (!systemFrame.GetSafeHwnd()) {
            ASSERT_TRUE(systemFrame.Create(903));
        }
        system = std::make_unique<CLTRSystemInfo>(image, s);
        ASSERT_TRUE(system->Create(kLtrSystemTemplate, &systemFrame));
        system->ShowWindow(SW_SHOW);
        systemFrame.ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
    }
    template <class List> void OpenList(UINT templateId) {
        if (ltrList && ltrList->GetSafeHwnd())
            ltrList->DestroyWindow();
        ltrList = std::make_unique<List>(image);
        ASSERT_TRUE(ltrList->Create(templateId, &frame));
        CRect client;
        frame.GetClientRect(&client);
        ltrList->MoveWindow(0, 0, client.Width(), client.Height());
        ltrList->ShowWindow(SW_SHOW);
        frame.ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
    }
    std::uint8_t& Record(int s, int byte) { return image->bytes[90112 + 32 * s + byte]; }
    CWnd* Control(int id) { return system->GetDlgItem(id); }
    std::string TextOf(int id) { return Control(id)->GetWindowText(); }
    bool Enabled(int id) { return Control(id)->IsWindowEnabled() != FALSE; }
    int RowOfLabel(int comboId, const std::string& label) {
        auto* combo = static_cast<CComboBox*>(Control(comboId));
        for (int i = 0; i < combo->GetCount(); ++i)
            if (combo->GetLBText(i) == label)
                return i;
        return -1;
    }
    // The row chosen as the combo reports a choice (F4, which opens a
    // combo's list elsewhere, steps the group in this pane).
    void Choose(int comboId, const std::string& label) {
        const int row = RowOfLabel(comboId, label);
        ASSERT_GE(row, 0) << label;
        auto* combo = static_cast<CComboBox*>(Control(comboId));
        combo->SetCurSel(row);
        system->SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
        UserInput::ProcessEvents();
    }
    // Types into an edit and leaves it with Tab.
    void TypeAndLeave(int editId, const std::string& text) {
        UserInput::Type(Control(editId), text);
        UserInput::Key(Qt::Key_Tab);
    }
    LtrZoneList* List() { return ltrList.get(); }
    std::string ListText(int position, int column) {
        return ltrList->Grid()->GetTextMatrix(position + kLtrListFixedRows, column);
    }
    void SelectListRows(int first, int count) {
        CVSFlexGrid* grid = ltrList->Grid();
        for (long row = 0; row < grid->GetRows(); ++row)
            grid->SetIsSelected(row, FALSE);
        grid->SetRow(first + kLtrListFixedRows);
        for (int k = 0; k < count; ++k)
            grid->SetIsSelected(first + k + kLtrListFixedRows, TRUE);
    }
    bool ListPicture(int position, int column) {
        return !ltrList->Grid()
                    ->GetCell(3, GridVariant(long{position + kLtrListFixedRows}), GridVariant(long{column}))
                    .ToPicture()
                    .isNull();
    }

    CDialog systemFrame{903};
    std::unique_ptr<CLTRSystemInfo> system;
    std::unique_ptr<LtrZoneList> ltrList;
};
