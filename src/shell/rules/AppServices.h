#pragma once
// The process-wide services the application creates at start-up and owns:
// the online service manager, the thumbnail factory, the link manager, the
// reference factory, the dictionary engine and the sticky-note store.
// ShutDown deletes them in the order the program ends them: the online
// system first; the thumbnail factory, link manager and reference factory;
// the dictionary engine after closing its word index; the sticky notes last
// (their store saves "sticky.nte" as it goes). The sticky-note store is
// held as the object it is, since its class lies in a library beside this
// one: the application makes it and reads it back as its own class.

#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "platform/core/CObject.h"
#include "shell/rules/CloudBase.h"
#include "shell/rules/ServiceBases.h"

#include <memory>

struct CAppServices {
    std::unique_ptr<CCloudBase> cloud;
    std::unique_ptr<CThumbnailFactoryBase> thumbnailFactory;
    std::unique_ptr<CLinkManager> linkManager;
    std::unique_ptr<CReferenceFactory> referenceFactory;
    std::unique_ptr<CDictionarySearchEngineBase> dictionaryEngine;
    std::unique_ptr<CObject> stickyNotes; // a CStickyRecordSet

    CAppServices() = default;
    ~CAppServices() { ShutDown(); }
    CAppServices(const CAppServices&) = delete;
    CAppServices& operator=(const CAppServices&) = delete;

    // Deletes every service that exists, in shut-down order.
    void ShutDown();
};
