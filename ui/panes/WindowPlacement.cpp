#include "ui/panes/WindowPlacement.h"

#include "platform/grid/FlexGrid.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/windows/CWnd.h"
#include "share/program/XmlProfile.h"
#include "share/text/TextHelpers.h"
#include "ui/grid/CVSFlexGrid.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

constexpr const char* kPositionKey = "Position";
constexpr const char* kSizeKey = "Size";
constexpr const char* kGridWidthKey = "Grid_Width";
constexpr const char* kBarPositionKey = "BarPosition";
constexpr const char* kSplitterPositionKey = "SplitterPosition";

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    SplitString(text, ",", pieces);
    return pieces;
}

// A number the piece holds at its start; none when it holds no digits, so
// a damaged value leaves the coordinate alone.
std::optional<long> LeadingNumber(const std::string& piece) {
    char* end = nullptr;
    const long value = std::strtol(piece.c_str(), &end, 10);
    if (end == piece.c_str())
        return std::nullopt;
    return value;
}

// The piece read whole: nothing may follow the number.
template <class T> std::optional<T> WholeNumber(const std::string& piece) {
    char* end = nullptr;
    T value;
    if constexpr (std::is_floating_point_v<T>)
        value = std::strtod(piece.c_str(), &end);
    else
        value = static_cast<T>(std::strtol(piece.c_str(), &end, 10));
    if (end == piece.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

template <class T>
void LoadPositions(T* values, int count, const std::string& section, const char* key, const T* defaults) {
    const std::vector<std::string> pieces = Pieces(GetProfileString(section, key, ""));
    bool useDefaults = false;
    for (int i = 0; i < count; ++i) {
        std::optional<T> value;
        if (!useDefaults && static_cast<std::size_t>(i) < pieces.size())
            value = WholeNumber<T>(pieces[static_cast<std::size_t>(i)]);
        useDefaults = !value;
        values[i] = value ? *value : defaults[i];
    }
}

template <class T>
void SavePositions(int count, const T* values, const std::string& section, const char* key,
                   const char* format) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += FormatString(format, values[i]);
    WriteProfileString(section, key, text);
}

int CountColumns(const GridColumnWidth* columns) {
    int count = 0;
    while (columns[count].width != -1)
        ++count;
    return count;
}

// The first generation at which the columns of that and all earlier
// generations outnumber the stored widths.
int FirstUnknownGeneration(const GridColumnWidth* columns, int count, int stored) {
    int perGeneration[kGridWidthGenerations] = {};
    for (int i = 0; i < count; ++i)
        if (columns[i].generation >= 0 && columns[i].generation < kGridWidthGenerations)
            ++perGeneration[columns[i].generation];
    int total = 0;
    for (int g = 0; g < kGridWidthGenerations; ++g) {
        total += perGeneration[g];
        if (total > stored)
            return g;
    }
    return kGridWidthGenerations;
}

} // namespace

void SaveWindowPlacement(const std::string& section, CWnd* window, int flags) {
    if (!window || !window->GetSafeHwnd())
        return;
    CRect rect;
    window->GetWindowRect(&rect);
    if (flags & kPlacementPosition)
        WriteProfileString(section, kPositionKey, FormatString("%d,%d", rect.left, rect.top));
    if (flags & kPlacementSize)
        WriteProfileString(section, kSizeKey, FormatString("%d,%d", rect.Width(), rect.Height()));
}

