/*
 * Writes window places, grid column widths and bar positions to the profile as comma-separated
 * text and applies them again, with fallbacks for missing or damaged values. Windows are handled
 * by their client rectangle: PlaceWindowFromProfile takes the frame off the outer sizes it is
 * given, lets RestoreWindowPlacement lay the stored numbers over them, centres the window if no
 * position is stored and finally fits it to the work area. Grid widths go through
 * ApplyStoredGridWidths, which can match a shorter stored list to a longer column table.
 */
#include "ui/panes/WindowPlacement.h"

#include "platform/grid/FlexGrid.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowPlacement.h"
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
    // Stricter than LeadingNumber: "12px" gives 12 there and nothing here.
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
        // Once one piece is missing or damaged, the flag stays set and all later values come from
        // the defaults as well. "10,x,30," with defaults 1, 2, 3 loads 10, 2, 3.
        useDefaults = !value;
        values[i] = value ? *value : defaults[i];
    }
}

// The format must suit T and bring its own comma, as nothing else separates the values.
template <class T>
void SavePositions(int count, const T* values, const std::string& section, const char* key,
                   const char* format) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += FormatString(format, values[i]);
    WriteProfileString(section, key, text);
}

// The table must end with an entry of width -1, which is not counted; without it the loop would
// run past the array.
int CountColumns(const GridColumnWidth* columns) {
    int count = 0;
    while (columns[count].width != -1)
        ++count;
    return count;
}

// The first generation at which the columns of that and all earlier
// generations outnumber the stored widths.
int FirstUnknownGeneration(const GridColumnWidth* columns, int count, int stored) {
    // With five columns of generation 0 and two of generation 1, five stored widths give totals of
    // 5 and 7. The second exceeds 5, so generation 1 is the first unknown one.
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
    // Without a window, or when its placement cannot be read, the stored values stay as they were.
    if (!window || !window->GetSafeHwnd())
        return;
    CRect rect;
    if (!GetWindowClientPlacement(window->m_hWnd, &rect))
        return;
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
        // Shifting the whole rectangle keeps its size: with left at 100 and 250 stored, both side
        // edges move by 150. Each axis is read on its own, so a damaged x does not discard a good
        // y.
        if (auto x = pieces.size() > 0 ? LeadingNumber(pieces[0]) : std::nullopt)
            r.OffsetRect(static_cast<int>(*x) - r.left, 0);
        if (auto y = pieces.size() > 1 ? LeadingNumber(pieces[1]) : std::nullopt)
            r.OffsetRect(0, static_cast<int>(*y) - r.top);
    }
    // The size follows the position because right and bottom are measured from the left and top
    // just restored.
    if (flags & kPlacementSize) {
        const std::vector<std::string> pieces = Pieces(GetProfileString(section, kSizeKey, ""));
        if (auto w = pieces.size() > 0 ? LeadingNumber(pieces[0]) : std::nullopt)
            r.right = r.left + static_cast<int>(*w);
        if (auto h = pieces.size() > 1 ? LeadingNumber(pieces[1]) : std::nullopt)
            r.bottom = r.top + static_cast<int>(*h);
    }
    // The minimum applies whatever the flags say. It extends the rectangle to the right and
    // downwards and also replaces a stored size that is too small or negative.
    if (r.Height() < minHeight)
        r.bottom = r.top + minHeight;
    if (r.Width() < minWidth)
        r.right = r.left + minWidth;
    *rect = r;
}

