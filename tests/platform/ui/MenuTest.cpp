// Menu bars with command update and their popup menus, accelerators.

#include "WindowTestSupport.h"

#include "platform/ui/Accelerators.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/VirtualKeys.h"

#include <QApplication>
#include <QMenu>

#include <cstring>

using namespace window_test;

namespace {

using MenuTest = WindowTest;

// ID_OPEN and ID_SAVE have handlers in the table of Frame. ID_ORPHAN has none there and appears
// only in menus, so it shows what becomes of an item without a handler.
constexpr UINT ID_OPEN = 9001;
constexpr UINT ID_SAVE = 9002;
constexpr UINT ID_ORPHAN = 9003;

// The handlers only count their calls, so a test can tell a command that ran from one that was
// refused. Open has a command handler and an update handler, Save only a command handler.
class Frame : public CFrameWnd {
public:
    void OnOpen() { ++opens; }
    void OnSave() { ++saves; }
    // This replaces the caption as well as the state, so once it has run the item no longer reads
    // "&Open". The part after the tab is the shortcut shown beside the text.
    void OnUpdateOpen(CCmdUI* ui)
    {
        ++updates;
        ui->Enable(openEnabled);
        ui->SetCheck(1);
        ui->SetText("&Open Article\tCtrl+O");
    }
    int opens = 0;
    int saves = 0;
    int updates = 0;
    // Starts as FALSE, so a test that wants Open to be carried out must set it first.
    BOOL openEnabled = FALSE;

protected:
    const CMessageMap* GetMessageMap() const override
    {
        using M = CMessageMap;
        // The table is static: it is built on the first call and shared by all Frame objects, so
        // its entries hold member pointers and no object. The base class table is passed in to be
        // searched as well.
        static const CMessageMap map(CFrameWnd::GetMessageMap(), {
            M::Command(ID_OPEN, &Frame::OnOpen),
            M::Command(ID_SAVE, &Frame::OnSave),
            M::UpdateCommand(ID_OPEN, &Frame::OnUpdateOpen),
        });
        return &map;
    }
};

// A menu bar with a File popup: Open, a separator, Save, and an item
// nobody carries out.
HMENU MakeMenuBar()
{
    CMenu file;
    file.CreatePopupMenu();
    file.AppendMenu(MF_STRING, ID_OPEN, "&Open");
    // The separator takes up a position of its own: Open is 0, the separator 1, Save 2 and Orphan
    // 3. The text test counts on these places.
    file.AppendMenu(MF_SEPARATOR);
    file.AppendMenu(MF_STRING, ID_SAVE, "&Save");
    file.AppendMenu(MF_STRING, ID_ORPHAN, "&Orphan");
    CMenu bar;
    bar.CreateMenu();
    // Detach hands the popup's handle over from the local object to the bar, which refers to it
    // from here on.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
    return bar.Detach();
}

// The frame lives on the heap because DestroyWindow deletes it. Callers end it with that call, not
// with delete, and must not touch the pointer afterwards.
Frame* MakeFrame()
{
    auto* frame = new Frame;
    // The rectangle makes the whole window 400 wide and 300 high. The menu bar test compares the
    // client height with that 300.
    EXPECT_TRUE(frame->CreateEx(0, nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350), nullptr, 0));
    CMenu bar;
    bar.Attach(MakeMenuBar());
    frame->SetMenu(&bar);
    return frame;
}

TEST(MenuTextTest, AnItemsTextIsFoundByPositionOrCommand)
{
    CMenu bar;
    bar.Attach(MakeMenuBar());
    CString text;
    // The flags decide how `which` is read: as a place counted from 0, or as a command id.
    const struct {
        const CMenu* menu;
        UINT which;
        UINT flags;
        const char* text;
    } cases[] = {
        {&bar, 0, MF_BYPOSITION, "&File"},
        {&bar, ID_SAVE, MF_BYCOMMAND, "&Save"}, // found inside the popup
        {bar.GetSubMenu(0), 2, MF_BYPOSITION, "&Save"},
        {bar.GetSubMenu(0), 1, MF_BYPOSITION, ""},  // the separator
        {bar.GetSubMenu(0), 9, MF_BYPOSITION, ""},  // no such place
        {&bar, 4242, MF_BYCOMMAND, ""},
    };
    for (const auto& c : cases) {
        // The string is filled beforehand so that a lookup which finds nothing must also empty it,
        // not just return 0.
        text = "left over";
        // The length includes the ampersand, so "&Save" counts as 5.
        EXPECT_EQ(c.menu->GetMenuString(c.which, text, c.flags), static_cast<int>(std::strlen(c.text))) << c.which;
        EXPECT_EQ(text, CString(c.text)) << c.which;
    }
}

