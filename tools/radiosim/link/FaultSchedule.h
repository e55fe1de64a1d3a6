#pragma once
// The faults scripted for one simulator, with how often each has matched and
// struck. Not locked: the simulator calls it under its own lock.
#include "tools/radiosim/link/FaultRule.h"
#include "tools/radiosim/link/RequestRecord.h"

#include <vector>

class FaultSchedule {
public:
    void Add(const FaultRule& rule);
    // The rules (other than nopoweron) that strike this request, counted as
    // having struck.
    std::vector<FaultRule> Strike(const RequestRecord& request);
    // Counts a new port session; true when power-on is withheld for it.
    bool WithholdPowerOn();

private:
    struct Entry {
        FaultRule rule;
        unsigned matched = 0;
        unsigned struck = 0;
    };
    // Counts a match; true when the rule strikes this time.
    static bool Counts(Entry& entry);

    std::vector<Entry> m_entries;
};
