#pragma once
// The protocol of the program's windows, declared in this one place: the
// ids of the feature main windows and of the tab windows, the private
// messages (WM_USER = 0x400 and above) the windows send one another, and,
// for each message that hands an object over, the type of that object
// (OwnedPayloadOf). It sits low enough for every library that sends or
// routes one of these messages (the note rules route to window ids without
// any window code), so no library writes the numbers again; the shell's
// ShellIds.h passes them on. A message whose payload is declared here is
// posted, sent and taken by its name (toolkit/OwnedMessages.h), so that an
// object of another type does not compile.

#include "platform/core/Types.h"

#include <memory>

class CArticleDocument;
class CHistoryItem;
class CReference;
class CString;

// Feature main windows; each window's control id is its main-window id.
inline constexpr int IDW_ARTICLE = 8001;
inline constexpr int IDW_ZOZUZAVADAV = 8002;
inline constexpr int IDW_ATLAS = 8003;
inline constexpr int IDW_TABLE = 8004;
inline constexpr int IDW_MEDIA = 8005;
inline constexpr int IDW_TIMEFRAME = 8006;
inline constexpr int IDW_PLUS = 8009;
// Tab windows the frame moves into the current main window.
inline constexpr int IDW_SEARCHTAB = 8007;
inline constexpr int IDW_DICTIONARYTAB = 8008;

// Private messages, with (wParam, lParam). An object ("new ...") in lParam
// is an owned payload (platform/ui/MessagePayload.h) of the type given by
// OwnedPayloadOf below.
inline constexpr UINT VTM_SHOWITEM = 0x401;           // (window id, new CReference; 8004: new SharedArticleDocument)
inline constexpr UINT VTM_SHOWMEDIA = 0x402;          // (8005, new media Go Back entry)
inline constexpr UINT VTM_THUMBCLICK = 0x403;         // (0, new CReference), thumbnail to its host
inline constexpr UINT VTM_SETCAPTION = 0x404;         // (0, new CString or 0)
inline constexpr UINT VTM_ACTIVEWINDOW = 0x405;       // (window id, 0), frame to toolbar
inline constexpr UINT VTM_SHOWHISTORY = 0x407;        // (window id or 0, CHistoryItem)
inline constexpr UINT WM_STICKY_ATLAS_NOTE = 0x408;   // atlas to its note manager, as the manager's 0x982
inline constexpr UINT VTM_WHICHDISC = 0x409;          // (0, CReference or 0) -> 1 or 2
inline constexpr UINT VTM_DISCSWAPPED = 0x40A;        // (disc in drive, 1 swapped / 2 cancelled)
inline constexpr UINT VTM_PUSHHISTORY = 0x40B;        // (0, new CHistoryItem)
inline constexpr UINT VTM_STATUSTEXT = 0x40C;         // (0, new CString or 0)
inline constexpr UINT VTM_GOTOHISTORY = 0x40D;        // (window id, CHistoryItem)
inline constexpr UINT VTM_SHOWYOURSELF = 0x40E;       // (window id, 0)
inline constexpr UINT VTM_TABOPENED = 0x40F;          // (0, 1 search / 2 dictionary)
inline constexpr UINT VTM_SHOWTIMEFRAME = 0x410;      // (8006, new CString)
inline constexpr UINT VTM_TABCLOSED = 0x411;          // (0, 1 search / 2 dictionary / 3 both)
inline constexpr UINT VTM_TABPRESSED = 0x412;         // (0, 1 search / 2 dictionary)
// The tabs of 0x40F, 0x411 and 0x412 (lParam); 0x411 takes both at once.
inline constexpr LPARAM kSearchTabKind = 1;
inline constexpr LPARAM kDictionaryTabKind = 2;
inline constexpr LPARAM kBothTabsKind = kSearchTabKind | kDictionaryTabKind;
inline constexpr UINT VTM_PRINTTEXT = 0x413;          // (0, print mode) article window to its text view
inline constexpr UINT VTM_PRINTSEARCHRESULTS = 0x418; // (0, 0) to the search tab: print its result list
inline constexpr UINT VTM_SHOWSEARCHHIT = 0x41A;      // (8001, new CReference)
inline constexpr UINT VTM_SEARCHTABAGAIN = 0x41B;     // (0, 0)
inline constexpr UINT VTM_HASSEARCHRESULTS = 0x41C;   // (0, 0) to the search tab -> any references
inline constexpr UINT VTM_CLEARARTICLEMARKS = 0x41D;
inline constexpr UINT VTM_FINDNEXT = 0x41E;
inline constexpr UINT VTM_PREFSCHANGED = 0x41F; // (0, 0)
inline constexpr UINT VTM_CLEARALLMARKS = 0x420;
// (kind, key) to the article window: its text scrolls to the element
// (sent by the article's tabs and by the online extras).
inline constexpr UINT VTM_SCROLLTOELEMENT = 20010;
// (0, section) from the article text view to the article window after a
// scroll: the outline selects the section's heading.
inline constexpr UINT VTM_SECTIONSHOWN = 20011;
// (0, table number) to the article window from its tabs: shows the table.
inline constexpr UINT VTM_SHOWTABLE = 20012;

