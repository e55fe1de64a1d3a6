/*
 * Supplies the auto reset time's part of the shared chooser: the base dialog asks for the title,
 * the number labels and the list while it opens, and calls StoreByte on OK. Index() is the system
 * whose time is read and written.
 */
#include "signalling/C2ToneAutoResetPopup.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/win/controls/CListBox.h"
#include "signalling/TwoTonePopupOptionTables.h"
#include "ui/language/WindowTranslation.h"

namespace {

constexpr int kColumnWidth = 80;

} // namespace

C2ToneAutoResetPopup::C2ToneAutoResetPopup(CWnd* parent, RadioDataImage* image, int system)
    : C2TonePopup(parent, image, system, kKind) {}

std::string C2ToneAutoResetPopup::Title() const {
    return GetOptionLabel(TwoToneAutoResetPopupTitles().data(), kKind);
}

OptionItem* C2ToneAutoResetPopup::NumberLabels() const {
    return TwoToneAutoResetNumberLabels().data();
}

void C2ToneAutoResetPopup::FillList() {
    List()->SetColumnWidth(kColumnWidth);
    FillListBoxTranslated(List(), kKind, TwoToneAutoResetTimeListOptions().data(),
                          static_cast<int>(GetTwoToneSysAutoResetTime(Image(), Index())));
}

bool C2ToneAutoResetPopup::StoreByte(int value) {
    // The base's OnOK has already brought the value into 0-255.
    SetTwoToneSysAutoResetTime(Image(), Index(), static_cast<std::uint32_t>(value));
    return true;
}