TEST_F(MenuTest, OpeningAPopupAsksCommandUpdateForEachItem)
{
    Frame* frame = MakeFrame();
    CRect client;
    frame->GetClientRect(client);
    EXPECT_LT(client.Height(), 300) << "the menu bar takes room above the client area";
    ASSERT_TRUE(uitest::OpenMenuBarPopup(*frame, 0));
    // The popup has four entries, but only Open has an update handler, so one opening adds one
    // call.
    EXPECT_EQ(frame->updates, 1);
    const uitest::MenuItemView open = uitest::MenuBarItem(*frame, ID_OPEN);
    ASSERT_TRUE(open.found);
    EXPECT_FALSE(open.enabled);
    EXPECT_TRUE(open.checked);
    EXPECT_EQ(open.text, "&Open Article\tCtrl+O");
    // Save has no update handler. Having a command handler is enough to leave it enabled.
    EXPECT_TRUE(uitest::MenuBarItem(*frame, ID_SAVE).enabled);
    EXPECT_FALSE(uitest::MenuBarItem(*frame, ID_ORPHAN).enabled) << "nobody carries it out";
    // The update must also be stored in the menu itself, where GetMenuState reads it. The mask
    // keeps just the two bits that OnUpdateOpen influences.
    EXPECT_EQ(frame->GetMenu()->GetMenuState(ID_OPEN, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), MF_GRAYED | MF_CHECKED);

    EXPECT_FALSE(uitest::ChooseMenuBarItem(*frame, ID_OPEN));
    EXPECT_TRUE(uitest::ChooseMenuBarItem(*frame, ID_SAVE));
    EXPECT_EQ(frame->saves, 1);
    frame->openEnabled = TRUE;
    // The popup is opened again so that OnUpdateOpen runs with the new value; setting the flag
    // alone does not change the item.
    uitest::OpenMenuBarPopup(*frame, 0);
    EXPECT_TRUE(uitest::ChooseMenuBarItem(*frame, ID_OPEN));
    // A count of 1 also proves that the refused choice above did not reach OnOpen.
    EXPECT_EQ(frame->opens, 1);
    frame->DestroyWindow(); // deletes the frame
}

TEST_F(MenuTest, AltWithTheUnderlinedLetterOrF10OpensAMenu)
{
    Frame* frame = MakeFrame();
    CMenu edit;
    edit.CreatePopupMenu();
    edit.AppendMenu(MF_STRING, ID_ORPHAN, "&Copy");
    frame->GetMenu()->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(edit.Detach()), "&Edit");
    // The Edit menu was added after the frame already had its bar, so the bar has to be redrawn to
    // show it.
    frame->DrawMenuBar();
    RecorderWnd view;
    ASSERT_TRUE(view.CreateChild(frame, CRect(0, 0, 100, 100)));
    // The focus is in a child window, so the keys have to find their way from there to the menu
    // bar of the frame.
    view.SetFocus();
    struct Case {
        const char* name;
        UINT key;
        UINT keys;
        const char* opened; // the open menu's caption; none for nullptr
    };
    const Case cases[] = {
        {"Alt+E", 'E', uitest::ALT_KEY, "&Edit"},
        {"Alt+F", 'F', uitest::ALT_KEY, "&File"},
        {"F10", VK_F10, 0, "&File"},
        {"a letter no menu underlines", 'X', uitest::ALT_KEY, nullptr},
        {"E without Alt", 'E', 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::PressKey(c.key, c.keys);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!c.opened) {
            EXPECT_EQ(open, nullptr);
            continue;
        }
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->title(), QString(c.opened));
        // Each popup is closed before the next case; otherwise a case that expects none would find
        // the old one.
        open->close();
        uitest::ProcessMessages();
    }
    view.DestroyWindow();
    frame->DestroyWindow();
}

