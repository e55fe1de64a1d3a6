#pragma once
// One row of the LTR group grid: the grid builds one for each of the 250
// rows and reads and writes the row's dependent fields through it, so that a
// change of one field keeps the others of the row consistent (signalling
// type and number, ANI, encryption, TX power kinds, decode LED).
#include "data/fields/AreaField.h"

#include <cstdint>
#include <string>

class LtrGroupDATA {
public:
    // owner is the pane the row belongs to; this class never looks at it.
    LtrGroupDATA(RadioDataImage* image, int row, void* owner);
    virtual ~LtrGroupDATA() = default;

    std::string GetTag() const;
    void SetTag(const std::string& text);

    // ID TX follows ID RX; setting ID TX afterwards changes only ID TX.
    void SetIdRx(std::uint32_t value);
    void SetIdTx(std::uint32_t value);

    std::uint32_t GetTxPwr2nd() const;
    // 256 stands for "H follows L".
    std::uint32_t GetTxPwrH() const;
    void SetTxPwrH(std::uint32_t value);
    void SetTxPwrL(std::uint32_t value);

    void SetEncr(std::uint32_t value);
    void SetComp(std::uint32_t flag);
    void SetEmp(std::uint32_t flag);
    void SetAniType(std::uint32_t value);

    bool IsSignalingNoValid(std::uint32_t value) const;
    std::uint32_t GetSignalingType() const;
    void SetSignalingType(std::uint32_t type);
    std::uint32_t GetSignalingNo() const;
    void SetSignalingNo(std::uint32_t value);

    void SetAnnounceType(std::uint32_t value);
    void SetAnnounceNo(std::uint32_t value);

    // Mode 16 stands for mode 1 without a colour.
    std::uint32_t GetDecodeLedMode() const;
    void SetDecodeLedMode(std::uint32_t mode);
    std::uint32_t GetDecodeLedColor() const;
    void SetDecodeLedColor(std::uint32_t colour);

    int Row() const { return m_row; }
    void* Owner() const { return m_owner; }

private:
    std::uint32_t Read(const AreaField& field) const;
    void Write(const AreaField& field, std::uint32_t value);

    RadioDataImage* m_image;
    int m_row;
    void* m_owner;
};
