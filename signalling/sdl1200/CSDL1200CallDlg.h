#pragma once
// Signaling > SDL1200 > SDL1200 Call (dialog 615): the radio's 16 SDL1200
// calls in one resizable grid, a row per call: in use or vacant, type, ID,
// name, ACK expectation, ring tone (with its preview) and the systems the
// call belongs to. Cells keep the edits until OK stores every row; only the
// vacant flag (the Call No. toggle and a row paste) goes into the image copy
// at once. The cells' rules are Sdl1200CallGridState's, copy and paste
// Sdl1200CallClipboard's; the dialog adds the keys, editors, menus, preview
// and print.
#include "platform/grid/GridColor.h"
#include "resources/ResourceIds.h"
#include "signalling/sdl1200/Sdl1200CallGridState.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridDialog.h"
#include "ui/print/PrintableScreen.h"

#include <memory>
#include <string>
#include <vector>

class CPhrase;
class FlexGridCellModel;
class Sdl1200CallClipboard;
struct RadioDataImage;

class CSDL1200CallDlg : public GridDialog, public ClassHtmlCache<CSDL1200CallDlg>, public AutoGridWidth {
public:
    static constexpr UINT IDD = IDD_SDL1200_CALL;
    static constexpr long kFixedRows = Sdl1200CallGridState::kFixedRows;
    static constexpr int kCalls = Sdl1200CallGridState::kCalls;
    static constexpr int kMinWidth = 430;
    static constexpr int kMinHeight = 600;
    static constexpr int kPrintRowsPerPage = 50;
    static constexpr const char* kProfileSection = "SDL1200_Call";
    static constexpr GridColor kSelectedRowColour = 0xFFFFE0;

    explicit CSDL1200CallDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CSDL1200CallDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void AutoFitColumns() override;

    // The cells' rules and the clipboard; they exist once the window does.
    Sdl1200CallGridState& State() { return *m_state; }
    Sdl1200CallClipboard& Clipboard() { return *m_clipboard; }
    bool IsColumnShown(int column) const;

    // The key a cell editor gets for a typed key; 0 refuses it.
    short FilterEditKey(long row, long column, short key);
    // Colours of every cell from the lock flags, the vacant flags and the
    // selection.
    void UpdateCellStates();
    // The Call No. toggle: every selected call vacant when the current call
    // is in use, else every selected call in use.
    void ToggleSelectedCallsInUse();
    // The ring tone of the row's call as a sample; "-" plays nothing.
    void PlayRingTone(long row);

    // One print page of at most 50 calls in use, with the title on the first.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) override;
    bool IsLabelColumn(CVSFlexGrid* grid, long column) override;

private:
    void SetupGrid();
    void TranslateTables();
    void HideColumns();
    bool RunKeyAction(UINT message, WPARAM key);
    void SkipVacantCalls();

    void OnBeforeEdit(long row, long column, BOOL* cancel) override;
    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnKeyPressEdit(long row, long column, short* key) override;
    void OnAfterEdit(long row, long column) override;
    void OnCellEntered() override;
    void OnDblClick() override;
    void OnEditCopy() override;
    void OnEditPaste() override;

    GridCellPainter m_painter;
    std::unique_ptr<FlexGridCellModel> m_cells;
    std::unique_ptr<Sdl1200CallGridState> m_state;
    std::unique_ptr<Sdl1200CallClipboard> m_clipboard;
    std::unique_ptr<CPhrase> m_player;
    // The next call to print (the pages done are printPart).
    int m_printCall = 0;
};