void PlaceWindowFromProfile(CWnd* window, const std::string& section, int flags, CSize defaultSize,
                            CSize minimumSize) {
    if (!window || !window->GetSafeHwnd())
        return;
    const HWND hwnd = window->m_hWnd;
    CRect client;
    if (!GetWindowClientPlacement(hwnd, &client))
        return;
    const RECT frame = GetWindowFrameWidths(hwnd);
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    // The default is an outer size and counts only when both dimensions are positive; otherwise
    // the current client size stays. With frame sides of 8 each, a default width of 800 gives a
    // client 784 wide.
    if (defaultSize.cx > 0 && defaultSize.cy > 0)
        client = CRect(client.TopLeft(), CSize(std::max<int>(0, defaultSize.cx - frameWidth),
                                               std::max<int>(0, defaultSize.cy - frameHeight)));
    RestoreWindowPlacement(&client, section, flags, std::max<int>(0, minimumSize.cx - frameWidth),
                           std::max<int>(0, minimumSize.cy - frameHeight));
    const RECT workArea = GetWorkArea(hwnd);
    const bool placeStored =
        (flags & kPlacementPosition) && !GetProfileString(section, kPositionKey, "").empty();
    // Centring needs the final size, so it has to come after the stored size and the minimum have
    // been applied.
    if (!placeStored)
        client = CentreClientOver(window->GetWindow(GW_OWNER), client.Size(), frame, workArea);
    // A stored position may come from a different screen arrangement, so even that is fitted to
    // the present work area.
    SetWindowClientPlacement(hwnd, KeepClientOnWorkArea(client, frame, workArea));
}

// Moves the window without reading the profile; its client size changes only if the work area is
// too small for it.
void PlaceWindowOverOwner(CWnd* window) {
    CRect client;
    if (!window || !window->GetSafeHwnd() || !GetWindowClientPlacement(window->m_hWnd, &client))
        return;
    const RECT frame = GetWindowFrameWidths(window->m_hWnd);
    const RECT workArea = GetWorkArea(window->m_hWnd);
    const CRect centred = CentreClientOver(window->GetWindow(GW_OWNER), client.Size(), frame, workArea);
    SetWindowClientPlacement(window->m_hWnd, KeepClientOnWorkArea(centred, frame, workArea));
}

void KeepWindowOnWorkArea(CWnd* window) {
    CRect client;
    // A maximised or minimised window is left alone, as its place on the screen is not that of its
    // normal state.
    if (!window || !window->GetSafeHwnd() || window->IsZoomed() || window->IsIconic() ||
        !GetWindowClientPlacement(window->m_hWnd, &client))
        return;
    const CRect kept =
        KeepClientOnWorkArea(client, GetWindowFrameWidths(window->m_hWnd), GetWorkArea(window->m_hWnd));
    // A window that already fits is not placed again.
    if (!(kept == client))
        SetWindowClientPlacement(window->m_hWnd, kept);
}

CRect KeepClientOnWorkArea(const CRect& client, const RECT& frame, const RECT& workArea) {
    const CRect area(workArea);
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    // The frame has to fit as well: in an area 1920 wide with frame sides of 8, a client can be at
    // most 1904 wide.
    const int width = std::min<int>(client.Width(), area.Width() - frameWidth);
    const int height = std::min<int>(client.Height(), area.Height() - frameHeight);
    // The frame's left (top) edge lies between the area's left (top) edge
    // and the place where the window's far edge meets the area's; the top
    // comes last, so that the title bar stays reachable in any case.
    const int left =
        std::max<int>(area.left, std::min<int>(client.left - frame.left, area.right - width - frameWidth));
    const int top =
        std::max<int>(area.top, std::min<int>(client.top - frame.top, area.bottom - height - frameHeight));
    // left and top are the frame's corner, so the frame widths lead back to the client. A client
    // 400 wide at x 1800, with sides of 8 and an area from 0 to 1920, gets its frame at min(1792,
    // 1504) = 1504 and starts at 1512. The lower bound of 0 covers an area smaller than the frame
    // itself.
    return CRect(CPoint(left + frame.left, top + frame.top), CSize(std::max(width, 0), std::max(height, 0)));
}

