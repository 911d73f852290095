// The Plus window's calendar pane: the month on show, its chronology day by
// day in the month-in-brief view, and the month's picture.

#include "online/cvtpmwn.h"

#include "content/CachePath.h"
#include "content/ContentServices.h"
#include "content/clinerd.h"
#include "online/ccloud.h"
#include "onlinerules/PlusLayout.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PathText.h"
#include "platform/core/RemoveFileQuietly.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinStyles.h"

#include <memory>

namespace {

// Gives null both for an empty path and for a file that cannot be opened, so callers need one
// test. The file closes when the returned pointer goes out of scope.
std::unique_ptr<CLineReadFile> OpenForReading(const CString& path)
{
    auto file = std::make_unique<CLineReadFile>();
    if (path.IsEmpty() || !file->Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite))
        return nullptr;
    return file;
}

// A chronology file cut short or damaged: its messages are shown and it
// leaves the cache, so that no later run reads it.
void RefuseChronologyFile(const ChronologyReading& reading, const CString& path)
{
    if (!reading.skippedLines.IsEmpty())
        AfxMessageBox(reading.skippedLines);
    AfxMessageBox(reading.message);
    RemoveFileQuietly(path.GetString());
}

} // namespace

CalendarMonth CVTPlusMainWin::ShownMonth() const
{
    return LocalMonthOf(m_monthShown.GetTime());
}

// The path is built from the month alone, whether or not the file is there. Callers find out by
// opening it, and a failed open simply means there is nothing to show for that month.
CString CVTPlusMainWin::MonthChronologyPath() const
{
    const CalendarMonth shown = ShownMonth();
    return CacheFilePath(CacheFolder(), ChronologyFileName(shown.year, shown.month), CacheFileKind::Chronology);
}

void CVTPlusMainWin::SetMonthInBriefText(const CString& markup)
{
    m_monthInBrief.SetText(markup.GetString(), FALSE);
    m_monthInBrief.Invalidate();
}

// Brings the three windows in line with the state held in m_chronology. The state object is
// changed first and this is called after it; without the call the windows would keep their old
// visibility.
void CVTPlusMainWin::ShowChronologyView()
{
    const int monthInBrief = m_chronology.ShowsMonthInBrief() ? SW_SHOW : SW_HIDE;
    m_monthInBrief.ShowWindow(monthInBrief);
    m_chronologyCloseButton.ShowWindow(monthInBrief);
    m_picture.ShowWindow(m_chronology.ShowsPicture(m_picture.HasPicture()) ? SW_SHOW : SW_HIDE);
}

void CVTPlusMainWin::EmptyDayIndex()
{
    for (auto& day : m_days)
        day.clear();
}

// Clears everything that belongs to the month before, repaints, and only then looks for the new
// month's file. The day index is left empty here; ShowDay fills it when a day is first chosen.
void CVTPlusMainWin::ShowMonth()
{
    // Both answers are taken before MonthChanged and Clear alter what they depend on; they decide
    // which areas need repainting.
    const bool hadMonthInBrief = m_chronology.ShowsMonthInBrief();
    const bool hadPicture = m_chronology.ShowsPicture(m_picture.HasPicture());
    m_chronology.MonthChanged();
    const int middle = m_paneA.left + m_paneA.Width() / 2;
    // A box 100 wide and 36 high around the top edge of pane A. With the pane from 20 to 220 the
    // middle is 120 and the box runs from 70 to 170.
    const CRect caption(middle - 50, m_paneA.top - 18, middle + 50, m_paneA.top + 18);
    InvalidateRect(caption);
    if (hadMonthInBrief) {
        SetMonthInBriefText(CString());
        InvalidateRect(m_paneB);
    }
    if (hadPicture)
        InvalidateAround(m_picture);
    m_picture.Clear();
    ShowChronologyView();
    // Paints the emptied panes now, so that the old month does not linger while the file and
    // picture are read.
    UpdateWindow();
    m_calendar.SetDate(m_monthShown);
    EmptyDayIndex();
    const CString path = MonthChronologyPath();
    if (std::unique_ptr<CLineReadFile> file = OpenForReading(path))
        ShowChronologyGraphic(*file, path);
}

void CVTPlusMainWin::GoToMonth(int year, int month)
{
    // The month is held as its first day, and ShownMonth turns it back into year and month in
    // local time.
    m_monthShown = CTime(FirstOfMonth({year, month}));
    ShowMonth();
}

void CVTPlusMainWin::OnPreviousMonth()
{
    const CalendarMonth before = MonthBefore(ShownMonth());
    GoToMonth(before.year, before.month);
}

void CVTPlusMainWin::OnNextMonth()
{
    const CalendarMonth after = MonthAfter(ShownMonth());
    GoToMonth(after.year, after.month);
}

// Replaces the day index with that of the given file. The index is emptied first, so a refused
// file leaves no days of an earlier one behind.
BOOL CVTPlusMainWin::ReadChronologyFile(CLineReadFile& file, const CString& path)
{
    CWaitCursor wait;
    EmptyDayIndex();
    ChronologyReading reading = ReadChronologyIndex(file, path);
    if (!reading.complete) {
        RefuseChronologyFile(reading, path);
        return FALSE;
    }
    // Skipped lines are reported but do not make the file unusable: the days that were read are
    // still taken over.
    if (!reading.skippedLines.IsEmpty())
        AfxMessageBox(reading.skippedLines);
    m_days = std::move(reading.days);
    return TRUE;
}

void CVTPlusMainWin::LoadMonthChronology()
{
    const CString path = MonthChronologyPath();
    if (std::unique_ptr<CLineReadFile> file = OpenForReading(path)) {
        // A missing file is no error and leaves the index empty. A refused one throws, which takes
        // ShowDay straight to its handler, past the steps that would mark the day as shown.
        if (!ReadChronologyFile(*file, path))
            AfxThrowUserException();
    }
}

