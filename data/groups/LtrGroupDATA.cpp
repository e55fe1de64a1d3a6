/*
 * Reads and writes the fields of one LTR group row and repairs the fields that depend on the one
 * being changed. Nothing is cached: each access goes through Read and Write to the image at the
 * row's index, so a setter sees what an earlier one stored. Signalling type is the centre of the
 * rules, since it decides which signalling numbers, ANI settings, encryption bits and LED modes
 * may stand beside it. Some setters therefore write the type first and judge the other fields
 * afterwards.
 */
#include "data/groups/LtrGroupDATA.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/signalling/LtrGroupFields.h"

namespace {

constexpr std::uint32_t kHFollowsL = 256;
constexpr std::uint32_t kLedModeWithoutColour = 16;
constexpr std::uint32_t kTypeNoAniPage = 4;
constexpr std::uint32_t kTypeSdl1200 = 5;

} // namespace

LtrGroupDATA::LtrGroupDATA(RadioDataImage* image, int row, void* owner)
    : m_image(image), m_row(row), m_owner(owner) {}

std::string LtrGroupDATA::GetTag() const {
    return GetLtrGroupTag(m_image, m_row);
}

void LtrGroupDATA::SetTag(const std::string& text) {
    SetLtrGroupTag(m_image, m_row, text);
}

// Writes both IDs, so a differing TX ID has to be set after this call, or it is lost.
void LtrGroupDATA::SetIdRx(std::uint32_t value) {
    Write(kArea_LtrGroupIdRx, value);
    Write(kArea_LtrGroupIdTx, value);
}

void LtrGroupDATA::SetIdTx(std::uint32_t value) {
    Write(kArea_LtrGroupIdTx, value);
}

std::uint32_t LtrGroupDATA::GetTxPwr2nd() const {
    return Read(kArea_LtrGroupTxPower2nd) == 1 ? 1 : 0;
}

// The follow flag wins over the stored H level, which is not looked at while the flag is set.
std::uint32_t LtrGroupDATA::GetTxPwrH() const {
    if (Read(kArea_LtrGroupTxPowerHFollowsL) != 0)
        return kHFollowsL;
    return Read(kArea_LtrGroupTxPowerH);
}

void LtrGroupDATA::SetTxPwrH(std::uint32_t value) {
    // Bit 8 of the value is the follow flag: 256 sets it and copies the L level into H, while 2
    // clears it and stores 2 as the H level.
    Write(kArea_LtrGroupTxPowerHFollowsL, (value >> 8) & 1);
    const std::uint32_t h = value < kHFollowsL ? value : Read(kArea_LtrGroupTxPowerL);
    Write(kArea_LtrGroupTxPowerH, h);
    // Runs after both writes so that it works on the new levels.
    ClampGroupLevel(m_row, m_image);
}

void LtrGroupDATA::SetTxPwrL(std::uint32_t value) {
    Write(kArea_LtrGroupTxPowerL, value);
    // While H follows L its stored level is a copy of L, so the copy has to be renewed with each
    // change of L.
    if (Read(kArea_LtrGroupTxPowerHFollowsL) != 0)
        Write(kArea_LtrGroupTxPowerH, value);
    ClampGroupLevel(m_row, m_image);
}

// Ignored for type 5, for which SetSignalingType has already cleared these bits.
void LtrGroupDATA::SetEncr(std::uint32_t value) {
    if (GetSignalingType() != kTypeSdl1200)
        SetLtrGroupByte1Bits23(m_image, m_row, value);
}

void LtrGroupDATA::SetComp(std::uint32_t flag) {
    Write(kArea_LtrGroupCompander, flag != 0 ? 3 : 0);
}

void LtrGroupDATA::SetEmp(std::uint32_t flag) {
    Write(kArea_LtrGroupEmphasis, flag != 0 ? 3 : 0);
}

void LtrGroupDATA::SetAniType(std::uint32_t value) {
    Write(kArea_LtrGroupAni, value);
    // ANI 2 and signalling type 4 exclude each other and the later change wins: here the type
    // falls back to 0, whose only number is 0, and in SetSignalingType the ANI is reset instead.
    if (value == 2 && GetSignalingType() == kTypeNoAniPage) {
        Write(kArea_LtrGroupSignalingType, 0);
        Write(kArea_LtrGroupSignalingNo, 0);
    }
}

