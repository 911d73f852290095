#pragma once
// CGrfDocument: the picture container (GRF) of one picture, map, movie,
// panorama, sound or simulation: its title, caption, hot spots, layers,
// strings and item lists, a preview picture, and the offset of the main
// picture. A container is read from the shared VT.DAT of disc 1, from a
// ".grf" file on disc 2, or from a downloaded ".grf" file, either as far as
// the preview (header only) or up to the main picture (in full). Every
// offset, count and string of the header is checked against the bytes read;
// a damaged container fails the load with a message.

#include "content/CRomFile.h"
#include "content/ContentServices.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "content/grfrec.h"
#include "platform/core/CObject.h"

#include <memory>
#include <utility>
#include <vector>

class ByteView;

class CGrfDocument : public CObject {
    DECLARE_DYNAMIC(CGrfDocument)
public:
    CGrfDocument();
    ~CGrfDocument() override;
    CGrfDocument(const CGrfDocument&) = delete;
    CGrfDocument& operator=(const CGrfDocument&) = delete;

    // Fetches an online item that is not yet downloaded, reads the container
    // and, when the reference has a linked item, gives the reference the
    // linked number of the header.
    BOOL Load(CReference& reference, BOOL full);
    // Reads the container of the reference: in full (up to the main picture)
    // or header only (up to three bytes past the preview's start). File
    // errors while reading pass as the framework's file exceptions.
    BOOL Create(const CReference& reference, BOOL full);
    BOOL IsLoaded() const { return m_loaded; }

    // The preview picture, decoded; none unless read in full.
    CDibPtr CreatePicture() const;
    DWORD GetPictureStart() const { return m_previewStart; }
    DWORD GetPictureEnd() const { return m_previewEnd; }
    // The main picture's byte offset in the data file.
    DWORD GetPictureOffset() const;
    // The file the container was read from.
    CString GetDataFilePath() const { return m_dataFilePath; }

    CReference* GetReference() const { return m_reference.get(); }
    int GetType() const { return m_reference ? m_reference->GetType() : 0; }
    int GetDisc() const { return m_reference ? m_reference->GetDisc() : 0; }
    CHitList* GetHitList() const { return m_reference ? m_reference->GetHitList() : nullptr; }

    DWORD GetMediaNumber() const { return m_mediaNumber; }
    DWORD GetLinkedRin() const { return m_linkedRin; }
    // The linked article, titled with the container's title.
    std::unique_ptr<CReference> CreateLinkedReference() const;
    CString GetTitle() const { return m_title; }
    // The container's name text (the atlas shows it as the map title).
    CString GetMapName() const { return m_mapName; }
    // The caption; empty when its length is not above 0.
    const char* GetCaptionText() const { return m_caption.GetString(); }
    LONG GetCaptionLength() const { return m_captionLength; }
    CString GetFirstPrintText() const { return m_firstPrintText; }
    CString GetSecondPrintText() const { return m_secondPrintText; }

    int GetHotSpotCount() const { return static_cast<int>(m_hotSpots.size()); }
    // Hot spot `index` (0-based); none when the index is not below the count.
    const GrfHotSpot* GetHotSpot(int index) const;
    // The 1-based number of the first hot spot holding the point strictly
    // inside that has a target or is a label; 0 when none does.
    int HitTest(int x, int y) const;
    // For a kind-0 hot spot (0-based index) a new reference to its target.
    std::unique_ptr<CReference> GetHotSpotReference(int index) const;
    // The target of a kind-3 hot spot (0-based index); 0 otherwise.
    DWORD GetHotSpotValue(int index) const;
    // For a kind-1 hot spot (1-based number) its label string index + 223;
    // 0 otherwise.
    int GetHotSpotStringId(int number) const;
    // The kind-1 hot spot whose label is string `stringIndex`; none.
    const GrfHotSpot* GetLabelHotSpot(int stringIndex) const;
    int CountKind2HotSpots() const;

    int GetStringCount() const { return static_cast<int>(m_strings.size()); }
    // String n; none when n is not below the count.
    const char* GetString(int n) const;

    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    const GrfLayer* GetLayer(int n) const;
    // The picture offset of the first "LEGEND" layer when its flag is set.
    DWORD GetLegendOffset() const;
    // The legend and locator pictures as byte offsets in the data file; 0 none.
    DWORD GetLegendPictureOffset() const;
    DWORD GetLocatorPictureOffset() const;
    // A reference to the target of the first "ZOOM_OUT" layer; none.
    std::unique_ptr<CReference> GetZoomOutReference() const;
    // One reference (number, name) per item of the lists of all "MAP_OLAY"
    // and "TRA_OLAY" layers, in layer and item order; none without items.
    std::unique_ptr<CReferenceList> GetOverlayReferences() const;
    // The movie or simulation file name, relative to a disc's data folder.
    CString GetMediaFileName() const;

    // Closes the shared VT.DAT, so that the next read of a disc-1 container
    // opens it afresh (after the data folder changed).
    static void CloseSharedDataFile();

private:
    void Reset();
    BOOL ReadContainer(CFile& file, BOOL full);
    // The header's parts in file order; false at the first that is out of
    // the container's bounds.
    bool DecodeHeader();
    bool DecodeNames(const ByteView& view);
    bool DecodeHotSpots(const ByteView& view);
    bool DecodeLayers(const ByteView& view);
    bool DecodeCaption(const ByteView& view);
    bool DecodeStrings(const ByteView& view);
    // The print texts, the linked article, the locator and the picture's range.
    bool DecodePrintTextsAndPicture(const ByteView& view);
    // The items of the map and travel overlay layers.
    bool DecodeOverlayItems(const ByteView& view);
    int NamedStringCount() const;
    const GrfLayer* FindLayer(const char* name) const;
    DWORD BlockOffset() const;

    std::unique_ptr<CReference> m_reference;
    std::vector<BYTE> m_buffer;
    BOOL m_full = FALSE;
    BOOL m_loaded = FALSE;
    CString m_dataFilePath;

    DWORD m_mediaNumber = 0;
    DWORD m_linkedArticle = 0;
    DWORD m_linkedRin = 0;
    DWORD m_locatorOffset = 0;
    DWORD m_previewStart = 0;
    DWORD m_previewEnd = 0;
    CString m_title;
    CString m_mapName;
    CString m_caption;
    LONG m_captionLength = 0;
    CString m_firstPrintText;
    CString m_secondPrintText;
    std::vector<GrfHotSpot> m_hotSpots;
    std::vector<GrfLayer> m_layers;
    std::vector<CString> m_strings;
    std::vector<DWORD> m_stringWords;
    std::vector<std::pair<CString, DWORD>> m_overlayItems;
};
