#pragma once
// CGrfSim: hosts one simulation of the simulation service inside the media
// window. Making a host shuts the movie service down (it starts again with
// the next movie window); the host opens the simulation file the picture
// container names, measures, moves, shows and hides its window, hands out
// its palette, and closes it before a disc swap, remembering where it was
// so that Reopen puts it back there. The container and the parent are
// borrowed; the simulation window belongs to the simulation service.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"

class CGrfDocument;
class CPalette;
class CWnd;

class CGrfSim : public CObject {
    DECLARE_DYNAMIC(CGrfSim)
public:
    CGrfSim();
    ~CGrfSim() override;
    CGrfSim(const CGrfSim&) = delete;
    CGrfSim& operator=(const CGrfSim&) = delete;

    // The simulation the container names, from the "Sims" folder of its disc.
    BOOL Open(CGrfDocument* document, CWnd* parent, const RECT& rect);
    // The simulation `file` of `folder`.
    BOOL OpenFile(const char* folder, const char* file, CWnd* parent, const RECT& rect);
    void Close();
    void Reopen();
    CSize GetPreferredSize(int cx, int cy) const;
    CPalette* GetPalette() const;
    BOOL Show(int command);
    BOOL IsVisible() const;
    CRect GetWindowRect() const;
    void Move(const RECT& rect);

    CWnd* GetSimulationWindow() const { return m_window; }

private:
    CWnd* m_window = nullptr;
    CRect m_rememberedRect;
    CWnd* m_parent = nullptr;
    CString m_folder;
    CString m_file;
};
