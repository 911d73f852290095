#pragma once
// PrintCommand: one print command of the user that prints several parts
// (an article with its outline and its related articles, say) as one job
// under one print dialog. While one lives, the first print job made
// (CPrintJob) runs the print dialog; every later job of the command prints
// on that printer, into the same document, without a dialog of its own,
// and after a cancelled dialog (or one that reached no printer) the later
// jobs open nothing. Each part still starts and ends its document on the
// job's DC as a job of its own does: inside a command the first StartDoc
// names the document, a part's EndDoc leaves it open for the next part's
// pages, and the document ends when the command ends. Each part starts
// from the DC's state as the dialog gave it (fonts, colours, modes).
// Commands do not nest; an inner one joins the outer.

class PrintCommand {
public:
    PrintCommand();
    ~PrintCommand();
    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;

private:
    bool m_outermost;
};
