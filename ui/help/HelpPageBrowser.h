#pragma once
// The browser that shows help pages. The page and everything it names, its
// pictures and style sheets, are read through the program's reader of
// regular files, each within a cap: a FIFO, a device or a file above its cap
// shows as missing at once, so a help folder can neither hold the program up
// nor fill its memory. Only files are read; a name of any other kind shows
// as missing too.
#include <QByteArray>
#include <QTextBrowser>
#include <QUrl>

#include <cstddef>
#include <optional>

// The largest page or style sheet, and the largest picture, that is read.
inline constexpr std::size_t kHelpPageCap = std::size_t{4} << 20;
inline constexpr std::size_t kHelpPictureCap = std::size_t{16} << 20;

class HelpPageBrowser : public QTextBrowser {
public:
    explicit HelpPageBrowser(QWidget* parent) : QTextBrowser(parent) {}

    // Shows the page of the file URL, at its fragment. False, with nothing
    // changed, when the page cannot be read.
    bool ShowPage(const QUrl& url);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl m_page;                         // the page shown, without its fragment
    std::optional<QByteArray> m_newPage; // the page's bytes while it is being shown
};
