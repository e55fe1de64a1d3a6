/*
 * Turns the language's font description in g_ScreenFont into one shared CFont and hands it to
 * windows, while grids take only the face name. ApplyScreenFont gets the object from
 * GetScreenFontObject, which remakes it when the description has changed, and sends it down the
 * window tree. Grids go another way: ApplyScreenFontToGrid writes g_ScreenFontName to a grid
 * property. An empty g_ScreenFontName turns off both the window font and the grid face.
 */
#include "ui/language/ScreenFont.h"

#include "platform/sys/core/CodePage.h"
#include "platform/win/graphics/CFont.h"
#include "platform/win/windows/CWnd.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/CVSFlexGrid.h"

#include <cstring>

namespace {

constexpr int kGridFontNameDispid = 1;
constexpr int kGridProperty39Dispid = 39;

// A face name longer than the font record holds is cut at a character
// boundary (no installed face is that long, so the font falls back alike).
std::string FitFaceName(const std::string& face) {
    constexpr std::size_t kMaxBytes = sizeof(LOGFONT{}.lfFaceName) - 1;
    if (face.size() <= kMaxBytes)
        return face;
    // Walks whole characters, because a cut between the two bytes of a double-byte character would
    // leave a stray lead byte. With room for 31 bytes, a name of sixteen two-byte characters is
    // cut to 30, as 30 + 2 exceeds 31.
    std::size_t end = 0;
    while (end < face.size()) {
        std::size_t step = IsDBCSLeadByte(static_cast<unsigned char>(face[end])) ? 2 : 1;
        if (end + step > kMaxBytes)
            break;
        end += step;
    }
    return face.substr(0, end);
}

bool SameFont(const LogicalFont& a, const LogicalFont& b) {
    return a.height == b.height && a.weight == b.weight && a.pitchAndFamily == b.pitchAndFamily &&
           a.charset == b.charset && a.faceName == b.faceName;
}

// Depth first: the window itself, then each child with its own descendants; TRUE asks for an
// immediate redraw.
void SendFontToTree(CWnd* window, CFont* font) {
    window->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        SendFontToTree(child, font);
}

} // namespace

CFont* GetScreenFontObject() {
    static CFont font;
    static LogicalFont made;
    // Made on the first call, then again only when a field differs from the description kept in
    // made.
    if (!font.IsCreated() || !SameFont(made, g_ScreenFont)) {
        LOGFONT logFont;
        logFont.lfHeight = g_ScreenFont.height;
        logFont.lfWeight = g_ScreenFont.weight;
        logFont.lfPitchAndFamily = static_cast<BYTE>(g_ScreenFont.pitchAndFamily);
        logFont.lfCharSet = static_cast<BYTE>(g_ScreenFont.charset);
        const std::string face = FitFaceName(g_ScreenFont.faceName);
        std::memcpy(logFont.lfFaceName, face.data(), face.size());
        // The old font must go before the same CFont can take a new one; callers keep the same
        // pointer throughout.
        font.DeleteObject();
        font.CreateFontIndirect(&logFont);
        made = g_ScreenFont;
    }
    return &font;
}

void ApplyScreenFont(CWnd* dialog) {
    if (!dialog || !dialog->GetSafeHwnd() || g_ScreenFontName.empty())
        return;
    SendFontToTree(dialog, GetScreenFontObject());
}

std::string GetGridFontName(const CVSFlexGrid* grid) {
    return grid ? grid->GetProperty(kGridFontNameDispid).ToString() : std::string();
}

void ApplyScreenFontToGrid(CVSFlexGrid* grid) {
    if (!grid)
        return;
    if (!g_ScreenFontName.empty() && g_ScreenFontName != GetGridFontName(grid))
        grid->SetProperty(kGridFontNameDispid, GridVariant(g_ScreenFontName));
    // Set even when the face was left alone.
    grid->SetProperty(kGridProperty39Dispid, GridVariant(255));
}
