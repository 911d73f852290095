/*
 * Owns at most one popup, which goes through Close or, when its window is destroyed otherwise,
 * through WindowGone.
 */
#include "shell/HotSpotSound.h"

#include "platform/ui/CWnd.h"
#include "shell/ShellRegistry.h"

CHotSpotSound::~CHotSpotSound()
{
    Close();
}

void CHotSpotSound::Hold(std::unique_ptr<CWnd> window)
{
    Close();
    m_window = std::move(window);
}

void CHotSpotSound::Close()
{
    // Let go first, so that the window's PostNcDestroy finds nothing held.
    const std::unique_ptr<CWnd> window = std::move(m_window);
    if (window && window->GetSafeHwnd())
        window->DestroyWindow();
}

void CHotSpotSound::WindowGone(const CWnd* window)
{
    // After Close has emptied m_window nothing matches here, so the object is not deleted twice.
    if (window && window == m_window.get())
        m_window.reset();
}

CHotSpotSound* HotSpotSound()
{
    return TheShellRegistry().hotSpotSound;
}
