#include "settings/SettingsTabContainer.h"

#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"

SettingsTabContainer::SettingsTabContainer(UINT templateId, CWnd* parent, RadioDataImage* image,
                                           std::string section, std::array<std::string, kPageCount> tabTexts)
    : SettingsDialog(templateId, parent, image, {}, std::move(section)),
      m_tabTexts(MakeOptionTable({{0, tabTexts[0].c_str()}, {1, tabTexts[1].c_str()}})) {
    ON_NOTIFY(TCN_SELCHANGE, kTabControl, &SettingsTabContainer::OnTabSelChange);
}

SettingsTabContainer::~SettingsTabContainer() = default;

BOOL SettingsTabContainer::OnInitDialog() {
    CDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(kTabControl, this);
    for (int i = 0; i < kPageCount; ++i)
        m_pages[i] = MakePage(i);
    CreatePages();
    InitDialogControls(this, 0, static_cast<int>(GetTemplateId()));
    BeginInit();
    if (CWnd* first = GetNextDlgTabItem(&m_tabs))
        GotoDlgCtrl(first);
    return FALSE;
}

// A page that cannot be made leaves the container without tabs; the pages
// still show the image. A page the radio does not have (MakePage gave none)
// has no tab: the tabs of the others move up.
void SettingsTabContainer::CreatePages() {
    const std::vector<SettingsPage*> pages = Pages();
    bool created = !pages.empty();
    for (SettingsPage* page : pages)
        created = page->Create(page->GetTemplateId(), this) && created;
    if (created) {
        CRect area;
        pages.front()->GetClientRect(&area);
        area.OffsetRect(m_pageOffset);
        for (SettingsPage* page : pages)
            page->MoveWindow(&area);
        SaveOptionBaseTexts(m_tabTexts.data());
        TranslateOptionTable(MakeRid(0, static_cast<int>(GetTemplateId()), kTabControl), m_tabTexts.data());
        int tab = 0;
        for (int i = 0; i < kPageCount; ++i)
            if (m_pages[static_cast<std::size_t>(i)])
                m_tabs.InsertItem(tab++, m_tabTexts[static_cast<std::size_t>(i)].label);
        ShowSelectedPage();
    }
    for (SettingsPage* page : pages)
        page->InitPage();
}

std::vector<SettingsPage*> SettingsTabContainer::Pages() const {
    std::vector<SettingsPage*> pages;
    for (const auto& page : m_pages)
        if (page)
            pages.push_back(page.get());
    return pages;
}

SettingsPage* SettingsTabContainer::Page(int index) const {
    return m_pages[static_cast<std::size_t>(index)].get();
}

void SettingsTabContainer::StoreToImage() {
    for (SettingsPage* page : Pages())
        page->StoreToImage();
}

void SettingsTabContainer::OnTabSelChange(NMHDR*, LRESULT* result) {
    ShowSelectedPage();
    OnTabChanged(m_tabs.GetCurSel());
    *result = 0;
}

void SettingsTabContainer::ShowSelectedPage() {
    const int selected = m_tabs.GetCurSel();
    const std::vector<SettingsPage*> pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i]->ShowWindow(static_cast<int>(i) == selected ? SW_SHOW : SW_HIDE);
    if (IsWindowVisible())
        m_tabs.SetFocus();
}

void SettingsTabContainer::BuildHtml(std::string& out, RadioDataImage* image) {
    const std::vector<SettingsPage*> pages = Pages();
    if (printPart == 0) {
        const std::string caption = GetWindowText();
        for (std::size_t i = 0; i < pages.size(); ++i)
            pages[i]->SetWindowText(caption + " - " + std::to_string(i + 1) + "(" +
                                    m_tabs.GetItemText(static_cast<int>(i)) + ")");
    }
    if (printPart >= kPageCount) {
        out += kInvalidPageText;
        return;
    }
    // The pages print in tab order; the part of a page the radio does not
    // have prints nothing.
    const std::size_t part = static_cast<std::size_t>(printPart++);
    if (part < pages.size())
        pages[part]->BuildHtml(out, image);
}
