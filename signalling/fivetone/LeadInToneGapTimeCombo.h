#pragma once
// The Lead In Tone Gap Time combo of the 5-Tone Common dialog's first page:
// its rows above the Last Gap of the second page are left out
// (LastGapTimeCombo), so the gap after the lead-in tone never exceeds it.
#include "ui/controls/DynamicItemChangeComboBox.h"

class LeadInToneGapTimeCombo : public DynamicItemChangeComboBox {};
