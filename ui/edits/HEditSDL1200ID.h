#pragma once
// The edit of an SDL1200 ID: hexadecimal digits, where F is the radio's
// wildcard digit and so is only typeable where the screen allows it (flag A).
// Flag A also turns a leading E into D on leaving the field; flag B lets the
// value run up to FFFF whatever the edit's own range.
#include "ui/edits/HEditBase.h"

class HEditSDL1200ID : public HEditBase {
public:
    void SetFlagA(bool on) { m_flagA = on; }
    void SetFlagB(bool on) { m_flagB = on; }
    bool FlagA() const { return m_flagA; }
    bool FlagB() const { return m_flagB; }

    // A hexadecimal digit; F only with flag A.
    UINT FilterChar(UINT ch) override;

protected:
    // The text brought into the ID's rule, by NormalizeText and on leaving.
    std::string NormalizedText(const std::string& text) const override;
    std::string NormalizedOnLeave(const std::string& typed) const override;

private:
    bool m_flagA = false;
    bool m_flagB = false;
};
