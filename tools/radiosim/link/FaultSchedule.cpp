/*
 * Decides which scripted faults strike a request or a new port session. Both paths filter the
 * entries and pass each match to Counts, which advances that entry's own counters, so asking twice
 * can give different answers.
 */
#include "tools/radiosim/link/FaultSchedule.h"

void FaultSchedule::Add(const FaultRule& rule) {
    m_entries.push_back({rule});
}

// With skip=2 and times=1, matches 1 and 2 pass, the third strikes and later ones pass again.
bool FaultSchedule::Counts(Entry& entry) {
    ++entry.matched;
    if (entry.matched <= entry.rule.skip)
        return false;
    if (entry.rule.times != FaultRule::kAlways && entry.struck >= entry.rule.times)
        return false;
    ++entry.struck;
    return true;
}

std::vector<FaultRule> FaultSchedule::Strike(const RequestRecord& request) {
    std::vector<FaultRule> struck;
    for (Entry& entry : m_entries) {
        const FaultRule& rule = entry.rule;
        if (rule.kind == FaultKind::NoPowerOn)
            continue;
        if (rule.command && *rule.command != request.command)
            continue;
        if (rule.id && *rule.id != request.id)
            continue;
        if (Counts(entry))
            struck.push_back(rule);
    }
    return struck;
}

bool FaultSchedule::WithholdPowerOn() {
    bool withheld = false;
    for (Entry& entry : m_entries)
        if (entry.rule.kind == FaultKind::NoPowerOn && Counts(entry))
            withheld = true;
    return withheld;
}
