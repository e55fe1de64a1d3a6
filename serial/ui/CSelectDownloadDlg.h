#pragma once
// The Select Download dialog (template 658): a tree of check boxes, one per
// area of the radio's settings, of which the ticked ones are written into
// the radio by the selective write while the radio keeps everything else.
// Ticking a group ticks what lies below it; a group is ticked exactly when
// everything enabled below it is. The selection lives in the profile; the
// dialog stays open after a write, Cancel closes it.
#include "data/image/RadioDataImage.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CDC.h"
#include "resources/ResourceIds.h"
#include "serial/plans/SelectDownloadParameter.h"

class CSelectDownloadDlg : public CDialog {
public:
    enum { IDD = IDD_SELECT_DOWNLOAD };
    static constexpr int kFirstItemControl = IDC_SELECT_DOWNLOAD_MAIN_PROGRAMMING_SCREEN;
    static constexpr int kLastItemControl = 2243;
    static constexpr int kDownloadButton = IDC_SELECT_DOWNLOAD_DOWNLOAD;
    static constexpr int kClearAllButton = IDC_SELECT_DOWNLOAD_CLEAR_ALL_ITEMS;
    static constexpr unsigned kCautionText = IDS_SELECT_DOWNLOAD_CAUTION;
    static constexpr unsigned kStartQuestion = IDS_START_DOWNLOADING;

    // On the caller's copy of the document's image (with its tag buffer);
    // the write goes through the given COM port at the given baud rate.
    CSelectDownloadDlg(RadioDataImage* image, int comPort, int baudRate, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnItemClicked(UINT id);
    void OnDownload();
    void OnClearAllItems();
    // Each of the 43 check boxes' state, 0 for a missing or disabled one, into the profile.
    void SaveSelection();

    const RadioDataImage* Image() const { return m_image; }
    int ComPort() const { return m_comPort; }
    int BaudRate() const { return m_baudRate; }

private:
    CWnd* EnabledItem(int control);
    bool IsChecked(int control);
    void SetItemCheck(int control, bool checked);
    void UpdateParentItemCheck(int row, int level);
    bool IsEnabledLeafChecked();
    void UpdateDownloadButton();
    void LoadSelection();
    SelectDownloadParameter CurrentSelection();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnDestroy();
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();

    RadioDataImage* m_image;
    int m_comPort;
    int m_baudRate;
};

// Runs the selective write on a copy of the dialog's image; true when the
// radio took it.
bool StartSelectiveWrite(CSelectDownloadDlg* dialog);
