#pragma once
// What the media window tests share: a frame that records what the media
// windows post or send to it (items to show, media requests, Go Back
// entries, status and caption texts) and answers the media window's
// requests as the shell's frame would (items for the media window are
// handed to it when it is named); and the smallest picture a container can
// hold.

#include "content/cref.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessagePayload.h"
#include "shell/rules/ShellIds.h"
#include "shell/rules/cwayback.h"

#include <memory>
#include <string>
#include <vector>

// The smallest GIF: one white pixel.
inline const std::string kOnePixelGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                      35);

class RecordingFrame : public CWnd {
public:
    struct Shown {
        int window;
        std::unique_ptr<CReference> reference;
    };
    struct Request {
        WPARAM wParam;
        std::unique_ptr<CHistoryItem> entry;
    };

    ~RecordingFrame() override { DestroyWindow(); }
    BOOL CreateFrame(int width = 900, int height = 650)
    {
        return CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, 0);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case VTM_SHOWITEM:
            if (mediaWindow && wParam == static_cast<WPARAM>(IDW_MEDIA)) {
                // As the frame's router: the media window shows it.
                std::unique_ptr<CReference> reference = TakeMessagePayload<CReference>(lParam);
                shown.push_back({static_cast<int>(wParam), reference ? reference->Clone() : nullptr});
                return SendOwnedMessage<CReference>(mediaWindow, message, wParam, std::move(reference));
            }
            shown.push_back({static_cast<int>(wParam), TakeMessagePayload<CReference>(lParam)});
            return 0;
        case VTM_SHOWMEDIA:
            media.push_back({wParam, TakeMessagePayload<CHistoryItem>(lParam)});
            return 0;
        case VTM_PUSHHISTORY:
            history.push_back(TakeMessagePayload<CHistoryItem>(lParam));
            return 0;
        case VTM_STATUSTEXT: {
            std::unique_ptr<CString> text = TakeMessagePayload<CString>(lParam);
            statusTexts.push_back(text ? text->str() : std::string("<none>"));
            return 0;
        }
        case VTM_SETCAPTION: {
            std::unique_ptr<CString> text = TakeMessagePayload<CString>(lParam);
            captions.push_back(text ? text->str() : std::string("<none>"));
            return 0;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }

    // When set, items for the media window are handed to it.
    CWnd* mediaWindow = nullptr;
    std::vector<Shown> shown;
    std::vector<Request> media;
    std::vector<std::unique_ptr<CHistoryItem>> history;
    std::vector<std::string> statusTexts;
    std::vector<std::string> captions;
};
