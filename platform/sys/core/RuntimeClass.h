#pragma once
// The run-time class record of a CObject-derived class: its name, its size,
// its schema, how to create an empty object of it, and its base. Classes
// that can be created from their name alone hand these records to a table
// that looks them up by name.
class CObject;

struct CRuntimeClass {
    const char* className;
    int objectSize;
    unsigned schema;
    CObject* (*createObject)(); // null for a class that cannot be created
    const CRuntimeClass* baseClass;

    // A new default object of the class, or null when it cannot be created.
    CObject* CreateObject() const;
    // True for this class and every class derived from base.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

// The record of a class, as in RUNTIME_CLASS(CMemoryBase).
#define RUNTIME_CLASS(name) (&name::class##name)