// The numbers a signalling type accepts; SDL1200 (type 5) depends on the
// option unit fitted.
bool LtrGroupDATA::IsSignalingNoValid(std::uint32_t value) const {
    // Judges against the type stored at this moment, so a caller changing the type must write it
    // before asking.
    switch (GetSignalingType()) {
    case 0:
    case 4:
        return value == 0;
    case 1:
        return value <= 15;
    case 3:
        return value <= 9;
    case 5: {
        const std::uint32_t unit = GetByteArea519(m_image);
        if (unit == 135)
            return value == 0;
        if (unit == 133 || unit == 134)
            return value >= 1 && value <= 3;
        return value <= 3;
    }
    // Type 2 and types above 5 come here and accept 0 to 31.
    default:
        return value <= 31;
    }
}

std::uint32_t LtrGroupDATA::GetSignalingType() const {
    return Read(kArea_LtrGroupSignalingType);
}

void LtrGroupDATA::SetSignalingType(std::uint32_t type) {
    const std::uint32_t number = Read(kArea_LtrGroupSignalingNo);
    Write(kArea_LtrGroupSignalingType, type);
    // The type is read back so that the rules below act on what the field really holds. Number 12
    // of type 1 becomes 0 under type 3, which ends at 9, but survives a change to type 2.
    const std::uint32_t stored = GetSignalingType();
    Write(kArea_LtrGroupSignalingNo, IsSignalingNoValid(number) ? number : 0);
    if (stored == kTypeNoAniPage && Read(kArea_LtrGroupAni) == 2)
        SetAniType(0);
    if (stored == kTypeSdl1200) {
        SetLtrGroupByte1Bits23(m_image, m_row, 0);
        SetAniType(0);
        Write(kArea_LtrGroupAniOption, 0);
        Write(kArea_LtrGroupAniValue, 0);
    }
    // A decode LED mode is kept only with signalling type 0.
    if (stored != 0)
        Write(kArea_LtrGroupDecodeLedMode, 0);
}

// A stored number that does not suit the type reads as 0; the image itself is left alone.
std::uint32_t LtrGroupDATA::GetSignalingNo() const {
    const std::uint32_t number = Read(kArea_LtrGroupSignalingNo);
    return IsSignalingNoValid(number) ? number : 0;
}

void LtrGroupDATA::SetSignalingNo(std::uint32_t value) {
    Write(kArea_LtrGroupSignalingNo, IsSignalingNoValid(value) ? value : 0);
}

void LtrGroupDATA::SetAnnounceType(std::uint32_t value) {
    Write(kArea_LtrGroupAnnounceType, value);
    if (value == 0)
        Write(kArea_LtrGroupAnnounceNo, 0);
}

void LtrGroupDATA::SetAnnounceNo(std::uint32_t value) {
    Write(kArea_LtrGroupAnnounceNo, value);
}

std::uint32_t LtrGroupDATA::GetDecodeLedMode() const {
    const std::uint32_t mode = Read(kArea_LtrGroupDecodeLedMode);
    // Colour 0 with a nonzero mode is reported as 16, whichever nonzero mode is stored.
    return mode != 0 && GetDecodeLedColor() == 0 ? kLedModeWithoutColour : mode;
}

void LtrGroupDATA::SetDecodeLedMode(std::uint32_t mode) {
    if (mode == kLedModeWithoutColour) {
        Write(kArea_LtrGroupDecodeLedMode, 1);
        Write(kArea_LtrGroupDecodeLedColor, 0);
        return;
    }
    Write(kArea_LtrGroupDecodeLedMode, mode);
    // A real mode needs a colour, or GetDecodeLedMode would report it as 16; a colour already
    // chosen is kept.
    if (mode != 0 && GetDecodeLedColor() == 0)
        Write(kArea_LtrGroupDecodeLedColor, 3);
}

std::uint32_t LtrGroupDATA::GetDecodeLedColor() const {
    return Read(kArea_LtrGroupDecodeLedColor);
}

void LtrGroupDATA::SetDecodeLedColor(std::uint32_t colour) {
    // In mode 16 the colour stays 0, so only SetDecodeLedMode leads out of that state. Otherwise
    // the low two bits are stored, and storing 0 beside a nonzero mode makes it read as 16.
    if (GetDecodeLedMode() == kLedModeWithoutColour)
        colour = 0;
    Write(kArea_LtrGroupDecodeLedColor, colour & 3);
}

std::uint32_t LtrGroupDATA::Read(const AreaField& field) const {
    return ReadAreaField(field, m_image, static_cast<std::uint32_t>(m_row));
}

void LtrGroupDATA::Write(const AreaField& field, std::uint32_t value) {
    WriteAreaField(field, m_image, value, static_cast<std::uint32_t>(m_row));
}
