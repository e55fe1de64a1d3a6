/*
 * Builds the lists behind the Vote Menu combos. The RSSI and time lists are generated by Series
 * from a label function, the short ones are written out. Each getter keeps its table in a local
 * static, filled on the first call and handed out by reference, so a change a caller makes stays
 * for later callers.
 */
#include "settings/vote/VoteMenuOptions.h"

#include "platform/sys/core/TextUtil.h"

#include <functional>

namespace {

constexpr int kRssiKeys = 70;
constexpr int kRssiFloorDbm = -120;
constexpr int kTimeKeys = 255;

// The last key is included: 70 gives 71 rows and then the end row.
OptionTable Series(int last, const std::function<std::string(int)>& label) {
    OptionTable table;
    for (int key = 0; key <= last; ++key)
        table.push_back({key, label(key), ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

OptionTable RssiLevels() {
    return Series(kRssiKeys, [](int key) { return FormatString("%d dBm", key + kRssiFloorDbm); });
}

} // namespace

OptionTable& FastVoteRssiOptions() {
    static OptionTable table = RssiLevels();
    return table;
}

OptionTable& VoteScanStartRssiOptions() {
    static OptionTable table = RssiLevels();
    return table;
}

OptionTable& ReVoteResumeTimeOptions() {
    static OptionTable table = Series(kTimeKeys, [](int quarters) {
        // Zero is written apart because "%4.2f" would show "0.00 sec"; key 5 gives "1.25 sec".
        return quarters == 0 ? std::string("0 sec") : FormatString("%4.2f sec", quarters * 0.25);
    });
    return table;
}

OptionTable& ForcedReVoteTimeOptions() {
    static OptionTable table = Series(kTimeKeys, [](int seconds) { return FormatString("%d sec", seconds); });
    return table;
}

OptionTable& ReVoteAfterTxOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

OptionTable& VotingWithoutCtcssOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

OptionTable& VoteDisplayOptions() {
    static OptionTable table = MakeOptionTable({{0, "Group TAG"}, {1, "CH TAG"}, {2, "CH TAG on PTT"}});
    return table;
}
