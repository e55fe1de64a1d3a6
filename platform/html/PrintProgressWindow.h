#pragma once
// The small window that tells the user to wait while a print or an export
// is prepared: a text over a bar from 0 to 100. It lives on the
// user-interface thread, which builds the document between two advances, so
// each change is painted at once rather than when the thread is next idle.
#include <QWidget>

#include <string>

class QLabel;
class QProgressBar;

class PrintProgressWindow : public QWidget {
public:
    // The text is bytes of the program's code page.
    explicit PrintProgressWindow(const std::string& text);

    void Advance(int amount);
    int Position() const;
    std::string Text() const;

private:
    void PaintNow();

    QLabel* m_text;
    QProgressBar* m_bar;
};
