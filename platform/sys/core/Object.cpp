/*
 * Defines the root's class record, which has no creator function and no base.
 */
#include "platform/sys/core/Object.h"

const CRuntimeClass CObject::classCObject{"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(ByteArchive&) {}
