#include "platform/ui/MessageBox.h"

#include "platform/core/Exceptions.h"
#include "platform/core/QtText.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/ForeignDialog.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonChoice> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The answer of a box closed without a button: Cancel where there is one,
// OK for a lone OK button.
int EscapeAnswer(const std::vector<ButtonChoice>& buttons)
{
    for (const ButtonChoice& b : buttons)
        if (b.answer == IDCANCEL)
            return IDCANCEL;
    return buttons.size() == 1 ? buttons.front().answer : buttons.back().answer;
}

// A box no one sees or read: its caption and text go to the terminal.
void PrintToTerminal(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "%s: %s\n", request.caption.GetString(), request.text.GetString());
}

int ShowQtMessageBox(const MessageBoxRequest& request)
{
    const std::vector<ButtonChoice> buttons = ButtonsOf(request.type);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        PrintToTerminal(request);
        return buttons.front().answer;
    }
    if (IsDisplayGone()) {
        // Nothing to show it on: said on the terminal, answered as closed.
        PrintToTerminal(request);
        return EscapeAnswer(buttons);
    }
    CWnd* owner = CWnd::FromHandle(request.owner);
    const QPointer<QMessageBox> box = new QMessageBox(IconOf(request.type), ToQString(request.caption),
                                                      ToQString(request.text), QMessageBox::NoButton,
                                                      HostWidgetOf(owner));
    box->setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const ButtonChoice& b : buttons)
        made.emplace_back(box->addButton(b.button), b.answer);
    const size_t defaultIndex = std::min<size_t>((request.type & MB_DEFMASK) >> 8, made.size() - 1);
    box->setDefaultButton(static_cast<QPushButton*>(made[defaultIndex].first));
    if (request.type & (MB_SYSTEMMODAL | MB_TOPMOST))
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setWindowModality(Qt::ApplicationModal);

    RunForeignDialog(box.data(), owner ? owner->m_hWnd : nullptr);
    // A box closed from outside (its owner went, the program ends) has no
    // button clicked.
    int answer = EscapeAnswer(buttons);
    bool clicked = false;
    if (box) {
        for (const auto& [button, choice] : made)
            if (box->clickedButton() == button) {
                answer = choice;
                clicked = true;
            }
        delete box.data();
    }
    // A box the end of the program closed unread leaves its text in the log.
    if (!clicked && MessagePump::Instance().IsEndRequested())
        PrintToTerminal(request);
    return answer;
}

} // namespace

std::function<int(const MessageBoxRequest&)>& MessageBoxHook()
{
    static std::function<int(const MessageBoxRequest&)> hook;
    return hook;
}

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    // Every box is titled (a box without a caption takes the program's
    // name) and belongs to a window of the program, which takes no input
    // while the box is up.
    CWnd* ownerWnd = DialogOwnerWindow(owner);
    const HWND ownerHandle = ownerWnd ? ownerWnd->m_hWnd : nullptr;
    MessageBoxRequest request{text ? text : "", caption && *caption ? caption : AfxGetAppName(), type, ownerHandle};
    const bool disableOwner = ownerWnd && ownerWnd->IsWindowEnabled();
    if (disableOwner)
        ownerWnd->EnableWindow(FALSE);
    const int answer = MessageBoxHook() ? MessageBoxHook()(request) : ShowQtMessageBox(request);
    if (disableOwner && IsWindow(ownerHandle))
        CWnd::FromHandle(ownerHandle)->EnableWindow(TRUE);
    return answer;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return MessageBox(nullptr, text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    const CString text = LoadStringResource(promptId);
    return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}

BOOL MessageBeep(UINT)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
    return TRUE;
}

void InstallExceptionReporter()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetExceptionReporter([](const CString& text, UINT type) { return AfxMessageBox(text, type); });
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return ::MessageBox(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}
