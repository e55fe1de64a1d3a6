#include "ui/help/CHelpHtmlView.h"

#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CWinApp.h"
#include "resources/ResourceIds.h"
#include "ui/help/HelpNotInstalledPage.h"
#include "ui/help/HelpPageBrowser.h"
#include "ui/help/HelpTopicMap.h"
#include "ui/panes/MainInformationView.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

HS_IMPLEMENT_DYNCREATE(CHelpHtmlView, CView);

namespace {

constexpr const char* kBlankPage = "about:blank";

// The framework's block of file commands ends here, before its recent files.
constexpr UINT kLastFileCommand = 0xE10D;

// The file and settings commands of the main window; the view takes every
// command of these ranges and passes on those that act on the document.
constexpr UINT kFileCommandRanges[][2] = {
    {ID_FILE_NEW, kLastFileCommand},        {ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST},
    {ID_FILE_CONFIGURE, ID_FILE_CONFIGURE}, {ID_FILE_HTML_PREVIEW, ID_FILE_EXPORT_TO_FILE},
    {ID_FILE_CONVERT, ID_FILE_CONVERT},     {ID_FILE_LANGUAGE, ID_FILE_LANGUAGE}};
// Configure, Print Preview, Page Setup, Export to File, File Convert,
// Language, New, Open, Save, Save As, Print, print preview and the recent files.
bool IsForwardedCommand(UINT id) {
    constexpr UINT kForwarded[] = {ID_FILE_CONFIGURE,
                                   ID_FILE_HTML_PREVIEW,
                                   ID_FILE_HTML_PAGE_SETUP,
                                   ID_FILE_EXPORT_TO_FILE,
                                   ID_FILE_CONVERT,
                                   ID_FILE_LANGUAGE,
                                   ID_FILE_NEW,
                                   ID_FILE_OPEN,
                                   ID_FILE_SAVE,
                                   ID_FILE_SAVE_AS,
                                   ID_FILE_PRINT,
                                   ID_FILE_PRINT_PREVIEW};
    return (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) ||
           std::find(std::begin(kForwarded), std::end(kForwarded), id) != std::end(kForwarded);
}

bool IsSwallowedKey(WPARAM key) {
    return key == VK_RETURN || key == VK_ESCAPE || key == VK_F5;
}

} // namespace

CHelpHtmlView::CHelpHtmlView() {
    for (const auto& range : kFileCommandRanges)
        ON_COMMAND_RANGE(range[0], range[1], &CHelpHtmlView::ForwardFileCommand);
}

QWidget* CHelpHtmlView::CreateViewWidget(QWidget* parent, const CREATESTRUCT&) {
    auto* browser = new HelpPageBrowser(parent);
    // Links are followed here, so that only pages of files are opened.
    browser->setOpenLinks(false);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [this](const QUrl& link) { FollowLink(link); });
    return browser;
}

HelpPageBrowser* CHelpHtmlView::Browser() const {
    return dynamic_cast<HelpPageBrowser*>(GetWidget());
}

void CHelpHtmlView::Navigate(const std::string& url) {
    HelpPageBrowser* browser = Browser();
    if (!browser)
        return;
    ++m_navigations;
    std::string topic;
    if (ReadHelpNotInstalledUrl(url, &topic))
        browser->setHtml(HelpNotInstalledHtml(topic));
    else if (url.empty() || url == kBlankPage)
        browser->clear();
    else
        ShowFilePage(QUrl(QString::fromStdString(url)));
    m_currentUrl = url.empty() ? kBlankPage : url;
}

void CHelpHtmlView::ShowFilePage(const QUrl& url) {
    HelpPageBrowser* browser = Browser();
    if (browser->ShowPage(url))
        return;
    // A link to a page that is not there, or that is no page to read: the
    // page names it as the help folder would hold it.
    const QString file = url.isLocalFile() ? url.toLocalFile() : QString();
    const QDir folder(QString::fromStdString(GetHelpFolder()));
    const QString shown = file.isEmpty() ? url.toString() : folder.relativeFilePath(file);
    browser->setHtml(HelpNotInstalledHtml(shown.toStdString()));
}

void CHelpHtmlView::FollowLink(const QUrl& link) {
    HelpPageBrowser* browser = Browser();
    const QUrl target = browser->source().resolved(link);
    if (!target.isLocalFile())
        return;
    if (target.adjusted(QUrl::RemoveFragment) == browser->source().adjusted(QUrl::RemoveFragment) &&
        target.hasFragment()) {
        browser->scrollToAnchor(target.fragment());
        return;
    }
    Navigate(target.toString(QUrl::FullyEncoded).toStdString());
}

void CHelpHtmlView::RepaintOnce() {
    if (HelpPageBrowser* browser = Browser())
        browser->viewport()->update();
}

std::string CHelpHtmlView::GetPageText() const {
    HelpPageBrowser* browser = Browser();
    return browser ? browser->toPlainText().toStdString() : std::string();
}

BOOL CHelpHtmlView::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && IsSwallowedKey(msg->wParam))
        return TRUE;
    for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame())
        if (frame->PreTranslateMessage(msg))
            return TRUE;
    return FALSE;
}

void CHelpHtmlView::ForwardFileCommand(UINT id) {
    CWnd* main = AfxGetMainWnd();
    if (!IsForwardedCommand(id) || !main || !ActivateMainInformationView())
        return;
    main->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}
