/*
 * Holds the program's own help rows as a constant array and hands them out for BuildHelpTopicMap,
 * which enters them before the registered ones. A key is first field times 10000000, plus screen
 * id times 10000, plus control id: 11341063 is 1, 134 and 1063, the channel grid's column 1, and
 * 1340000 is screen 134 as a whole. Columns 12, 13 and 39 have no row, so with firstField 0
 * GetFocusedHelpContext falls back to 1340000 for them unless a screen registers their keys. Paths
 * must match the page files' names, since BuildHelpPageUrl changes only the separators.
 */
#include "ui/help/HelpTopicTable.h"

namespace {

// The rows of the main window, its panes and the popups of the channel grid;
// each screen of the menus registers its own. Keys are MakeRid(first field,
// screen id, control id); paths as the help file stores them, case,
// separators and odd names included.
const HelpTopicRow kHelpTopics[] = {
    // the "&Get Started" command of the main menu
    {1282866, "Hestara\\Help\\GETSTARTED.htm"},
    // the channel grid screen
    {1340000, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"},
    // channel grid column 0
    {1341063, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"},
    {11341063, "Hestara\\Main\\Ch\\PRI.htm"},
    {21341063, "Hestara\\Main\\Ch\\CH_DIGIANA.htm"},
    {31341063, "Hestara\\Main\\Ch\\WN.htm"},
    {41341063, "Hestara\\Main\\Ch\\TAG_CHANNELALPHATAG.htm"},
    {51341063, "Hestara\\Main\\Ch\\CHANNELINFORMATION.htm"},
    {61341063, "Hestara\\Main\\Ch\\RECEIVEFREQUENCY.htm"},
    {71341063, "Hestara\\Main\\Ch\\TRANSMITFREQUENCY.htm"},
    {81341063, "Hestara\\Main\\Ch\\CH_COLORCODE.htm"},
    {91341063, "Hestara\\Main\\Ch\\directmode.htm"},
    {101341063, "Hestara\\Main\\Ch\\RPEATERSLOT.htm"},
    {111341063, "Hestara\\Main\\Ch\\timingleader.htm"},
    {141341063, "Hestara\\Main\\Ch\\GROUPLIST.htm"},
    {151341063, "Hestara\\Main\\Ch\\PRIVATECONFIRM.htm"},
    {161341063, "Hestara\\Main\\Ch\\CONTACTLIST.htm"},
    {171341063, "Hestara\\Main\\Ch\\SUBAUDIODECODE.htm"},
    {181341063, "Hestara\\Main\\Ch\\SUBAUDIOENCODE.htm"},
    {191341063, "Hestara\\Main\\Ch\\ANITYPE.htm"},
    {201341063, "Hestara\\Main\\Ch\\SIGNALINGTYPE.htm"},
    {211341063, "Hestara\\Main\\Ch\\SIGNALINGNO.htm"},
    {221341063, "Hestara\\Main\\Ch\\SQL_SQUELCHLEVEL.htm"},
    {231341063, "Hestara\\Main\\Ch\\PRXS_PROXIMITYRANGECHECKSYSTEM.htm"},
    {241341063, "Hestara\\Main\\Ch\\SCANCHANNEL.htm"},
    {251341063, "Hestara\\Main\\Ch\\SCANCHANNEL.htm"},
    {261341063, "Hestara\\Main\\Ch\\AUTOSCAN.htm"},
    {271341063, "Hestara\\Main\\Ch\\AUTOSEARCH.htm"},
    {281341063, "Hestara\\Main\\Ch\\POWERSAVERX.htm"},
    {291341063, "Hestara\\Main\\Ch\\POWERSAVETX.htm"},
    {301341063, "Hestara\\Main\\Ch\\TXPOWER_HIGH.htm"},
    {311341063, "Hestara\\Main\\Ch\\TXPOWER_LOW.htm"},
    {321341063, "Hestara\\Main\\Ch\\TXPOWER.htm"},
    {331341063, "Hestara\\Main\\Ch\\TOT_TIMEOUTTIMER.htm"},
    {341341063, "Hestara\\Main\\Ch\\EMGSYS.htm"},
    {351341063, "Hestara\\Main\\Ch\\PRIORITYMIC.htm"},
    {361341063, "Hestara\\Main\\Ch\\VOX.htm"},
    {371341063, "Hestara\\Main\\Ch\\INTERRUPTION.htm"},
    {381341063, "Hestara\\Main\\Ch\\ENCR_ENCRYPTION.htm"},
    {401341063, "Hestara\\Main\\Ch\\ALLOWTA.htm"},
    {411341063, "Hestara\\Main\\Ch\\LOCKOUT.htm"},
    {421341063, "Hestara\\Main\\Ch\\COMP_COMPANDOR.htm"},
    {431341063, "Hestara\\Main\\Ch\\SURVEILLANCE_LIGHT.htm"},
    {441341063, "Hestara\\Main\\Ch\\SURVEILLANCE_BEEP.htm"},
    {451341063, "Hestara\\Main\\Ch\\AnnounceType.htm"},
    {461341063, "Hestara\\Main\\Ch\\AnnounceNo.htm"},
    {471341063, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"},
    {481341063, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"},
    {491341063, "Hestara\\Main\\Ch\\INTAFSHIFT.htm"},
    {501341063, "Hestara\\Main\\Ch\\DSUBAFOUT.htm"},
    {511341063, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"},
    {521341063, "Hestara\\Main\\Ch\\FLATAUDIOTX.htm"},
    {531341063, "Hestara\\Main\\Ch\\EMPHASIS.htm"},
    {541341063, "Hestara\\Main\\Ch\\EMPHASIS.htm"},
    {551341063, "Hestara\\Main\\Ch\\RXHPFTYPE.htm"},
    {561341063, "Hestara\\Main\\Ch\\TXHPFTYPE.htm"},
    {571341063, "Hestara\\Main\\Ch\\RXLPFTYPE.htm"},
    {581341063, "Hestara\\Main\\Ch\\TXSPLTYPE.htm"},
    {591341063, "Hestara\\Main\\Ch\\EQUALIZER.htm"},
    {601341063, "Hestara\\Main\\Ch\\INTERNAL_MIC_EQUALIZER.htm"},
    // channel information, SDL1200 ANI
    {1432109, "Hestara\\Main\\Ch\\SDL1200ANI.htm"},
    {2232102, "Hestara\\Main\\Ch\\SDL1200ANI.htm"},
};

} // namespace

// The span covers an array that lives as long as the program, so the rows and their path pointers
// stay valid after the call. Its length comes from the array, so a new row needs no count changed.
// Where a key appears twice the map keeps the first row, and a row here wins over one that a
// screen registers under the same key; apart from that the order of rows has no effect on lookups.
// A doubled backslash in the source is one character, so the VOX row is looked for as
// Hestara/Main/Ch/VOX.htm under the help folder.
std::span<const HelpTopicRow> HelpTopicTable() {
    return kHelpTopics;
}
