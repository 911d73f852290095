#pragma once
// COnlineStatusButton: the toolbar's Plus button as it follows CCloud. It
// listens to the state message from its creation until its window is
// destroyed (then it leaves CCloud's listeners): while online (state 2) it
// shows the online picture, while downloads run (state 3) it animates the
// busy strip's 16 frames on a 110 ms timer, both at its top-left corner;
// offline (1) it is the plain roll-over button. Pressed or under the mouse, the roll-over drawing wins.

#include "shell/OnlineStatusButton.h"

class COnlineStatusButton : public COnlineStatusButtonBase {
public:
    static constexpr UINT_PTR kAnimationTimer = 1;
    static constexpr UINT kAnimationInterval = 110;

    COnlineStatusButton();
    ~COnlineStatusButton() override;

    BOOL LoadBitmaps(UINT idleBitmap, UINT busyStrip) override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    int GetState() const { return m_state; }
    int GetFrame() const { return m_frame; }
    bool IsAnimating() const { return m_timerOn; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;
    const CMessageMap* GetMessageMap() const override;

private:
    LRESULT OnStateChange(WPARAM state, LPARAM);
    // Shows the cloud's state (offline, online or busy, which animates).
    void ShowCloudState(int state);

    int m_state = 0;
    bool m_timerOn = false;
    int m_frame = 0;
    int m_frameWidth = 0;
};
