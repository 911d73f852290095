/*
 * Supplies plain main windows that stand in for features without a window of their own. One
 * template derives from either main-window base, so the atlas and media windows get the palette
 * base and the others the general one. The id given at construction picks the window name and the
 * child id, and decides how an item request is answered. Making the object opens no window;
 * CreateMainWin does that.
 */
#include "shell/StandInWindows.h"

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"
#include "shell/rules/cwayback.h"
#include "toolkit/palsel.h"

namespace {

// The article page colour, in both palettes.
constexpr WORD kPageColour = 47;

template <class Base>
class CStandInMainWin : public Base {
public:
    explicit CStandInMainWin(int id) : m_id(id) {}
    // Destroyed here, while this class's overrides still receive the window's last messages; in
    // the base destructor they no longer would.
    ~CStandInMainWin() override { this->DestroyWindow(); }

    void Print() override {}
    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override
    {
        return this->Create(nullptr, MainWindowName(m_id), rect, parent, static_cast<UINT>(m_id));
    }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override
    {
        CRect client;
        this->GetClientRect(&client);
        CAppPaletteDC palette(dc);
        // PALETTEINDEX names an entry of the logical palette selected in the DC, so the
        // application palette comes first.
        dc->FillSolidRect(&client, PALETTEINDEX(kPageColour));
        return TRUE;
    }
    // Constructing CPaintDC validates the update region; without it Windows would keep sending
    // WM_PAINT.
    void OnPaint() override { CPaintDC dc(this); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        // The table window stops the request here; with any other id it goes on to the base.
        case VTM_SHOWITEM:
            // The table window's request carries the article window's document.
            if (m_id == IDW_TABLE)
                return 0;
            break;
        case VTM_SHOWMEDIA:
        case VTM_SHOWTIMEFRAME:
            // The entry or link is left to the platform, which frees it.
            return 0;
        default:
            break;
        }
        return Base::WindowProc(message, wParam, lParam);
    }

private:
    int m_id;
};

} // namespace

const char* MainWindowName(int id)
{
    switch (id) {
    case IDW_ARTICLE: return "Main Article Window";
    case IDW_ZOZUZAVADAV: return "ZozuZavadavMainWIndow";
    case IDW_ATLAS: return "Main Atlas Window";
    case IDW_TABLE: return "Main Table Window";
    case IDW_MEDIA: return "Main Media Resource Window";
    case IDW_TIMEFRAME: return "Main Time Frame Window";
    case IDW_PLUS: return "Veltrane Plus Main Window";
    default: return "";
    }
}

std::unique_ptr<CVTMainWin> MakeStandInMainWindow(int id)
{
    switch (id) {
    case IDW_ATLAS:
    case IDW_MEDIA:
        return std::make_unique<CStandInMainWin<CPaletteMainWin>>(id);
    case IDW_ARTICLE:
    case IDW_ZOZUZAVADAV:
    case IDW_TABLE:
    case IDW_TIMEFRAME:
    case IDW_PLUS:
        return std::make_unique<CStandInMainWin<CVTMainWin>>(id);
    default:
        return nullptr;
    }
}
