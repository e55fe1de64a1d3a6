#pragma once
// Base of the data classes: objects that hold one copy of a data type's
// block and serialise it as raw bytes. The base itself holds nothing.
#include "platform/sys/core/Object.h"

#include <cstddef>
#include <cstdint>

class CMemoryBase : public CObject {
public:
    static const CRuntimeClass classCMemoryBase;
    static CObject* CreateObject();

    const CRuntimeClass* GetRuntimeClass() const override;
    void Serialize(ByteArchive& archive) override;
    // The object's block; null in the base.
    virtual std::uint8_t* GetDataPtr();
    // The data-type id of the block; 0 in the base.
    virtual std::uint16_t GetDataID() const;
    // The block's size in bytes; 0 in the base.
    virtual std::size_t GetDataSize() const;
};
