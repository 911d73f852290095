// Desktop boxes and modal dialogs whose owner goes while they are open:
// their loops end with the owner, and nothing frees a box whose loop runs.

#include "WindowTestSupport.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/testseam/TestSeamQt.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

using namespace window_test;

namespace {

using ModalOwnerTest = WindowTest;

// Ends whatever modal window is still up after two seconds (the fault this
// file shows is a loop that outlives its owner); says whether it had to.
class Rescue {
public:
    explicit Rescue(std::function<void()> end)
    {
        QTimer::singleShot(2000, &m_context, [this, end] {
            used = true;
            end();
        });
    }
    bool used = false;

private:
    QObject m_context;
};

void EndActiveModalWidget()
{
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->done(QDialog::Rejected);
}

int OpenMessageBoxes()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<QMessageBox*>(w) != nullptr;
    return count;
}

TEST_F(ModalOwnerTest, AMessageBoxEndsWithItsOwnerAndOutlivesTheOwnersHost)
{
    // The box is asked for by a child window of the top-level window, or by
    // a popup it owns: either way the top-level window owns the box.
    for (const bool askedByOwnedPopup : {false, true}) {
        SCOPED_TRACE(askedByOwnedPopup ? "asked by an owned popup" : "asked by a child window");
        RecorderWnd top;
        ASSERT_TRUE(top.CreateTop(CRect(0, 0, 400, 300)));
        RecorderWnd asker;
        if (askedByOwnedPopup)
            ASSERT_TRUE(asker.CreateEx(0, nullptr, "owned", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 250), &top, 0));
        else
            ASSERT_TRUE(asker.CreateChild(&top, CRect(10, 10, 100, 100)));
        uitest::ProcessMessages();
        // The owner is destroyed from inside the box's loop, as a posted
        // message or a timer of the program would.
        QTimer::singleShot(100, [&top] { top.DestroyWindow(); });
        Rescue rescue(EndActiveModalWidget);

        EXPECT_EQ(asker.MessageBox("Unable to access article file", "Article", MB_OKCANCEL), IDCANCEL);
        EXPECT_FALSE(rescue.used) << "the box ended with its owner";
        EXPECT_EQ(top.m_hWnd, nullptr);
        EXPECT_EQ(asker.m_hWnd, nullptr);
        // The owner's retired host goes later, without the box.
        uitest::RunFor(500);
        EXPECT_EQ(OpenMessageBoxes(), 0);
    }
}

TEST_F(ModalOwnerTest, AModalDialogEndsItsLoopWhenItsOwnerGoes)
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_BORDER | DS_SETFONT;
    t.cx = 100;
    t.cy = 50;
    RecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(CRect(0, 0, 400, 300)));
    uitest::ProcessMessages();
    CDialog dialog;
    dialog.InitModalIndirect(t, &owner);
    QTimer::singleShot(100, [&owner] { owner.DestroyWindow(); });
    Rescue rescue([&dialog] { dialog.EndDialog(IDOK); });

    EXPECT_EQ(dialog.DoModal(), -1) << "the dialog did not run to its end";
    EXPECT_FALSE(rescue.used) << "the loop ended with its owner";
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(ModalOwnerTest, AnOwnedWindowIsTheWindowSystemsTransientOfItsOwner)
{
    // A transient stays above its owner: a click on the disabled owner of a
    // modal dialog cannot bury the dialog under it.
    RecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(CRect(0, 0, 400, 300)));
    RecorderWnd owned;
    ASSERT_TRUE(owned.CreateEx(0, nullptr, "owned", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 250), &owner, 0));
    RecorderWnd alone;
    ASSERT_TRUE(alone.CreateTop(CRect(0, 0, 200, 100)));
    uitest::ProcessMessages();
    QWidget* ownedHost = uitest::HostWidget(owned.m_hWnd);
    ASSERT_NE(ownedHost, nullptr);
    EXPECT_EQ(ownedHost->windowType(), Qt::Dialog);
    EXPECT_EQ(ownedHost->parentWidget(), uitest::HostWidget(owner.m_hWnd));
    EXPECT_EQ(uitest::HostWidget(alone.m_hWnd)->windowType(), Qt::Window);
}

} // namespace
