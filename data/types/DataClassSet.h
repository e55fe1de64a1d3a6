#pragma once
// A program's table of creatable data classes, so that an object of the right
// class and size can be made from a class name alone. Each program carries
// one such table; a class name is unique only within its table.
#include "data/image/CMemoryBase.h"

#include <memory>
#include <span>
#include <string_view>

class DataClassSet {
public:
    explicit DataClassSet(std::span<const CRuntimeClass* const> classes) : m_classes(classes) {}

    // The class of that name, or null.
    const CRuntimeClass* FromName(std::string_view name) const;
    // A new object of the named class, or null when the set has no such class.
    std::unique_ptr<CMemoryBase> CreateObject(std::string_view name) const;

    std::span<const CRuntimeClass* const> Classes() const { return m_classes; }

private:
    std::span<const CRuntimeClass* const> m_classes;
};
