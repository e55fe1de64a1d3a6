// The list view in report view: columns, rows, their states and the
// notifications every change sends, custom-draw colours and header pictures.
#include "platform/win/controls/CListCtrl.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QHeaderView>
#include <QImage>
#include <QTreeView>

#include <string>
#include <vector>

namespace {

// Writes down the list's notifications and paints its second row red.
class ListHost : public CDialog {
public:
    ListHost() : CDialog(110) {}
    std::vector<std::string> log;
    COLORREF rowColour = RGB(200, 0, 0);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_NOTIFY)
            return CDialog::WindowProc(message, wParam, lParam);
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
        switch (header->code) {
        case LVN_ITEMCHANGED:
            log.push_back("changed " + std::to_string(change->iItem) + " " +
                          std::to_string(change->uOldState) + ">" + std::to_string(change->uNewState));
            return 0;
        case LVN_COLUMNCLICK:
            log.push_back("column " + std::to_string(change->iSubItem));
            return 0;
        case NM_SETFOCUS:
            log.push_back("focus");
            return 0;
        case NM_CUSTOMDRAW: {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
            if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
                return CDRF_NOTIFYITEMDRAW;
            if (draw->nmcd.dwItemSpec == 1)
                draw->clrTextBk = rowColour;
            return CDRF_DODEFAULT;
        }
        default:
            return 0;
        }
    }
};

class ListCtrlTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc"));
        ASSERT_TRUE(host.Create(110));
        host.MoveWindow(0, 0, 320, 220);
        ASSERT_TRUE(list.Create("SysListView32", "",
                                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                    LVS_SHOWSELALWAYS,
                                CRect(4, 4, 300, 200), &host, 3100));
        list.InsertColumn(0, "File", LVCFMT_LEFT, 150);
        list.InsertColumn(1, "Date", LVCFMT_LEFT, 120);
        for (const char* name : {"A.zu7", "B.zu7", "C.zu7"}) {
            const int item = list.InsertItem(list.GetItemCount(), name);
            list.SetItemText(item, 1, std::string("2024/01/0") + name[0]);
        }
        host.ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
        host.log.clear();
    }
    CImageList images; // the list keeps a pointer to it: it outlives the list
    ListHost host;
    CListCtrl list;
};

TEST_F(ListCtrlTest, ColumnsRowsAndStatesByCode) {
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetColumnWidth(1), 120);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(2, 0), "C.zu7");
    EXPECT_EQ(list.GetItemText(2, 1), "2024/01/0C");
    EXPECT_EQ(list.InsertItem(9, "D.zu7"), 3); // beyond the end: appended
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);

    // Every state change by code is told, the lost states before the gained.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(host.log, (std::vector<std::string>{"changed 1 0>3", "changed 1 3>0", "changed 2 0>3"}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), 2);
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(2, LVNI_SELECTED), -1);

    EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_EQ(list.GetItemText(0, 0), "2024/01/0A");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_ALL), -1);
}

TEST_F(ListCtrlTest, TheUsersClicksAndFocus) {
    UserInput::ChooseListItem(&list, 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    ASSERT_FALSE(host.log.empty());
    EXPECT_EQ(host.log.front(), "focus");
    EXPECT_EQ(host.log.back(), "changed 1 0>3");
    host.log.clear();
    UserInput::ClickColumnHeader(&list, 1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"column 1"}));
}

TEST_F(ListCtrlTest, RowsTakeTheParentsColoursAndTheHeaderItsPictures) {
    CBitmap arrows;
    ASSERT_TRUE(arrows.LoadBitmap(900));
    ASSERT_TRUE(images.Create(15, 10, ILC_COLOR24 | ILC_MASK, 2, 0));
    EXPECT_EQ(images.Add(&arrows, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    list.GetHeaderCtrl()->SetImageList(&images);
    HDITEM item;
    item.mask = HDI_FORMAT | HDI_IMAGE;
    item.fmt = HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
    item.iImage = 1;
    ASSERT_TRUE(list.GetHeaderCtrl()->SetItem(0, &item));
    HDITEM read;
    ASSERT_TRUE(list.GetHeaderCtrl()->GetItem(0, &read));
    EXPECT_EQ(read.iImage, 1);
    EXPECT_EQ(read.fmt, HDF_IMAGE | HDF_BITMAP_ON_RIGHT);

    auto* view = static_cast<QTreeView*>(list.GetWidget());
    const QImage shot = view->grab().toImage();
    const QRect row = view->visualRect(view->model()->index(1, 0));
    const QPoint inRow = view->viewport()->mapTo(view, row.center());
    EXPECT_EQ(shot.pixelColor(inRow), QColor(200, 0, 0));
    // The second picture (all blue where not transparent) sits at the right of column 0's header.
    const QImage header = view->header()->grab().toImage();
    const int right = view->header()->sectionSize(0) - 4 - 15;
    EXPECT_EQ(header.pixelColor(right + 7, header.height() / 2), QColor(0, 0, 255));
}

// With grid lines each row still shows its text whole: an underscore sits
// below the baseline, where the row's line or the next row would cover it
// in a row only as high as the font.
TEST_F(ListCtrlTest, GridLinesLeaveTheRowsTextWhole) {
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    list.SetItemText(0, 0, "________");
    UserInput::ProcessEvents();
    auto* view = static_cast<QTreeView*>(list.GetWidget());
    const QImage shot = view->viewport()->grab().toImage();
    const QRect row = view->visualRect(view->model()->index(0, 0));
    // The text is dark on a light row; the grid lines are mid-grey.
    int inked = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x < row.right(); ++x)
            if (shot.pixelColor(x, y).lightness() < 128)
                ++inked;
    EXPECT_GT(inked, 8) << "row " << row.height() << " px high";
}

} // namespace
