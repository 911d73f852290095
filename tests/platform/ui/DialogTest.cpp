// Modal and modeless dialogs, dialog units, keyboard navigation and
// message boxes, all driven through the test seam.

#include "WindowTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClass.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

using namespace window_test;

namespace {

using DialogTest = WindowTest;

// The class is registered on the first call only, through the static's initialiser. Template items
// take their class name from here, so the class exists before a dialog tries to create a field of
// it.
LPCTSTR FieldClass()
{
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpszClassName = "TestField";
        wc.style = CS_DBLCLKS;
        return AfxRegisterClass(&wc) != FALSE;
    }();
    (void)registered;
    return "TestField";
}

DialogTemplate FieldsDialog()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_BORDER | DS_SETFONT;
    t.cx = 160;
    t.cy = 80;
    t.caption = "Fields";
    // The fields stand in one row, 30 by 12 dialog units each at y 10. Only the id, the extra
    // style and the x position differ.
    const auto field = [](UINT id, DWORD extra, int x) {
        DialogItemTemplate item;
        item.className = FieldClass();
        item.id = id;
        item.style = WS_CHILD | WS_VISIBLE | extra;
        item.x = x;
        item.y = 10;
        item.cx = 30;
        item.cy = 12;
        return item;
    };
    // Field 11 is not a tab stop and field 13 is a disabled one, so Tab can stop only at 10 and
    // 12. The keyboard test relies on this mix.
    t.items = {field(10, WS_TABSTOP, 5), field(11, 0, 40), field(12, WS_TABSTOP, 75), field(13, WS_TABSTOP | WS_DISABLED, 110)};
    return t;
}

// Counts the calls of the two handlers and passes each on to CDialog, so the dialog behaves as it
// would without the counting.
class RecordingDialog : public CDialog {
public:
    BOOL OnInitDialog() override
    {
        ++inits;
        return CDialog::OnInitDialog();
    }
    void OnOK() override
    {
        ++oks;
        CDialog::OnOK();
    }
    int inits = 0;
    int oks = 0;
};

TEST_F(DialogTest, DoModalRunsItsOwnLoopWithTheOwnerDisabled)
{
    RecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(CRect(0, 0, 300, 300)));
    // Registering the template under a number is what lets the dialog constructed with 5001 find
    // it. Nothing is registered under 9999, so that DoModal returns -1 without running.
    RegisterDialogTemplate(5001, FieldsDialog());
    RecordingDialog dialog;
    dialog.m_pParentWnd = &owner;
    CDialog byId(5001, &owner);
    // The expectations inside the handler count for nothing if it is never called, so this flag is
    // checked after the loop.
    bool ran = false;
    uitest::SetModalDialogHandler([&](CDialog& d) {
        ran = true;
        EXPECT_EQ(&d, &byId);
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_NE(d.GetDlgItem(12), nullptr);
        // The value given to EndDialog becomes the result of DoModal.
        d.EndDialog(42);
    });
    EXPECT_EQ(byId.DoModal(), 42);
    EXPECT_TRUE(ran);
    // By the time DoModal returns, the owner takes input again and the dialog's window is
    // destroyed, though the C++ object lives on.
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(byId.m_hWnd, nullptr);
    EXPECT_EQ(CDialog(9999).DoModal(), -1) << "no such template";
}

TEST_F(DialogTest, EnterEscapeAndCloseEndTheDialog)
{
    const DialogTemplate t = FieldsDialog();
    struct Case {
        std::function<void(CDialog&)> act;
        INT_PTR result;
        int oks;
    };
    // The template has no buttons, so Enter reaches OnOK and Escape cancels without any to press.
    // The posted WM_CLOSE only waits in the queue, which is why that handler also processes
    // messages.
    const Case cases[] = {
        {[](CDialog&) { uitest::PressKey(VK_RETURN); }, IDOK, 1},
        {[](CDialog&) { uitest::PressKey(VK_ESCAPE); }, IDCANCEL, 0},
        {[](CDialog& d) { d.PostMessage(WM_CLOSE); uitest::ProcessMessages(); }, IDCANCEL, 0},
        {[](CDialog&) {}, IDCANCEL, 0}, // left open: the seam cancels it
    };
    for (const Case& c : cases) {
        // A new dialog for each case starts the counters at 0 and keeps one result from colouring
        // the next.
        RecordingDialog dialog;
        dialog.InitModalIndirect(t);
        uitest::SetModalDialogHandler(c.act);
        EXPECT_EQ(dialog.DoModal(), c.result);
        // Only Enter passes through OnOK; the other endings leave the counter at 0.
        EXPECT_EQ(dialog.oks, c.oks);
        EXPECT_EQ(dialog.inits, 1);
    }
}

