/*
 * Finds a command's handler in the message map by code and id and runs it with the id and extra
 * data packed in a MessageCall. A handler's FALSE is passed on as not handled, so a caller can try
 * the next target.
 */
#include "platform/win/framework/CCmdTarget.h"

const CRuntimeClass CCmdTarget::classCCmdTarget{"CCmdTarget", sizeof(CCmdTarget), 0xFFFF, nullptr,
                                                &CObject::classCObject};

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    // The query is looked up as CN_COMMAND, the code under which ON_COMMAND and its variants
    // register.
    if (nCode == CN_COMMAND_QUERY)
        return m_messageMap.Find(MessageMap::Kind::Command, static_cast<UINT>(CN_COMMAND), nID) ? TRUE
                                                                                                : FALSE;
    const MessageMap::Handler* handler =
        m_messageMap.Find(MessageMap::Kind::Command, static_cast<UINT>(nCode), nID);
    if (!handler)
        return FALSE;
    MessageCall call;
    call.id = nID;
    call.code = static_cast<UINT>(nCode);
    call.extra = pExtra;
    return (*handler)(call) ? TRUE : FALSE;
}

void CCmdTarget::AddCommandHandler(int nCode, UINT firstId, UINT lastId,
                                   std::function<BOOL(UINT nID, void* pExtra)> fn) {
    m_messageMap.Add(MessageMap::Kind::Command, static_cast<UINT>(nCode), firstId, lastId,
                     [fn = std::move(fn)](MessageCall& call) { return fn(call.id, call.extra) != FALSE; });
}