// Messages registered by name (RegisterWindowMessage): each name is written
// here once, and the registrations and handler tables (M::Registered) name
// the constant. The online services' and the Plus window's:
inline constexpr const char kUpdateFlagFileMessage[] = "VTUpdateFlagFile";
inline constexpr const char kCloudStateChangeMessage[] = "VTWM:CCloud:StateChange";
inline constexpr const char kCloudDownloadsDeletedMessage[] = "VTWM:CCloud:DownloadsDeleted";
inline constexpr const char kCloudDownloadProgressMessage[] = "VTCLOUDDLG_DOWNLOAD_PROGRESS";
inline constexpr const char kCloudDownloadDoneMessage[] = "VTCLOUDDLG_DOWNLOAD_DONE";
inline constexpr const char kPlusParentNotifyMessage[] = "VTPPLUS_ParentNotify";
inline constexpr const char kPlusPromptForUpdateMessage[] = "VTPLUS_PromptForUpdate";
inline constexpr const char kPlusOnlineUpdateDoneMessage[] = "VTPLUS_OnlineUpdateDownloadDone";
inline constexpr const char kPlusFlagFileDoneMessage[] = "VTPLUS_FlagFileDownloadDone";
inline constexpr const char kPlusLoadMiniArticlesMessage[] = "VTPLUS_LoadMiniArticleListbox";
inline constexpr const char kPartnerLibraryDisplayingMessage[] = "CPartnerLibraryWin::mPartnerLibraryDisplaying";
// The article text view's own, posted to itself when a link's request ends.
inline constexpr const char kArticleLinkRequestDoneMessage[] = "VTArticleLinkRequestDone";
// The article text view's own, posted to itself when it is sized before its
// article is laid out: the view is painted then, once the sizes queued with
// it have come.
inline constexpr const char kArticleTextSizedMessage[] = "VTArticleTextSized";

// What 0x401 hands the table window: a share of the article window's
// document, whose current table is the one to show. The article window
// keeps its own share, so the document outlives the next article it loads
// for as long as the table window shows it.
struct SharedArticleDocument {
    std::shared_ptr<CArticleDocument> document;
};

// The type of the object a message hands over; defined for those messages
// alone, so that an owned post of any other message does not compile. A
// message whose object depends on the window it is for declares that
// window's own (0x401 to the table window); for any other window it hands
// over what the message declares for every window. A library's own
// messages declare theirs beside their numbers (the sticky notes' reply,
// annotationrules/StickyMessages.h).
inline constexpr int kAnyWindow = 0;
template <UINT Message, int Window = kAnyWindow>
struct OwnedPayloadOf : OwnedPayloadOf<Message> {};
template <UINT Message>
struct OwnedPayloadOf<Message, kAnyWindow>;

// clang-format off
template <> struct OwnedPayloadOf<VTM_SHOWITEM> { using Type = CReference; };
template <> struct OwnedPayloadOf<VTM_SHOWITEM, IDW_TABLE> { using Type = SharedArticleDocument; };
template <> struct OwnedPayloadOf<VTM_SHOWMEDIA> { using Type = CHistoryItem; };
template <> struct OwnedPayloadOf<VTM_THUMBCLICK> { using Type = CReference; };
template <> struct OwnedPayloadOf<VTM_SETCAPTION> { using Type = CString; };
template <> struct OwnedPayloadOf<VTM_SHOWHISTORY> { using Type = CHistoryItem; };
template <> struct OwnedPayloadOf<VTM_PUSHHISTORY> { using Type = CHistoryItem; };
template <> struct OwnedPayloadOf<VTM_STATUSTEXT> { using Type = CString; };
template <> struct OwnedPayloadOf<VTM_GOTOHISTORY> { using Type = CHistoryItem; };
template <> struct OwnedPayloadOf<VTM_SHOWTIMEFRAME> { using Type = CString; };
template <> struct OwnedPayloadOf<VTM_SHOWSEARCHHIT> { using Type = CReference; };
// clang-format on