TEST_F(DialogTest, TabMovesThroughEnabledTabStopsInTemplateOrder)
{
    const DialogTemplate t = FieldsDialog();
    CDialog dialog;
    dialog.InitModalIndirect(t);
    std::vector<int> focus;
    uitest::SetModalDialogHandler([&](CDialog& d) {
        // Having no focus is recorded as 0, so a lost focus shows up in the compared list and does
        // not end in a null pointer.
        const auto current = [] { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; };
        focus.push_back(current());
        uitest::PressKey(VK_TAB);
        focus.push_back(current());
        uitest::PressKey(VK_TAB);
        focus.push_back(current());
        uitest::PressKey(VK_TAB, MK_SHIFT);
        focus.push_back(current());
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
    // The focus starts at 10. Tab skips 11 and goes to 12, the next Tab passes the disabled 13 and
    // goes round to 10, and Shift+Tab goes round backwards to 12.
    EXPECT_EQ(focus, (std::vector<int>{10, 12, 10, 12}));
}

TEST_F(DialogTest, DialogUnitsComeFromTheDialogFont)
{
    DialogTemplate t = FieldsDialog();
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t));
    const CSize units = dialog.GetDialogBaseUnits();
    // The base units depend on the font that is found, so they are checked by range, and the
    // expectations below are worked out from the measured values.
    EXPECT_GE(units.cx, 5);
    EXPECT_LE(units.cx, 8);
    EXPECT_GE(units.cy, 12);
    EXPECT_LE(units.cy, 16);
    CRect client;
    dialog.GetClientRect(client);
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height. With base units of 6 by 13, the 160 by 80 client area is 240 by 130 pixels.
    EXPECT_EQ(client.Width(), MulDiv(160, units.cx, 4));
    EXPECT_EQ(client.Height(), MulDiv(80, units.cy, 8));
    CRect item;
    dialog.GetDlgItem(12)->GetWindowRect(item);
    dialog.ScreenToClient(item);
    // The edges are converted, not the sizes: field 12 spans 75 to 105 and 10 to 22. With a base
    // width of 5 the edges round to 94 and 131, a width of 37, whereas 30 units converted alone
    // would round to 38.
    EXPECT_EQ(item, CRect(MulDiv(75, units.cx, 4), MulDiv(10, units.cy, 8), MulDiv(105, units.cx, 4), MulDiv(22, units.cy, 8)));
    CRect mapped(0, 0, 4, 8);
    dialog.MapDialogRect(mapped);
    EXPECT_EQ(mapped, CRect(0, 0, units.cx, units.cy));
}

TEST_F(DialogTest, ModelessDialogsStayUntilDestroyed)
{
    DialogTemplate t = FieldsDialog();
    // A modeless dialog is shown on creation only if its template asks for it, so the style is
    // added here.
    t.style |= WS_VISIBLE;
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t));
    EXPECT_EQ(dialog.inits, 1);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(10));
    // EndDialog merely hides a modeless dialog. The window still exists afterwards and has to be
    // destroyed by its owner, as the last line does.
    dialog.EndDialog(IDOK);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_NE(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(dialog.DestroyWindow());
}

