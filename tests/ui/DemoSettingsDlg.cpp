/*
 * Shows a set of radio settings in a dialog, with combo boxes, formatted edit fields, a check box
 * and a grid, and renders them as HTML. The constructor stores the settings and registers the
 * message handlers. OnInitDialog then attaches the edit fields, loads the values and applies the
 * restriction table for the radio's variant. That order matters, because the visibility rule reads
 * the check box that loading has set. The table is also handed to the HTML base class, so one set
 * of codes serves both.
 */
#include "DemoSettingsDlg.h"

#include "data/radio/RadioVariantRules.h"
#include "platform/win/controls/CButton.h"
#include "platform/win/controls/CComboBox.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/language/WindowTranslation.h"
#include "ui/restriction/RestrictionEngine.h"

#include <cstdint>

namespace {

constexpr int kGridId = 1013;
constexpr int kBeepCheck = 2201;
// Not a control: it is the key under which the grid's tone labels are translated.
constexpr int kToneColumnKey = 3301;

// One codes array per setting, three codes for each of the five variants.
constexpr std::uint8_t kAlways[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kRxFrequency[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The codes lie in groups of three per variant, so the index divided by 3 gives the group. The 3
// at index 0 belongs to the first variant.
constexpr std::uint8_t kTagNoDisplay[15] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The 1 stands at index 12, and 12 / 3 = 4 makes it the first code of the fifth variant.
constexpr std::uint8_t kDtmfFixed[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
constexpr std::uint8_t kOffset[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kBeep[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The 6 stands at index 9, the first code of the fourth variant.
constexpr std::uint8_t kLightCleared[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0};
// The first code of each group is set, so this setting is treated alike in the five variants.
constexpr std::uint8_t kMenuColourRule[15] = {5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0};

// An id from the 20xx range and the input controls of the same setting share one array, so they
// cannot drift apart. 2304 and 2305 both go with 2005. The row with -1 and a null pointer ends the
// table and must stay last.
const RestrictionEntry kDemoRestriction[] = {
    {2001, 0, kAlways},         {2101, 1, kAlways},         {2002, 0, kRxFrequency},
    {2301, 1, kRxFrequency},    {2003, 0, kTagNoDisplay},   {2302, 1, kTagNoDisplay},
    {2004, 0, kDtmfFixed},      {2303, 1, kDtmfFixed},      {2005, 0, kOffset},
    {2304, 1, kOffset},         {2305, 1, kOffset},         {2006, 0, kBeep},
    {2201, 1, kBeep},           {2007, 0, kLightCleared},   {2102, 1, kLightCleared},
    {2008, 0, kMenuColourRule}, {2103, 1, kMenuColourRule}, {-1, 0, nullptr},
};

// Built on the first call and kept until the program ends, so pointers taken with data() stay
// valid. Those pointers carry no length, which is why the -1 row has to close the list.
OptionTable& BatterySaveOptions() {
    static OptionTable table = MakeOptionTable({{0, "Off"}, {1, "1:2"}, {2, "1:4"}, {-1, ""}});
    return table;
}

OptionTable& DisplayLightOptions() {
    static OptionTable table = MakeOptionTable({{0, "Off"}, {1, "5 sec"}, {2, "Always"}, {-1, ""}});
    return table;
}

OptionTable& MenuColourOptions() {
    static OptionTable table = MakeOptionTable({{0, "Blue"}, {1, "Amber & Red"}, {-1, ""}});
    return table;
}

// Feeds the grid's tone column and not a combo box; the second value of a grid row is looked up
// here.
OptionTable& ToneOptions() {
    static OptionTable table = MakeOptionTable({{0, "Off"}, {1, "88.5 Hz"}, {2, "D023N"}, {-1, ""}});
    return table;
}

} // namespace

// The image is kept as a pointer and read again in OnInitDialog, so it must outlive the dialog.
// The settings are taken by value and moved in.
CDemoSettingsDlg::CDemoSettingsDlg(RadioDataImage* image, DemoSettings settings, CWnd* parent)
    : CDialog(kTemplateId, parent), ClassHtmlCache(kTemplateId, kDemoRestriction), m_image(image),
      m_settings(std::move(settings)) {
    ON_WM_SHOWWINDOW(&CDemoSettingsDlg::OnShowWindow);
    ON_WM_MOVE(&CDemoSettingsDlg::OnMove);
    ON_WM_DESTROY(&CDemoSettingsDlg::OnDestroy);
    ON_BN_CLICKED(kRelationButton, &CDemoSettingsDlg::OnRelation);
    // The ranges must cover the ids of the input controls. A control added outside them would take
    // the focus without updating the related items.
    ON_CONTROL_RANGE(CBN_SETFOCUS, 2101, 2103, &CDemoSettingsDlg::OnControlFocus);
    ON_CONTROL_RANGE(EN_SETFOCUS, 2301, 2305, &CDemoSettingsDlg::OnControlFocus);
    ON_CONTROL_RANGE(BN_SETFOCUS, kBeepCheck, kBeepCheck, &CDemoSettingsDlg::OnControlFocus);
}

void CDemoSettingsDlg::OnControlFocus(UINT id) {
    related.ShowRelatedItems(MakeRid(0, kTemplateId, static_cast<int>(id)));
}

// The base call comes first because the controls must exist before they are subclassed. Formats
// are set before LoadControls writes the texts, and the restrictions come last.
BOOL CDemoSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, kTemplateId);
    rxFrequency.SubclassDlgItem(2301, this);
    // Nine characters fit a value with five decimals, such as 136.00000: three digits, the point
    // and five more.
    rxFrequency.SetFormat(HEditFormat{2301, 9, 136, 174, kCharModeFrequency}, "%.5f");
    rxFrequency.SetTypingDecimals(5);
    tag.SubclassDlgItem(2302, this);
    tag.SetFormat(HEditFormat{2302, 8, 0, 0, kCharModeTag});
    dtmfId.SubclassDlgItem(2303, this);
    dtmfId.SetFormat(HEditFormat{2303, 16, 0, 0, kCharModeDtmf});
    offset.SubclassDlgItem(2304, this);
    // Three characters leave room for the sign in -99. The minus is enabled separately by the call
    // below.
    offset.SetFormat(HEditFormat{2304, 3, -99, 99, kCharModeDecimal});
    offset.SetAllowNegative(true);
    step.SubclassDlgItem(2305, this);
    // The upper limit 0xFFFF needs exactly the four hexadecimal digits allowed here.
    step.SetFormat(HEditFormat{2305, 4, 0, 0xFFFF, kCharModeHex});
    LoadControls();
    FillGrid();

    const int variant = GetRadioVariant(m_image);
    CDemoSettingsDlg_Restraction rules(this, m_image);
    // Runs after LoadControls because VisibleRule looks at the beep check box. The local rules
    // object serves this one pass only.
    ApplyRestrictionTable(variant, kDemoRestriction, &rules);
    // A second rules object is handed over with its ownership, since the local one ends with this
    // method.
    SetRestriction(std::make_unique<CDemoSettingsDlg_Restraction>(this, m_image));
    return TRUE;
}

void CDemoSettingsDlg::LoadControls() {
    FillComboTranslated(BatterySaveOptions().data(), static_cast<CComboBox*>(GetDlgItem(2101)), kTemplateId,
                        0, m_settings.batterySave);
    FillComboTranslated(DisplayLightOptions().data(), static_cast<CComboBox*>(GetDlgItem(2102)), kTemplateId,
                        0, m_settings.displayLight);
    FillComboTranslated(MenuColourOptions().data(), static_cast<CComboBox*>(GetDlgItem(2103)), kTemplateId, 0,
                        m_settings.menuColour);
    rxFrequency.SetWindowText(m_settings.rxFrequency);
    tag.SetWindowText(m_settings.tag);
    dtmfId.SetWindowText(m_settings.dtmfId);
    offset.SetWindowText(m_settings.offset);
    step.SetWindowText(m_settings.step);
    // Works on the text already in the field, so it has to follow the SetWindowText above.
    PadEditWithZeros(&step);
    CheckDlgButton(kBeepCheck, m_settings.keyBeep ? BST_CHECKED : BST_UNCHECKED);
}

void CDemoSettingsDlg::FillGrid() {
    auto* grid = static_cast<CVSFlexGrid*>(GetDlgItem(kGridId));
    TranslateGridHeader(grid, kTemplateId);
    const OptionItem* tones = TranslateOptionTableForShow(MakeRid(0, kTemplateId, kToneColumnKey),
                                                          ToneOptions().data(), &m_tonePrintCopy);
    // Row 0 is the heading, so three entries need four rows, and an empty list leaves just the
    // heading.
    grid->SetRows(1 + static_cast<long>(m_settings.gridRows.size()));
    for (std::size_t i = 0; i < m_settings.gridRows.size(); ++i) {
        const long row = static_cast<long>(i) + 1;
        grid->SetTextMatrix(row, 0, std::to_string(row));
        grid->SetTextMatrix(row, 1, m_settings.gridRows[i].first);
        // The setting holds a code and the grid shows its label: code 2 stands for the "D023N"
        // entry, in its translated form.
        grid->SetTextMatrix(row, 2, GetOptionLabel(tones, m_settings.gridRows[i].second));
    }
}

void CDemoSettingsDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildControlTableHtml(out, image, 2, nullptr);
    auto* grid = static_cast<CVSFlexGrid*>(GetDlgItem(kGridId));
    // Passes the number of data rows: five rows with one fixed heading give four. The cells are
    // read from the live grid, so the dialog window must exist.
    BuildGridHtml(out, grid, 0, grid->GetRows() - grid->GetFixedRows(), true);
}

bool CDemoSettingsDlg::IsLabelColumn(CVSFlexGrid*, long column) {
    // Must name the same column that FillGrid fills with tone labels.
    return column == 2;
}

// Ties a control to the beep check box, showing it only while the box is checked, and returns 1 or
// 0 accordingly. The id must belong to a control of this dialog, as the result of the lookup is
// used directly.
int CDemoSettingsDlg_Restraction::VisibleRule(int controlId) {
    const bool offered = m_pDialog->IsDlgButtonChecked(kBeepCheck) == BST_CHECKED;
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    control->ShowWindow(offered ? SW_SHOW : SW_HIDE);
    // Hiding alone would leave the control enabled, so both states are switched together.
    control->EnableWindow(offered);
    return offered ? 1 : 0;
}
