#pragma once
// COnlineStatusButtonBase: the toolbar's Plus button. Besides its roll-over
// button pictures it holds the online state pictures: the idle picture and
// a strip of 16 busy frames. The online subsystem derives the button that
// follows the connection and registers a maker (ShellRegistry.h); the base
// stands in with the idle picture in the button's top-left corner, where
// the state pictures are drawn.

#include "toolkit/crollbtn.h"

#include <memory>

class CDib;

class COnlineStatusButtonBase : public CRollButton {
public:
    static constexpr int kBusyFrames = 16;

    COnlineStatusButtonBase();
    ~COnlineStatusButtonBase() override;

    // Loads the idle picture and the busy strip; FALSE (and neither held)
    // when one cannot be loaded.
    virtual BOOL LoadBitmaps(UINT idleBitmap, UINT busyStrip);

    void DrawItem(LPDRAWITEMSTRUCT item) override;

    const CDib* GetIdlePicture() const { return m_idle.get(); }
    const CDib* GetBusyStrip() const { return m_busy.get(); }

private:
    std::unique_ptr<CDib> m_idle;
    std::unique_ptr<CDib> m_busy;
};
