#pragma once
// Platform code only: a request to end the program from outside (SIGTERM
// at log-out or shut-down, SIGHUP when the terminal goes, SIGINT from
// Ctrl+C) ends it the way closing the main window does, so that what the
// user made (notes, marks, settings) is written as at a normal exit. The
// first request closes the main window (unless a message box or modal
// dialog is open) and ends the open boxes and loops (WM_QUIT); from then on
// no box holds the end, also one shown on the way out, after the loop (see
// MessagePump::RequestEnd). A second request closes every box at once.

#include <QObject>

#include <memory>

class QSocketNotifier;

class TerminationSignals : public QObject {
public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void OnRequest();

    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_requested = false;
};
