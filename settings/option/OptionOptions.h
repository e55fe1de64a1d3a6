#pragma once
// The lists of the Option dialog. Keys are the stored values.
#include "share/tables/OptionItem.h"

// Every option unit the radio knows; other screens test the same values.
OptionTable& OptionUnitOptions();
OptionTable& OptionSyncMuteOptions();
OptionTable& EncryptionPathOptions();
OptionTable& EncryptionCarrierOptions();
OptionTable& OptionBoardKeyOptions();
OptionTable& RecModeOptions();
OptionTable& PlayPriorityOptions();
OptionTable& PowerOnRecOptions();
OptionTable& PowerOnMandownOptions();
OptionTable& RemoteControlHeadOptions();
OptionTable& IsdVoiceMemoOptions();
OptionTable& IsdMicRecOptions();
