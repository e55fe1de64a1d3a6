#pragma once
// The lists of the Vote Menu dialog. Keys are the stored values.
#include "share/tables/OptionItem.h"

// Keys 0-70: -120 dBm to -50 dBm (level = key - 120).
OptionTable& FastVoteRssiOptions();
OptionTable& VoteScanStartRssiOptions();
// Keys 0-255 in quarter seconds: "0 sec", "0.25 sec" ... "63.75 sec".
OptionTable& ReVoteResumeTimeOptions();
// Keys 0-255 in seconds.
OptionTable& ForcedReVoteTimeOptions();
OptionTable& ReVoteAfterTxOptions();
OptionTable& VotingWithoutCtcssOptions();
OptionTable& VoteDisplayOptions();
