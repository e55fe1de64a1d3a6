#pragma once
// The Periodic ANI Time combo of the 5-Tone Common dialog's third page, the
// combo its ANI Lockout Period Time is linked to (ANILockoutPeriodTimeCombo).
#include "ui/controls/DynamicItemChangeComboBox.h"

class PeriodicANITimeCombo : public DynamicItemChangeComboBox {};
