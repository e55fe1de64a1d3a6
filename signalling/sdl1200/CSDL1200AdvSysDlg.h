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
#include "resources/ResourceIds.h"
#include "settings/tones/CPhrase.h"
#include "signalling/sdl1200/Sdl1200SysClipboard.h"
#include "signalling/sdl1200/Sdl1200SysGridState.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/FlexGridCellModel.h"
#include "ui/grid/GridDialog.h"
#include "ui/print/PrintableScreen.h"

#include <memory>
#include <string>
#include <vector>

struct RadioDataImage;

class CSDL1200AdvSysDlg : public GridDialog, public ClassHtmlCache<CSDL1200AdvSysDlg>, public AutoGridWidth {
public:
    static constexpr UINT IDD = IDD_SDL1200_ADV_SYS;
    static constexpr UINT kCommand = ID_SIGNALING_SDL1200_SYSTEM;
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

    void AutoFitColumns() override;

    // Plays the beep tone the system's row shows; "-" plays nothing.
    void PlayToneSample(int system);
    bool IsColumnShown(int column) const;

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
    void RunCellActions();
    bool RunEditAction();

    void OnBeforeEdit(long row, long column, BOOL* cancel) override;
    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnAfterEdit(long row, long column) override;
    void OnKeyPressEdit(long row, long column, short* key) override;
    void OnEditCopy() override;
    void OnEditPaste() override;

    std::unique_ptr<FlexGridCellModel> m_cells;
    std::unique_ptr<Sdl1200SysGridState> m_state;
    // What storing the grid as loaded would make of the image.
    std::unique_ptr<RadioImageHolder> m_loadedStore;
    std::unique_ptr<Sdl1200SysClipboard> m_clipboard;
    std::unique_ptr<CPhrase> m_player;
};
