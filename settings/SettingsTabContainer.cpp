/*
 * Runs a settings dialog whose controls are spread over tabbed pages. OnInitDialog makes the page
 * objects, CreatePages gives them windows and tabs, and only then are the container's own combos
 * filled and loaded. A page that MakePage left null keeps its slot in m_pages but is absent from
 * Pages(), so slot and tab numbers differ once one is missing.
 */
#include "settings/SettingsTabContainer.h"

#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"

namespace {

// Keys are the positions in the list, so two texts give the rows 0 and 1 and then the kOptionEnd
// row that closes the table.
OptionTable MakeTabTable(const std::vector<std::string>& texts) {
    OptionTable table;
    for (std::size_t i = 0; i < texts.size(); ++i)
        table.push_back({static_cast<int>(i), texts[i], ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

} // namespace

SettingsTabContainer::SettingsTabContainer(UINT templateId, CWnd* parent, RadioDataImage* image,
                                           std::string section, const std::vector<std::string>& tabTexts,
                                           const SettingsScreenTables& tables)
    : SettingsDialog(templateId, parent, image, tables, std::move(section)), m_pages(tabTexts.size()),
      m_tabTexts(MakeTabTable(tabTexts)) {
    ON_NOTIFY(TCN_SELCHANGE, kTabControl, &SettingsTabContainer::OnTabSelChange);
}

SettingsTabContainer::~SettingsTabContainer() = default;

BOOL SettingsTabContainer::OnInitDialog() {
    // SettingsDialog's own OnInitDialog is passed over, since filling and loading wait here until
    // the pages exist.
    CDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(kTabControl, this);
    // MakePage is virtual, so it is called here and not in the constructor, where the derived part
    // does not exist yet.
    for (int i = 0; i < PageCount(); ++i)
        m_pages[static_cast<std::size_t>(i)] = MakePage(i);
    CreatePages();
    FillCombos();
    LoadControls();
    InitDialogControls(this, 0, static_cast<int>(GetTemplateId()));
    BeginInit();
    if (CWnd* first = GetNextDlgTabItem(&m_tabs))
        GotoDlgCtrl(first);
    // FALSE tells Windows that the focus has been set here; TRUE would move it to the dialog's
    // default control.
    return FALSE;
}

// A page that cannot be made leaves the container without tabs; unless the
// container stops there, the pages still show the image. A page the radio
// does not have (MakePage gave none) has no tab: the tabs of the others move
// up, whichever page is missing.
void SettingsTabContainer::CreatePages() {
    const std::vector<SettingsPage*> pages = Pages();
    bool created = !pages.empty();
    // Create stands left of && so that each page is still tried after an earlier one has failed.
    for (SettingsPage* page : pages)
        created = page->Create(page->GetTemplateId(), this) && created;
    if (!created && !ContinueWithoutPageWindows())
        return;
    if (created) {
        CRect area;
        pages.front()->GetClientRect(&area);
        area.OffsetRect(m_pageOffset);
        if (m_translateTabTexts) {
            SaveOptionBaseTexts(m_tabTexts.data());
            TranslateOptionTable(MakeRid(0, static_cast<int>(GetTemplateId()), kTabControl),
                                 m_tabTexts.data());
        }
        // tab counts the inserted tabs while i counts slots: with slot 1 of three empty, slot 2
        // becomes tab 1 and keeps its own text.
        int tab = 0;
        for (int i = 0; i < PageCount(); ++i)
            if (SettingsPage* page = m_pages[static_cast<std::size_t>(i)].get()) {
                page->MoveWindow(&area);
                m_tabs.InsertItem(tab++, m_tabTexts[static_cast<std::size_t>(i)].label);
            }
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
    SettingsDialog::StoreToImage();
    for (SettingsPage* page : Pages())
        page->StoreToImage();
}

void SettingsTabContainer::KeepNotHeldDisabled() {
    SettingsDialog::KeepNotHeldDisabled();
    for (SettingsPage* page : Pages())
        if (page->GetSafeHwnd() != nullptr)
            page->KeepNotHeldDisabled();
}

void SettingsTabContainer::OnTabSelChange(NMHDR*, LRESULT* result) {
    ShowSelectedPage();
    // The index passed on is the tab's position, not the slot MakePage was asked for.
    OnTabChanged(m_tabs.GetCurSel());
    *result = 0;
}

void SettingsTabContainer::ShowSelectedPage() {
    const int selected = m_tabs.GetCurSel();
    const std::vector<SettingsPage*> pages = Pages();
    for (std::size_t tab = 0; tab < pages.size(); ++tab)
        pages[tab]->ShowWindow(static_cast<int>(tab) == selected ? SW_SHOW : SW_HIDE);
    // While the window is not visible yet, the focus is left for OnInitDialog to place.
    if (IsWindowVisible())
        m_tabs.SetFocus();
}

void SettingsTabContainer::TitlePagesForPrint() {
    const std::string caption = GetWindowText();
    const std::vector<SettingsPage*> pages = Pages();
    for (std::size_t tab = 0; tab < pages.size(); ++tab)
        pages[tab]->SetWindowText(caption + " - " + std::to_string(tab + 1) + "(" +
                                  m_tabs.GetItemText(static_cast<int>(tab)) + ")");
}

// printPart carries the position from call to call and must start at 0, where the titles are set.
// With two slots the calls at 0 and 1 take the pages; the next finds 2 and adds the error text
// without advancing.
void SettingsTabContainer::BuildHtml(std::string& out, RadioDataImage* image) {
    if (printPart == 0)
        TitlePagesForPrint();
    if (printPart >= PageCount()) {
        out += kInvalidPageText;
        return;
    }
    // A page the radio does not have prints nothing.
    if (SettingsPage* page = m_pages[static_cast<std::size_t>(printPart++)].get())
        page->BuildHtml(out, image);
}
