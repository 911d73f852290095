#pragma once
// The application's idle work. The first idle call after start-up only
// closes the splash and asks for more idle time. Every later call gives the
// online system the framework's count and each feature main window the
// application's own idle counter, which grows by one on every such call and
// is never reset; the answers are ORed (non-zero: more idle time wanted).

#include "content/WindowProtocol.h"
#include "platform/core/Types.h"

#include <array>
#include <optional>

class CIdleWork {
public:
    virtual ~CIdleWork();
    virtual void CloseSplash() = 0;
    // The online system's idle operation; 0 when there is none.
    virtual BOOL CloudIdle(LONG frameworkCount) = 0;
    virtual bool HasFrame() = 0;
    // The idle operation of the main window with this id; none when the
    // frame holds no such window.
    virtual std::optional<BOOL> MainWindowIdle(int windowId, LONG counter) = 0;
};

class CIdleRule {
public:
    // The main windows in the order they get idle time.
    static constexpr std::array<int, 7> kWindowOrder{IDW_ARTICLE, IDW_TABLE,     IDW_MEDIA, IDW_ZOZUZAVADAV,
                                                     IDW_ATLAS,   IDW_TIMEFRAME, IDW_PLUS};

    BOOL OnIdle(LONG frameworkCount, CIdleWork& work);
    DWORD GetCounter() const { return m_counter; }

private:
    bool m_splashPending = true;
    DWORD m_counter = 0;
};
