#pragma once
// Option tables of the SDL1200 ANI settings, as the ANI Setting dialog lists
// them; the related-items pane shows the same labels for these settings.
#include "share/tables/OptionItem.h"

// ANI Trans Type: 0 "Disable", 1 "PTT Released", 2 "PTT Pressed", 3 "Both".
OptionTable& AniTransTypeOptions();
// PTT Side Tone: 0 "Disable", 1 "Short", 2 "Long".
OptionTable& Sdl1200PttSideToneOptions();
// Release ANI Disp: 0 "Key ON", 1 "1 sec" ... 7 "7 sec".
OptionTable& Sdl1200ReleaseAniDispOptions();
