#pragma once
// One running copy per user and program folder: the first copy listens on a
// local socket whose name is made from the program's name, the user id and
// the program folder's device and inode, and nothing else: every path to
// the folder (a link, a bind mount, a second mount of the same share) gives
// the same name, and copies started with different environments (with or
// without a runtime folder, another temporary folder) still find each other. The socket lives in the
// abstract namespace: it needs no folder, exists for every user, and goes
// with the process that holds it, so a copy that crashed leaves nothing in
// the way. Binding the name is the claim: of two copies started at once
// exactly one gets it. A later copy finds the first there, asks it to come
// to the front, and ends. Only copies of the same user count: a socket of
// that name held by another user is ignored (this copy then runs
// unguarded), and requests from other users are not answered.

#include "platform/core/CString.h"

#include <functional>
#include <memory>

class SingleInstance {
public:
    // `programName` and `programFolder` (the folder the program file lies
    // in, named by its device and inode) make the socket's name.
    SingleInstance(const CString& programName, const CString& programFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // TRUE when no other copy runs: this one now listens for later starts.
    // FALSE when another copy answered: it has been asked to come to the front.
    // When the socket cannot be made, the answer is TRUE (the program runs
    // unguarded).
    BOOL Claim();

    // Called on the GUI thread, from the event loop, when a later copy asks
    // this one to come to the front.
    void SetRaiseHandler(std::function<void()> handler);

    // Whether this copy holds the socket.
    bool IsListening() const;
    // The socket's name in the abstract namespace.
    CString ServerName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
