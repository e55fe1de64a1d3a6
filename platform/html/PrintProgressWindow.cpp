/*
 * Shows a small fixed-size window with a text over a bar and paints each change before returning
 * to the caller. The text arrives as bytes of the system code page, is held by the label as
 * Unicode, and is converted back when read.
 */
#include "platform/html/PrintProgressWindow.h"

#include "platform/sys/core/CodePage.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

PrintProgressWindow::PrintProgressWindow(const std::string& text)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_text(new QLabel(QString::fromStdString(CodePageToUtf8(text, GetSystemCodePage())), this)),
      m_bar(new QProgressBar(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    setFixedSize(260, 70);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    PaintNow();
}

void PrintProgressWindow::Advance(int amount) {
    // QProgressBar ignores a value above its range, so the sum is capped: 95 advanced by 10 shows
    // 100 instead of staying at 95.
    m_bar->setValue(std::min(m_bar->maximum(), m_bar->value() + amount));
    PaintNow();
}

int PrintProgressWindow::Position() const {
    return m_bar->value();
}

std::string PrintProgressWindow::Text() const {
    return Utf8ToCodePage(m_text->text().toStdString(), GetSystemCodePage());
}

void PrintProgressWindow::PaintNow() {
    repaint();
    // User input stays queued meanwhile, so a click cannot start another command in the middle of
    // the work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
