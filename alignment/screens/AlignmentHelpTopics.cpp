#include "alignment/screens/AlignmentHelpTopics.h"

#include "ui/help/HelpTopicRegistry.h"

namespace {

// The TX power screen under its dialog's number and the screen numbers it
// takes by model; one page for all.
constexpr HelpTopicRow kAlignmentHelp[] = {
    {2400000, "Hestara\\Radio\\CHBaseLineAlignment\\TXPower\\TX_Power_Alignment_HS730.htm"},
    {3070000, "Hestara\\Radio\\CHBaseLineAlignment\\TXPower\\TX_Power_Alignment_HS730.htm"},
    {3080000, "Hestara\\Radio\\CHBaseLineAlignment\\TXPower\\TX_Power_Alignment_HS730.htm"},
    {3090000, "Hestara\\Radio\\CHBaseLineAlignment\\TXPower\\TX_Power_Alignment_HS730.htm"},
    {3100000, "Hestara\\Radio\\CHBaseLineAlignment\\TXPower\\TX_Power_Alignment_HS730.htm"},
};

} // namespace

void RegisterAlignmentHelpTopics() {
    RegisterHelpTopics(kAlignmentHelp);
}
