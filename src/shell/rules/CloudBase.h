#pragma once
// CCloudBase: what the shell and the lower subsystems ask of the online
// service manager. The online subsystem derives its CCloud from it and
// registers a maker (ShellRegistry.h); until then the base stands in with
// online services unavailable: it starts nothing, is never connected and
// downloads nothing.

#include "platform/core/Types.h"

class CReference;

class CCloudBase {
public:
    virtual ~CCloudBase();

    // 1 when the online system started, 2 when online services are
    // unavailable (the base, silently).
    virtual int Initialize();
    virtual BOOL OnIdle(LONG count);
    virtual BOOL IsActive();
    virtual BOOL IsConnected();
    virtual BOOL IsBusy();
    virtual BOOL CannotConnect();
    virtual BOOL CannotDisconnect();
    virtual void RefreshState();
    virtual void Connect();
    virtual void Disconnect();
    virtual void RunConfigDialog();
    virtual void DeleteDownloadedFiles();
    // Fetches an online item into the download folder; TRUE when it is
    // available afterwards.
    virtual BOOL DownloadExtra(CReference& reference);
};
