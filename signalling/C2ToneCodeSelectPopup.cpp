/*
 * Lists the codes that a 2-tone encode or decode entry can use for one of its two tones, and
 * writes back the chosen one. The kind decides both the side and the tone, and Index() gives the
 * entry. StoredCode and StoreByte use the same mapping, so a change to one needs the same change
 * in the other.
 */
#include "signalling/C2ToneCodeSelectPopup.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CListBox.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "signalling/TwoTonePopupOptionTables.h"

namespace {

constexpr int kColumnWidth = 90;
constexpr int kFirstKind = 7;
constexpr int kLastKind = 10;
// A code-table entry of this value holds no tone; without the test in FillList it would read
// 6553.5.
constexpr std::uint32_t kEmptyFrequency = 0xFFFF;

bool IsEncodeKind(int kind) {
    return kind == 7 || kind == 8;
}

// Kinds 7 and 9 edit the 1st tone, 8 and 10 the 2nd.
int ToneOf(int kind) {
    return kind == 8 || kind == 10 ? 1 : 0;
}

} // namespace

C2ToneCodeSelectPopup::C2ToneCodeSelectPopup(CWnd* parent, RadioDataImage* image, int entry, int kind)
    : C2TonePopup(parent, image, entry, kind) {}

std::string C2ToneCodeSelectPopup::Title() const {
    return GetOptionLabel(TwoToneCodeSelectPopupTitles().data(), Kind());
}

OptionItem* C2ToneCodeSelectPopup::NumberLabels() const {
    return TwoToneCodeSelectNumberLabels().data();
}

int C2ToneCodeSelectPopup::StoredCode() const {
    if (Kind() < kFirstKind || Kind() > kLastKind)
        return 0;
    return static_cast<int>(IsEncodeKind(Kind()) ? GetTwoToneEncodeTone(Image(), Index(), ToneOf(Kind()))
                                                 : GetTwoToneDecodeTone(Image(), Index(), ToneOf(Kind())));
}

void C2ToneCodeSelectPopup::FillList() {
    CListBox* list = List();
    // Redrawing stays off until the rows and the selection are in place, so the list is not
    // painted for each row.
    list->SetRedraw(FALSE);
    list->SetColumnWidth(kColumnWidth);
    OptionItem* codes = TwoToneCodeSelectOptions().data();
    SaveOptionBaseTexts(codes);
    TranslateOptionTable(MakeRid(Kind(), IDD, kCodeKey), codes);
    const int stored = StoredCode();
    int selected = 0;
    for (int row = 0; codes[row].key != kOptionEnd && !codes[row].label.empty(); ++row) {
        std::string text = codes[row].label;
        if (row > 0) {
            // Row 0 is "Off" and has no frequency, so row n shows table entry n - 1: row 1 reads
            // entry 0, and 3305 there gives " : 330.5".
            std::uint32_t frequency = GetTwoToneCodeTableEntry(Image(), row - 1);
            if (frequency == kEmptyFrequency)
                frequency = 0;
            text += FormatString(" : %.1f", frequency / 10.0);
        }
        const int index = list->AddString(text);
        // AddString returns the place the row was given; the key is kept there because OnOK stores
        // the item data, not the row number.
        list->SetItemData(index, static_cast<DWORD_PTR>(codes[row].key));
        if (codes[row].key == stored)
            selected = index;
    }
    list->SetCurSel(selected);
    list->SetRedraw(TRUE);
}

bool C2ToneCodeSelectPopup::StoreByte(int value) {
    // On false the base's OnOK closes the dialog with IDCANCEL.
    if (Kind() < kFirstKind || Kind() > kLastKind)
        return false;
    const auto code = static_cast<std::uint32_t>(value);
    if (IsEncodeKind(Kind()))
        SetTwoToneEncodeTone(Image(), Index(), ToneOf(Kind()), code);
    else
        SetTwoToneDecodeTone(Image(), Index(), ToneOf(Kind()), code);
    return true;
}
