#pragma once
// CAuthorizationInfo: who this installation is to the online service. The
// identity goes with every request to the named host (and only there); the
// realm names the service's token space. The service keeps a copy
// (CTrueIp::SetAuthorizationInfo); the record itself may then go.

#include "platform/core/CString.h"

class CAuthorizationInfo {
public:
    CAuthorizationInfo() = default;
    CAuthorizationInfo(const CString& user, const CString& identity, const CString& realm, const CString& host)
        : m_user(user), m_identity(identity), m_realm(realm), m_host(host)
    {
    }

    const CString& GetIdentity() const { return m_identity; }
    const CString& GetRealm() const { return m_realm; }
    const CString& GetHost() const { return m_host; }

private:
    CString m_user;
    CString m_identity;
    CString m_realm;
    CString m_host;
};
