#pragma once
// Digital > Text Message (dialog 656): the radio's first 24 DMR text
// messages, up to 32 characters each, in one resizable grid. Typing and
// pasting change only the grid; OK stores the messages whose text changed
// and clears bit 0 of their flags word, so an untouched message keeps its
// stored characters, including any the grid cannot show.
#include "resources/ResourceIds.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridDialog.h"
#include "ui/print/PrintableScreen.h"

#include <array>
#include <string>

struct RadioDataImage;

class CTextMessageDlg : public GridDialog, public ClassHtmlCache<CTextMessageDlg>, public AutoGridWidth {
public:
    static constexpr UINT IDD = IDD_TEXT_MESSAGE;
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
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void AutoFitColumns() override;

    // A pasted text at the current cell: as rows from the current row when
    // its first line is one cell, else into the current message cell.
    void PasteText(const std::string& text);

private:
    void SetUpGrid();
    void LoadMessages();
    void SaveMessages();
    bool IsEditorFocused();
    bool OpensEditor(const MSG* msg);

    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnKeyPressEdit(long row, long column, short* key) override;
    void OnDblClick() override;
    void OnEditCopy() override;
    void OnEditPaste() override;

    // The texts as loaded: OK stores only the messages that differ.
    std::array<std::string, kMessages> m_loaded;
};
