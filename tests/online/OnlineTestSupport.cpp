/*
 * Builds and tears down the surroundings of an online test inside one temporary folder: a profile,
 * a service folder with its index, a cache folder, a running service and a CCloud pointed at both.
 * The order matters, since the service's address is known only once it runs and the profile must
 * hold it before the CCloud is made. Tests then add service files, let progress dialogs run and
 * list what reached the cache.
 */
#include "OnlineTestSupport.h"

#include "content/ContentServices.h"
#include "online/cclddlg.h"
#include "platform/net/CTrueIp.h"

#include <algorithm>

OnlineTest::OnlineTest()
{
    uitest::EnsureApplication("vt_online_tests");
    // Kept so that the destructor can put the application's own profile path back.
    savedProfile = AfxGetAppProfile().GetPath();
    AfxGetAppProfile().SetPath(folder.File("vt97.ini").c_str());
    serviceRoot = folder.File("service");
    cacheDir = folder.File("cache") + "/";
    std::filesystem::create_directories(serviceRoot);
    std::filesystem::create_directories(cacheDir);

    // One line for "flag.upd", two empty slots, then twelve .wum and twelve .wuc lines from
    // January to December.
    std::string index = "{BASE}flag.upd|19970301120000|\r\n-|-|\r\n-|-|\r\n";
    const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    for (const char* month : months)
        index += std::string("{BASE}") + month + "1997.wum|19970115000000|\r\n";
    for (const char* month : months)
        index += std::string("{BASE}") + month + "1997.wuc|19970115000000|\r\n";
    index += "CHECKSUM: 0\r\n";
    WriteServiceFile("online.upd", index);
    WriteServiceFile("jan1997.wum", std::string(3000, 'j'));
    WriteServiceFile("000123.rcv", "an online article");
    WriteServiceFile("pc000123.grf", "an online picture");
    WriteServiceFile("empty.rcv", "");

    service = std::make_unique<ServiceProcess>(serviceRoot);
    AfxGetAppProfile().WriteProfileString("Online", "Site", service->BaseAddress().c_str());
    AfxGetAppProfile().WriteProfileString("Online", "Host", "127.0.0.1");

    storedDownloadDir = Cache();
    ContentServices().SetDownloadDir(Cache());
    CloudEnvironment environment;
    // The callbacks capture `this`, so the CCloud must not outlive the fixture. An empty stored
    // folder falls back to the cache.
    environment.downloadDir = [this] { return storedDownloadDir.IsEmpty() ? Cache() : storedDownloadDir; };
    environment.setDownloadDir = [this](const CString& folderText) { storedDownloadDir = folderText; };
    environment.defaultDownloadDir = [this] { return Cache(); };
    cloud = std::make_unique<CCloud>(environment);
}

OnlineTest::~OnlineTest()
{
    // The manager goes first, while the service and the members its callbacks read still exist.
    cloud.reset();
    uitest::SetModalDialogHandler({});
    uitest::DiscardPendingMessages();
    service.reset();
    ContentServices().SetDownloadDir("");
    AfxGetAppProfile().SetPath(savedProfile);
}

std::vector<std::string> OnlineTest::CacheFiles() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(cacheDir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The handler stays set until another replaces it or the fixture ends; dialogs other than
// CCloudDlg are left alone.
void OnlineTest::FinishDownloads(std::function<void(CDialog&)> whileRunning)
{
    uitest::SetModalDialogHandler([this, whileRunning](CDialog& shown) {
        auto* dialog = dynamic_cast<CCloudDlg*>(&shown);
        if (!dialog)
            return;
        if (whileRunning) {
            // Waits for a running request, so that `whileRunning` acts on a download in progress.
            uitest::RunFor(10000, [this] { return cloud->Library() && cloud->Library()->RunningRequestCount() > 0; });
            whileRunning(shown);
        }
        uitest::RunFor(20000, [dialog] { return dialog->HasEnded(); });
    });
}

void OnlineTest::WriteServiceFile(const std::string& name, const std::string& bytes) const
{
    folder.Write("service/" + name, bytes);
}
