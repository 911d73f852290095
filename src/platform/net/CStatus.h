#pragma once
// CStatus: one status notice of a request (a major code of NetCodes.h and
// its detail). CRequestNotice is what a request's status callback receives:
// the request record and the notice, both valid only during the call.

class CRequestUrl;

class CStatus {
public:
    CStatus(long major, long minor) : m_major(major), m_minor(minor) {}
    long GetMajorCode() const { return m_major; }
    long GetMinorCode() const { return m_minor; }

private:
    long m_major;
    long m_minor;
};

struct CRequestNotice {
    CRequestUrl* request;
    const CStatus* status;
};
