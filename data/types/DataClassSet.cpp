/*
 * Searches the class table from front to back by name and creates objects through the class found.
 */
#include "data/types/DataClassSet.h"

const CRuntimeClass* DataClassSet::FromName(std::string_view name) const {
    for (const CRuntimeClass* c : m_classes) {
        if (name == c->className)
            return c;
    }
    return nullptr;
}

std::unique_ptr<CMemoryBase> DataClassSet::CreateObject(std::string_view name) const {
    const CRuntimeClass* c = FromName(name);
    // The static_cast below is valid only for classes derived from CMemoryBase.
    if (c == nullptr || !c->IsDerivedFrom(RUNTIME_CLASS(CMemoryBase)))
        return nullptr;
    return std::unique_ptr<CMemoryBase>(static_cast<CMemoryBase*>(c->CreateObject()));
}
