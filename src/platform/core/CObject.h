#pragma once
// CObject with run-time class records: class name, schema, creation by name
// (for the archive reader) and the base class chain.

#include "platform/core/Types.h"

class CArchive;
class CObject;

// The schema of a class whose Serialize reads older versions: the archive
// then accepts any stored schema and reports it through GetObjectSchema.
inline constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema; // 0xFFFF for classes that cannot be serialised
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // The schema without the VERSIONABLE_SCHEMA bit.
    UINT GetSchemaNumber() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

    // Serialisable classes register themselves (IMPLEMENT_SERIAL) so that the
    // archive can create them by the name stored in a file.
    static const CRuntimeClass* FromName(const char* className);
    static void Register(const CRuntimeClass* cls);
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;
    virtual void Serialize(CArchive& ar);

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                              \
public:                                                                                                          \
    static const CRuntimeClass class##class_name;                                                                \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                            \
    DECLARE_DYNAMIC(class_name)                                                                                  \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define VT_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, creator)                                  \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)),      \
                                                         schema, creator, RUNTIME_CLASS(base_class_name)};       \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                           \
    VT_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                         \
    CObject* class_name::CreateObject() { return new class_name; }                                               \
    VT_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                                    \
    CObject* class_name::CreateObject() { return new class_name; }                                               \
    VT_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)                     \
    static const bool vt_registered_##class_name =                                                               \
        (CRuntimeClass::Register(RUNTIME_CLASS(class_name)), true);
