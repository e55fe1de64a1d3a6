/*
 * Supplies the key and label lists for the columns of the SDL1200 System grid. Each accessor owns
 * one function-local static table, created on its first call and returned by reference, so a
 * caller that changes labels changes them for later callers too. Short lists are spelled out;
 * regular ones come from Series with a label function. The five generated lists start without
 * rows, not even an end row, and must be filled by BuildSdl1200SysTimeOptions before they are
 * read; it goes through the same accessors and rewrites the tables in place.
 */
#include "signalling/sdl1200/Sdl1200SysOptionTables.h"

#include "platform/sys/core/TextUtil.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

using Label = std::function<std::string(int)>;
using Rows = std::vector<std::pair<int, std::string>>;

// The head rows, then key k labelled label(k) for k = first .. last, then the end row.
OptionTable Series(OptionTable head, int first, int last, const Label& label) {
    for (int key = first; key <= last; ++key)
        head.push_back({key, label(key), ""});
    // Code that walks a list row by row stops at this key, so it has to come last.
    head.push_back({kOptionEnd, "", ""});
    return head;
}

Label Suffixed(const char* suffix) {
    // The pointer is copied, not the text, so the argument has to outlive the label function; the
    // callers here pass string literals.
    return [suffix](int key) { return FormatString("%d%s", key, suffix); };
}

Label Tenths(int step, const char* format) {
    // key * step counts tenths, and dividing by 10.0 keeps the fraction: step 5 with key 3 gives
    // 15 / 10.0, shown as 1.5.
    return [step, format](int key) { return FormatString(format, key * step / 10.0); };
}

// Like Series, but without base texts or an end row, since Write supplies the end row and leaves
// saved base texts alone.
Rows Generate(Rows head, int first, int last, const Label& label) {
    for (int key = first; key <= last; ++key)
        head.emplace_back(key, label(key));
    return head;
}

// Rewrites a generated list: the rows' keys and labels, then the end row. A
// row keeps the base text a translation saved; the list's storage stays
// where it is once it has its size.
void Write(OptionTable& table, const Rows& rows) {
    table.resize(rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table[i].key = rows[i].first;
        table[i].label = rows[i].second;
    }
    table[rows.size()] = {kOptionEnd, "", ""};
}

} // namespace

OptionTable& Sdl1200AniTransTypeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "-------"}, {1, "Released"}, {2, "Pressed"}, {3, "Both"}});
    return table;
}

OptionTable& Sdl1200SysPttSideToneOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "Short"}, {2, "Long"}});
    return table;
}

OptionTable& Sdl1200CallAlertDecodeOptions() {
    // The rows are not in key order, so a row's index is not its stored value.
    static OptionTable table = MakeOptionTable({{2, "Disable"}, {0, "Normal"}, {1, "w/ Voice"}});
    return table;
}

OptionTable& Sdl1200SysReleaseAniDispOptions() {
    static OptionTable table = Series({{0, "Key ON", ""}}, 1, 7, Suffixed(" sec"));
    return table;
}

OptionTable& Sdl1200LedModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"},
                                                {1, "Lighting"},
                                                {2, "Flash(Slow)"},
                                                {3, "Flash(Mid)"},
                                                {4, "Flash(Fast)"},
                                                {5, "User"}});
    return table;
}

OptionTable& Sdl1200LedColourOptions() {
    static OptionTable table = MakeOptionTable(
        {{1, "Red"}, {2, "Green"}, {3, "Yellow"}, {4, "Blue"}, {5, "Magenta"}, {6, "Cyan"}, {7, "White"}});
    return table;
}

OptionTable& Sdl1200AlertModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "Single"}, {2, "Step"}, {3, "Repeat"}});
    return table;
}

// The radio has no single repeat: no key 1.
OptionTable& Sdl1200AlertRepeatOptions() {
    static OptionTable table = Series({{0, "Endless", ""}}, 2, 15, Suffixed(" times"));
    return table;
}

OptionTable& Sdl1200BeepToneOptions() {
    static OptionTable table = Series(
        {{0, "-", ""}}, 1, 10, [](int key) { return std::string(1, static_cast<char>('A' + key - 1)); });
    return table;
}

OptionTable& Sdl1200AlertBeepLevelOptions() {
    static OptionTable table = Series({{255, "Normal", ""}}, 0, 15, Suffixed(""));
    return table;
}

OptionTable& Sdl1200AckDecTimeOptions() {
    static OptionTable table = [] {
        OptionTable rows = Series({{0, "Disable", ""}}, 1, 20, Tenths(1, "%.1f sec"));
        // Goes in before the end row that Series has already added; behind it, a walk through the
        // list would stop short of key 255.
        rows.insert(rows.end() - 1, {255, "25.5 sec", ""});
        return rows;
    }();
    return table;
}

OptionTable& Sdl1200HalfSecondOptions() {
    static OptionTable table;
    return table;
}

OptionTable& Sdl1200PreambleOptions() {
    static OptionTable table;
    return table;
}

OptionTable& Sdl1200ClearToTransOptions() {
    static OptionTable table;
    return table;
}

OptionTable& Sdl1200TenMsecOptions() {
    static OptionTable table;
    return table;
}

OptionTable& Sdl1200TenMsecFromTenOptions() {
    static OptionTable table;
    return table;
}

void BuildSdl1200SysTimeOptions() {
    // Key 1 gives 0.5 sec and key 254 gives 127.0 sec.
    Write(Sdl1200HalfSecondOptions(), Generate({{0, "Disable"}}, 1, 254, Tenths(5, "%.1f sec")));
    Write(Sdl1200PreambleOptions(), Generate({}, 24, 96, Suffixed("")));
    // Key 255 is taken by "No Limit", so the counted keys end at 254, which reads 25.4 sec.
    Write(Sdl1200ClearToTransOptions(),
          Generate({{0, "Disable"}, {255, "No Limit"}}, 1, 254, Tenths(1, "%.1f sec")));
    Write(Sdl1200TenMsecOptions(),
          Generate({}, 0, 255, [](int key) { return FormatString("%d msec", key * 10); }));
    Write(Sdl1200TenMsecFromTenOptions(),
          Generate({}, 1, 255, [](int key) { return FormatString("%d msec", key * 10); }));
}
