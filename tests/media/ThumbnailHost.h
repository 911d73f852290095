#pragma once
// A top-level window standing for the owner of thumbnails and for the
// frame: it records the 0x403 clicks (the reference's content number) and
// the 0x40C status texts (an empty optional for a cleared status line).
// While it lives it is the application's main window, so the thumbnails'
// status texts reach it.

#include "content/cref.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/WinStyles.h"
#include "shell/rules/ShellIds.h"

#include <optional>
#include <string>
#include <vector>

class ThumbnailHost : public CWnd {
public:
    ThumbnailHost()
    {
        CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0);
        m_app.m_pMainWnd = this;
    }
    ~ThumbnailHost() override
    {
        m_app.m_pMainWnd = nullptr;
        DestroyWindow();
    }

    std::vector<DWORD> clicks;
    std::vector<std::optional<std::string>> statusTexts;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_THUMBCLICK) {
            if (auto reference = TakeMessagePayload<CReference>(lParam))
                clicks.push_back(reference->GetRin());
            return 0;
        }
        if (message == VTM_STATUSTEXT) {
            auto text = TakeMessagePayload<CString>(lParam);
            statusTexts.push_back(text ? std::optional<std::string>(text->str()) : std::nullopt);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CWinApp m_app{"vt97"};
};
