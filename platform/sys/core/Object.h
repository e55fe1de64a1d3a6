#pragma once
// Root of the classes that know their run-time class and can serialise
// themselves to a ByteArchive.
#include "platform/sys/core/RuntimeClass.h"

class ByteArchive;

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    // Nothing to store or load in the root class.
    virtual void Serialize(ByteArchive& archive);

    bool IsKindOf(const CRuntimeClass* base) const { return GetRuntimeClass()->IsDerivedFrom(base); }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
