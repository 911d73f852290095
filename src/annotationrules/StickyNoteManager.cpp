/*
 * Answers a host's questions about notes by scanning the set and posting replies, and opens notes
 * in the modal dialog. Each query stores its title and topic, and the later messages build on that
 * state: OnShowNote indexes the identities of the last article query, and OnNewNote uses the last
 * queried position. While the dialog runs it calls back into RebuildNoteSet and then NotePlaced or
 * NoteDeleted. Deletions, from this dialog or elsewhere, end in ForgetGoneNote, which cleans the
 * stored identities and decides what the host hears.
 */
#include "annotationrules/StickyNoteManager.h"

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/StickyMessages.h"
#include "annotationrules/StickyNoteDialogModel.h"
#include "annotationrules/StickyTopicRoute.h"
#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"
#include "content/mediakind.h"

#include <algorithm>

namespace {

// A function-local static is built on first use, so the lookup can be set at any point of
// start-up. While it is empty, IsArticleTopic falls back to TopicTypeOf.
std::function<int(DWORD)>& TopicTypeLookup()
{
    static std::function<int(DWORD)> lookup;
    return lookup;
}

bool IsArticleTopic(DWORD topic)
{
    const int type = TopicTypeLookup() ? TopicTypeLookup()(topic) : TopicTypeOf(topic);
    return type == MEDIA_ARTICLE;
}

// Two constants are needed because -1 widened to WPARAM sets all its bits and so differs from
// 0xFFFF.
constexpr WPARAM kDisplayAny = 0xFFFF;
constexpr WPARAM kDisplayAnyLong = static_cast<WPARAM>(-1);

} // namespace

void SetStickyTopicTypeLookup(std::function<int(DWORD)> lookup)
{
    TopicTypeLookup() = std::move(lookup);
}

CStickyNoteHost::~CStickyNoteHost() = default;

CStickyNoteManager::CStickyNoteManager(CStickyNoteHost& host, CStickyRecordSet* set) : m_host(host), m_set(nullptr)
{
    AttachNoteSet(set);
}

CStickyNoteManager::~CStickyNoteManager()
{
    // Leaves the listener list, so the set keeps no reference to a destroyed manager.
    AttachNoteSet(nullptr);
}

void CStickyNoteManager::AttachNoteSet(CStickyRecordSet* set)
{
    // Attaching the same set again must not register this listener twice.
    if (set == m_set)
        return;
    if (m_set)
        m_set->RemoveListener(*this);
    m_set = set;
    if (m_set)
        m_set->AddListener(*this);
}

void CStickyNoteManager::AnnounceCreation()
{
    // The topic must have been given by Remember before this call; with m_topic still -1 the reply
    // is 0.
    ClearCurrent();
    const bool hasNote = m_topic >= 0 && FindNoteIndex(static_cast<DWORD>(m_topic)) >= 0;
    m_host.PostToHost(WM_STICKY_NOTES_REPLY, hasNote ? 1 : 0, 0);
}

int CStickyNoteManager::QueryArticleNotes(const CString& title, DWORD topic)
{
    // Makes NotePlaced repeat this query instead of posting a plain 1.
    m_articleQuery = true;
    m_title = title;
    m_topic = static_cast<LONG>(topic);
    ClearCurrent();
    m_queryIds.clear();
    // Filled in step with m_queryIds: entry i of the posted positions and m_queryIds[i] belong to
    // the same note, which lets the host send back a bare index in WM_STICKY_SHOW_NOTE.
    std::vector<const CStickyNote*> notes;
    for (int i = 0; m_set && i < m_set->GetSize(); ++i) {
        const CStickyNote* note = m_set->GetNote(i);
        if (note && note->GetTopic() == topic) {
            notes.push_back(note);
            m_queryIds.push_back(note->GetId());
        }
    }
    if (notes.empty()) {
        m_host.PostToHost(WM_STICKY_NOTES_REPLY, 0, 0);
        return 0;
    }
    // One packed block, a raw position per note: three notes take 24 bytes, the third starting at
    // offset 16.
    auto positions = std::make_unique<BYTE[]>(notes.size() * kStickyRawPositionSize);
    for (size_t i = 0; i < notes.size(); ++i)
        notes[i]->GetPosition().WriteRaw(positions.get() + i * kStickyRawPositionSize);
    m_host.PostPositionsToHost(notes.size(), std::move(positions));
    return static_cast<int>(notes.size());
}

