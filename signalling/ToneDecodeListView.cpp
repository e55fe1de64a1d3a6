/*
 * Adds the decode LED, alert and Play cells to a tone list. FormatCellText picks out the colour
 * and repeat cells and leaves the rest to List, reading the entry through StoredValue. CanEditCell
 * and StepLedColor go by the text the grid shows, so a row has to be written again after its modes
 * change.
 */
#include "signalling/ToneDecodeListView.h"

#include "settings/tones/ToneSample.h"
#include "signalling/TwoToneListView.h"
#include "ui/grid/GridPictures.h"

template <class List> ToneDecodeListView<List>::~ToneDecodeListView() = default;

template <class List> std::string& ToneDecodeListView<List>::HtmlCache() {
    return m_cache.text;
}

template <class List> bool ToneDecodeListView<List>::HtmlCacheValid() {
    return m_cache.IsValid();
}

template <class List> void ToneDecodeListView<List>::OnInitialUpdate() {
    List::OnInitialUpdate();
    if (this->m_grid.GetSafeHwnd())
        this->SetColumnPicture(m_decode.play, GridPictures::kPlayButton);
}

// Compares labels, not keys, because the mode cell can show "OFF" for an entry stored with another
// mode.
template <class List> bool ToneDecodeListView<List>::IsLedModeWithoutColor(const std::string& text) {
    const OptionItem* modes = m_decode.ledModes().data();
    return text == GetOptionLabel(modes, m_decode.ledModeBlank) ||
           text == GetOptionLabel(modes, m_decode.ledModeOff);
}

template <class List> std::string ToneDecodeListView<List>::LedColorText(long gridRow) {
    const int record = this->Record(gridRow);
    const int color = StoredValue(record, m_decode.ledColor);
    if (StoredValue(record, m_decode.ledMode) == m_decode.ledModeBlank || color == 0)
        return m_decode.noColor()[0].label;
    return this->FormatOptionCell(gridRow, m_decode.ledColor, color);
}

template <class List> std::string ToneDecodeListView<List>::FormatCellText(long gridRow, long column) {
    if (column == m_decode.ledColor)
        return LedColorText(gridRow);
    if (column == m_decode.alertRepeat &&
        StoredValue(this->Record(gridRow), m_decode.alertMode) != m_decode.alertModeRepeat)
        return m_decode.noRepeat();
    return List::FormatCellText(gridRow, column);
}

// The blank text that FormatCellText gives Alert Repeat doubles as the mark that the cell is
// closed to editing.
template <class List> bool ToneDecodeListView<List>::CanEditCell(long gridRow, long column) {
    return column != m_decode.alertRepeat ||
           this->m_grid.GetTextMatrix(gridRow, column) != m_decode.noRepeat();
}

// In a table with keys 5, 6 and 7, the label of 5 gives 6; the label of 7 is followed by the end
// mark and gives 5, as does an unknown text.
template <class List>
int ToneDecodeListView<List>::NextOptionKey(long gridRow, long column, const OptionItem* options) {
    const int at = FindOptionRowByLabel(options, this->m_grid.GetTextMatrix(gridRow, column));
    return options[at < 0 || options[at + 1].key == kOptionEnd ? 0 : at + 1].key;
}

template <class List> void ToneDecodeListView<List>::StepLedColor(long gridRow, int key) {
    if (!IsLedModeWithoutColor(this->m_grid.GetTextMatrix(gridRow, m_decode.ledMode)))
        SetStoredValue(this->Record(gridRow), m_decode.ledColor, key);
}

template <class List> void ToneDecodeListView<List>::RunPassAction(long gridRow, long column) {
    if (column == m_decode.play)
        PlayToneSample(gridRow);
}

// The stored beep names the sample by its untranslated label; no beep, or
// a value without a row, plays nothing.
template <class List> void ToneDecodeListView<List>::PlayToneSample(long gridRow) {
    const int beep = StoredValue(this->Record(gridRow), m_decode.alertBeep);
    if (beep == m_decode.alertBeepNone)
        return;
    const std::string path = ToneSamplePath(this->Column(m_decode.alertBeep).options, beep);
    if (path.empty())
        return;
    m_player->SetOwner(this);
    PreviewToneSample(m_player.get(), this, path);
}

// The template's bodies are in this .cpp, so a further list type needs its own line here and an
// extern line in the header.
template class ToneDecodeListView<ToneListView>;
template class ToneDecodeListView<TwoToneListView>;
