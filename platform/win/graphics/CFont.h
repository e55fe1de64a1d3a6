#pragma once
// A font as the screens describe one (face, height in pixels or points,
// weight, italic). Windows face names map to the fonts installed here:
// the dialog faces to a sans-serif face, the fixed faces to a mono face.
#include "platform/win/messages/WinTypes.h"

#include <QFont>

#include <string>

// The logical font record of a font description.
struct LOGFONT {
    LONG lfHeight = 0; // negative: character height in pixels; positive: cell height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 400;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 1;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

class CFont {
public:
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // Point size in tenths of a point, as the call takes it.
    BOOL CreatePointFont(int pointSizeTenths, const std::string& face);
    BOOL GetLogFont(LOGFONT* logFont) const;
    BOOL DeleteObject();
    bool IsCreated() const { return m_created; }
    const QFont& GetQFont() const { return m_font; }

    // A font of the face at a character height in pixels, with the face mapped.
    static QFont MakeQFont(const std::string& face, int pixelHeight, int weight, bool italic);
    // Pixels of a point size on the 96-dots-per-inch screen the layouts assume.
    static int PointsToPixels(int points);

private:
    QFont m_font;
    LOGFONT m_logFont;
    bool m_created = false;
};
