/*
 * Opens simulation windows from files and keeps them in one static service that owns them.
 * VT_SimOpen hands out a plain window pointer, which the other calls look up in the service's list
 * before using it; it stays valid until VT_SimClose. A refused open leaves its reason for
 * VT_SimLastError, and a successful one clears it.
 */
#include "platform/sim/SimApi.h"

#include "platform/core/PathResolver.h"
#include "platform/sim/SimulationWindow.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace {

struct SimService {
    std::vector<std::unique_ptr<SimulationWindow>> windows;
    CString lastError;
};

SimService& Service()
{
    static SimService service;
    return service;
}

// Compares addresses only and never reads through the pointer, so null or a window that is not in
// the list simply gives nullptr.
SimulationWindow* Find(CWnd* window)
{
    for (const auto& owned : Service().windows)
        if (owned.get() == window)
            return owned.get();
    return nullptr;
}

CWnd* Refuse(const char* why)
{
    Service().lastError = why;
    return nullptr;
}

}  // namespace

CWnd* VT_SimOpen(const char* folder, const char* file, long, CWnd* parent, const RECT* rect, long)
{
    if (!folder || !file || !parent || !rect)
        return Refuse("no simulation was named");
    // The file name comes from the disc: it may only name a file inside the folder.
    const ResolvedPath path = ResolveDataPath(folder, file);
    if (!path)
        return Refuse("the simulation's file name is not allowed");
    std::ifstream in(path.native, std::ios::binary);
    if (!in)
        return Refuse("the simulation file cannot be opened");
    // One byte above the limit is asked for, so a file that is too large shows as
    // kMaxSimulationFileSize + 1 bytes rather than being cut to an allowed size.
    std::string bytes(kMaxSimulationFileSize + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const SimulationFileResult read = ReadSimulationFile(bytes);
    if (!read.description)
        return Refuse(read.error.c_str());
    std::unique_ptr<SimulationWindow> window = MakeSimulationWindow(*read.description);
    if (!window->CreateIn(parent, *rect))
        return Refuse("the simulation's window cannot be made");
    Service().lastError.Empty();
    Service().windows.push_back(std::move(window));
    return Service().windows.back().get();
}

void VT_SimClose(CWnd* simulation)
{
    SimulationWindow* window = Find(simulation);
    if (!window)
        return;
    window->DestroyWindow();
    std::erase_if(Service().windows, [window](const auto& owned) { return owned.get() == window; });
}

BOOL VT_SimPreferredSize(CWnd* simulation, const RECT* proposed, RECT* result)
{
    SimulationWindow* window = Find(simulation);
    if (!window || !proposed || !result)
        return FALSE;
    const int width = window->Description().width;
    const int height = window->Description().height;
    // Centres the simulation at its own size: 320 by 240 in a proposed 0, 0, 640, 480 gives 160,
    // 120, 480, 360. One larger than the proposal overhangs both sides: a width of 800 in 640
    // starts at -80.
    const int left = proposed->left + ((proposed->right - proposed->left) - width) / 2;
    const int top = proposed->top + ((proposed->bottom - proposed->top) - height) / 2;
    *result = RECT{left, top, left + width, top + height};
    return TRUE;
}

CPalette* VT_SimPalette(CWnd* simulation)
{
    SimulationWindow* window = Find(simulation);
    return window ? window->GetPalette() : nullptr;
}

CString VT_SimLastError() { return Service().lastError; }
