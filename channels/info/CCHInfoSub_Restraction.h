#pragma once
// The channel information page's own restriction rules: TA, W/N and the
// SDL1200 ANI follow the channel; the interrupt and MIC equalizer settings
// follow the radio's DSP version. The rules show and enable; they store nothing.
#include "ui/restriction/CRestraction.h"

class CCHInfoSub;

class CCHInfoSub_Restraction : public CRestraction {
public:
    CCHInfoSub_Restraction(CCHInfoSub* pane, RadioDataImage* image, int channel, int context);

    void RestrictRule(int controlId) override;
    int VisibleRule(int controlId) override;

private:
    void RestrictTalkAround();
    void RestrictBandwidth();
    // Shows or hides the control; the answer.
    int Show(int controlId, int visible);

    CCHInfoSub* m_pane;
    int m_channel;
    int m_context;
};
