/*
 * Drives a dialog's state label: one call sets its font, another its text and state, and the paint
 * handler picks the background from that state. Attach must come first, because Show uses the
 * dialog pointer it stores.
 */
#include "alignment/screens/AlignmentStateLabel.h"

#include "platform/win/graphics/CDC.h"
#include "platform/win/windows/CWnd.h"

#include <cstring>

namespace {

constexpr int kFontHeight = 20;
constexpr int kFontWeight = 700;
constexpr BYTE kFontPitchAndFamily = 32;
constexpr COLORREF kTransmitColour = RGB(255, 0, 0);
constexpr COLORREF kReceiveColour = RGB(0, 255, 0);

} // namespace

void AlignmentStateLabel::Attach(CWnd* dialog) {
    m_dialog = dialog;
    LOGFONT font;
    font.lfHeight = kFontHeight;
    font.lfWeight = kFontWeight;
    font.lfCharSet = 0;
    font.lfPitchAndFamily = kFontPitchAndFamily;
    std::strncpy(font.lfFaceName, "Courier New", sizeof font.lfFaceName - 1);
    m_font.CreateFontIndirect(&font);
    // The control uses the font without owning it, so m_font is a member and must outlive the
    // label's use of it.
    dialog->GetDlgItem(kId)->SetFont(&m_font);
}

void AlignmentStateLabel::Show(bool transmitting, const std::string& text) {
    // Stored before the repaint is requested, since OnCtlColor reads it to choose the colour.
    m_transmitting = transmitting;
    CWnd* label = m_dialog->GetDlgItem(kId);
    label->SetWindowText(text);
    label->Invalidate(TRUE);
}

// A new brush each time: the colour follows the state at the moment of
// painting.
HBRUSH AlignmentStateLabel::OnCtlColor(CDC* dc, CWnd* control) {
    if (control == nullptr || control->GetDlgCtrlID() != kId)
        return nullptr;
    // Frees the previous brush before the member takes a new one.
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(m_transmitting ? kTransmitColour : kReceiveColour);
    // Keeps the text from painting its own background over the brush colour.
    dc->SetBkMode(TRANSPARENT);
    return m_brush;
}
