#pragma once
// Base of everything that receives commands: owns the message map and
// finds command handlers by id. The ON_... members fill the map from a
// constructor, in the order and with the names of a message map.
#include "platform/sys/core/Object.h"
#include "platform/win/messages/MessageMap.h"
#include "platform/win/messages/WinMessages.h"

class CCmdUI;

// Asks OnCmdMsg whether a command handler for the id exists, without running
// it (the update of a menu item or button enables a command that has one).
constexpr int CN_COMMAND_QUERY = -2;

class CCmdTarget : public CObject {
public:
    static const CRuntimeClass classCCmdTarget;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCCmdTarget; }

    CCmdTarget() = default;
    ~CCmdTarget() override = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Runs the handler registered for a command id and code (CN_COMMAND for
    // menu and button commands, a notification code, CN_UPDATE_COMMAND_UI);
    // TRUE when one ran. Frames override it to route on to views and documents.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra);

    // Adds a command handler of any code for an id range; the frame layer
    // builds its update handlers on it.
    void AddCommandHandler(int nCode, UINT firstId, UINT lastId,
                           std::function<BOOL(UINT nID, void* pExtra)> fn);

protected:
    template <class T> void ON_COMMAND(UINT id, void (T::*fn)()) {
        AddCommandHandler(CN_COMMAND, id, id, [this, fn](UINT, void*) {
            (static_cast<T*>(this)->*fn)();
            return TRUE;
        });
    }
    template <class T> void ON_COMMAND_RANGE(UINT firstId, UINT lastId, void (T::*fn)(UINT)) {
        AddCommandHandler(CN_COMMAND, firstId, lastId, [this, fn](UINT id, void*) {
            (static_cast<T*>(this)->*fn)(id);
            return TRUE;
        });
    }
    // The handler's FALSE lets the command go on to the next target.
    template <class T> void ON_COMMAND_EX(UINT id, BOOL (T::*fn)(UINT)) {
        AddCommandHandler(CN_COMMAND, id, id,
                          [this, fn](UINT nID, void*) { return (static_cast<T*>(this)->*fn)(nID); });
    }

    // Update handlers: run before a menu opens and for tool-bar buttons; they
    // enable, check or name the item through the CCmdUI.
    template <class T> void ON_UPDATE_COMMAND_UI(UINT id, void (T::*fn)(CCmdUI*)) {
        ON_UPDATE_COMMAND_UI_RANGE(id, id, fn);
    }
    template <class T> void ON_UPDATE_COMMAND_UI_RANGE(UINT firstId, UINT lastId, void (T::*fn)(CCmdUI*)) {
        AddCommandHandler(CN_UPDATE_COMMAND_UI, firstId, lastId, [this, fn](UINT, void* extra) {
            (static_cast<T*>(this)->*fn)(static_cast<CCmdUI*>(extra));
            return TRUE;
        });
    }

    MessageMap m_messageMap;
};
