#pragma once
// Custom Code Edit (dialog 370), opened from Marketing: the radio's 256
// custom type codes as marks in a grid of 16 label and mark columns. Enter,
// Space or a double click on either cell of a code switches it; OK hands
// the codes back into the opener's buffer, Cancel leaves it as it was.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"

#include <QPixmap>

#include <array>
#include <cstdint>

class CCustomCodeEditDlg : public CDialog, public GridEventHost {
public:
    static constexpr UINT IDD = IDD_CUSTOM_CODE_EDIT;
    static constexpr int kGrid = IDC_CUSTOM_CODE_EDIT_GRID;
    static constexpr int kCodes = 256;
    static constexpr int kRows = 32;
    static constexpr int kCols = 16;
    // 64 values of 0-15; code c is bit (c mod 4) of value c / 4.
    using Buffer = std::array<std::uint8_t, 64>;

    explicit CCustomCodeEditDlg(Buffer* codes);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    CVSFlexGrid& Grid() { return m_grid; }
    // The grid cell of a code's mark.
    static long MarkRow(int code) { return code % kRows; }
    static long MarkCol(int code) { return code / kRows * 2 + 1; }
    bool IsCodeOn(int code) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void InitGrid();
    void LoadCodes();
    void SetCode(int code, bool on);
    void ToggleCurrentCode();
    void OnGridDblClick();
    bool IsGridFocused() const;
    LRESULT OnGetDefId(WPARAM, LPARAM);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton();
    void OnDestroy();

    Buffer* m_codes;
    CVSFlexGrid m_grid;
    QPixmap m_onMark;
};
