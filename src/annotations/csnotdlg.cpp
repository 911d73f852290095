/*
 * Shows the note dialog and turns its controls' events into calls on m_model, which holds the
 * notes, the mode and the result. OnInitDialog builds the controls in code, because the registered
 * template describes only the window. The dialog opens with title and text fields, and the List
 * button swaps them for a list of notes. Each way out first tells the model what happened, then
 * EndWithModel closes the window with the model's result. The model must outlive the dialog, which
 * keeps a reference to it.
 */
#include "annotations/csnotdlg.h"

#include "annotationrules/StickyMessages.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowDC.h"

namespace {

constexpr UINT kTemplateId = 135;
constexpr int kWidth = 201;
constexpr int kHeight = 151;
constexpr int kRightInset = 29;
constexpr int kBottomInset = 31;
// The row ends at 127 + 20 = 147, inside the height of 151.
constexpr int kButtonTop = 127;
constexpr int kButtonWidth = 47;
constexpr int kButtonHeight = 20;
constexpr COLORREF kBackground = RGB(255, 255, 192);

// Each button shows its normal bitmap, and the pressed one while pressed.
struct ButtonSpec {
    UINT id;
    const char* caption;
    int x;
    UINT normalBitmap;
    UINT pressedBitmap;
};
// The order matters: OnInitDialog pairs entry i with m_buttons[i], and ShowListMode picks buttons
// by index (0 Delete, 1 Place, 2 List, 3 Cancel).
constexpr ButtonSpec kButtons[] = {
    {IDC_STICKY_DELETE, "SN Delete", 2, 7481, 7480},
    {IDC_STICKY_PLACE, "SN Place", 51, 7485, 7484},
    {IDC_STICKY_LIST, "SN List", 101, 7483, 7482},
    {IDC_STICKY_CANCEL, "SN Cancel", 150, 7479, 7478},
};

void RegisterNoteTemplate()
{
    DialogTemplate note;
    note.style = WS_POPUP | DS_SETFONT;
    // Not drawn (the dialog has no caption bar), but the desktop lists the
    // window by it.
    note.caption = "Sticky Note";
    note.fontFace = "MS Sans Serif";
    note.pointSize = 8;
    RegisterDialogTemplate(kTemplateId, note);
}

CString WindowText(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

} // namespace

CStickyNoteDlg::CStickyNoteDlg(CWnd* parent, CStickyNoteDialogModel& model)
    : CDialog(kTemplateId, parent), m_model(model)
{
    // The base class received only the template's id; the template must be registered before
    // DoModal creates the window from it.
    RegisterNoteTemplate();
}

CStickyNoteDlg::~CStickyNoteDlg()
{
    // Destroys the window while the control members still exist, as they are destroyed after this
    // body.
    DestroyWindow();
}

const CMessageMap* CStickyNoteDlg::GetMessageMap() const
{
    using M = CMessageMap;
    // Owner-drawn buttons report a fast second click as BN_DOUBLECLICKED, so both notifications
    // lead to OnButton. The range relies on the button ids lying between those of Delete and
    // Cancel.
    static const CMessageMap map(CDialog::GetMessageMap(), {
        M::ControlRange(BN_CLICKED, IDC_STICKY_DELETE, IDC_STICKY_CANCEL, &CStickyNoteDlg::OnButton),
        M::ControlRange(BN_DOUBLECLICKED, IDC_STICKY_DELETE, IDC_STICKY_CANCEL, &CStickyNoteDlg::OnButton),
        M::Control(LBN_SELCHANGE, IDC_STICKY_NOTE_LIST, &CStickyNoteDlg::OnListChoice),
        M::Control(LBN_DBLCLK, IDC_STICKY_NOTE_LIST, &CStickyNoteDlg::OnListDoubleClick),
    });
    return &map;
}

BOOL CStickyNoteDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* frame = AfxGetMainWnd();
    if (!frame)
        frame = GetParent() ? GetParent()->GetTopLevelParent() : nullptr;
    // Used when no frame window is found: 230 x 182 puts the dialog at 230 - 29 - 201 = 0 and 182
    // - 31 - 151 = 0, the screen's corner.
    CRect client(0, 0, kWidth + kRightInset, kHeight + kBottomInset);
    if (frame) {
        frame->GetClientRect(&client);
        frame->ClientToScreen(&client);
    }
    // SWP_FRAMECHANGED makes the system recompute the frame for the added border.
    ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    MoveWindow(client.right - kRightInset - kWidth, client.bottom - kBottomInset - kHeight, kWidth, kHeight);

    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER;
    m_title.Create(child | WS_VISIBLE | ES_AUTOHSCROLL, CRect(2, 2, 199, 25), this, IDC_STICKY_TITLE);
    m_text.Create(child | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                  CRect(2, 27, 199, 125), this, IDC_STICKY_TEXT);
    // Created without WS_VISIBLE, since it covers the same area as the text field; ShowListMode
    // reveals it.
    m_list.Create(child | WS_VSCROLL | LBS_NOTIFY, CRect(2, 25, 199, 125), this, IDC_STICKY_NOTE_LIST);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const ButtonSpec& spec = kButtons[i];
        CDibButton& button = m_buttons[i];
        button.Create(spec.caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_OWNERDRAW,
                      CRect(spec.x, kButtonTop, spec.x + kButtonWidth, kButtonTop + kButtonHeight), this, spec.id);
        // Without its bitmaps the button keeps its size and still works.
        if (button.LoadStateBitmaps(spec.normalBitmap, spec.pressedBitmap))
            button.SizeToContent();
    }
    // With no current note, both fields stay empty.
    if (const CStickyNote* note = m_model.GetCurrentNote()) {
        m_title.SetWindowText(note->GetTitle());
        m_text.SetWindowText(note->GetText());
    }
    // The list has no LBS_SORT, so its rows keep the model's order and a row index can be passed
    // to the model as a line index.
    for (const CStickyNote* note : m_model.GetLines())
        m_list.AddString(note->GetTitle());
    SetDefID(IDC_STICKY_PLACE);
    m_title.SetFocus();
    // FALSE tells the dialog manager that the focus is already set; TRUE would let it choose a
    // control itself.
    return FALSE;
}

