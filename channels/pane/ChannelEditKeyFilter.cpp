/*
 * Decides key by key what the cell editor receives: the key, a replacement for it, or 0 to drop
 * it. Filter settles the control keys first and then goes by column. The sub-audio columns
 * continue in FilterSubAudio, and in FilterCodeKey once the text starts with D; both read the live
 * editor, so their answer depends on what is already typed.
 */
#include "channels/pane/ChannelEditKeyFilter.h"

#include "channels/cells/ChannelCellColumns.h"
#include "share/text/MultiLangTagCharRule.h"
#include "ui/grid/CVSFlexGrid.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

constexpr short kBackspace = 8;
constexpr short kTab = 9;
constexpr short kEnter = 13;
constexpr short kEscape = 27;
constexpr int kPrefixLength = 2;
constexpr int kLastCodeDigit = 4; // "D-" and three octal digits
constexpr int kToneDigitOnly = 6;
constexpr long kCodeLength = 6; // "D-023N"

bool IsDigit(short key) {
    return key >= '0' && key <= '9';
}

// The lower bound is needed because strchr also finds the terminating zero, so key 0 would count
// as a match.
bool IsOneOf(short key, const char* set) {
    return key > 0 && key < 128 && std::strchr(set, key) != nullptr;
}

} // namespace

short ChannelEditKeyFilter::Filter(int column, short key) {
    if (key == kTab)
        return 0;
    if (key == kBackspace || key == kEnter || key == kEscape)
        return key;
    switch (column) {
    case ChannelColumn::kTag:
        return g_TagCharRule ? static_cast<short>(g_TagCharRule->Filter(static_cast<unsigned char>(key)))
                             : key;
    case ChannelColumn::kRxFrequency:
    case ChannelColumn::kTxFrequency:
        return IsOneOf(key, "0123456789.,") ? key : 0;
    case ChannelColumn::kContactNo:
        return IsDigit(key) ? key : 0;
    case ChannelColumn::kSubAudioDec:
    case ChannelColumn::kSubAudioEnc:
        return FilterSubAudio(column, key);
    default:
        return key;
    }
}

short ChannelEditKeyFilter::FilterSubAudio(int column, short key) {
    if (key < 0 || key >= 128)
        return 0;
    key = static_cast<short>(std::toupper(key));
    const int caret = static_cast<int>(m_grid->GetEditSelStart());
    // Until the prefix stands, only C or D has an effect. It replaces the whole text, and 0 is
    // returned because the letter is already in.
    if (caret < kPrefixLength) {
        if (key == 'C' || key == 'D') {
            m_grid->SetEditText(key == 'C' ? "C-" : "D-");
            m_grid->SetEditSelStart(kPrefixLength);
            m_grid->SetEditSelLength(0);
        }
        return 0;
    }
    const std::string text = m_grid->GetEditText();
    if (!text.empty() && text[0] == 'D')
        return FilterCodeKey(column, key, caret);
    // In "C-100.0" position 2 is the first digit and position 6 the one after the separator, so
    // neither takes a separator.
    if (caret == kPrefixLength || caret == kToneDigitOnly)
        return IsDigit(key) ? key : 0;
    return IsOneOf(key, "0123456789.,") ? key : 0;
}

short ChannelEditKeyFilter::FilterCodeKey(int column, short key, int caret) {
    // Selected characters are about to be replaced and do not count: a full "D-023N" with one
    // character selected keeps 5 and still takes a key.
    const long kept = static_cast<long>(m_grid->GetEditText().size()) - m_grid->GetEditSelLength();
    if (kept >= kCodeLength)
        return 0;
    const char* accepted = column == ChannelColumn::kSubAudioDec ? "01234567NIB" : "01234567NI";
    if (!IsOneOf(key, accepted))
        return 0;
    // In "D-023N" the carets 2 to 4 take digits and caret 5 takes the letter.
    const bool digitPlace = caret <= kLastCodeDigit;
    return IsDigit(key) == digitPlace ? key : 0;
}
