#pragma once
// The chooser of a 2-tone system's auto reset time (kind 6): "Endless" and
// 1-60 seconds; a stored time without a row opens on "Endless".
#include "signalling/C2TonePopup.h"

class C2ToneAutoResetPopup : public C2TonePopup {
public:
    static constexpr int kKind = 6;

    C2ToneAutoResetPopup(CWnd* parent, RadioDataImage* image, int system);

protected:
    std::string Title() const override;
    OptionItem* NumberLabels() const override;
    void FillList() override;
    bool StoreByte(int value) override;
};
