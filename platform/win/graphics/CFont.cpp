/*
 * Builds a QFont in pixel sizes from a logical font record. CreatePointFont fills such a record
 * and goes through CreateFontIndirect, which keeps a copy for GetLogFont and gets the font from
 * MakeQFont. MakeQFont passes on the Windows face name; Qt's substitution table, filled on first
 * use, leads it to another family.
 */
#include "platform/win/graphics/CFont.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/windows/UiText.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

const char* const kSansFaces[] = {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Microsoft Sans Serif",
                                  "Tahoma",       "Segoe UI",       "Arial",         "System"};
const char* const kMonoFaces[] = {"Courier New", "Courier",        "Fixedsys",
                                  "Terminal",    "Lucida Console", "MS Gothic"};

// Windows faces that are not installed here stand for these families.
void InstallSubstitutions() {
    // The substitution table belongs to the application and serves every QFont, so one pass is
    // enough.
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char* face : kSansFaces)
        QFont::insertSubstitutions(face, {"DejaVu Sans", "Liberation Sans", "Sans Serif"});
    for (const char* face : kMonoFaces)
        QFont::insertSubstitutions(face, {"DejaVu Sans Mono", "Liberation Mono", "Monospace"});
}

QFont::Weight QtWeight(int weight) {
    // Weight 0 stands for no preference and becomes 400; others are held to the range, so 1000
    // gives 900.
    return static_cast<QFont::Weight>(std::clamp(weight == 0 ? 400 : weight, 100, 900));
}

} // namespace

int CFont::PointsToPixels(int points) {
    // 9 points give 9 * 96 / 72 = 12 pixels.
    return MulDiv(points, 96, 72);
}

QFont CFont::MakeQFont(const std::string& face, int pixelHeight, int weight, bool italic) {
    InstallSubstitutions();
    QFont font(face.empty() ? QStringLiteral("MS Shell Dlg") : UiText::ToQt(face));
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QtWeight(weight));
    font.setItalic(italic);
    return font;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont)
        return FALSE;
    m_logFont = *logFont;
    // The caller's name may fill all 32 bytes without a zero, and it is read as a C string below.
    m_logFont.lfFaceName[sizeof m_logFont.lfFaceName - 1] = '\0';
    // A positive height is the cell height; the character height is about 80% of it.
    int height = logFont->lfHeight < 0   ? -logFont->lfHeight
                 : logFont->lfHeight > 0 ? MulDiv(logFont->lfHeight, 4, 5)
                                         : 11;
    // Height -13 gives 13 pixels, 20 gives 16, and 0 falls back to 11.
    m_font = MakeQFont(m_logFont.lfFaceName, height, logFont->lfWeight, logFont->lfItalic != 0);
    m_font.setUnderline(logFont->lfUnderline != 0);
    m_font.setStrikeOut(logFont->lfStrikeOut != 0);
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const std::string& face) {
    LOGFONT logFont;
    // 90 tenths give 12 pixels; the minus sign keeps CreateFontIndirect from taking the 4/5 meant
    // for cell heights.
    logFont.lfHeight = -MulDiv(pointSizeTenths, 96, 720);
    // The record starts zeroed, so a name cut at 31 bytes still ends in a zero.
    std::strncpy(logFont.lfFaceName, face.c_str(), sizeof logFont.lfFaceName - 1);
    return CreateFontIndirect(&logFont);
}

BOOL CFont::GetLogFont(LOGFONT* logFont) const {
    if (!logFont || !m_created)
        return FALSE;
    *logFont = m_logFont;
    return TRUE;
}

// The record stays in m_logFont, but GetLogFont refuses it once m_created is false.
BOOL CFont::DeleteObject() {
    bool was = m_created;
    m_created = false;
    m_font = QFont();
    return was ? TRUE : FALSE;
}
