#pragma once
// How a text shows whole in a room too small for it in its own font: the
// one rule of the labels, the buttons and the grids' headers. A text that
// does not fit shows in a smaller font, down to a share of its own; one
// that does not fit even then is cut in its middle ("Dual Wat…Time 1", so
// that texts that differ at their end still do) and is shown whole as a
// tooltip by whoever shows it. A text "marked" carries "&" mnemonics ("&&"
// stands for "&"); the mnemonic stays where its character stays.
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>

class TextFit {
public:
    // The smallest font a text is shown in, as a share of its own font's
    // size, and the steps towards it.
    static constexpr double kSmallestFontShare = 0.8;
    static constexpr double kFontStep = 0.025;

    struct Result {
        QFont font;
        QString text;
        bool whole = true; // the text as given, in whatever font
    };
    // Whether the text in the font fits the room its user has for it.
    using Fits = std::function<bool(const QFont& font, const QString& text)>;

    // The first that fits: the text in its own font, in each smaller font,
    // then cut ever shorter in the smallest.
    static Result Fit(const QFont& own, const QString& text, bool marked, const Fits& fits);
    // The measure of a text of one line, or of lines broken where it says,
    // in a room of that size.
    static bool FitsLines(const QFont& font, const QString& text, QSize room, bool marked);
    // The characters a marked text shows: "&&" stands for "&", and a single
    // "&" marks the mnemonic, itself not shown.
    static QString Shown(const QString& text);

    // A font's size in points, or in pixels where it was given so.
    static double SizeOf(const QFont& font);
    static void SetSize(QFont& font, double size);
};
