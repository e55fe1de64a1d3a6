/*
 * Edits the functions of the accessory ports in two columns of five combos. While the page is open
 * the choices live in the keys of m_inputs and m_outputs: LoadFromImage fills them from the image,
 * a selection changes them and StoreToImage writes them back. The keys also decide what each combo
 * offers, so a list is rebuilt from them when its combo gets the focus. The AF output level goes
 * the common way, through the tables given to the base class.
 */
#include "settings/mobiledsub/CMobileDSubPage1Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/mobiledsub/MobileDSubOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/WindowTranslation.h"
#include "ui/related/RelatedValueTables.h"

#include <algorithm>

namespace {

constexpr int kDataGroup = IDC_MOBILE_D_SUB_PAGE1_DATA_CONV_GRP_SYS;
constexpr int kDataChannel = IDC_MOBILE_D_SUB_PAGE1_DATA_CH_TRANKING_GRP;

// The list sizes of the two columns, end rows included.
constexpr std::size_t kInputListRows = 27;
// Keys 0 to 17 and the end row make 19, just as keys 0 to 25 and the end row make 27 for the
// inputs. A new function needs a larger size here, or the resize in BuildList cuts off the end
// row.
constexpr std::size_t kOutputListRows = 19;

// The highest function a port's byte may hold to be shown.
constexpr int kInputMax = 24;
// Port 6 takes one key more, data mode. IsOffered keeps that key out of the lists, but a stored 25
// is in range here, so it is held and written back.
constexpr int kPort6InputMax = 25;
constexpr int kOutputMax = 17;
// Input position 4 is port 6, whose byte lies after port 5's untouched one.
constexpr int kPort6Position = 4;
// Input index 4 is skipped by both ReadPort and WritePort; they must use the same mapping or a
// port would be saved to another port's byte.
constexpr int kPort6InputIndex = 5;
// Ports 1-4 carry both an input and an output.
constexpr int kIoPorts = 4;

// Input function keys that IsOffered tests; they must match the keys of the input function table.
constexpr int kGroupScan = 5;
constexpr int kPri1 = 7;
constexpr int kDataMode = 25;

constexpr ComboEntry kCombos[] = {{CMobileDSubPage1Dlg::kAfOutputLevel, RelatedValueTables::AfOutputLevel}};

constexpr BindingEntry kBindings[] = {
    {CMobileDSubPage1Dlg::kAfOutputLevel, BindingKind::Combo, GetCommonAfOutputLevel, SetCommonAfOutputLevel},
};

// Shown on a mobile radio only; the data conversion pair never.
constexpr VariantCodes kMobileRow = CodesByVariant(4, 4, 4, 0, 0);
constexpr VariantCodes kNever = CodesByVariant(4, 4, 4, 4, 4);
// Each row's label and combos share one array of their own, which is how
// the print pairs them.
constexpr VariantCodes kPortRows[] = {kMobileRow, kMobileRow, kMobileRow, kMobileRow,
                                      kMobileRow, kMobileRow, kMobileRow};
constexpr VariantCodes kDataRows[] = {kNever, kNever};

// Port 5's input and port 6's output have entries here although neither combo column names them,
// so only this table governs them.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_LABEL, 0, kPortRows[0].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_INPUT, 1, kPortRows[0].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_OUTPUT, 1, kPortRows[0].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_LABEL, 0, kPortRows[1].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_INPUT, 1, kPortRows[1].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_OUTPUT, 1, kPortRows[1].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_LABEL, 0, kPortRows[2].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_INPUT, 1, kPortRows[2].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_OUTPUT, 1, kPortRows[2].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_LABEL, 0, kPortRows[3].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_INPUT, 1, kPortRows[3].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_OUTPUT, 1, kPortRows[3].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_5_LABEL, 0, kPortRows[4].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_5_INPUT, 1, kPortRows[4].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_5_OUTPUT, 1, kPortRows[4].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_6_LABEL, 0, kPortRows[5].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_6_INPUT, 1, kPortRows[5].codes},
    {IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_6_OUTPUT, 1, kPortRows[5].codes},
    {IDC_MOBILE_D_SUB_PAGE1_AF_OUTPUT_LEVEL_LABEL, 0, kPortRows[6].codes},
    {IDC_MOBILE_D_SUB_PAGE1_AF_OUTPUT_LEVEL_INPUT, 1, kPortRows[6].codes},
    {IDC_MOBILE_D_SUB_PAGE1_AF_OUTPUT_LEVEL_OUTPUT, 1, kPortRows[6].codes},
    {IDC_MOBILE_D_SUB_PAGE1_DATA_CONV_GRP_SYS_LABEL, 0, kDataRows[0].codes},
    {kDataGroup, 1, kDataRows[0].codes},
    {IDC_MOBILE_D_SUB_PAGE1_DATA_CH_TRANKING_GRP_LABEL, 0, kDataRows[1].codes},
    {kDataChannel, 1, kDataRows[1].codes},
    {kRestrictionEndId, 0, nullptr},
};

