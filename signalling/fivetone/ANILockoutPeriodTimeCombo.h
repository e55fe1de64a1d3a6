#pragma once
// The ANI Lockout Period Time combo of the 5-Tone Common dialog's third page.
// It keeps a link to the Periodic ANI Time combo and hears its own selection
// changes, but a change does nothing to the linked combo: whether the
// lockout period should bound the periodic ANI time is not settled, so both
// keep every row.
#include "signalling/fivetone/PeriodicANITimeCombo.h"

class ANILockoutPeriodTimeCombo : public DynamicItemChangeComboBox {
public:
    explicit ANILockoutPeriodTimeCombo(PeriodicANITimeCombo* link) : m_link(link) { RouteSelChange(); }

    PeriodicANITimeCombo* Link() const { return m_link; }

private:
    PeriodicANITimeCombo* m_link;
};
