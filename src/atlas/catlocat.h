#pragma once
// CAtlasLocatorWin: the atlas's "Map Locator", a plain child window in the
// atlas's bottom-left corner that shows the map's small locator picture,
// read from the disc's data file at a byte offset. The atlas makes one per
// map that has a locator picture and destroys it with the map.

#include "platform/ui/CWnd.h"
#include "toolkit/cdib.h"

class CAtlasLocatorWin : public CWnd {
public:
    // Reads the picture; the CDib reader's exceptions pass to the caller.
    CAtlasLocatorWin(const char* path, long offset);
    ~CAtlasLocatorWin() override;

    // The window takes the picture's size plus its frame, where it is.
    void SizeToPicture();
    CSize GetPictureSize() const { return CSize(m_picture.GetWidth(), m_picture.GetHeight()); }

protected:
    void OnPaint() override;

private:
    CDib m_picture;
};
