#pragma once
// Platform code only: a desktop dialog of Qt's (a message box, the print
// dialog) run as a modal loop of the program. The dialog lives on the
// heap, and its loop owns it: it is parented to its owner's host only so
// that the window system places it over the owner. When the owner window
// is destroyed while the dialog is open, or WM_QUIT ends the loops, the
// message pump closes the dialog and takes it from the owner's host first,
// so that the host's end never deletes a dialog whose loop still runs; a
// dialog deleted from outside all the same only ends its loop.

#include "platform/ui/WinTypes.h"

#include <QDialog>
#include <QPointer>

// Runs the dialog's loop with `owner` (a top-level window, or null) as the
// window that owns it; answers the dialog's result, QDialog::Rejected when
// it was closed from outside. `dialog` is null afterwards if something
// deleted it.
int RunForeignDialog(const QPointer<QDialog>& dialog, HWND owner);
