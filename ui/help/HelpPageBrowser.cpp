#include "ui/help/HelpPageBrowser.h"

#include "platform/sys/files/RegularFile.h"

#include <QFile>
#include <QTextDocument>

#include <string>

namespace {

bool IsPage(int type) {
    return type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource;
}

std::size_t CapOf(int type) {
    return IsPage(type) || type == QTextDocument::StyleSheetResource ? kHelpPageCap : kHelpPictureCap;
}

std::optional<QByteArray> ReadFileOf(const QUrl& url, std::size_t cap) {
    if (!url.isLocalFile())
        return std::nullopt;
    std::string bytes;
    if (!ReadRegularFile(QFile::encodeName(url.toLocalFile()).toStdString(), cap, bytes).Ok())
        return std::nullopt;
    return QByteArray::fromStdString(bytes);
}

} // namespace

bool HelpPageBrowser::ShowPage(const QUrl& url) {
    const QUrl page = url.adjusted(QUrl::RemoveFragment);
    std::optional<QByteArray> bytes = ReadFileOf(page, kHelpPageCap);
    if (!bytes)
        return false;
    m_page = page;
    m_newPage = std::move(bytes);
    // The browser asks for the page's bytes only when it is not the page it
    // shows already.
    setSource(url);
    m_newPage.reset();
    return true;
}

QVariant HelpPageBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = m_page.resolved(name);
    if (IsPage(type) && m_newPage && url.adjusted(QUrl::RemoveFragment) == m_page)
        return *m_newPage;
    // What cannot be read is empty bytes, never an empty QVariant: for that
    // the document would open the file by itself.
    return ReadFileOf(url, CapOf(type)).value_or(QByteArray(""));
}
