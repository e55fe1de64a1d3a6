/*
 * Maps help keys to topic paths and topic paths to file URLs. BuildHelpTopicMap fills one shared
 * map from the program's table and the registered rows; until it has run, lookups find nothing and
 * GetFocusedHelpContext gives the screen's key. Rows registered later arrive through
 * AddToBuiltHelpTopicMap.
 */
#include "ui/help/HelpTopicMap.h"

#include "platform/win/framework/CWinApp.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/HelpTopicRegistry.h"
#include "ui/help/HelpTopicTable.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace {

// A prime above the number of entries the help file's index holds.
constexpr std::size_t kHelpTopicBuckets = 1667;

std::unordered_map<int, std::string>& TopicMap() {
    static std::unordered_map<int, std::string> map;
    return map;
}

// The focus is on the grid when the grid or its open cell editor has it.
bool IsGridFocused(CWnd* focus, CVSFlexGrid* grid) {
    if (!focus || !grid || !grid->GetSafeHwnd())
        return false;
    return focus->GetSafeHwnd() == grid->GetSafeHwnd() || grid->IsChild(focus);
}

} // namespace

void BuildHelpTopicMap() {
    auto& map = TopicMap();
    if (!map.empty())
        return;
    // At the default load factor of 1, up to 1667 rows go in without a rehash.
    map.rehash(kHelpTopicBuckets);
    // The program's own rows, then the screens'; a key listed twice keeps
    // the path of its earlier row.
    for (const HelpTopicRow& row : HelpTopicTable())
        map.emplace(row.key, row.path);
    for (const HelpTopicRow& row : RegisteredHelpTopics())
        map.emplace(row.key, row.path);
}

void AddToBuiltHelpTopicMap(std::span<const HelpTopicRow> rows) {
    auto& map = TopicMap();
    // An empty map means not built yet. Adding rows now would make BuildHelpTopicMap take it for
    // built and skip the program's table; the registry keeps them until then.
    if (map.empty())
        return;
    for (const HelpTopicRow& row : rows)
        map.emplace(row.key, row.path);
}

bool HasHelpTopic(int key) {
    return TopicMap().count(key) != 0;
}

std::string GetHelpTopicPath(int key) {
    const auto found = TopicMap().find(key);
    return found == TopicMap().end() ? std::string() : found->second;
}

int HelpTopicCount() {
    return static_cast<int>(TopicMap().size());
}

std::string GetHelpFolder() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszHelpFilePath : std::string();
}

std::string BuildHelpPageUrl(const std::string& topic) {
    const std::string folder = GetHelpFolder();
    if (folder.empty() || topic.empty())
        return {};
    std::string relative = topic;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::filesystem::path page = std::filesystem::path(folder) / relative;
    std::error_code error;
    // With the error code nothing is thrown for an unreadable path; it counts as no page.
    if (!std::filesystem::is_regular_file(page, error))
        return {};
    return QUrl::fromLocalFile(QString::fromStdString(page.lexically_normal().string()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

int GetFocusedHelpContext(int firstField, int screenId, CVSFlexGrid* grid) {
    const int screenKey = MakeRid(firstField, screenId, 0);
    CWnd* focus = CWnd::GetFocus();
    int key = screenKey;
    if (IsGridFocused(focus, grid))
        key = MakeRid(static_cast<int>(grid->GetCol()), screenId, grid->GetDlgCtrlID());
    else if (focus)
        key = MakeRid(firstField, screenId, focus->GetDlgCtrlID());
    // With firstField 0, screen 134 and grid 1063, column 1 gives 11341063, which the table lists.
    // Column 12 gives 121341063, which it lacks, so the answer is 1340000 unless a screen
    // registered that key.
    return HasHelpTopic(key) ? key : screenKey;
}
