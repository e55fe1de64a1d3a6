#pragma once
// The LTR RF grid pane (template 173): the RF side of every channel the
// radio has (bandwidth, frequencies, squelch, clock shift, HPF, SPL) beside
// the LTR RF group list. Channels without a slot in the radio are grey and
// cannot be edited; the number column puts a channel in or out of use. The
// Dispatch, Inter Connect and Data Polarity columns have no field in the
// radio and are shown read-only.
#include "channels/ltr/LtrChannelGridPane.h"
#include "channels/ltr/LtrRfRowSet.h"
#include "resources/ResourceIds.h"

#include <memory>

class CChannelSetting_LTRRF : public LtrChannelGridPane {
public:
    enum { IDD = IDD_CHANNEL_SETTING_LTR_RF };

    explicit CChannelSetting_LTRRF(RadioDataImage* image);
    ~CChannelSetting_LTRRF() override;

    int GetPaneKind() override { return kPaneKindLtrRfChannelGrid; }

    LtrRfRowSet* Rows() { return m_rows.get(); }

protected:
    int RowCount() override;
    void BuildRows() override;
    void ReleaseRows() override;
    bool HasRows() const override { return m_rows != nullptr; }
    std::string CellText(int row, int column, bool* unknown) override;
    void StoreCellText(int row, int column, const std::string& text) override;
    bool IsValidCellText(int row, int column, const std::string& text) override;
    void NextOption(int row, int column, const std::string& current) override;
    void RefreshRowState(int row) override;
    short FilterKey(int column, short key) override;
    bool AcceptPastedText(int row, int column, const std::string& text) override;
    int RunNumberAction(int row) override;
    bool IsRowCellEditable(int row, int column) override;
    bool ShowsGroupListData(int column) override;
    bool IsPrintedRow(int row) override;

    void CopyRows(const std::vector<int>& rows) override;
    void PasteRows(const std::vector<int>& rows) override;
    void CutRows(const std::vector<int>& rows) override;
    int InsertRows(int first) override;
    void NewRow(int first) override;

private:
    std::unique_ptr<LtrRfRowSet> m_rows;
};
