/*
 * Collects help rows in a list that the topic map reads when built, and hands later rows straight
 * to a built map.
 */
#include "ui/help/HelpTopicRegistry.h"

#include "ui/help/HelpTopicMap.h"

namespace {

std::vector<HelpTopicRow>& Rows() {
    static std::vector<HelpTopicRow> rows;
    return rows;
}

} // namespace

void RegisterHelpTopics(std::span<const HelpTopicRow> rows) {
    Rows().insert(Rows().end(), rows.begin(), rows.end());
    AddToBuiltHelpTopicMap(rows);
}

const std::vector<HelpTopicRow>& RegisteredHelpTopics() {
    return Rows();
}
