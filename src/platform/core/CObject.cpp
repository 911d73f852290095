/*
 * Implements the run-time class records: a registry searched by class name, and type tests that
 * follow the base class pointers.
 */
#include "platform/core/CObject.h"

#include <cstring>
#include <vector>

namespace {

std::vector<const CRuntimeClass*>& Registry()
{
    // Created on first use, because IMPLEMENT_SERIAL registers classes during static
    // initialisation, whose order across source files is not fixed.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at the class itself, so a class counts as derived from itself; a null base
    // gives FALSE.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass)
        if (cls == base)
            return TRUE;
    return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    for (const CRuntimeClass* cls : Registry())
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
            return cls;
    return nullptr;
}

void CRuntimeClass::Register(const CRuntimeClass* cls)
{
    // The first class registered under a name stays; later ones are ignored.
    if (cls && !FromName(cls->m_lpszClassName))
        Registry().push_back(cls);
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

void CObject::Serialize(CArchive&) {}
