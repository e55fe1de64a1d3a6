#pragma once
// The chooser of the 1st or 2nd tone of a 2-tone encode (kinds 7, 8) or
// decode entry (kinds 9, 10): "Off" and the codes 0-F, each with its
// frequency in the code table of the image the chooser edits ("0 : 330.5";
// an empty entry reads 0.0). A stored code without a row opens on "Off".
#include "signalling/C2TonePopup.h"

class C2ToneCodeSelectPopup : public C2TonePopup {
public:
    static constexpr int kCodeKey = 3902;

    C2ToneCodeSelectPopup(CWnd* parent, RadioDataImage* image, int entry, int kind);

protected:
    std::string Title() const override;
    OptionItem* NumberLabels() const override;
    void FillList() override;
    bool StoreByte(int value) override;

private:
    // The edited byte's value (0 for a kind the chooser does not have).
    int StoredCode() const;
};
