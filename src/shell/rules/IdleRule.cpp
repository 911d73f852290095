/*
 * Runs one round of idle work; the call that closes the splash leaves the counter alone, so the
 * first window round passes 1.
 */
#include "shell/rules/IdleRule.h"

CIdleWork::~CIdleWork() = default;

BOOL CIdleRule::OnIdle(LONG frameworkCount, CIdleWork& work)
{
    if (m_splashPending) {
        work.CloseSplash();
        m_splashPending = false;
        return TRUE;
    }
    BOOL result = work.CloudIdle(frameworkCount);
    ++m_counter;
    if (!work.HasFrame())
        return result;
    // Every window is asked, whatever earlier ones answered.
    for (const int id : kWindowOrder) {
        if (const auto answer = work.MainWindowIdle(id, static_cast<LONG>(m_counter)))
            result |= *answer;
    }
    return result;
}
