/*
 * Builds the key-and-label lists behind a channel's ANI and time-out settings. Each function makes
 * its table on the first call and then hands out the same static object by non-const reference, so
 * a change made through it is seen by every later caller.
 */
#include "channels/ChannelAniTotOptionTables.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kSdl1200Calls = 16;
constexpr int kTimeOutSteps = 20;

} // namespace

OptionTable& AniTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "DTMF"}, {2, "SDL1200"}, {3, "Telvex"}});
    return table;
}

OptionTable& Sdl1200AniOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // Keys count from 0 and labels from 1, so key 15 reads "Call 16".
        for (int call = 0; call < kSdl1200Calls; ++call)
            rows.push_back({call, "Call " + std::to_string(call + 1), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& TimeOutTimerOptions() {
    static OptionTable table = [] {
        OptionTable rows{{0, "Disable", ""}};
        for (int step = 1; step <= kTimeOutSteps; ++step) {
            char label[16];
            // Half-minute steps: key 3 gives "1.5 min" and key 20 gives "10.0 min".
            std::snprintf(label, sizeof label, "%.1f min", step * 0.5);
            rows.push_back({step, label, ""});
        }
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& PenaltyTimerOptions() {
    static OptionTable table = MakeOptionTable({{0, "0 sec"}, {1, "6 sec"}, {2, "20 sec"}, {3, "60 sec"}});
    return table;
}

OptionTable& ReleaseTimerOptions() {
    static OptionTable table = MakeOptionTable({{0, "0 sec"}, {1, "2 sec"}, {2, "3 sec"}, {3, "5 sec"}});
    return table;
}
