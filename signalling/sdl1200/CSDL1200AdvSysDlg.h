#pragma once
// Signaling > SDL1200 > SDL1200 System (dialog 614): the first 16 SDL1200
// systems of the radio in one resizable grid, a row per system and a column
// per setting. Enter, Space and a double click step a list cell to its next
// label or flip a check cell in every selected row; the ID and time cells
// and the longer lists open the grid's editor; the Beep Tone Play cell
// plays the system's beep tone. OK stores every row into the image copy.
// The cells and their rules are Sdl1200SysGridState's, copy and paste
// Sdl1200SysClipboard's. The screen is not printed.
#include "data/image/RadioImageHolder.h"
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "settings/tones/CPhrase.h"
#include "signalling/sdl1200/Sdl1200SysClipboard.h"
#include "signalling/sdl1200/Sdl1200SysGridState.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/FlexGridCellModel.h"
#include "ui/grid/GridEventHost.h"
#include "ui/help/ContextHelp.h"
#include "ui/print/PrintableScreen.h"

#include <memory>
#include <string>
#include <vector>

class CMenu;
struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

class CSDL1200AdvSysDlg : public CDialog,
                          public ClassHtmlCache<CSDL1200AdvSysDlg>,
                          public AutoGridWidth,
                          public GridEventHost {
public:
    static constexpr UINT IDD = 614;
    static constexpr UINT kCommand = ID_SIGNALING_SDL1200_SYSTEM;
    static constexpr int kGridId = 1013;
    static constexpr int kCancelButton = 1096;
    static constexpr int kMinWidth = 800;
    static constexpr int kMinHeight = 455;
    static constexpr const char* kProfileSection = "SDL1200_ADV_System";

    explicit CSDL1200AdvSysDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CSDL1200AdvSysDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Enter, Space and a double click in the grid run the current column's
    // cell action; the accelerators give Copy and Paste.
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void AutoFitColumns() override;

    // Plays the beep tone the system's row shows; "-" plays nothing.
    void PlayToneSample(int system);
    bool IsColumnShown(int column) const;

    CVSFlexGrid* Grid() { return &m_grid; }
    Sdl1200SysGridState* State() { return m_state.get(); }
    CPhrase* Player() { return m_player.get(); }

private:
    void RememberLoadedGrid();
    // The grid would store nothing but what storing it as loaded stores.
    bool StoresAsLoaded() const;
    void SetupGrid();
    void SetupColumns();
    void SetupHeader();
    void LoadGrid();
    bool IsGridFocused();
    void RunCellActions();
    bool RunEditAction();
    std::vector<long> SelectedRows();

    void OnEditStarting(long row, long column, BOOL* cancel);
    void OnEditSetup(long row, long column, BOOL* cancel);
    void OnCellEdited(long row, long column);
    void OnEditKeyPress(long row, long column, short* key);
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
    std::unique_ptr<FlexGridCellModel> m_cells;
    std::unique_ptr<Sdl1200SysGridState> m_state;
    // What storing the grid as loaded would make of the image.
    std::unique_ptr<RadioImageHolder> m_loadedStore;
    std::unique_ptr<Sdl1200SysClipboard> m_clipboard;
    std::unique_ptr<CPhrase> m_player;
    GridDialogLayout m_layout{kGridId, kHelpButtonId, kCancelButton};
    HACCEL m_accelerators = nullptr;
};
