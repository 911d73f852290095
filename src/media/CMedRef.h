#pragma once
// MediaPositionEntry: the Go Back entry of the media window (8005), and the
// request with which every other window asks for a media item to be shown:
// it is posted with 0x402 (8005, the entry as an owned payload) to the frame,
// which hands it to the media window. It holds its own copy of the item to
// show and of the media shown with it (the media window's Media List), and
// the selected value: 0 tells the media window to refill its Media List from
// the entry's list, any other value leaves the tab as it is (the reference
// list tabs send 1).
//
// The entry owns its reference and its list; copies and clones own copies
// of both.

#include "shell/rules/cwayback.h"

#include <memory>

class CReference;
class CReferenceList;

class MediaPositionEntry : public CHistoryItem {
    DECLARE_DYNAMIC(MediaPositionEntry)
public:
    // Title "Media", window 8005. The reference is cloned; the list (may be
    // null) gives the media of its references in order, a linked item
    // replaced by the item it names.
    MediaPositionEntry(const CReference* reference, const CReferenceList* media, int selected);
    MediaPositionEntry(const MediaPositionEntry& other);
    ~MediaPositionEntry() override;
    MediaPositionEntry& operator=(const MediaPositionEntry&) = delete;

    // The base's fields, then own copies of the other entry's reference and
    // media, and its selected value.
    void AssignEntry(const MediaPositionEntry& other);
    std::unique_ptr<CHistoryItem> Clone() const override;
    // The disc of the reference; 1 without one.
    int GetDiscNumber() const override;

    const CReference* GetReference() const { return m_reference.get(); }
    const CReferenceList* GetMediaList() const { return m_media.get(); }
    int GetSelected() const { return m_selected; }
    void SetSelected(int selected) { m_selected = selected; }
    // Replaces the reference by a clone of `reference`.
    void SetReference(const CReference& reference);

private:
    std::unique_ptr<CReference> m_reference;
    std::unique_ptr<CReferenceList> m_media;
    int m_selected = 0;
};
