/*
 * Keeps one replaceable function that finds the pane and calls it anew for each request, so no
 * pane pointer is stored here that could outlive the pane.
 */
#include "ui/panes/ZoneInformationPane.h"

namespace {

std::function<ZoneInformationPane*()>& Source() {
    static std::function<ZoneInformationPane*()> source;
    return source;
}

} // namespace

ZoneInformationPane* GetZoneInformationPane() {
    return Source() ? Source()() : nullptr;
}

void SetZoneInformationPaneSource(std::function<ZoneInformationPane*()> source) {
    Source() = std::move(source);
}

int GetSelectedZone() {
    ZoneInformationPane* pane = GetZoneInformationPane();
    return pane ? pane->GetSelectedZone() : -1;
}