void RestoreWindowPlacement(RECT* rect, const std::string& section, int flags, int minWidth, int minHeight) {
    if (!rect)
        return;
    CRect r(*rect);
    if (flags & kPlacementPosition) {
        const std::vector<std::string> pieces = Pieces(GetProfileString(section, kPositionKey, ""));
        if (auto x = pieces.size() > 0 ? LeadingNumber(pieces[0]) : std::nullopt)
            r.OffsetRect(static_cast<int>(*x) - r.left, 0);
        if (auto y = pieces.size() > 1 ? LeadingNumber(pieces[1]) : std::nullopt)
            r.OffsetRect(0, static_cast<int>(*y) - r.top);
    }
    if (flags & kPlacementSize) {
        const std::vector<std::string> pieces = Pieces(GetProfileString(section, kSizeKey, ""));
        if (auto w = pieces.size() > 0 ? LeadingNumber(pieces[0]) : std::nullopt)
            r.right = r.left + static_cast<int>(*w);
        if (auto h = pieces.size() > 1 ? LeadingNumber(pieces[1]) : std::nullopt)
            r.bottom = r.top + static_cast<int>(*h);
    }
    if (r.Height() < minHeight)
        r.bottom = r.top + minHeight;
    if (r.Width() < minWidth)
        r.right = r.left + minWidth;
    *rect = r;
}

void SaveGridWidths(CVSFlexGrid* grid, const std::string& section) {
    FlexGrid* control = grid ? grid->GetControl() : nullptr;
    if (!control)
        return;
    std::string text;
    for (int col = 0; col < control->Cols(); ++col)
        text += FormatString("%d,", control->ColWidth(col));
    WriteProfileString(section, kGridWidthKey, text);
}

void ApplyStoredGridWidths(const std::string& stored, GridColumnWidth* columns) {
    if (!columns || stored.find(',') == std::string::npos)
        return;
    const int count = CountColumns(columns);
    const int commas = static_cast<int>(std::count(stored.begin(), stored.end(), ','));
    const std::vector<std::string> pieces = Pieces(stored);
    // A profile of an older release knew only the earlier generations.
    const bool olderRelease = commas < count;
    const int unknownGeneration = olderRelease ? FirstUnknownGeneration(columns, count, commas) : 0;
    std::size_t next = 0;
    for (int i = 0; i < count && next < pieces.size(); ++i) {
        if (olderRelease && columns[i].generation >= unknownGeneration)
            continue;
        columns[i].width = static_cast<int>(std::strtol(pieces[next++].c_str(), nullptr, 10));
    }
}

void LoadGridWidths(CVSFlexGrid* grid, const std::string& section, GridColumnWidth* columns) {
    if (!columns)
        return;
    ApplyStoredGridWidths(GetProfileString(section, kGridWidthKey, ""), columns);
    FlexGrid* control = grid ? grid->GetControl() : nullptr;
    if (!control)
        return;
    const int count = std::min(CountColumns(columns), control->Cols());
    for (int col = 0; col < count; ++col)
        if (columns[col].width > 0)
            control->SetColWidth(col, columns[col].width);
}

void SaveBarPositions(int count, const double* values, const std::string& section) {
    SavePositions(count, values, section, kBarPositionKey, "%.4f,");
}

void LoadBarPositions(double* values, int count, const std::string& section, const double* defaults) {
    LoadPositions(values, count, section, kBarPositionKey, defaults);
}

void SaveSplitterPositions(int count, const int* values, const std::string& section) {
    SavePositions(count, values, section, kSplitterPositionKey, "%d,");
}

void LoadSplitterPositions(int* values, int count, const std::string& section, const int* defaults) {
    LoadPositions(values, count, section, kSplitterPositionKey, defaults);
}

void SaveHelpScreenSize(CWnd* window) {
    if (!window || !window->GetSafeHwnd())
        return;
    CRect rect;
    window->GetWindowRect(&rect);
    WriteProfileString("HelpScreen", "X", FormatString("%d", rect.Width()));
    WriteProfileString("HelpScreen", "Y", FormatString("%d", rect.Height()));
}

float GetFontSizeRate() {
    const std::string text = GetProfileString("FontSize", "SizeRate", "");
    if (text.empty())
        return 1.0f;
    const double rate = std::atof(text.c_str());
    if (!(rate > 0.0))
        return 0.0f;
    return static_cast<float>(std::min(rate, 3.0));
}

void SaveFontSizeRate(float rate) {
    WriteProfileString("FontSize", "SizeRate", FormatString("%2.2f", static_cast<double>(rate)));
}