CRect CentreClientOver(CWnd* owner, CSize clientSize, const RECT& frame, const RECT& workArea) {
    CRect over(workArea);
    // An owner that is missing, hidden or minimised gives no useful rectangle, so the window is
    // centred on the work area instead.
    if (owner && owner->GetSafeHwnd() && owner->IsWindowVisible() && !owner->IsIconic())
        owner->GetWindowRect(&over);
    const int width = clientSize.cx + frame.left + frame.right;
    const int height = clientSize.cy + frame.top + frame.bottom;
    // Outer sizes are compared: a window 600 wide over an owner 1000 wide at x 100 starts at 300.
    // A window larger than the owner sticks out on both sides, and the callers then fit it to the
    // work area.
    const CPoint corner(over.left + (over.Width() - width) / 2, over.top + (over.Height() - height) / 2);
    return CRect(CPoint(corner.x + frame.left, corner.y + frame.top), clientSize);
}

void SaveGridWidths(CVSFlexGrid* grid, const std::string& section) {
    FlexGrid* control = grid ? grid->GetControl() : nullptr;
    if (!control)
        return;
    std::string text;
    // Each width is followed by a comma, the last one too, so the number of commas equals the
    // number of columns. ApplyStoredGridWidths relies on this.
    for (int col = 0; col < control->Cols(); ++col)
        text += FormatString("%d,", control->ColWidth(col));
    WriteProfileString(section, kGridWidthKey, text);
}

void ApplyStoredGridWidths(const std::string& stored, GridColumnWidth* columns) {
    // Text without a comma holds no saved list, and the table keeps the widths it came with.
    if (!columns || stored.find(',') == std::string::npos)
        return;
    const int count = CountColumns(columns);
    const int commas = static_cast<int>(std::count(stored.begin(), stored.end(), ','));
    const std::vector<std::string> pieces = Pieces(stored);
    // A profile of an older release knew only the earlier generations.
    const bool olderRelease = commas < count;
    const int unknownGeneration = olderRelease ? FirstUnknownGeneration(columns, count, commas) : 0;
    // Advances only when a column takes a width, so a skipped column uses up no piece. For columns
    // of generations 0, 1, 0 and the text "50,70,", generation 1 is unknown: the first column gets
    // 50, the second keeps its width and the third gets 70.
    std::size_t next = 0;
    for (int i = 0; i < count && next < pieces.size(); ++i) {
        if (olderRelease && columns[i].generation >= unknownGeneration)
            continue;
        // A piece without digits reads as 0, which LoadGridWidths does not pass on to the grid.
        columns[i].width = static_cast<int>(std::strtol(pieces[next++].c_str(), nullptr, 10));
    }
}

void LoadGridWidths(CVSFlexGrid* grid, const std::string& section, GridColumnWidth* columns) {
    if (!columns)
        return;
    // The table is filled even when there is no grid control to apply it to.
    ApplyStoredGridWidths(GetProfileString(section, kGridWidthKey, ""), columns);
    FlexGrid* control = grid ? grid->GetControl() : nullptr;
    if (!control)
        return;
    // The table and the grid may differ in length; only columns present in both are set.
    const int count = std::min(CountColumns(columns), control->Cols());
    for (int col = 0; col < count; ++col)
        if (columns[col].width > 0)
            control->SetColWidth(col, columns[col].width);
}

// Four decimals are kept, so 0.33333 comes back as 0.3333.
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
    // The keys X and Y hold the outer width and height, not a position.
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
    // Text that is no number reads as 0 and is answered as 0, unlike a missing entry, which gives
    // 1. The negated test also catches a NaN. Larger rates are capped, so 4.5 becomes 3.
    if (!(rate > 0.0))
        return 0.0f;
    return static_cast<float>(std::min(rate, 3.0));
}

void SaveFontSizeRate(float rate) {
    // Rounded to two decimals: 1.256 is stored as 1.26.
    WriteProfileString("FontSize", "SizeRate", FormatString("%2.2f", static_cast<double>(rate)));
}
