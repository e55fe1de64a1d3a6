#include "signalling/TwoToneListView.h"

#include "data/image/EditCopy.h"
#include "data/image/RadioDataImage.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariantRules.h"
#include "signalling/C2ToneCodeSelectPopup.h"
#include "signalling/ToneDragState.h"
#include "signalling/TwoToneListCells.h"
#include "ui/edits/HEditQVTag.h"

HS_IMPLEMENT_DYNAMIC(TwoToneListView, ToneListView);

namespace {

int ToneIndex(long column) {
    return static_cast<int>(column - TwoToneListView::kFirstToneColumn);
}

// The popup edits a copy of the list's image, judged as a screen's copy and
// taken back on OK with what it read; the list keeps its own tag buffer.
// true on OK.
bool RunCodePopup(CWnd* parent, RadioDataImage* image, int record, int kind) {
    EditCopy scratch(image);
    C2ToneCodeSelectPopup popup(parent, scratch.Image(), record, kind);
    if (popup.DoModal() != IDOK)
        return false;
    CopyRadioImageWithoutTags(image, scratch.Image());
    return true;
}

} // namespace

TwoToneListView::TwoToneListView(const ToneListLayout& layout, RadioDataImage* image,
                                 const TwoToneEntryFields& fields)
    : ToneListView(layout, image), m_fields(fields) {}

bool TwoToneListView::IsToneColumn(long column) {
    return column == kFirstToneColumn || column == kSecondToneColumn;
}

// A record without a tag has its own slot, stored with the first name
// typed into it.
int TwoToneListView::TagNumber(int record) {
    const std::uint32_t tag = m_fields.getTag(Image(), record);
    return tag >= kTwoToneFirstUnassignedTag ? m_fields.firstDefaultTag + record : static_cast<int>(tag);
}

int TwoToneListView::GetColumnValue(int record, long column) {
    if (IsToneColumn(column))
        return static_cast<int>(m_fields.getTone(Image(), record, ToneIndex(column)));
    return record + 1;
}

void TwoToneListView::SetColumnValue(int record, long column, int value) {
    if (IsToneColumn(column))
        m_fields.setTone(Image(), record, ToneIndex(column), static_cast<std::uint32_t>(value));
}

std::string TwoToneListView::FormatCellText(long gridRow, long column) {
    const int record = Record(gridRow);
    if (column == kTagColumn)
        return TwoToneTagCellText(Image(), TagNumber(record));
    if (IsToneColumn(column)) {
        const int code = GetColumnValue(record, column);
        const std::string text = TwoToneToneText(Image(), Column(column).options, code);
        // A code without a row is remembered so that it shows empty.
        return text.empty() ? FormatOptionCell(gridRow, column, code) : text;
    }
    return ToneListView::FormatCellText(gridRow, column);
}

// SEL and Call Display show only where the radio's display can use them.
bool TwoToneListView::IsShownByColumnRule(long) {
    return !IsLcdTypeGroupB(Image(), 0);
}

void TwoToneListView::StoreText(int record, long column, const std::string& text) {
    // A blank name gives a record without a tag none.
    if (column != kTagColumn ||
        (m_fields.getTag(Image(), record) >= kTwoToneFirstUnassignedTag && IsBlankTagText(text)))
        return;
    m_fields.setTag(Image(), record, static_cast<std::uint32_t>(TagNumber(record)));
    m_grid.SetTextMatrix(record + Layout().fixedRows, column,
                         SetTwoToneTagName(Image(), TagNumber(record), text));
}

bool TwoToneListView::FindCellKey(long gridRow, long column, const std::string& text, int* key) {
    if (!IsToneColumn(column))
        return ToneListView::FindCellKey(gridRow, column, text, key);
    return FindTwoToneCode(Image(), Column(column).options, GetColumnValue(Record(gridRow), column), text,
                           key);
}

int TwoToneListView::RunPopup(long gridRow, long column) {
    if (!IsToneColumn(column))
        return 0;
    if (RunCodePopup(this, Image(), Record(gridRow), m_fields.firstToneKind + ToneIndex(column)))
        WriteCell(gridRow, column);
    return 1;
}

void TwoToneListView::FilterEditKey(long column, short* key) {
    if (column == kTagColumn)
        *key = static_cast<short>(HEditQVTag::FilterTagChar(static_cast<UINT>(*key)));
}

void TwoToneListView::StartDrag() {
    StartTwoToneDrag(&m_grid, Layout().gridId);
}

void TwoToneListView::EndDrag() {
    EndTwoToneDrag();
}