void CStickyNoteDlg::OnOK()
{
    // Enter places the note only in edit mode. In list mode it does nothing, so the hidden fields
    // are not placed and the dialog stays open.
    if (m_model.GetMode() == CStickyNoteDialogModel::Mode::edit)
        PlaceNote();
}

void CStickyNoteDlg::OnCancel()
{
    m_model.Escape();
    EndWithModel();
}

void CStickyNoteDlg::OnButton(UINT id)
{
    switch (id) {
    case IDC_STICKY_PLACE:
        PlaceNote();
        return;
    case IDC_STICKY_LIST:
        m_model.ShowList();
        // Switching to the list keeps the dialog open, so this case returns without reaching
        // EndWithModel.
        ShowListMode();
        return;
    case IDC_STICKY_DELETE:
        m_model.Delete();
        break;
    case IDC_STICKY_CANCEL:
        m_model.Cancel();
        break;
    default:
        return;
    }
    EndWithModel();
}

void CStickyNoteDlg::PlaceNote()
{
    // The texts are read here, before EndDialog, while the controls still exist.
    m_model.Place(WindowText(m_title), WindowText(m_text));
    EndWithModel();
}

void CStickyNoteDlg::OnListChoice()
{
    m_model.ChooseLine(m_list.GetCurSel());
}

void CStickyNoteDlg::OnListDoubleClick()
{
    m_model.OpenLine(m_list.GetCurSel());
    EndWithModel();
}

void CStickyNoteDlg::ShowListMode()
{
    for (CWnd* hidden : {static_cast<CWnd*>(&m_title), static_cast<CWnd*>(&m_text),
                         static_cast<CWnd*>(&m_buttons[1]), static_cast<CWnd*>(&m_buttons[2])}) {
        // Hiding alone would leave a control enabled, and it could keep the focus or still react
        // to keys.
        hidden->ShowWindow(SW_HIDE);
        hidden->EnableWindow(FALSE);
    }
    for (CWnd* shown : {static_cast<CWnd*>(&m_list), static_cast<CWnd*>(&m_buttons[0]),
                        static_cast<CWnd*>(&m_buttons[3])}) {
        shown->ShowWindow(SW_SHOW);
        shown->EnableWindow(TRUE);
    }
    // The selection follows the model's chosen line, so both agree before the user picks another.
    m_list.SetCurSel(m_model.GetChosenLine());
    m_list.SetFocus();
}

void CStickyNoteDlg::EndWithModel()
{
    // Results other than IDOK are reported as IDCANCEL.
    EndDialog(m_model.GetResult() == IDOK ? IDOK : IDCANCEL);
}

BOOL CStickyNoteDlg::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CBrush background(kBackground);
    dc->FillRect(&client, &background);
    // TRUE reports the background as erased, so the default brush is not painted over it.
    return TRUE;
}

void CStickyNoteDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush frame(RGB(0, 0, 0));
    // Draws a black line just inside the client area, in addition to the window's own border.
    dc.FrameRect(&client, &frame);
}