// A dialog that moves itself to a place while it initialises, or leaves
// its place to the window layer.
class PlacingDialog : public CDialog {
public:
    std::optional<CPoint> place;
    BOOL OnInitDialog() override
    {
        // The base class runs first and the move comes after it. The zero width and height are
        // ignored because of SWP_NOSIZE.
        CDialog::OnInitDialog();
        if (place)
            SetWindowPos(nullptr, place->x, place->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
};

TEST_F(DialogTest, DialogsStayInsideTheWorkAreaAndUnplacedOnesAreCentredOnTheirOwner)
{
    RecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(CRect(100, 80, 700, 580)));
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's own right and bottom name the last pixel inside, one less than CRect's edges, so the
    // far edges are computed from the position and size.
    const CRect area(work.x(), work.y(), work.x() + work.width(), work.y() + work.height());
    struct Case {
        const char* name;
        std::optional<CPoint> place;
    };
    // Two of the places would leave part of the dialog off the work area and must be corrected.
    // The first case has no place and goes to the middle of the owner, at (400, 330).
    const Case cases[] = {
        {"not placed", std::nullopt},
        {"placed above and left of the screen", CPoint(area.left - 33, area.top - 35)},
        {"placed beyond the bottom right", CPoint(area.right - 20, area.bottom - 10)},
        {"placed inside", CPoint(area.left + 40, area.top + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacingDialog dialog;
        dialog.place = c.place;
        DialogTemplate t = FieldsDialog();
        t.x = -200; // the template alone would put it off the screen
        ASSERT_TRUE(dialog.CreateIndirect(t, &owner));
        CRect rect;
        dialog.GetWindowRect(rect);
        EXPECT_GE(rect.left, area.left);
        EXPECT_GE(rect.top, area.top);
        EXPECT_LE(rect.right, area.right);
        EXPECT_LE(rect.bottom, area.bottom);
        // The bounds above hold in each case. A given place must be kept exactly only if the whole
        // dialog fits there: its first pixel and its last, one less than its size further on, have
        // to lie in the area.
        if (!c.place) {
            EXPECT_EQ(rect.CenterPoint(), CRect(100, 80, 700, 580).CenterPoint());
        } else if (area.PtInRect(*c.place) && area.PtInRect(*c.place + rect.Size() - CSize(1, 1))) {
            EXPECT_EQ(rect.TopLeft(), *c.place) << "a place on the screen is kept";
        }
        dialog.DestroyWindow();
    }
}

TEST_F(DialogTest, MessageBoxesAnswerWithTheirButtonsAndDisableTheirOwner)
{
    // The application object gives its name to boxes without a caption, so it must exist before
    // the first box is asked for.
    struct App : CWinApp {
        App() : CWinApp("Veltrane") {}
    } app;
    RecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(CRect(0, 0, 100, 100)));
    bool ownerDisabled = false;
    uitest::SetMessageBoxResponder([&](const uitest::MessageBoxCall& call) {
        ownerDisabled = !owner.IsWindowEnabled();
        // The type also carries the icon bits, so it is masked before the comparison: MB_YESNO |
        // MB_ICONQUESTION counts as MB_YESNO. Other button sets get IDRETRY.
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDRETRY;
    });
    EXPECT_EQ(owner.MessageBox("Save the note?", nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(MessageBox(nullptr, "Insert the disc", "Disc", MB_RETRYCANCEL), IDRETRY);

    // The script has one answer, which the first box uses up. The second box finds none left and
    // returns IDOK.
    uitest::MessageBoxScript script({IDCANCEL});
    EXPECT_EQ(AfxMessageBox("The Veltrane CD #1 could not be located.", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Search Engine Initialization Failure."), IDOK);
    ASSERT_EQ(script.Calls().size(), 2u);
    EXPECT_EQ(script.Calls()[0].caption, "Veltrane") << "the application's name";
    // The recorded type is the whole value passed in, icon bits included.
    EXPECT_EQ(script.Calls()[0].type, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(script.Calls()[1].text, "Search Engine Initialization Failure.");
}

// A box asked for with no caption or no owner (a reader's, a service's)
// is still the program's: titled with its name and owned, and so kept in
// front, by the main window, which takes no input while the box is up.
TEST_F(DialogTest, EveryMessageBoxHasTheProgramsTitleAndAnOwner)
{
    struct App : CWinApp {
        App() : CWinApp("Veltrane") {}
    } app;
    // Hidden windows: none is active, so the main window is the one fallback.
    RecorderWnd main;
    ASSERT_TRUE(main.CreateTop(CRect(0, 0, 300, 300), 0));
    RecorderWnd other;
    ASSERT_TRUE(other.CreateTop(CRect(300, 0, 500, 200), 0));
    RecorderWnd child;
    ASSERT_TRUE(child.CreateChild(&other, CRect(10, 10, 50, 50)));
    // The cases with no owner expect the main window, and an active window could be chosen in its
    // place, so the test stops here if there is one.
    ASSERT_EQ(CWnd::GetActiveWindow(), nullptr);
    app.m_pMainWnd = &main;
    struct Case {
        HWND owner;
        const char* caption;
        const char* expectedCaption;
        HWND expectedOwner;
    };
    // A null caption and an empty one both give way to the application's name, while a real
    // caption is kept. A child window cannot own the box, so its top-level parent does and is the
    // one disabled.
    const Case cases[] = {
        {nullptr, "", "Veltrane", main.m_hWnd},
        {nullptr, nullptr, "Veltrane", main.m_hWnd},
        {child.m_hWnd, "", "Veltrane", other.m_hWnd},
        {child.m_hWnd, "QuickTime Error", "QuickTime Error", other.m_hWnd},
    };
    for (const Case& c : cases) {
        bool ownerDisabled = false;
        uitest::SetMessageBoxResponder([&](const uitest::MessageBoxCall& call) {
            ownerDisabled = !CWnd::FromHandle(c.expectedOwner)->IsWindowEnabled();
            EXPECT_EQ(call.caption, c.expectedCaption);
            EXPECT_EQ(call.owner, c.expectedOwner) << (c.owner ? "the owner's top-level window" : "the main window");
            return IDOK;
        });
        EXPECT_EQ(MessageBox(c.owner, "GIF Signature not found", c.caption, MB_OK), IDOK);
        EXPECT_TRUE(ownerDisabled) << "the owner took input while the box was up";
        EXPECT_TRUE(CWnd::FromHandle(c.expectedOwner)->IsWindowEnabled());
    }
    // The responder refers to variables of the loop that no longer exist, so it is removed before
    // anything else can ask for a box.
    uitest::SetMessageBoxResponder(nullptr);
    // The main window is declared after the application and destroyed before it; clearing the
    // pointer keeps it from outliving its window.
    app.m_pMainWnd = nullptr;
}

TEST_F(DialogTest, ExceptionsReportErrorThroughAMessageBox)
{
    struct App : CWinApp {
    } app;
    uitest::MessageBoxScript script;
    // The cause picks the sentence and the file name is put into it, while the type given to
    // ReportError reaches the box unchanged.
    CFileException e(CFileException::accessDenied, -1, "sticky.nte");
    e.ReportError(MB_ICONEXCLAMATION);
    ASSERT_EQ(script.Calls().size(), 1u);
    EXPECT_EQ(script.Calls()[0].text, "Access to sticky.nte was denied.");
    EXPECT_EQ(script.Calls()[0].type, MB_ICONEXCLAMATION);
}

} // namespace
