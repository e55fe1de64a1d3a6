#pragma once
// Digital > Text Message (dialog 656): the radio's first 24 DMR text
// messages, up to 32 characters each, in one resizable grid. Typing and
// pasting change only the grid; OK stores the messages whose text changed
// and clears bit 0 of their flags word, so an untouched message keeps its
// stored characters, including any the grid cannot show.
#include "platform/win/graphics/CRect.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/controls/HOwnKeyDialog.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridEventHost.h"
#include "ui/help/ContextHelp.h"
#include "ui/print/PrintableScreen.h"

#include <array>
#include <string>

class CMenu;
struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

class CTextMessageDlg : public HOwnKeyDialog,
                        public ClassHtmlCache<CTextMessageDlg>,
                        public AutoGridWidth,
                        public GridEventHost {
public:
    static constexpr UINT IDD = 656;
    static constexpr int kCancelButton = 1096;
    static constexpr int kMessages = 24;
    static constexpr long kNumberColumn = 0;
    static constexpr long kMessageColumn = 1;
    static constexpr int kMinWidth = 400;
    static constexpr int kMinHeight = 542;
    static constexpr const char* kProfileSection = "TextMessage";

    explicit CTextMessageDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CTextMessageDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void AutoFitColumns() override;

    // A pasted text at the current cell: as rows from the current row when
    // its first line is one cell, else into the current message cell.
    void PasteText(const std::string& text);
    CVSFlexGrid* Grid() { return &m_grid; }

private:
    void SetUpGrid();
    void LoadMessages();
    void SaveMessages();
    bool IsGridFocused();
    bool IsEditorFocused();
    bool OpensEditor(const MSG* msg);

    void OnStartEdit(long row, long column, BOOL* cancel);
    void OnKeyPressEdit(long row, long column, short* key);
    void OnDblClick();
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
    GridDialogLayout m_layout{kGridScreenGridId, kHelpButtonId, kCancelButton};
    HACCEL m_accelerators = nullptr;
    HACCEL m_mainAccelerators = nullptr;
    // The texts as loaded: OK stores only the messages that differ.
    std::array<std::string, kMessages> m_loaded;
};