TEST_F(MenuTest, AMenuOpenedFromTheKeyboardCarriesOutTheItemItsKeysPick)
{
    Frame* frame = MakeFrame();
    // Open has to be enabled because several cases choose it as the first item.
    frame->openEnabled = TRUE;
    RecorderWnd view;
    ASSERT_TRUE(view.CreateChild(frame, CRect(0, 0, 100, 100)));
    // Press sends both halves of a key stroke. Down and Up send one half, so that a key can stay
    // held while others are struck.
    enum class Stroke { Press, Down, Up };
    struct Key {
        UINT key;
        UINT keys;
        Stroke stroke = Stroke::Press;
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int opens, saves;
    };
    const UINT alt = uitest::ALT_KEY;
    // The popup opens with Open selected. Down steps over the separator to Save. Up wraps round to
    // the end, passes the disabled Orphan and also lands on Save. With a single menu on the bar,
    // Right and Left end on File again.
    const Case cases[] = {
        {"Alt+F, then the item's letter", {{'F', alt}, {'S', 0}}, 0, 1},
        {"the letter in either case", {{'F', alt}, {'S', MK_SHIFT}}, 0, 1},
        {"Alt+F opens at the first item, Enter chooses it", {{'F', alt}, {VK_RETURN, 0}}, 1, 0},
        {"Alt+F, an arrow and Enter", {{'F', alt}, {VK_DOWN, 0}, {VK_RETURN, 0}}, 0, 1},
        {"the arrows go round past the disabled item", {{'F', alt}, {VK_UP, 0}, {VK_RETURN, 0}}, 0, 1},
        {"Alt alone, Right, Left and Down", {{VK_MENU, 0}, {VK_RIGHT, 0}, {VK_LEFT, 0}, {VK_DOWN, 0}, {VK_RETURN, 0}}, 1, 0},
        {"Alt alone, the menu's letter, the item's letter", {{VK_MENU, 0}, {'F', 0}, {'S', 0}}, 0, 1},
        {"Alt alone, Down opens the first menu at its first item", {{VK_MENU, 0}, {VK_DOWN, 0}, {VK_RETURN, 0}}, 1, 0},
        {"Shift and a capital letter", {{VK_MENU, 0}, {VK_SHIFT, MK_SHIFT, Stroke::Down}, {'F', MK_SHIFT}, {VK_SHIFT, 0, Stroke::Up}, {'S', 0}}, 0, 1},
        {"a letter no menu underlines keeps the bar selected", {{VK_MENU, 0}, {'X', 0}, {'F', 0}, {'S', 0}}, 0, 1},
        {"Esc closes the menu", {{'F', alt}, {VK_ESCAPE, 0}, {VK_ESCAPE, 0}, {'S', 0}}, 0, 0},
        {"Esc leaves the bar Alt alone selected", {{VK_MENU, 0}, {VK_ESCAPE, 0}, {'F', 0}, {'S', 0}}, 0, 0},
        {"Alt held for another key selects nothing",
         {{VK_MENU, 0, Stroke::Down}, {'X', alt}, {VK_MENU, alt, Stroke::Up}, {'F', 0}, {'S', 0}},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetFocus();
        // One frame serves all cases, so the counts start again from zero for each.
        frame->opens = frame->saves = 0;
        for (const Key& k : c.keys) {
            if (k.stroke != Stroke::Up)
                uitest::KeyDown(k.key, k.keys);
            if (k.stroke != Stroke::Down)
                uitest::KeyUp(k.key, k.keys);
        }
        uitest::ProcessMessages();
        EXPECT_EQ(frame->opens, c.opens);
        EXPECT_EQ(frame->saves, c.saves);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closed";
        // The keys go back to the window that had them.
        view.log.clear();
        uitest::PressKey('Q');
        EXPECT_FALSE(view.Of(WM_KEYDOWN).empty());
    }
    view.DestroyWindow();
    frame->DestroyWindow();
}

TEST_F(MenuTest, AcceleratorsBecomeCommandsBeforeDispatch)
{
    Frame* frame = MakeFrame();
    // The first entry needs Ctrl held, the second is a bare virtual key. The 2 passed below is the
    // number of entries.
    const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'S', ID_SAVE}, {FVIRTKEY, VK_F5, ID_OPEN}};
    frame->SetAccelTable(CreateAcceleratorTable(keys, 2));
    frame->SetFocus();
    uitest::PressKey('S', MK_CONTROL);
    EXPECT_EQ(frame->saves, 1);
    uitest::PressKey('S');
    EXPECT_EQ(frame->saves, 1) << "without Ctrl it is a plain key";
    uitest::PressKey(VK_F5);
    EXPECT_EQ(frame->opens, 0) << "a command its update disables is not carried out";
    frame->DestroyWindow();
}

} // namespace
