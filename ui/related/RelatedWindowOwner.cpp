/*
 * Ties the related-items window to its owner's life. The window object exists from construction,
 * but its handle only from the owner's first show until its destruction, and the other calls do
 * nothing or return 0 or null outside that span. The closed-by-user state comes from the profile
 * at creation and goes back at the end.
 */
#include "ui/related/RelatedWindowOwner.h"

#include "share/program/XmlProfile.h"
#include "ui/related/RelatedItemsHost.h"

namespace {

constexpr const char* kSection = "RelatedScreen";
constexpr const char* kCommonKey = "Common";

} // namespace

RelatedWindowOwner::RelatedWindowOwner(CDialog* owner) : m_window(std::make_unique<CRelatedDlg>(owner)) {}

RelatedWindowOwner::~RelatedWindowOwner() = default;

bool RelatedWindowOwner::HasWindow() const {
    return m_window->GetSafeHwnd() != nullptr;
}

void RelatedWindowOwner::OnOwnerShowWindow(BOOL show, UINT status) {
    // A nonzero status means the message did not come from a ShowWindow call, as when a parent is
    // minimized or restored.
    if (!show || status != 0 || HasWindow() || !m_window->Create())
        return;
    RelatedItemsHost* host = GetRelatedItemsHost();
    const bool common = GetProfileInt(kSection, kCommonKey, 1) != 0;
    // Closed last time, the window stays closed until the user asks for it.
    m_window->SetClosedByUser(!common);
    m_shown = host && host->IsRelatedPaneShown() && common;
    if (m_shown)
        m_window->ShowAfterOwner();
}

void RelatedWindowOwner::OnOwnerMove() {
    if (m_shown && HasWindow())
        m_window->PlaceBesideOwner();
}

void RelatedWindowOwner::ToggleWindow() {
    if (!HasWindow())
        return;
    const bool visible = m_window->IsWindowVisible() != FALSE;
    m_window->SetClosedByUser(visible);
    m_shown = !visible;
    m_window->ShowWindow(visible ? SW_HIDE : SW_SHOW);
}

void RelatedWindowOwner::OnOwnerDestroy() {
    if (!HasWindow())
        return;
    // Saved while the window still exists; without one, the early return leaves the stored choice
    // untouched.
    WriteProfileInt(kSection, kCommonKey, m_window->IsClosedByUser() ? 0 : 1);
    m_window->DestroyWindow();
    m_shown = false;
}

int RelatedWindowOwner::ShowRelatedItems(int settingId) {
    return HasWindow() ? m_window->Pane().FillRelatedItems(settingId) : 0;
}

RelatedItemsPane* RelatedWindowOwner::Table() {
    return HasWindow() ? &m_window->Pane() : nullptr;
}

CRelatedDlg* RelatedWindowOwner::Window() {
    return HasWindow() ? m_window.get() : nullptr;
}
