#pragma once
// An image of mixed channels for the pane's pictures and timings: digital
// channels in repeater and direct mode, analogue channels with CTCSS and DCS
// tones, simplex and duplex, a few not in use, with various powers, squelch
// and check settings, whatever the image held before.
#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioDataImage.h"

inline void MakeMixedChannels(RadioDataImage* image, std::uint32_t count) {
    SetRadioInfoMaxCh(image, static_cast<int>(count));
    SetRadioInfoMinFrequency(image, 1360);
    SetRadioInfoMaxFrequency(image, 1740);
    SetRadioInfoBandType(image, 2);
    auto set = [image](const DirectField& field, std::uint32_t value, std::uint32_t channel) {
        WriteStoredField(field, image->bytes, value, channel);
    };
    for (std::uint32_t channel = 0; channel < count; ++channel) {
        const std::uint32_t kind = channel % 4; // 0, 1 digital; 2, 3 analogue
        const std::uint32_t analog = kind >= 2 ? 1 : 0;
        set(kField_ChannelDigAna, analog, channel);
        set(kField_ChannelDigAnaBit1, analog, channel);
        const std::uint32_t rx = 146000000 + 12500 * channel;
        set(kField_ChannelRxFrequency, rx, channel);
        set(kField_ChannelTxFrequency, channel % 3 == 0 ? rx : rx + 600000, channel);
        set(kField_ChannelDirectMode, kind == 1 ? 0 : 1, channel);
        set(kField_ChannelColorCodeLow, channel % 16, channel);
        set(kField_ChannelSubAudioDecType, analog ? 1 + channel % 2 : 0, channel);
        set(kField_ChannelSubAudioDec, channel % 2 ? 19 : 670, channel);
        set(kField_ChannelSubAudioEncType, analog ? 1 : 0, channel);
        set(kField_ChannelSubAudioEnc, 670, channel);
        set(kField_ChannelTxPower, channel % 3, channel);
        set(kField_ChannelPowerSaveRx, channel % 2, channel);
        set(kField_ChannelTa, channel % 3 == 0 ? 1 : 0, channel);
        set(kField_ChannelRepeaterTimeSlot, channel % 2, channel);
        set(kField_ChannelScanGroup, channel % 5 == 0 ? 255 : channel % 32, channel);
        ChannelDATA row(image, static_cast<int>(channel), nullptr);
        row.SetTxInhibit(0);
        row.SetInUse(channel % 16 == 7 ? 0 : 1);
    }
}