void CStickyNoteManager::QueryNoteAtPosition(const CString& title, DWORD topic, const CStickyPosition& position)
{
    m_title = title;
    m_topic = static_cast<LONG>(topic);
    // Kept even when no note lies there, since OnNewNote places its note at this position.
    m_queriedPosition = position;
    ClearCurrent();
    for (int i = 0; m_set && i < m_set->GetSize(); ++i) {
        const CStickyNote* note = m_set->GetNote(i);
        if (note && note->GetTopic() == topic && note->GetPosition().IsEqual(position)) {
            m_currentId = note->GetId();
            break;
        }
    }
    m_host.PostToHost(WM_STICKY_NOTES_REPLY, m_currentId != 0 ? 1 : 0, 0);
}

BOOL CStickyNoteManager::QueryReferenceNote(const CString& title, DWORD topic)
{
    m_title = title;
    m_topic = static_cast<LONG>(topic);
    ClearCurrent();
    const BOOL hasNote = FindNoteIndex(topic) >= 0;
    m_host.PostToHost(WM_STICKY_NOTES_REPLY, hasNote ? 1 : 0, 0);
    return hasNote;
}

int CStickyNoteManager::FindNoteIndex(DWORD topic) const
{
    for (int i = 0; m_set && i < m_set->GetSize(); ++i) {
        const CStickyNote* note = m_set->GetNote(i);
        if (note && note->GetTopic() == topic)
            return i;
    }
    return -1;
}

void CStickyNoteManager::OnDisplayNote(WPARAM wParam, const BYTE* raw)
{
    if (wParam != kDisplayAny && wParam != kDisplayAnyLong) {
        AnnotationServices().ShowMessage("You should never get to this part of OnDisplayNote", AnnotationIcon::none);
    } else {
        CStickyNote* first = nullptr;
        // Only a request without a position reopens the topic's existing note. With a position, or
        // when the topic has no note, a new one is made, and without raw bytes it gets a default
        // position.
        if (!raw && m_topic >= 0 && m_set)
            first = m_set->FindNoteForTopic(static_cast<DWORD>(m_topic));
        if (first) {
            ClearCurrent();
            m_currentId = first->GetId();
        } else {
            CStickyPosition position;
            if (raw)
                position.SetFromRaw(raw);
            MakeNewNote(position);
        }
    }
    RunDialog();
}

void CStickyNoteManager::OnShowNote(WPARAM index)
{
    // An index past the query, or an identity set to 0 by a deletion, leaves the current note
    // unchanged; RunDialog then shows that one, or nothing when there is none.
    if (index < m_queryIds.size()) {
        if (const CStickyNote* note = FindById(m_queryIds[index])) {
            ClearCurrent();
            m_currentId = note->GetId();
        }
    }
    RunDialog();
}

void CStickyNoteManager::OnNewNote()
{
    // A note found by QueryNoteAtPosition, or a new one kept after Escape, is reopened rather than
    // replaced.
    if (!GetCurrentNote())
        MakeNewNote(m_queriedPosition);
    RunDialog();
}

int CStickyNoteManager::RebuildNoteSet(const std::vector<CStickyNote*>& notes)
{
    if (!m_set)
        return 0;
    // The notes passed in are mostly the ones being removed, so this relies on RemoveAll leaving
    // them alive. A note missing from the array is the caller's to free.
    m_set->RemoveAll();
    for (CStickyNote* note : notes)
        m_set->Add(note);
    // Every change of the set passes here: writing it now keeps the note
    // through a run that ends without its shut-down.
    m_set->Save();
    return m_set->GetSize();
}

