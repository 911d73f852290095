/*
 * Gives the base services their neutral behaviour: no thumbnail, no open index, and a CloseIndex
 * that does nothing.
 */
#include "shell/rules/ServiceBases.h"

CThumbnailFactoryBase::~CThumbnailFactoryBase() = default;

CThumbnail* CThumbnailFactoryBase::CreateThumbnail(const CReference&)
{
    return nullptr;
}

CDictionarySearchEngineBase::~CDictionarySearchEngineBase() = default;

BOOL CDictionarySearchEngineBase::IsIndexOpen() const
{
    return FALSE;
}

void CDictionarySearchEngineBase::CloseIndex() {}
