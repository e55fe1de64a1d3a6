/*
 * Creates objects through a class record and tests ancestry along the base pointers.
 */
#include "platform/sys/core/RuntimeClass.h"

CObject* CRuntimeClass::CreateObject() const {
    return createObject != nullptr ? createObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->baseClass) {
        // Records are compared by address, not by name.
        if (c == base)
            return true;
    }
    return false;
}
