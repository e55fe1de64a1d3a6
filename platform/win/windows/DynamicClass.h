#pragma once
// Run-time class records for window and document classes: HS_DECLARE_DYNAMIC
// in the class, HS_IMPLEMENT_DYNAMIC in its source; the _DYNCREATE forms
// add the creation from the class record alone (RUNTIME_CLASS(x)->
// CreateObject()), which templates and splitters use to make documents,
// frames and views.
#include "platform/sys/core/RuntimeClass.h"

#define HS_DECLARE_DYNAMIC(name)                                                                             \
public:                                                                                                      \
    static const CRuntimeClass class##name;                                                                  \
    const CRuntimeClass* GetRuntimeClass() const override {                                                  \
        return &class##name;                                                                                 \
    }

#define HS_DECLARE_DYNCREATE(name)                                                                           \
    HS_DECLARE_DYNAMIC(name)                                                                                 \
    static CObject* CreateObject() {                                                                         \
        return new name;                                                                                     \
    }

#define HS_IMPLEMENT_DYNAMIC(name, base)                                                                     \
    const CRuntimeClass name::class##name { #name, sizeof(name), 0xFFFF, nullptr, &base::class##base }

#define HS_IMPLEMENT_DYNCREATE(name, base)                                                                   \
    const CRuntimeClass name::class##name {                                                                  \
#name, sizeof(name), 0xFFFF, &name::CreateObject, &base::class##base                                 \
    }
