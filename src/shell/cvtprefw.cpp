/*
 * Shows the preferences in a hand-drawn dialog and writes the changes back to the application
 * profile. The constructor reads the stored values and makes the control objects; OnCreate gives
 * them windows and contents, and OnInitDialog their font. OK and the close area both run
 * EndWithOk: Apply gathers the controls' state, has it written and tells the frame if something
 * changed. The controls are then deleted before the dialog ends, so they must be read first.
 * OnPaint draws the groups and labels around the controls from the same rectangles.
 */
#include "shell/cvtprefw.h"

#include "platform/core/Profile.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/DiscVolumes.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "toolkit/cdibbtn.h"
#include "toolkit/cradiobtn.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// In pixels; OnCreate sets this size over the template's, which is in dialog units, so that the
// fixed rectangles below fit.
constexpr CSize kDialogSize{355, 380};
// The radio switch's pictures: not selected, selected.
constexpr UINT kRadioOff = 7512;
constexpr UINT kRadioOn = 7513;
// In client coordinates. PtInRect leaves out the right and bottom edges, so x from 10 to 18 and y
// from 7 to 14 count.
constexpr CRect kCloseArea{10, 7, 19, 15};
constexpr int kLabelGap = 5;
constexpr int kLabelDrop = 5;

// A combo box's height includes its dropped list, which is why this rectangle runs to 159 and
// overlaps the second drive's, which starts at 80.
constexpr CRect kDrive1Rect{193, 48, 334, 159};
constexpr CRect kDrive2Rect{193, 80, 334, 191};
constexpr CRect kStickyRect{193, 112, 334, 128};
constexpr CRect kTempRect{193, 136, 334, 152};
constexpr CRect kPageRect{260, 243, 334, 259};
constexpr CRect kCancelRect{10, 351, 94, 370};
constexpr CRect kOkRect{261, 351, 347, 370};

// The radio flag decides the button style, whether the bitmaps are loaded and whether the switch
// starts selected. CreateControls and OnPaint index the table by switch number, so its order must
// match the stored switches.
struct SwitchPlace {
    UINT id;
    CRect rect;
    bool radio;
};

// In PreferenceSwitch order.
constexpr SwitchPlace kSwitchPlaces[kPreferenceSwitchCount] = {
    {CPreferencesDlg::kAlternateSwitch, {321, 158, 334, 171}, true},
    {CPreferencesDlg::kGraphicsSwitch, {174, 266, 187, 278}, false},
    {CPreferencesDlg::kLimitSwitch, {321, 266, 334, 278}, false},
    {CPreferencesDlg::kVideoSwitch, {174, 320, 187, 333}, false},
    {CPreferencesDlg::kSoundSwitch, {321, 320, 334, 333}, false},
};

// PALETTERGB colours are matched against the palette selected in the device context, so OnPaint
// selects the application's palette before drawing.
constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);
constexpr COLORREF kGrey = PALETTERGB(192, 192, 192);
constexpr COLORREF kPlum = PALETTERGB(146, 90, 129);
constexpr COLORREF kCream = PALETTERGB(255, 249, 224);
constexpr COLORREF kOlive = PALETTERGB(128, 128, 64);

constexpr const char* kAlternateHelp =
    "\tFor faster playback, this option plays the multimedia content from the hard disk instead of the "
    "CD-ROM, once the VT Media Copier has copied it there.";

CDiscVolumes* ApplicationVolumes()
{
    CVTApp* app = CVTApp::Get();
    return app ? &app->GetDiscLocator().Volumes() : nullptr;
}

// The dialog's type size, in tenths of a point, and the smallest a label
// shrinks to so that it fits beside its control.
constexpr int kFontSize = 80;
constexpr int kSmallestLabelSize = 60;
// Every group box starts at x = 10; labels keep clear of its frame.
constexpr int kLabelLeftLimit = 13;

// CreatePointFontIndirect reads the height as tenths of a point, so 80 gives 8-point type.
void MakeFont(CFont& font, int weight, bool italic, int size = kFontSize)
{
    LOGFONT log;
    log.lfHeight = size; // tenths of a point
    log.lfWeight = weight;
    log.lfItalic = italic ? 1 : 0;
    std::strcpy(log.lfFaceName, "Arial");
    font.CreatePointFontIndirect(&log);
}

