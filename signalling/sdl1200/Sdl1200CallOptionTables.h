#pragma once
// The option tables of the SDL1200 call list. Keys are the stored values.
#include "share/tables/OptionItem.h"

// Bits 17-18 of a call record: 0 "Individual", 1 "Group", 2 "ALL Call".
OptionTable& Sdl1200CallTypeOptions();
// The ring tones the radio has: 0 "-" (none), 1 "A" ... 10 "J".
OptionTable& Sdl1200RingToneTemplate();
// The ring-tone list the call list shows: the template's rows, copied afresh
// by BuildSdl1200RingToneOptions each time the list opens.
OptionTable& Sdl1200RingToneOptions();
void BuildSdl1200RingToneOptions();
// 0 "Sys": the title over the system columns.
OptionTable& Sdl1200SysHeaderOptions();
