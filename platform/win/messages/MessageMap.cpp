/*
 * Appends entries to one list and searches it from the newest back, with null as the answer when
 * none fits.
 */
#include "platform/win/messages/MessageMap.h"

void MessageMap::Add(Kind kind, UINT messageOrCode, UINT firstId, UINT lastId, Handler handler) {
    m_entries.push_back({kind, messageOrCode, firstId, lastId, std::move(handler)});
}

const MessageMap::Handler* MessageMap::Find(Kind kind, UINT messageOrCode, UINT id) const {
    bool byId = kind == Kind::Command || kind == Kind::Notify;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->kind != kind || it->messageOrCode != messageOrCode)
            continue;
        // Both ends of the range count; for the other kinds the id plays no part.
        if (byId && (id < it->firstId || id > it->lastId))
            continue;
        // The pointer leads into the vector, so a later Add or Clear can make it invalid.
        return &it->handler;
    }
    return nullptr;
}