// The stored function of the port at the column position; -1 outside its range.
int ReadPort(const RadioDataImage* image, bool input, int position) {
    // Outputs need no mapping, as position and index agree. A stored 17 is returned, 18 comes back
    // as kOptionEnd.
    if (!input) {
        const auto value = static_cast<int>(GetAccPortOutput(image, position));
        return value <= kOutputMax ? value : kOptionEnd;
    }
    const bool port6 = position == kPort6Position;
    const auto value = static_cast<int>(GetAccPortInput(image, port6 ? kPort6InputIndex : position));
    return value <= (port6 ? kPort6InputMax : kInputMax) ? value : kOptionEnd;
}

// The key must not be kOptionEnd: cast to unsigned, -1 would turn into a huge value. StoreToImage
// checks this before it calls.
void WritePort(RadioDataImage* image, bool input, int position, int key) {
    const auto value = static_cast<std::uint32_t>(key);
    if (!input)
        SetAccPortOutput(image, position, value);
    else
        SetAccPortInput(image, position == kPort6Position ? kPort6InputIndex : position, value);
}

} // namespace

CMobileDSubPage1Dlg::CMobileDSubPage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : MobileDSubPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction},
                     {0, IDC_MOBILE_D_SUB_PAGE1_INPUT_LABEL, IDC_MOBILE_D_SUB_PAGE1_OUTPUT_LABEL}) {
    // The range runs by control id from the first input to the last output combo, so the ids must
    // rise in that order. Other controls may lie between them, which is why both handlers ask
    // FindPort first.
    ON_CONTROL_RANGE(CBN_SETFOCUS, kInputCombos.front(), kOutputCombos.back(),
                     &CMobileDSubPage1Dlg::OnPortSetFocus);
    ON_CONTROL_RANGE(CBN_SELCHANGE, kInputCombos.front(), kOutputCombos.back(),
                     &CMobileDSubPage1Dlg::OnPortSelChange);
}

void CMobileDSubPage1Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kDataChannel, m_dataChannel);
    DDX_Control(pDX, kDataGroup, m_dataGroup);
}

void CMobileDSubPage1Dlg::FillCombos() {
    for (Column* column : {&m_inputs, &m_outputs}) {
        // With all keys at 0 no port excludes anything, so the first lists hold every function the
        // radio offers and stored functions can be found in them.
        column->keys.fill(0);
        for (int position = 0; position < kPortCount; ++position) {
            BuildList(*column, position);
            ShowList(*column, position);
        }
    }
    SettingsPage::FillCombos();
    OptionTable& groups = AccGroupNumberOptions();
    OptionTable& channels = AccChannelLabelOptions();
    FillComboTranslated(groups.data(), &m_dataGroup, static_cast<int>(IDD), 0, 0);
    FillComboTranslated(channels.data(), &m_dataChannel, static_cast<int>(IDD), 0, 0);
    // The rows just filled in are dropped again; the pair works from the two tables handed to
    // Attach.
    m_dataGroup.ResetContent();
    m_dataChannel.ResetContent();
    m_dataGroup.Attach(groups, channels, m_image);
}

void CMobileDSubPage1Dlg::LoadFromImage() {
    for (Column* column : {&m_inputs, &m_outputs})
        for (int position = 0; position < kPortCount; ++position) {
            // The key is kept apart from the selection, since a blank combo alone could not tell
            // what was stored. An input byte of 30 on port 2 becomes -1 here, and StoreToImage
            // then leaves the 30 in place.
            const int key = ReadPort(m_image, column->input, position);
            column->keys[static_cast<std::size_t>(position)] = key;
            const int id = column->combos[static_cast<std::size_t>(position)];
            Combo(id)->SetCurSel(FindOptionIndex(static_cast<std::uint32_t>(key), id));
        }
    SettingsPage::LoadFromImage();
}

const OptionItem* CMobileDSubPage1Dlg::GetControlOptions(int controlId) {
    int position = 0;
    // A port answers with its own shortened list, because row numbers in it differ from those of
    // the full function table.
    if (Column* column = FindPort(controlId, &position))
        return column->lists[static_cast<std::size_t>(position)].data();
    return SettingsPage::GetControlOptions(controlId);
}

// A port whose byte was out of range keeps it; the data conversion pair
// is bound to no setting. Each port is named by its column and row
// ("Output of ACC I/O Port 1") for the box that tells a refused OK.
void CMobileDSubPage1Dlg::StoreToImage() {
    for (const Column* column : {&m_inputs, &m_outputs}) {
        const std::string heading = GetDlgItemText(column->input ? IDC_MOBILE_D_SUB_PAGE1_INPUT_LABEL
                                                                 : IDC_MOBILE_D_SUB_PAGE1_OUTPUT_LABEL);
        for (int position = 0; position < kPortCount; ++position) {
            // The object lives for one pass of the loop, so its name covers this port's write and
            // no other. It has to exist before WritePort runs.
            const NamedDirectEdit named(
                m_image,
                SettingOfRow(heading,
                             RowLabelWords(this, column->combos[static_cast<std::size_t>(position)])));
            const int key = column->keys[static_cast<std::size_t>(position)];
            if (key != kOptionEnd)
                WritePort(m_image, column->input, position, key);
        }
    }
    SettingsPage::StoreToImage();
}

