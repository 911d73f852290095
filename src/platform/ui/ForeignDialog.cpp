#include "platform/ui/ForeignDialog.h"

#include "platform/ui/DisplayLoss.h"
#include "platform/ui/MessagePump.h"

int RunForeignDialog(const QPointer<QDialog>& dialog, HWND owner)
{
    // With the display gone Qt's loop would end the process: no dialog runs.
    if (!dialog || IsDisplayGone())
        return QDialog::Rejected;
    MessagePump& pump = MessagePump::Instance();
    const QPointer<QDialog> guard = dialog;
    pump.EnterForeignModal(owner, [guard] {
        if (!guard)
            return;
        guard->done(QDialog::Rejected);
        // Out of the owner's host, which is about to go.
        guard->setParent(nullptr, guard->windowFlags());
    });
    const int code = dialog->exec();
    pump.LeaveForeignModal();
    return dialog ? code : QDialog::Rejected;
}
