#pragma once
// One page (412) of the 5-Tone Status dialog: the names of twenty statuses,
// the first ten in the left column and the next ten in the right one, each
// an edit of 8 upper-case tag characters beside its number. Enter in an
// edit closes nothing.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

#include <string>

class C5ToneStatusPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_5_TONE_STATUS_PAGE1;
    static constexpr int kRows = 20;
    static constexpr int kFirstLabel = IDC_5_TONE_STATUS_PAGE1_NUMBER_1;
    static constexpr int kFirstEdit = IDC_5_TONE_STATUS_PAGE1_TAG_1;

    // firstStatus: the status of the page's first row (0, 20, 40, 60, 80).
    C5ToneStatusPage1Dlg(SettingsScreen* container, RadioDataImage* image, int firstStatus);

    void StoreToImage() override;
    // The page's 20 rows, without a table of their own.
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    // Rows firstRow .. lastRow (0-19): a number and its name each.
    void BuildRowsHtml(std::string& out, RadioDataImage* image, int firstRow, int lastRow);

protected:
    void LoadFromImage() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    int m_firstStatus;
};
