/*
 * Wraps the PBM_ messages of a progress bar: setters and getters send one message each, and the
 * window holds the range, position and step, since the class has no fields.
 */
#pragma once
// A progress bar.
#include "platform/win/classes/ProgressClass.h"
#include "platform/win/windows/CWnd.h"

class CProgressCtrl : public CWnd {
public:
    void SetRange(short lower, short upper) {
        // Both limits travel in one LPARAM, lower in the low word and upper in the high word: 0
        // and 100 give 0x00640000.
        SendMessage(PBM_SETRANGE, 0,
                    MAKELPARAM(static_cast<unsigned short>(lower), static_cast<unsigned short>(upper)));
    }
    void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void GetRange(int& lower, int& upper) const {
        PBRANGE range;
        // The limits come from the struct the message fills; the return value, which carries just
        // one of them, is dropped.
        Self()->SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
        lower = range.iLow;
        upper = range.iHigh;
    }
    // Returns the previous position.
    int SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
    int GetPos() const { return static_cast<int>(Self()->SendMessage(PBM_GETPOS)); }
    int OffsetPos(int delta) {
        return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta)));
    }
    int SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
    // Moves by the amount last given to SetStep and returns the position before the move.
    int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

private:
    CWnd* Self() const { return const_cast<CProgressCtrl*>(this); }
};
