/*
 * Fixed answers let callers run without an online service: starting reports it unavailable, the
 * state queries answer idle and unconnected, and the commands do nothing. Connecting and
 * disconnecting are both reported as impossible, since there is no connection to make or to end.
 */
#include "shell/rules/CloudBase.h"

namespace {

constexpr int kOnlineUnavailable = 2;

} // namespace

CCloudBase::~CCloudBase() = default;

int CCloudBase::Initialize()
{
    return kOnlineUnavailable;
}

BOOL CCloudBase::OnIdle(LONG)
{
    return FALSE;
}

BOOL CCloudBase::IsActive()
{
    return FALSE;
}

BOOL CCloudBase::IsConnected()
{
    return FALSE;
}

BOOL CCloudBase::IsBusy()
{
    return FALSE;
}

BOOL CCloudBase::CannotConnect()
{
    return TRUE;
}

BOOL CCloudBase::CannotDisconnect()
{
    return TRUE;
}

void CCloudBase::RefreshState() {}

void CCloudBase::Connect() {}

void CCloudBase::Disconnect() {}

void CCloudBase::RunConfigDialog() {}

void CCloudBase::DeleteDownloadedFiles() {}

BOOL CCloudBase::DownloadExtra(CReference&)
{
    return FALSE;
}
