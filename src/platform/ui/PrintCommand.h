#pragma once
// PrintCommand: one print command of the user that may run several print
// jobs, each with its own print dialog (an article with its outline and
// its related articles, say). While one lives, the PDF files its jobs
// write are remembered, so that no job silently replaces a file an earlier
// job of the same command wrote: the next print dialog offers a distinct
// file name ("name (2).pdf"), and when the user confirms a name already
// written, a message box asks whether to replace that file (No skips the
// job). Commands do not nest; an inner one joins the outer.

class PrintCommand {
public:
    PrintCommand();
    ~PrintCommand();
    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;

private:
    bool m_outermost;
};
