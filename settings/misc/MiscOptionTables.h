#pragma once
// The option tables of the Miscellaneous pages. Each combo has a table of
// its own, since a page translates its tables in place under each combo's
// own key; keys are the stored values.
#include "share/tables/OptionItem.h"

// Page 1.
OptionTable& PowerOnConditionOptions();
OptionTable& PowerOnGroupNameOptions();
OptionTable& PowerOnChannelLabelOptions();
OptionTable& KeyBeepOptions();
OptionTable& BeepLevelOptions();
OptionTable& ExternalMicOptions();
OptionTable& RadioToRadioCloneOptions();
OptionTable& Pri1DualWatchOptions();
OptionTable& Pri2DualWatchOptions();
OptionTable& DualWatchTimeOptions();
OptionTable& DualWatchResumeTime1Options();
OptionTable& DualWatchResumeTime2Options();
OptionTable& DualWatchTalkBackOptions();
OptionTable& DualWatchRevertChOptions();
OptionTable& FmScanPri2OverwriteOptions();
OptionTable& Pri2ChBeepOptions();
OptionTable& DualWatchBeepOptions();
OptionTable& BusyAlertOptions();
OptionTable& EncrCarrierFreqOptions();

// Page 2.
OptionTable& PrxsModeOptions();
OptionTable& PrxsBeepOptions();
OptionTable& PrxsTxTimeOptions();
OptionTable& CtcssTailEliminationOptions();
OptionTable& TailEliminationTimeOptions();
OptionTable& BellOptions();
OptionTable& ExternalPttOptions();
OptionTable& HookFunctionOptions();
OptionTable& OffHookScanOptions();
OptionTable& OffHookSignalingOptions();
OptionTable& OffHookCall4Options();
OptionTable& OnHookCall5Options();
OptionTable& IgnitionSenseOptions();
OptionTable& HornAlertTimeOptions();
OptionTable& HornAlertOneTimeOptions();
