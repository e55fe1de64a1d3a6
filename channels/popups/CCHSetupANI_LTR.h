#pragma once
// The ANI popup of a row of the LTR group grid (template 171): as the main
// grid's ANI popup, on the row's fields, with "Disable" and "SDL1200" as the
// only ANI types, 128 SDL1200 calls and the ANI Monitor row shown. DoModal
// gives IDOK, IDCANCEL, or after "ANI Setting" 1024 + the ANI type key.
#include "channels/popups/CCHSetupANI.h"
#include "resources/ResourceIds.h"

class CCHSetupANI_LTR : public CCHSetupANI {
public:
    enum { IDD = IDD_CH_SETUP_ANI_LTR };

    CCHSetupANI_LTR(RadioDataImage* image, int row, CWnd* parent = nullptr);

    // The row's stored SDL1200 ANI call when it names one of the calls, else -1.
    static int Sdl1200AniFollowUpEntry(const RadioDataImage* image, int row);

protected:
    void LoadFromImage() override;
    void StoreToImage() override;
    void EnableByAniType() override;
    void OnComboSelChange(UINT controlId) override;
};

// With signalling type 5 none of the row's ANI settings may be changed.
class CCHSetupANI_LTR_Restraction : public CRestraction {
public:
    CCHSetupANI_LTR_Restraction(CWnd* dialog, RadioDataImage* image, int row)
        : CRestraction(dialog, image), m_nRow(row) {}
    void RestrictRule(int controlId) override;

private:
    int m_nRow;
};
