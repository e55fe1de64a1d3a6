#pragma once
// LTR > Common (dialog 639): PTT interlock, data frames and retry counter
// of LTR data calls. The data system and data group numbers have value
// fields of their own that no radio variant shows; the dialog still shows
// them as labels and writes them back, a number outside its list as
// "Disable" (255). The dialog has no related-items window.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"

class CLtrCommonDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_LTR_COMMON;
    static constexpr int kDataSystemValue = IDC_LTR_COMMON_DATA_SYSTEM;
    static constexpr int kDataGroupValue = IDC_LTR_COMMON_DATA_GROUP;
    static constexpr int kPttInterlock = IDC_LTR_COMMON_PTT_INTERLOCK;
    static constexpr int kDataFrame = IDC_LTR_COMMON_DATA_FRAME;
    static constexpr int kRetryCounter = IDC_LTR_COMMON_RETRY_COUNTER;

    explicit CLtrCommonDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void StoreToImage() override;

protected:
    void LoadFromImage() override;
};