void CStickyNoteManager::NotePlaced()
{
    // Placing a note can change the set's order, so the positions and m_queryIds are both renewed.
    if (m_articleQuery && m_topic >= 0)
        QueryArticleNotes(m_title, static_cast<DWORD>(m_topic));
    else
        m_host.PostToHost(WM_STICKY_NOTES_REPLY, 1, 0);
}

void CStickyNoteManager::NoteDeleted(DWORD id, DWORD topic)
{
    // Passing this lets Changed recognise the manager's own deletion. Without a set there is no
    // announcement, so the clean-up is called directly.
    if (m_set)
        m_set->AnnounceNoteGone(id, topic, this);
    else
        ForgetGoneNote(id, topic, true);
}

void CStickyNoteManager::Changed(const StickyNoteChange& change)
{
    if (change.kind == StickyNoteChange::Kind::SetClosing) {
        // Dropped without RemoveListener; the destructor then finds null already and does not
        // touch the closed set.
        m_set = nullptr;
        return;
    }
    ForgetGoneNote(change.id, change.topic, change.by == this);
}

CStickyNote* CStickyNoteManager::GetCurrentNote() const
{
    return m_newNote ? m_newNote.get() : FindById(m_currentId);
}

CStickyNote* CStickyNoteManager::FindById(DWORD id) const
{
    // Identity 0 means no note, so the loop does not start for it.
    for (int i = 0; id != 0 && m_set && i < m_set->GetSize(); ++i) {
        CStickyNote* note = m_set->GetNote(i);
        if (note && note->GetId() == id)
            return note;
    }
    return nullptr;
}

void CStickyNoteManager::ClearCurrent()
{
    m_newNote.reset();
    m_currentId = 0;
}

void CStickyNoteManager::MakeNewNote(const CStickyPosition& position)
{
    // At most one of m_newNote and m_currentId is in use, so the old choice goes first.
    ClearCurrent();
    m_newNote = std::make_unique<CStickyNote>();
    m_newNote->SetTitle(m_title);
    m_newNote->SetTopic(m_topic >= 0 ? static_cast<DWORD>(m_topic) : 0);
    m_newNote->SetPosition(position);
}

void CStickyNoteManager::RunDialog()
{
    if (!GetCurrentNote())
        return;
    // The dialog owns the new note while it runs, and the manager has no current note unless a
    // callback sets one. Afterwards the dialog's outcome overwrites both fields: a placed note
    // comes back as an identity, an escaped one as the unplaced note itself.
    CStickyNoteDialogModel dialog(*this, std::move(m_newNote), m_currentId, m_host.GetNavigator());
    m_currentId = 0;
    m_host.RunNoteDialog(dialog);
    m_newNote = dialog.TakeNewNote();
    m_currentId = m_newNote ? 0 : dialog.GetCurrentId();
}

void CStickyNoteManager::ForgetGoneNote(DWORD id, DWORD topic, bool ownDialog)
{
    if (m_currentId == id)
        m_currentId = 0;
    // Zeroed, not erased, so the host's indexes stay right: 5, 7, 9 without 7 becomes 5, 0, 9, and
    // index 2 still opens 9.
    std::replace(m_queryIds.begin(), m_queryIds.end(), id, DWORD{0});
    const bool hostsTopic = m_topic >= 0 && static_cast<DWORD>(m_topic) == topic;
    if (!ownDialog && !hostsTopic)
        return;
    if (IsArticleTopic(topic)) {
        m_host.PostToHost(WM_STICKY_ARTICLE_NOTE_GONE, 0, static_cast<LPARAM>(topic));
        return;
    }
    // The dialog lists notes of all topics, so the deleted one may belong elsewhere; the reply
    // concerns the remembered topic.
    const bool stillHasNote = m_topic >= 0 && FindNoteIndex(static_cast<DWORD>(m_topic)) >= 0;
    m_host.PostToHost(WM_STICKY_NOTES_REPLY, stillHasNote ? 1 : 0, 0);
}
