#pragma once
// The LTR group grid pane (template 172): the 250 LTR group rows of the
// image in 28 columns, beside the LTR group list. Its popups (IDs, ANI,
// encryption, signalling and announcement numbers) work on a copy of the
// image that only OK writes back; its row commands move whole rows through
// the LTR group clipboard; Set and Cancel the Pri-1 CH name the radio's
// Pri-1 LTR group row.
#include "channels/ltr/LtrChannelGridPane.h"
#include "channels/ltr/LtrGroupRowSet.h"
#include "resources/ResourceIds.h"

#include <memory>

class EditCopy;

class CChannelSetting_LTRGrp : public LtrChannelGridPane {
public:
    enum { IDD = IDD_CHANNEL_SETTING_LTR_GROUP };

    explicit CChannelSetting_LTRGrp(RadioDataImage* image);
    ~CChannelSetting_LTRGrp() override;

    int GetPaneKind() override { return kPaneKindLtrGroupChannelGrid; }
    void RefreshPriorityMark() override;

    LtrGroupRowSet* Rows() { return m_rows.get(); }

protected:
    int RowCount() override { return LtrGroupRowSet::kRows; }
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
    void PrepareTextEdit(int row, int column) override;
    OptionTable EditList(int row, int column) override;
    bool ValidateEdit(int row, int column, const std::string& text) override;
    int OpenPopup(int row, int column) override;
    bool ShowsGroupListData(int column) override;

    void CopyRows(const std::vector<int>& rows) override;
    void PasteRows(const std::vector<int>& rows) override;
    void CutRows(const std::vector<int>& rows) override;
    int InsertRows(int first) override;
    void NewRow(int first) override;
    void SetPri1Row(int row) override;
    void CancelPri1Row() override;

private:
    // The cell's popup on a copy of the image: 1 when the copy is to be
    // kept, 0 after Cancel, -1 when the cell has no popup now.
    int RunNamedPopup(int row, int column, EditCopy& copy, int* followUp);
    int RunPopup(int row, int column, EditCopy& copy, int* followUp);
    bool RunIdPopup(int row, int column, RadioDataImage* copy);
    bool RunSignalingNoPopup(int row, RadioDataImage* copy);
    bool RunAnnounceNoPopup(int row, RadioDataImage* copy);
    bool RunAniPopup(int row, RadioDataImage* copy, int* followUp);
    bool RunFollowUp(int kind, int row, RadioDataImage* copy);
    void Commit(const EditCopy& copy);
    void ShowPri1Mark(int row);

    std::unique_ptr<LtrGroupRowSet> m_rows;
};
