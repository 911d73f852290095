/*
 * Calls that a manager makes through the two interfaces end up here as plain values, so a test can
 * compare them afterwards without a window. FakeHost lends out its own RecordingNavigator, so a
 * topic opened by way of the host lands in navigator.opened, while messages and position arrays
 * share one list in the order they came. Take empties that list but leaves the dialog fields and
 * navigator.opened as they are.
 */
#pragma once
// Fake hosts of the note manager: each records what its manager posts (the
// position arrays taken over and decoded) and answers the note dialog with
// a script; the navigator records where a note's topic would open.

#include "annotationrules/StickyMessages.h"
#include "annotationrules/StickyNoteDialogModel.h"
#include "annotationrules/StickyNoteManager.h"
#include "annotationrules/StickyTopicRoute.h"
#include "content/WindowProtocol.h"
#include "content/cref.h"
#include "navigation/FrameRequests.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct PostedMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0; // the topic of 0x987; 1 for a position array
    std::vector<CStickyPosition> positions;
};

struct OpenedTopic {
    std::string how; // "post", "send" or the bad-type message
    int window = 0;
    int type = 0;
    int hitCount = -1; // -1: no hit list
    UINT part = 0;
    UINT offset = 0;
};

class RecordingNavigator : public CFrameRequests {
public:
    bool ShowItem(int window, std::unique_ptr<CReference> reference, Delivery delivery) override
    {
        // The reference belongs to this call and dies with it, so Record copies out the values
        // that tests compare.
        Record(delivery == Delivery::Send ? "send" : "post", window, *reference);
        return true;
    }
    void ShowSearchHit(std::unique_ptr<CReference> reference, Delivery) override
    {
        // The request names no window, so the article window is filled in here; the delivery is
        // not recorded.
        Record("search hit", IDW_ARTICLE, *reference);
    }
    void ShowMedia(const CReference& reference, const CReferenceList*, int) override
    {
        Record("media entry", IDW_MEDIA, reference);
    }
    // This and the next two leave only text in how; the other fields keep their defaults, so
    // window is 0 and hitCount is -1.
    void ShowTable(std::unique_ptr<SharedArticleDocument>) override { opened.push_back({"table"}); }
    void LookUpWord(const CString& word) override { opened.push_back({"word " + word.str()}); }
    void ReportBadType(const CString& message) override { opened.push_back({message.GetString()}); }

    std::vector<OpenedTopic> opened;

private:
    void Record(const char* how, int window, const CReference& reference)
    {
        OpenedTopic topic{how, window, reference.GetType()};
        // hitCount stays -1 without a list, which keeps "no list" apart from an empty list, whose
        // count is 0.
        if (const CHitList* hits = reference.GetHitList()) {
            topic.hitCount = hits->GetCount();
            // Only the first hit is kept; if GetAt gives null, part and offset stay 0.
            if (const CHit* hit = hits->GetAt(0)) {
                topic.part = hit->GetPart();
                topic.offset = hit->GetOffset();
            }
        }
        opened.push_back(topic);
    }
};

class FakeHost : public CStickyNoteHost {
public:
    using Script = std::function<void(CStickyNoteDialogModel&)>;

    void PostToHost(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        posted_.push_back(PostedMessage{message, wParam, lParam, {}});
    }
    void PostPositionsToHost(WPARAM count, std::unique_ptr<BYTE[]> positions) override
    {
        PostedMessage posted{WM_STICKY_NOTES_REPLY, count, 1, {}};
        // Entries lie back to back, so entry 2 starts at 2 * kStickyRawPositionSize, and the array
        // must hold count of them. With a count of 0 the pointer is not touched, yet the message
        // is still recorded.
        for (WPARAM i = 0; i < count; ++i) {
            CStickyPosition position;
            position.SetFromRaw(positions.get() + i * kStickyRawPositionSize);
            posted.positions.push_back(position);
        }
        posted_.push_back(posted);
    }
    void RunNoteDialog(CStickyNoteDialogModel& dialog) override
    {
        ++dialogRuns;
        // Lines and note are taken before the script runs and so show the dialog as it opened; the
        // result is read after it.
        dialogLines = static_cast<int>(dialog.GetLines().size());
        const CStickyNote* current = dialog.GetCurrentNote();
        dialogNote = current ? current->GetTitle().GetString() : "(none)";
        if (script)
            script(dialog);
        else
            dialog.Escape();
        dialogResult = dialog.GetResult();
    }
    CFrameRequests& GetNavigator() override { return navigator; }

    // What was posted since the last call.
    std::vector<PostedMessage> Take() { return std::exchange(posted_, {}); }

    // Stays set between runs: a later dialog gets the same script until a test replaces it.
    Script script;
    int dialogRuns = 0;
    int dialogLines = 0;
    int dialogResult = 0;
    std::string dialogNote;
    RecordingNavigator navigator;

private:
    std::vector<PostedMessage> posted_;
};