// A framed group with its caption on a tab of its own.
void DrawGroup(CDC& dc, const CRect& box, const CRect& tab, const char* caption, CPen& outline)
{
    // The brush and the outline must be out of the device context before they are destroyed, so
    // the old ones go back at once. The tab is filled after the box because it straddles the box's
    // top edge: FILE LOCATION's runs from 28 to 44 over a box starting at 36. The caption takes
    // whatever font and text colour the caller has selected.
    CBrush cream(kCream);
    CPen* previousPen = dc.SelectObject(&outline);
    CBrush* previousBrush = dc.SelectObject(&cream);
    dc.Rectangle(&box);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
    dc.FillSolidRect(&tab, kOlive);
    CRect text = tab;
    dc.DrawText(caption, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawOutline(CDC& dc, const CRect& rect, CPen& pen)
{
    CPen* previousPen = dc.SelectObject(&pen);
    // A null brush leaves the inside alone, so an outline can go over a group that is already
    // filled.
    CGdiObject* previousBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&rect);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

// A label ending kLabelGap pixels left of its control, at `top`, in the
// dialog's type of the given weight. A label that would reach past `left`
// (its group box's frame, or the control before it on its row) is drawn a
// size smaller at a time until it fits.
void DrawLabel(CDC& dc, const char* text, const CRect& control, int top, int weight, int left = kLabelLeftLimit)
{
    const int right = control.left - kLabelGap;
    // Tries 80, 75, 70, 65 and 60 and draws at 60 even if the label is still too long, so the loop
    // ends. For the page field, right is 260 - 5 = 255: a label 250 wide would start at 5, left of
    // the limit 13, and is tried smaller, while one 242 wide starts at 13 and fits.
    for (int size = kFontSize;; size -= 5) {
        CFont font;
        MakeFont(font, weight, false, size);
        CFont* previousFont = dc.SelectObject(&font);
        if (size > kSmallestLabelSize && right - dc.GetTextExtent(text).cx < left) {
            // The font is destroyed when this pass ends, so it must be deselected first.
            dc.SelectObject(previousFont);
            continue;
        }
        const UINT previousAlign = dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(right, top, text);
        dc.SetTextAlign(previousAlign);
        dc.SelectObject(previousFont);
        return;
    }
}

} // namespace

void CPreferencesDlg::RegisterTemplate()
{
    if (FindDialogTemplate(kTemplateId))
        return;
    DialogTemplate preferences;
    preferences.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    preferences.cx = 235;
    preferences.cy = 234;
    preferences.caption = "Preferences";
    preferences.fontFace = "MS Sans Serif";
    preferences.pointSize = 8;
    RegisterDialogTemplate(kTemplateId, preferences);
}

// Uses the given volumes, else the application's; with neither, the drive lists offer just
// kAnyDrive. A failed allocation is remembered in m_controlsMade, and OnCreate then refuses to
// create the window.
CPreferencesDlg::CPreferencesDlg(CWnd* parent, CDiscVolumes* volumes)
    : CGenericDlg(kTemplateId, "Preferences", parent)
{
    RegisterTemplate();
    if (CDiscVolumes* drives = volumes ? volumes : ApplicationVolumes())
        m_driveItems = PreferenceDriveItems(drives->ListDrives());
    else
        m_driveItems = {kAnyDrive};
    m_controlsMade = MakeControls() != FALSE;
    m_values = ReadPreferenceValues(AfxGetAppProfile());
}

CPreferencesDlg::~CPreferencesDlg()
{
    DeleteControls();
}

// Makes the C++ objects without windows, all or none: if memory runs out, those already made are
// dropped again. CreateControls gives them their windows later.
BOOL CPreferencesDlg::MakeControls()
{
    try {
        m_drive1 = std::make_unique<CComboBox>();
        m_drive2 = std::make_unique<CComboBox>();
        m_stickyFolder = std::make_unique<CEdit>();
        m_tempFolder = std::make_unique<CEdit>();
        m_pageCount = std::make_unique<CEdit>();
        for (auto& control : m_switches)
            control = std::make_unique<CRadioButton>();
        m_cancel = std::make_unique<CDibButton>();
        m_ok = std::make_unique<CDibButton>();
        return TRUE;
    } catch (const std::bad_alloc&) {
        DeleteControls();
        return FALSE;
    }
}

void CPreferencesDlg::DeleteControls()
{
    m_drive1.reset();
    m_drive2.reset();
    m_stickyFolder.reset();
    m_tempFolder.reset();
    m_pageCount.reset();
    for (auto& control : m_switches)
        control.reset();
    m_cancel.reset();
    m_ok.reset();
}

// Returning -1 makes the window's creation fail. Each failing path deletes the controls first, so
// no half-built set is left behind.
int CPreferencesDlg::OnCreate(LPCREATESTRUCT cs)
{
    if (!m_controlsMade || CGenericDlg::OnCreate(cs) == -1) {
        DeleteControls();
        return -1;
    }
    SetWindowPos(nullptr, 0, 0, kDialogSize.cx, kDialogSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Centring uses the window's size, so it follows the resize.
    CenterWindow(GetDesktopWindow());
    ShowWindow(SW_SHOW);
    if (!CreateControls()) {
        DeleteControls();
        m_controlsMade = false;
        EndDialog(-1);
        return -1;
    }
    return 0;
}

// Creates the windows and fills them from m_values, stopping with FALSE at the first failure;
// OnCreate then cleans up.
BOOL CPreferencesDlg::CreateControls()
{
    // The drive keys are read once more: disc location may have just written them.
    const PreferenceValues current = ReadPreferenceValues(AfxGetAppProfile());
    m_values.drive1 = current.drive1;
    m_values.drive2 = current.drive2;

    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    constexpr DWORD kList = kChild | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_DISABLENOSCROLL;
    constexpr DWORD kField = kChild | ES_AUTOHSCROLL | ES_NOHIDESEL;
    const std::pair<CComboBox*, std::pair<UINT, const CString*>> lists[] = {
        {m_drive1.get(), {kDrive1List, &m_values.drive1}}, {m_drive2.get(), {kDrive2List, &m_values.drive2}}};
    for (const auto& [list, place] : lists) {
        if (!list->Create(kList, place.first == kDrive1List ? kDrive1Rect : kDrive2Rect, this, place.first))
            return FALSE;
        for (const CString& item : m_driveItems)
            list->AddString(item);
        // CBS_SORT reorders the items, so the stored drive is looked up by its text, not by its
        // place in m_driveItems. The start index -1 searches the whole list. If nothing matches,
        // no item is selected and ReadControls reports no drive.
        list->SelectString(-1, *place.second);
    }

    if (!m_stickyFolder->Create(kField, kStickyRect, this, kStickyField) ||
        !m_tempFolder->Create(kField, kTempRect, this, kTempField) ||
        !m_pageCount->Create(kField, kPageRect, this, kPageField))
        return FALSE;
    if (!m_values.stickyFolder.IsEmpty())
        m_stickyFolder->SetPathText(m_values.stickyFolder);
    if (!m_values.tempFolder.IsEmpty())
        m_tempFolder->SetPathText(m_values.tempFolder);
    // A page count of 0 leaves the field blank.
    if (m_values.pageCount != 0) {
        CString pages;
        pages.Format("%d", m_values.pageCount);
        m_pageCount->SetWindowText(pages);
    }
    // Filling a field must not count as an edit: ReadControls reports a field just when its modify
    // flag is set, so after this it reports what the user typed.
    for (CEdit* field : {m_stickyFolder.get(), m_tempFolder.get(), m_pageCount.get()})
        field->SetModify(FALSE);

    for (int which = 0; which < kPreferenceSwitchCount; ++which) {
        const SwitchPlace& place = kSwitchPlaces[which];
        CRadioButton* control = Switch(which);
        if (!control->Create("", kChild | (place.radio ? BS_RADIOBUTTON : BS_CHECKBOX), place.rect, this, place.id))
            return FALSE;
        // The alternate location starts selected, whatever the stored value.
        if (place.radio && !control->LoadStateBitmaps(kRadioOff, kRadioOn))
            return FALSE;
        control->SetChecked(place.radio ? TRUE : m_values.switches[static_cast<std::size_t>(which)]);
    }

    constexpr DWORD kButton = kChild | BS_OWNERDRAW;
    return m_cancel->Create("", kButton, kCancelRect, this, IDCANCEL) && m_cancel->LoadStateBitmaps(7509, 7508) &&
           m_ok->Create("", kButton, kOkRect, this, IDOK) && m_ok->LoadStateBitmaps(7511, 7510);
}

BOOL CPreferencesDlg::OnInitDialog()
{
    CGenericDlg::OnInitDialog();
    // The fields and lists write in the dialog's font, which it has from now on.
    for (CWnd* control : {static_cast<CWnd*>(m_drive1.get()), static_cast<CWnd*>(m_drive2.get()),
                          static_cast<CWnd*>(m_stickyFolder.get()), static_cast<CWnd*>(m_tempFolder.get()),
                          static_cast<CWnd*>(m_pageCount.get())})
        if (control && control->m_hWnd)
            control->SetFont(GetFont(), TRUE);
    return TRUE;
}

// Collects what the controls hold now. A list without a selection and a field left unedited give
// nullopt, which keeps "not touched" apart from an emptied field. Drives are reported whenever one
// is selected, even if unchanged, and switches have no such state: a missing control reads as
// FALSE. It must run before DeleteControls.
PreferenceControls CPreferencesDlg::ReadControls() const
{
    PreferenceControls controls;
    const auto chosen = [](const CComboBox* list) -> std::optional<CString> {
        const int selection = list ? list->GetCurSel() : -1;
        if (selection < 0)
            return std::nullopt;
        CString text;
        list->GetLBText(selection, text);
        return text;
    };
    const auto edited = [](const CEdit* field) -> std::optional<CString> {
        if (!field || !field->m_hWnd || !field->GetModify())
            return std::nullopt;
        CString text;
        field->GetWindowText(text);
        return text;
    };
    const auto editedFolder = [](const CEdit* field) -> std::optional<CString> {
        if (!field || !field->m_hWnd || !field->GetModify())
            return std::nullopt;
        // Folders are read back through GetPathText, the counterpart of the SetPathText that
        // filled them.
        return field->GetPathText();
    };
    controls.drive1 = chosen(m_drive1.get());
    controls.drive2 = chosen(m_drive2.get());
    controls.stickyFolder = editedFolder(m_stickyFolder.get());
    controls.tempFolder = editedFolder(m_tempFolder.get());
    controls.pageCount = edited(m_pageCount.get());
    for (int which = 0; which < kPreferenceSwitchCount; ++which)
        controls.switches[static_cast<std::size_t>(which)] = Switch(which) ? Switch(which)->GetChecked() : FALSE;
    return controls;
}

UINT CPreferencesDlg::Apply()
{
    const UINT mask = ApplyPreferences(m_values, ReadControls(), AfxGetAppProfile(),
                                       [](const CString& text) { AfxMessageBox(text, MB_OK); });
    // The frame is the top-level window above the parent, or the main window when there is no
    // parent. The dialog may itself be what AfxGetMainWnd returns, hence the test against this.
    // The message is posted, so the frame acts on it after this handler has returned.
    CWnd* frame = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    if (mask != 0 && frame && frame != this && frame->m_hWnd)
        frame->PostMessage(VTM_PREFSCHANGED, 0, 0);
    return mask;
}

// The order matters: Apply reads the controls, so they can go just after it. The mask is kept in a
// member because it must outlast them.
void CPreferencesDlg::EndWithOk()
{
    m_changeMask = Apply();
    DeleteControls();
    EndDialog(IDOK);
}

// Writes nothing and leaves m_changeMask as it was.
void CPreferencesDlg::EndWithCancel()
{
    DeleteControls();
    EndDialog(IDCANCEL);
}

const CMessageMap* CPreferencesDlg::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericDlg::GetMessageMap(), {
        M::Command(IDOK, &CPreferencesDlg::EndWithOk),
        M::Command(IDCANCEL, &CPreferencesDlg::EndWithCancel),
    });
    return &map;
}

