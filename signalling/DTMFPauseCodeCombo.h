#pragma once
// The DTMF Pause Code combo of the DTMF Dialing dialog. Choosing "Disable"
// (no pause code) empties and disables the pause-time combo; choosing a
// digit lists the pause times again and, once the dialog shows, tells the
// dialog so that it can reselect the pause time it remembers.
#include "signalling/DTMFPauseTimeCombo.h"

#include <functional>

class DTMFPauseCodeCombo : public DynamicItemChangeComboBox {
public:
    // The key of "Disable".
    static constexpr int kDisable = 255;

    // onEnabled runs when a digit is chosen while the dialog is visible.
    DTMFPauseCodeCombo(DTMFPauseTimeCombo* pauseTime, std::function<void()> onEnabled);

    int OnSelChange() override;

private:
    void DisableLinked();
    void EnableLinked();

    DTMFPauseTimeCombo* m_pauseTime;
    std::function<void()> m_onEnabled;
};
