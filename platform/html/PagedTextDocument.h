#pragma once
// A rich-text document printed on a printer's pages exactly as Qt's own
// document print would print it (margins of 2 cm, the page number at the
// foot of each page, the printer's page range), without what makes that
// print slow on a long document: it copies the whole document, which lays
// the original out at screen resolution, and then lays the copy out again
// at the printer's. Here the document itself is laid out once at the
// printer's resolution and painted page by page; the layout serves every
// later print or preview as long as the printer's page and resolution hold.
#include <QTextDocument>

class QPainter;
class QPrinter;

class PagedTextDocument {
public:
    QTextDocument& Document() { return m_document; }
    const QTextDocument& Document() const { return m_document; }

    // Prints the pages of the printer's range (all of them when it names
    // none) on the printer; nothing when the printer cannot be painted on.
    void Print(QPrinter& printer);

private:
    // What the layout depends on: the page in device pixels, the printer's
    // resolution and the resolution Qt takes document lengths in.
    struct PageGeometry {
        int width = 0;
        int height = 0;
        int dpiX = 0;
        int dpiY = 0;
        int sourceDpiX = 0;
        int sourceDpiY = 0;
        bool operator==(const PageGeometry&) const = default;
    };

    static PageGeometry GeometryOf(QPrinter& printer);
    void LayOutFor(QPrinter& printer);
    void PaintPage(QPainter& painter, int page) const;

    QTextDocument m_document;
    PageGeometry m_laidOutFor;
    QPointF m_pageNumberAt;
};