void CPreferencesDlg::OnLButtonDown(UINT, CPoint point)
{
    // The close area writes the changes like OK, and ends like OK, so that
    // a drive chosen before closing is looked for at once.
    if (kCloseArea.PtInRect(point))
        EndWithOk();
}

// Answers from m_values, not from the controls. Switches and the page count come back as the
// return value; texts go into the buffer and give 1. An unknown bit, a null buffer or a size below
// 1 gives 0, which a cleared switch or a page count of 0 gives too.
int CPreferencesDlg::GetPreference(UINT bit, char* buffer, int size) const
{
    for (int which = 0; which < kPreferenceSwitchCount; ++which)
        if (bit == PreferenceSwitchBit(which))
            return m_values.switches[static_cast<std::size_t>(which)];
    const CString* text = bit == PREF_TFL   ? &m_values.tempFolder
                          : bit == PREF_SNL ? &m_values.stickyFolder
                          : bit == PREF_CD1 ? &m_values.drive1
                          : bit == PREF_CD2 ? &m_values.drive2
                                            : nullptr;
    if (bit == PREF_MP)
        return m_values.pageCount;
    if (!text || !buffer || size <= 0)
        return 0;
    const int length = std::min(text->GetLength(), size - 1);
    std::memcpy(buffer, text->GetString(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return 1;
}

// Paints from back to front: white client area, group boxes, outlines, then labels, with the
// caption last so that the fill does not cover it.
void CPreferencesDlg::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kWhite);

    CFont normal;
    CFont bold;
    CFont italic;
    MakeFont(normal, FW_NORMAL, false);
    MakeFont(bold, FW_BOLD, false);
    MakeFont(italic, FW_NORMAL, true);
    CPen black(PS_SOLID, 1, kBlack);
    CPen grey(PS_SOLID, 1, kGrey);
    CPen plum(PS_SOLID, 1, kPlum);

    // Every text stands on the cream of its group or the olive of its tab.
    CFont* previousFont = dc.SelectObject(&normal);
    const COLORREF previousText = dc.SetTextColor(kBlack);
    // Transparent text lets the cream and olive show through behind the letters.
    const int previousMode = dc.SetBkMode(TRANSPARENT);

    // File locations.
    DrawGroup(dc, CRect(10, 36, 342, 213), CRect(229, 28, 313, 44), "FILE LOCATION", grey);
    DrawOutline(dc, CRect(18, 45, 336, 106), plum);
    DrawOutline(dc, CRect(192, 111, 335, 128), black);
    DrawOutline(dc, CRect(192, 135, 335, 153), black);
    DrawLabel(dc, "VELTRANE CD-ROM DRIVE 1", kDrive1Rect, kDrive1Rect.top + kLabelDrop, FW_NORMAL);
    DrawLabel(dc, "VELTRANE CD-ROM DRIVE 2", kDrive2Rect, kDrive2Rect.top + kLabelDrop, FW_NORMAL);
    DrawLabel(dc, "STICKY NOTE LOCATION", kStickyRect, kStickyRect.top + kLabelDrop, FW_NORMAL);
    DrawLabel(dc, "TEMPORARY FILES LOCATION", kTempRect, kTempRect.top + kLabelDrop, FW_NORMAL);
    DrawLabel(dc, "USE ALTERNATE MULTIMEDIA LOCATION", kSwitchPlaces[kAlternateMultimedia].rect,
              kSwitchPlaces[kAlternateMultimedia].rect.top, FW_NORMAL);
    dc.SelectObject(&italic);
    CRect help(25, 171, 320, 210);
    dc.DrawText(kAlternateHelp, &help, DT_WORDBREAK | DT_EXPANDTABS);

    // Printing.
    dc.SelectObject(&bold);
    // The bold font selected just before also sets this caption and the next group's, since
    // DrawGroup uses the current font and DrawLabel puts it back.
    DrawGroup(dc, CRect(10, 228, 342, 291), CRect(239, 220, 313, 236), "PRINTING", grey);
    DrawOutline(dc, CRect(259, 242, 335, 260), black);
    DrawLabel(dc, "MAXIMUM NUMBER OF PAGES IN PRINTOUT", kPageRect, kPageRect.top + kLabelDrop, FW_BOLD);
    DrawLabel(dc, "DISABLE GRAPHICS PRINTING", kSwitchPlaces[kNoGraphicsPrinting].rect,
              kSwitchPlaces[kNoGraphicsPrinting].rect.top, FW_BOLD);
    // This label shares its row with the graphics switch, so its left limit is 187 + 5 = 192
    // instead of the box's frame. It ends at 321 - 5 = 316, which leaves 124 pixels before it has
    // to shrink.
    DrawLabel(dc, "LIMIT PRINT LENGTH", kSwitchPlaces[kLimitPrintLength].rect,
              kSwitchPlaces[kLimitPrintLength].rect.top, FW_BOLD,
              kSwitchPlaces[kNoGraphicsPrinting].rect.right + kLabelGap);

    // Multimedia.
    DrawGroup(dc, CRect(10, 306, 342, 342), CRect(224, 298, 313, 314), "MULTIMEDIA", grey);
    DrawLabel(dc, "DISABLE VIDEO / ANIMATION", kSwitchPlaces[kNoVideo].rect, kSwitchPlaces[kNoVideo].rect.top,
              FW_BOLD);
    DrawLabel(dc, "DISABLE SOUND CLIPS", kSwitchPlaces[kNoSound].rect, kSwitchPlaces[kNoSound].rect.top, FW_BOLD,
              kSwitchPlaces[kNoVideo].rect.right + kLabelGap);

    dc.SetBkMode(previousMode);
    dc.SetTextColor(previousText);
    // The local fonts are destroyed before the device context, so the original font must be back
    // in it by then.
    if (previousFont)
        dc.SelectObject(previousFont);
    DrawCaption(&dc);
}
