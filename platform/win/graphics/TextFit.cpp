/*
 * Makes a text fit a limited room: in its own font, else in a smaller one, else with its middle
 * replaced by an ellipsis. Fit measures nothing itself and relies on the caller's test, for which
 * FitsLines offers a measure. In a marked text '&' marks the mnemonic and '&&' shows one '&', so
 * cutting works on the shown characters and puts the marks back afterwards.
 */
#include "platform/win/graphics/TextFit.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QChar kEllipsis(0x2026);

// The characters a marked text shows, and where among them its mnemonic
// stands (-1 without one).
QString ShownWithMnemonic(const QString& text, int* mnemonic) {
    QString shown;
    *mnemonic = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&Save && E&xit" shows "Save & Exit" with mnemonic 0, since only the first mark counts.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && *mnemonic < 0)
                *mnemonic = static_cast<int>(shown.size());
        } else if (text[i] == '&') {
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// Shown characters written back as a marked text.
QString Marked(const QString& shown, int mnemonic) {
    QString text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i == mnemonic)
            text += '&';
        text += shown[i];
        // Doubled again, or it would be read as a mark.
        if (shown[i] == '&')
            text += '&';
    }
    return text;
}

// The text with keep of its shown characters, an ellipsis in their middle.
QString CutInMiddle(const QString& text, qsizetype keep, bool marked) {
    int mnemonic = -1;
    const QString shown = marked ? ShownWithMnemonic(text, &mnemonic) : text;
    // An odd character goes to the head: "abcdefgh" with keep 5 becomes "abc", the ellipsis, "gh".
    const qsizetype tail = keep / 2;
    const qsizetype head = keep - tail;
    const QString cut = shown.left(head) + kEllipsis + shown.right(tail);
    if (!marked)
        return cut;
    // A mnemonic in the head keeps its place, one in the tail moves, and one cut away is lost. In
    // the example above, index 7 becomes 7 - 6 + 3 + 1 = 5.
    int mark = -1;
    if (mnemonic >= 0 && mnemonic < head)
        mark = mnemonic;
    else if (mnemonic >= shown.size() - tail)
        mark = static_cast<int>(mnemonic - (shown.size() - tail) + head + 1);
    return Marked(cut, mark);
}

} // namespace

TextFit::Result TextFit::Fit(const QFont& own, const QString& text, bool marked, const Fits& fits) {
    if (text.isEmpty() || fits(own, text))
        return {own, text, true};
    QFont font = own;
    const double size = SizeOf(own);
    // The small tolerance keeps rounding errors from dropping the last step.
    for (int step = 1; 1.0 - step * kFontStep >= kSmallestFontShare - 1e-9; ++step) {
        // Taken from the original size each time, so rounding to whole pixels does not add up.
        SetSize(font, size * (1.0 - step * kFontStep));
        if (fits(font, text))
            return {font, text, true};
    }
    const qsizetype shown = marked ? Shown(text).size() : text.size();
    // Goes on in the smallest font tried, longest cut first, so the first that fits keeps the most
    // text.
    for (qsizetype keep = shown - 1; keep > 0; --keep) {
        const QString cut = CutInMiddle(text, keep, marked);
        if (fits(font, cut))
            return {font, cut, false};
    }
    // Returned even when the ellipsis itself does not fit.
    return {font, QString(kEllipsis), false};
}

bool TextFit::FitsLines(const QFont& font, const QString& text, QSize room, bool marked) {
    const QFontMetrics metrics(font);
    const QStringList lines = (marked ? Shown(text) : text).split('\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // A single line is judged by width alone; the height counts from two lines on.
    return widest <= room.width() && (lines.size() == 1 || metrics.height() * lines.size() <= room.height());
}

QString TextFit::Shown(const QString& text) {
    int mnemonic = -1;
    return ShownWithMnemonic(text, &mnemonic);
}

double TextFit::SizeOf(const QFont& font) {
    // Qt reports a point size of -1 for a font set in pixels. SetSize makes the same test, so a
    // size goes back in the unit it was read in.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

void TextFit::SetSize(QFont& font, double size) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(size);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
}
