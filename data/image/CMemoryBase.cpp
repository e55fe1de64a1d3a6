/*
 * Gives the base a run-time class record whose factory makes an object that reads and writes no
 * bytes; a class that carries a block overrides Serialize and the three data accessors together.
 */
#include "data/image/CMemoryBase.h"

const CRuntimeClass CMemoryBase::classCMemoryBase{"CMemoryBase", sizeof(CMemoryBase), 1,
                                                  &CMemoryBase::CreateObject, &CObject::classCObject};

CObject* CMemoryBase::CreateObject() {
    return new CMemoryBase;
}

const CRuntimeClass* CMemoryBase::GetRuntimeClass() const {
    return &classCMemoryBase;
}

void CMemoryBase::Serialize(ByteArchive&) {}

std::uint8_t* CMemoryBase::GetDataPtr() {
    return nullptr;
}

std::uint16_t CMemoryBase::GetDataID() const {
    return 0;
}

std::size_t CMemoryBase::GetDataSize() const {
    return 0;
}
