#include "platform/html/PagedTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QTextFrame>

#include <algorithm>

// The resolution Qt's text layout reads document lengths (such as frame
// margins) in and scales to its paint device from; Qt's own document print
// sets its margins in it, so the same margins need the same figure.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace {

constexpr double kMarginCm = 2.0;
constexpr double kMarginlessPrinterMm = 2.0;

int MarginIn(int dpi) {
    return static_cast<int>((kMarginCm / 2.54) * dpi);
}

} // namespace

PagedTextDocument::PageGeometry PagedTextDocument::GeometryOf(QPrinter& printer) {
    return {printer.width(),       printer.height(), printer.logicalDpiX(),
            printer.logicalDpiY(), qt_defaultDpiX(), qt_defaultDpiY()};
}

void PagedTextDocument::Print(QPrinter& printer) {
    // A printer without margins gets a narrow one, so that nothing is drawn
    // on the sheet's very edge.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.left() == 0 && margins.top() == 0 && margins.right() == 0 && margins.bottom() == 0)
        printer.setPageMargins(
            QMarginsF(kMarginlessPrinterMm, kMarginlessPrinterMm, kMarginlessPrinterMm, kMarginlessPrinterMm),
            QPageLayout::Millimeter);
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    LayOutFor(printer);

    const int pages = m_document.pageCount();
    const QPageRanges ranges = printer.pageRanges();
    int first = ranges.firstPage();
    int last = ranges.lastPage();
    if (first == 0 && last == 0) {
        first = 1;
        last = pages;
    }
    first = std::max(1, first);
    last = std::min(pages, last);
    if (last < first)
        return;
    // A page between the range's ends that the range leaves out stays a
    // blank sheet, as Qt prints it.
    for (int page = first;; ++page) {
        if (ranges.isEmpty() || ranges.contains(page))
            PaintPage(painter, page);
        if (page == last || !printer.newPage())
            break;
    }
}

void PagedTextDocument::LayOutFor(QPrinter& printer) {
    const PageGeometry geometry = GeometryOf(printer);
    if (geometry == m_laidOutFor)
        return;
    // Qt lays the document out on every change of its layout, paint device
    // or frame margins unless its page size is null; the real size, set
    // last, lays it out once.
    m_document.setPageSize(QSizeF(0, 0));
    m_document.documentLayout()->setPaintDevice(&printer);
    const int horizontal = MarginIn(geometry.sourceDpiX);
    const int vertical = MarginIn(geometry.sourceDpiY);
    QTextFrameFormat format = m_document.rootFrame()->frameFormat();
    format.setLeftMargin(horizontal);
    format.setRightMargin(horizontal);
    format.setTopMargin(vertical);
    format.setBottomMargin(vertical);
    m_document.rootFrame()->setFrameFormat(format);

    // The page number sits under the bottom margin's top, its right end on
    // the right margin.
    const qreal scaleX = qreal(geometry.dpiX) / geometry.sourceDpiX;
    const qreal scaleY = qreal(geometry.dpiY) / geometry.sourceDpiY;
    m_pageNumberAt =
        QPointF(geometry.width - horizontal * scaleX,
                geometry.height - vertical * scaleY +
                    QFontMetrics(m_document.defaultFont(), &printer).ascent() + 5 * geometry.dpiY / 72.0);
    // Setting the page size lays the whole document out again.
    m_document.setPageSize(QSizeF(geometry.width, geometry.height));
    m_laidOutFor = geometry;
}

void PagedTextDocument::PaintPage(QPainter& painter, int page) const {
    const QSizeF size = m_document.pageSize();
    const QRectF view(0, (page - 1) * size.height(), size.width(), size.height());
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // Black text whatever the desktop's colours: the page is white paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document.documentLayout()->draw(&painter, context);

    painter.setClipping(false);
    painter.setFont(QFont(m_document.defaultFont()));
    const QString number = QString::number(page);
    painter.drawText(qRound(m_pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                     qRound(m_pageNumberAt.y() + view.top()), number);
    painter.restore();
}
