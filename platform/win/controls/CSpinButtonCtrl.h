#pragma once
// An up-down control ("spin button").
#include "platform/win/windows/CWnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    // lower may be above upper: the up arrow then counts down.
    void SetRange(short lower, short upper) {
        SendMessage(UDM_SETRANGE, 0,
                    MAKELPARAM(static_cast<unsigned short>(upper), static_cast<unsigned short>(lower)));
    }
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void GetRange32(int& lower, int& upper) const {
        Self()->SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                            reinterpret_cast<LPARAM>(&upper));
    }
    // Returns the previous position.
    int SetPos(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
    // The position (taken from a UDS_SETBUDDYINT buddy when it holds a number in range).
    int GetPos() const { return static_cast<int>(Self()->SendMessage(UDM_GETPOS32)); }
    CWnd* SetBuddy(CWnd* buddy) {
        return FromHandle(reinterpret_cast<HWND>(
            SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
    }
    CWnd* GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(Self()->SendMessage(UDM_GETBUDDY))); }
    int SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base))); }
    int GetBase() const { return static_cast<int>(Self()->SendMessage(UDM_GETBASE)); }

private:
    CWnd* Self() const { return const_cast<CSpinButtonCtrl*>(this); }
};