void CMobileDSubPage1Dlg::BuildList(Column& column, int position) {
    // A port never excludes its own function.
    std::array<int, kPortCount> others = column.keys;
    // Zero excludes nothing below. With input keys 3, 0, 7, 0, 0 and position 0 the others become
    // 0, 0, 7, 0, 0: the list loses 7 and keeps 3.
    others[static_cast<std::size_t>(position)] = 0;
    const OptionTable& functions =
        column.input ? AccInputFunctionOptions() : RelatedValueTables::AccPortOutput();
    OptionTable& list = column.lists[static_cast<std::size_t>(position)];
    list.clear();
    for (const OptionItem& row : functions) {
        if (row.key == kOptionEnd)
            break;
        // Key 0 may be held by several ports at once, so it stays in every list. A port at -1
        // blocks nothing, as no function row has that key.
        const bool heldElsewhere =
            row.key != 0 && std::find(others.begin(), others.end(), row.key) != others.end();
        if (IsOffered(column, row.key) && !heldElsewhere)
            list.push_back(OptionItem{row.key, row.label, {}});
    }
    // Each function left out is replaced by one more end row, so the length stays the same and a
    // reader stops at the first of them.
    list.resize(column.input ? kInputListRows : kOutputListRows, OptionItem{kOptionEnd, {}, {}});
}

void CMobileDSubPage1Dlg::ShowList(Column& column, int position) {
    const int id = column.combos[static_cast<std::size_t>(position)];
    OptionTable& list = column.lists[static_cast<std::size_t>(position)];
    // The base texts must be taken while the labels are still fresh from the function table; the
    // translation then works on the list in place.
    SaveOptionBaseTexts(list.data());
    TranslateOptionTable(MakeRid(0, static_cast<int>(IDD), id), list.data());
    // Selected by key, since the row of a function moves when others drop out above it.
    FillComboFromTable(Combo(id), list.data(), column.keys[static_cast<std::size_t>(position)]);
}

// What the radio cannot do is never offered: data mode at all, a group
// scan with one group, PRI-1 on a display that cannot show it.
bool CMobileDSubPage1Dlg::IsOffered(const Column& column, int key) const {
    // Only inputs are limited by the radio. With a maximum of one group key 5 is left out, with
    // two it is offered.
    if (!column.input)
        return true;
    if (key == kDataMode)
        return false;
    if (key == kGroupScan && GetRadioInfoMaxGroup(m_image) < 2)
        return false;
    return key != kPri1 || !IsLcdTypeGroupB(m_image, 0);
}

void CMobileDSubPage1Dlg::OnPortSetFocus(UINT id) {
    int position = 0;
    // Other ports may have changed since this list was built, so it is made anew before the user
    // opens it. The port's own key is not touched.
    if (Column* column = FindPort(static_cast<int>(id), &position)) {
        BuildList(*column, position);
        ShowList(*column, position);
    }
    ShowRelatedItems(MakeRid(0, static_cast<int>(IDD), static_cast<int>(id)));
}

void CMobileDSubPage1Dlg::OnPortSelChange(UINT id) {
    int position = 0;
    Column* column = FindPort(static_cast<int>(id), &position);
    if (!column)
        return;
    CComboBox* combo = Combo(static_cast<int>(id));
    const int item = combo->GetCurSel();
    // Without a selection both sides keep their keys.
    if (item < 0)
        return;
    const auto at = static_cast<std::size_t>(position);
    // The other side of an I/O port cannot serve while this one does.
    if (item != 0 && position < kIoPorts) {
        // Row 0 is taken to be key 0 on both sides, so "None" must stay first in both function
        // tables. Only positions 0 to 3 pair up: position 4 is port 6 among the inputs but port 5
        // among the outputs.
        Column& partner = column->input ? m_outputs : m_inputs;
        Combo(partner.combos[at])->SetCurSel(0);
        // SetCurSel sends no CBN_SELCHANGE, so the partner's key must be cleared by hand;
        // StoreToImage reads the keys, not the combos.
        partner.keys[at] = 0;
    }
    // The selected row counts within this port's own list, so the key has to be looked up there.
    column->keys[at] = GetComboSelKey(combo, column->lists[at].data());
}

CMobileDSubPage1Dlg::Column* CMobileDSubPage1Dlg::FindPort(int id, int* position) {
    for (Column* column : {&m_inputs, &m_outputs}) {
        // The place in the id array is the position used for keys and lists alike: port 6's input
        // gives m_inputs and 4. The position is written only on a match.
        const auto found = std::find(column->combos.begin(), column->combos.end(), id);
        if (found != column->combos.end()) {
            *position = static_cast<int>(found - column->combos.begin());
            return column;
        }
    }
    return nullptr;
}

CComboBox* CMobileDSubPage1Dlg::Combo(int id) {
    return static_cast<CComboBox*>(GetDlgItem(id));
}
