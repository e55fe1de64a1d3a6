#pragma once
// The sub-audio popup of a channel grid cell (template 227): the CTCSS tone
// or DCS code of the channel's decoder or encoder, by the type the channel
// stores for it. It works on the caller's scratch copy of the image. DoModal
// gives IDOK after OK or a double click (the code stored), IDCANCEL after
// Cancel, and after OK on a channel with no sub-audio type.
#include "data/image/RadioDataImage.h"
#include "ui/controls/CPopupDlg.h"

#include <cstdint>

class CChSetupSubAudio : public CPopupDlg {
public:
    // decoder: the decoder column's popup, else the encoder's.
    CChSetupSubAudio(RadioDataImage* image, int channel, bool decoder, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The stored type of what the popup edits (decoder above 4 reads 255).
    std::uint32_t SubAudioType() const;
    std::uint32_t StoredCode() const;
    // Help and translation go under sub-screen 3 for the decoder, 4 for the encoder.
    int HelpKind() const;
    void FillTones(std::uint32_t code);
    void FillDcsCodes(std::uint32_t code);
    void StoreCode(std::uint32_t type, std::uint32_t code);
    void OnListSetFocus();
    BOOL OnHelpInfo(HELPINFO* info) override;

    RadioDataImage* m_pImage;
    int m_nChannel;
    int m_nMode; // 0 decoder, 1 encoder
};
