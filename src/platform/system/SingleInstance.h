#pragma once
// One running copy per user: the first copy listens on a local socket named
// after the program; a later copy finds it there, asks it to come to the
// front, and ends.

#include "platform/core/CString.h"

#include <functional>
#include <memory>

class SingleInstance {
public:
    // `programName` names the socket; it is made per user (the user's runtime
    // folder, else the temporary folder with the user id in the name).
    explicit SingleInstance(const CString& programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // TRUE when no other copy runs: this one now listens for later starts.
    // FALSE when another copy answered: it has been asked to come to the front.
    // A socket left behind by a copy that crashed is replaced. When the socket
    // cannot be made, the answer is TRUE (the program runs unguarded).
    BOOL Claim();

    // Called on the GUI thread, from the event loop, when a later copy asks
    // this one to come to the front.
    void SetRaiseHandler(std::function<void()> handler);

    // Whether this copy holds the socket.
    bool IsListening() const;
    // The socket's full name.
    CString ServerName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
