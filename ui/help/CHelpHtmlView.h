#pragma once
// The view that shows help pages: the pages of the help folder, and the
// built-in page where a page is not there or cannot be read as a page. It keeps the URL of the page last
// asked for or last loaded, which links followed inside the page change too.
// It shows no context menu and sends no status texts; Enter, Esc and F5 do
// nothing in it. Its window's accelerators come before the page's own keys,
// and while it is the main window's active view the file and settings
// commands go back to the main view, so that they act on the radio
// document, never on the page (Ctrl+P prints the radio).
#include "platform/win/frames/CView.h"

#include <string>

class HelpPageBrowser;
class QUrl;

class CHelpHtmlView : public CView {
    HS_DECLARE_DYNCREATE(CHelpHtmlView)

public:
    CHelpHtmlView();

    std::string GetCurrentUrl() const { return m_currentUrl; }
    void SetCurrentUrl(const std::string& url) { m_currentUrl = url; }
    // Shows the page of the URL: a file URL (a page that is not there shows
    // the built-in page naming it), the built-in page's own URL, or
    // "about:blank". The URL then is the current URL.
    void Navigate(const std::string& url);
    // How many times the view has navigated.
    int GetNavigationCount() const { return m_navigations; }
    // The page is painted once more.
    void RepaintOnce();
    // The text the view shows now.
    std::string GetPageText() const;

    BOOL PreTranslateMessage(MSG* msg) override;
    // The view shows no document.
    void OnInitialUpdate() override {}

protected:
    QWidget* CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) override;

private:
    HelpPageBrowser* Browser() const;
    void ShowFilePage(const QUrl& url);
    void FollowLink(const QUrl& link);
    void ForwardFileCommand(UINT id);

    std::string m_currentUrl;
    int m_navigations = 0;
};
