// Prints what settings dialogs show, for a person to read: the combo boxes left without a
// selection, and the grid text of one screen. Beyond requiring that the program starts, the tests
// assert nothing themselves. The macro opens the protected members in SettingsScreen.h to the test
// bodies, and ends before the other headers.
#define protected public
#include "settings/SettingsScreen.h"
#undef protected
#include "AppFixture.h"
#include "app/commands/SettingsCommands.h"
#include "app/main/ProgramScreens.h"
#include <QComboBox>
#include <QPushButton>
#include "platform/grid/FlexGrid.h"
namespace {
class DiagTmp : public AppFixture {};
TEST_F(DiagTmp, Dump) {
    CVSFlexGrid::RegisterControlClass();
    RegisterProgramScreens();
    ASSERT_TRUE(Start({dir.File("default_kpr480v.h730")}));
    for (const SettingsCommandRow& row : SettingsCommandTable()) {
        if (!HasSettingsDialog(row.id)) continue;
        // Set before the command runs, because the handler works while the dialog is open and must
        // end it for the loop to go on.
        modal.ExpectAny([&](CDialog& d) {
            for (QComboBox* combo : d.GetWidget()->findChildren<QComboBox*>()) {
                // Leaves the combo boxes that have items but show none of them.
                if (combo->currentIndex() >= 0 || combo->count() == 0) continue;
                CWnd* wnd = CWnd::FromWidget(combo);
                int id = wnd ? wnd->GetDlgCtrlID() : 0;
                SettingsScreen* screen = nullptr;
                // Climbs to the nearest enclosing SettingsScreen, as the combo may sit inside
                // nested widgets; with none found, the line prints without options.
                for (QWidget* w = combo->parentWidget(); w && !screen; w = w->parentWidget())
                    if (CWnd* c = CWnd::FromWidget(w)) screen = dynamic_cast<SettingsScreen*>(c);
                std::string rows;
                if (screen) if (const OptionItem* o = screen->GetControlOptions(id))
                    for (int i = 0; o[i].key != kOptionEnd && i < 40; ++i) rows += " " + std::to_string(o[i].key) + "=" + o[i].label;
                std::printf("%u %s %d:%s\n", row.id, d.GetWindowText().c_str(), id, rows.c_str());
            }
            d.EndDialog(IDCANCEL);
        });
        RunSettingsCommand(row.id, *Doc(), frame);
    }
}
}
namespace {
TEST_F(DiagTmp, Alloc) {
    CVSFlexGrid::RegisterControlClass();
    RegisterProgramScreens();
    ASSERT_TRUE(Start({dir.File("default_kpr480v.h730")}));
    modal.ExpectAny([&](CDialog& d) {
        for (FlexGrid* g : d.GetWidget()->findChildren<FlexGrid*>())
            for (int r = 0; r < 12; ++r) { std::string line; for (int c = 0; c < g->Cols(); ++c) line += "[" + g->TextMatrix(r, c) + "]"; std::printf("%d %s\n", r, line.c_str()); }
        // Stops at the grid's end: 260 rows print 255 to 259, and 255 or fewer print nothing.
        for (FlexGrid* g : d.GetWidget()->findChildren<FlexGrid*>())
            for (int r = 255; r < 270 && r < g->Rows(); ++r) { std::string line; for (int c = 0; c < g->Cols(); ++c) line += "[" + g->TextMatrix(r, c) + "]"; std::printf("%d %s\n", r, line.c_str()); }
        d.EndDialog(IDCANCEL);
    });
    RunSettingsCommand(32864, *Doc(), frame);
}
}
