#pragma once
// CVTPlusPictureWin: the pane at the top right of the Plus window that
// shows the month's picture (a GIF file of the download cache) at its own
// size. It owns the picture; a file that cannot be read leaves it without
// one. The Plus window owns it as a member, places it and shows it.

#include "platform/ui/CWnd.h"
#include "toolkit/cdib.h"

#include <memory>

class CVTPlusPictureWin : public CWnd {
    DECLARE_DYNAMIC(CVTPlusPictureWin)
public:
    CVTPlusPictureWin();
    ~CVTPlusPictureWin() override;

    // A hidden child named "VTPlus Picture" with an empty rectangle.
    BOOL Create(CWnd* parent, UINT id);
    // Replaces the picture by the file's; TRUE when a picture is held.
    BOOL LoadPicture(const CString& path);
    void Clear();
    BOOL HasPicture() const { return m_picture != nullptr; }
    CSize GetPictureSize() const;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;

private:
    std::unique_ptr<CDib> m_picture;
};
