#pragma once
// The application-wide services of later subsystems that the application
// object creates and owns: the thumbnail factory (media viewers) and the
// dictionary engine. Each subsystem derives its class from the base here
// and registers a maker (ShellRegistry.h); until then the bases stand in:
// the factory makes no thumbnails and the engine has no index open.

#include "platform/core/Types.h"

class CReference;
class CThumbnail;

class CThumbnailFactoryBase {
public:
    virtual ~CThumbnailFactoryBase();
    // A new thumbnail for the reference's media kind, not yet created as a
    // window and owned by the caller; null when the kind has none.
    virtual CThumbnail* CreateThumbnail(const CReference& reference);
};

class CDictionarySearchEngineBase {
public:
    virtual ~CDictionarySearchEngineBase();
    // The word index is open (closed at shut-down).
    virtual BOOL IsIndexOpen() const;
    virtual void CloseIndex();
};
