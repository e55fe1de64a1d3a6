#pragma once
// One window's table of message handlers, filled in constructors: plain
// messages, commands and control notifications by id or id range, WM_NOTIFY
// codes, and notifications reflected back to the control that sent them.
#include "platform/win/messages/WinTypes.h"

#include <functional>
#include <vector>

// What a handler receives and may answer.
struct MessageCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT id = 0;           // command or control id
    UINT code = 0;         // notification code
    void* extra = nullptr; // routing data of a command (an update object)
    LRESULT result = 0;    // the answer sent back
};

class MessageMap {
public:
    enum class Kind { Message, Command, Notify, ReflectCommand, ReflectNotify };
    // Returns true when the call counts as handled (a reflected "_EX"
    // handler's FALSE lets the parent see the notification too).
    using Handler = std::function<bool(MessageCall&)>;

    void Add(Kind kind, UINT messageOrCode, UINT firstId, UINT lastId, Handler handler);
    // The handler of the newest matching entry, so that an entry a derived
    // class adds after its base's constructor overrides the base's entry.
    const Handler* Find(Kind kind, UINT messageOrCode, UINT id) const;
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        Kind kind;
        UINT messageOrCode;
        UINT firstId;
        UINT lastId;
        Handler handler;
    };
    std::vector<Entry> m_entries;
};
