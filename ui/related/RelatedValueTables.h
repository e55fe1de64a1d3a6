#pragma once
// The option tables whose labels the related-items values show, each as
// the setting's own screen lists it. A value translates its table under the
// related setting's id before it looks the label up, so the labels read as
// on that screen in the display language.
#include "share/tables/OptionItem.h"

#include <cstdint>

class RelatedValueTables {
public:
    // Two-state settings: {1 "Disable", 0 "Enable"}, {0 "Enable", 1 "Disable"}
    // and {0 "Disable", 1 "Enable"}.
    static OptionTable& DisableEnable();
    static OptionTable& EnableDisable();
    static OptionTable& OffOn();
    // {0 "0"} ... {15 "15"}: colour codes and beep levels.
    static OptionTable& Numbers0To15();
    // {0 "OFF", 1 "Red", 2 "Green", 3 "Yellow"}.
    static OptionTable& LedColor();

    // Main screen.
    static OptionTable& PriCheckTime(); // also the dual watch time
    static OptionTable& DisplayType();
    // The channel steps of each band type, by the destination code: band
    // type 4 has "5/6.25 kHz" unless the code is 0 ("2.5/5/6.25 kHz").
    static OptionTable& ChannelStep(std::uint8_t selector);
    static OptionTable& TxIdType();
    static OptionTable& ContactTone();
    static OptionTable& CtcssTailElimination();
    static OptionTable& TimeOutTimer();
    static OptionTable& ScanRevertCh();
    static OptionTable& EmergencyChannel();
    static OptionTable& MicGain();
    static OptionTable& VoxOffset();
    static OptionTable& EncrCarrierFrequency();
    static OptionTable& PrivacyType();
    static OptionTable& PrxsMode();
    static OptionTable& PrxsTxTime();
    static OptionTable& AfOutputLevel();
    static OptionTable& TaHangTime();
    static OptionTable& PowerOnCondition();

    // Key functions and ANI.
    static OptionTable& LcdKeyBackLight();
    static OptionTable& EmergencyKeyHoldTime();
    static OptionTable& LoneWorkerTimer();
    static OptionTable& DualWatchRevertCh();
    static OptionTable& AniType();
    static OptionTable& DtmfAniTransmit();
    static OptionTable& DtmfAniDelayTime();
    static OptionTable& DtmfAniSpeed();
    static OptionTable& Sdl1200Call();
    static OptionTable& Sdl1200AniTransType();
    static OptionTable& Sdl1200PttSideTone();
    static OptionTable& TelvexAniTrans();
    static OptionTable& KeyHoldingTime();

    // Signalling and digital screens.
    static OptionTable& AccPortOutput();
    static OptionTable& RemoteMonitorDuration();
    static OptionTable& PrivacyKeyNumber();
};