// Shows the events of a chosen day, or takes the view down when ReportDay says that no day is
// chosen. The month's index is loaded on demand, the day's text is read, and DayShown is reported
// last.
void CVTPlusMainWin::ShowDay(int day)
{
    const bool hadMonthInBrief = m_chronology.ShowsMonthInBrief();
    const bool chosen = m_chronology.ReportDay(day);
    ShowChronologyView();
    // The pane's frame is painted by this window, so pane B needs repainting when the view appears
    // or disappears, but not when one day replaces another.
    if (chosen != hadMonthInBrief)
        InvalidateRect(m_paneB);
    if (!chosen)
        return;
    try {
        if (HasNoEvents(m_days))
            LoadMonthChronology();
        // The day number is the index itself, with no subtraction: day 5 is entry 5.
        const auto& offsets = m_days[static_cast<size_t>(day)];
        if (!offsets.empty()) {
            // The index holds offsets into the file, not text, so the file is opened again for
            // each day that has events.
            std::unique_ptr<CLineReadFile> file = OpenForReading(MonthChronologyPath());
            if (!file)
                return;
            SetMonthInBriefText(ReadChronologyDay(*file, offsets));
        } else {
            SetMonthInBriefText(CString());
        }
        m_chronology.DayShown();
        ShowChronologyView();
    } catch (CException* e) {
        // The reader's message has been shown; the view keeps its state.
        e->Delete();
    }
}

void CVTPlusMainWin::OnChronologyClose()
{
    SetMonthInBriefText(CString());
    m_chronology.Close();
    ShowChronologyView();
    // The calendar must not go on marking a day whose text has been taken away.
    m_calendar.ClearSelection();
    InvalidateRect(m_paneB);
}

void CVTPlusMainWin::PlacePicture()
{
    CRect place = PlusPicturePlace(m_paneA, m_paneD, m_picture.GetPictureSize());
    m_picture.MoveWindow(place);
    // Covers the frame that OnPaint draws 6 pixels around the picture.
    place.InflateRect(6, 6);
    InvalidateRect(place);
}

void CVTPlusMainWin::ShowChronologyGraphic(CLineReadFile& file, const CString& path)
{
    CWaitCursor wait;
    m_picture.Clear();
    const ChronologyPicture picture = ReadChronologyPicture(file, path, CacheFolder());
    if (picture.path.IsEmpty()) {
        AfxMessageBox(picture.message);
        return;
    }
    CFileStatus status;
    // The chronology can name a picture that is not in the cache; the month is then shown without
    // one and without a message.
    if (!CFile::GetStatus(picture.path.GetString(), status) || !m_picture.LoadPicture(picture.path))
        return;
    PlacePicture();
    m_chronology.PictureArrived();
    ShowChronologyView();
}

void CVTPlusMainWin::ShowDownloadedGraphic(const CString& path)
{
    const CString chronology = MonthChronologyPath();
    // This may be the very file ProcessChronologyFile still has open. Both open it for reading and
    // deny only writing, so the two can coexist.
    std::unique_ptr<CLineReadFile> file = OpenForReading(chronology);
    if (!file)
        return;
    const ChronologyPicture picture = ReadChronologyPicture(*file, chronology, CacheFolder());
    // Only the picture the month on show names is shown.
    if (picture.path.IsEmpty() || path.CompareNoCase(picture.path) != 0)
        return;
    if (!m_picture.LoadPicture(picture.path))
        return;
    PlacePicture();
    m_chronology.PictureArrived();
    ShowChronologyView();
}

// Takes in a downloaded chronology: checks it, fetches the picture it names, and renews the day
// index if its month is on show. TRUE means the file was accepted. A file that names no picture
// gets a message but is still taken in.
BOOL CVTPlusMainWin::ProcessChronologyFile(const CString& path, const CString& displayName, DownloadTransfer& transfer)
{
    try {
        std::unique_ptr<CLineReadFile> file = OpenForReading(path);
        if (!file)
            return FALSE;
        // The whole file is checked before anything of it is used.
        if (const ChronologyReading reading = ReadChronologyIndex(*file, path); !reading.complete) {
            // Closed before the removal, since Windows does not delete a file that is held open
            // without delete sharing.
            file.reset();
            RefuseChronologyFile(reading, path);
            return FALSE;
        }
        const ChronologyPicture picture = ReadChronologyPicture(*file, path, CacheFolder());
        if (picture.path.IsEmpty()) {
            AfxMessageBox(picture.message);
        } else if (CCloud* cloud = CCloud::Instance()) {
            CString progress;
            progress.Format("Downloading %s file.  Please wait...", displayName.GetString());
            if (!transfer.Fetch(displayName,
                                [&] { return cloud->TryDownloadFile(picture.address, displayName, progress); })) {
                // Without its picture the month is not on hand: the
                // chronology goes too, so the month stays newer online and
                // the next download fetches both.
                file.reset();
                RemoveFileQuietly(path.GetString());
                return FALSE;
            }
            ShowDownloadedGraphic(picture.path);
        }
        // The month is worked out from the file's name in the cache, not from its contents.
        const std::optional<CalendarMonth> month = MonthOfChronologyFile(CacheNameOf(path));
        if (!month) {
            CString text;
            text.Format("Veltrane Chronology file error: unable to determine month from %s",
                        PathForDisplay(path.view()).GetString());
            AfxMessageBox(text);
            return FALSE;
        }
        // Only the month on show needs its days now; another month is read from the cache when the
        // user goes there.
        if (*month == ShownMonth())
            return ReadChronologyFile(*file, path);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
    }
    return FALSE;
}
