/*
 * Puts the channel grid's option labels into the display language. A fixed list pairs each control
 * number with the function that hands out its table, and one pass over the list saves the labels
 * and then translates them in place.
 */
#include "channels/rows/ChannelGridTranslation.h"

#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"

namespace {

struct TranslatedTable {
    int control;
    // A function and not a pointer to the table, so each table is fetched only when the loop
    // reaches its entry.
    OptionTable& (*table)();
};

// 3311 belongs to a table this grid does not show.
const TranslatedTable kTranslatedTables[] = {
    {3301, ChannelWidthCodeOptions}, {3302, TxPowerHighOptions},       {3303, TxPowerLowOptions},
    {3304, ScanGroupCodeOptions},    {3305, AutoScanCodeOptions},      {3306, SquelchLevelOptions},
    {3307, VoxCodeOptions},          {3308, PrivacyCodeOptions},       {3309, LockOutCodeOptions},
    {3310, PrxsCodeOptions},         {3312, SignalingTypeCodeOptions}, {3313, SignalingNumberOptions},
    {3314, SurveillanceCodeOptions}, {3315, AnnounceTypeOptions},      {3316, AnnounceNumberOptions},
    {3317, ColorCodeOptions},        {3318, DigitalAnalogCodeOptions}, {3319, ContactNumberOptions},
    {3320, HpfCodeOptions},          {3321, SplRxCodeOptions},         {3322, SplTxCodeOptions},
    {3323, PriorityMicCodeOptions},  {3324, TimingLeaderOptions},      {3325, EmergencySystemCodeOptions},
    {3326, EncryptionCodeOptions},
};

} // namespace

void TranslateChannelGridOptionTables() {
    for (const TranslatedTable& entry : kTranslatedTables) {
        OptionItem* table = entry.table().data();
        // Has to come before the translation: that overwrites the labels in place, and base texts
        // saved after it would no longer be the English ones.
        SaveOptionBaseTexts(table);
        TranslateOptionTable(MakeRid(0, kChannelGridScreen, entry.control), table);
    }
}
