#pragma once
// The online tests' fixture: a service folder with the sample's kind of
// online files, the publisher's service started over it, the program's
// profile pointed at it, a cache folder, and a started CCloud. Progress
// dialogs are waited for until their download ends.

#include "ServiceProcess.h"

#include "online/ccloud.h"
#include "platform/core/Profile.h"
#include "platform/testseam/TestSeam.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class OnlineTest : public ::testing::Test {
protected:
    OnlineTest();
    ~OnlineTest() override;

    // The service's address of a file.
    CString Address(const std::string& name) const { return CString((service->BaseAddress() + name).c_str()); }
    CString Cache() const { return CString(cacheDir.c_str()); }
    // The names in the cache folder, sorted.
    std::vector<std::string> CacheFiles() const;
    // Every progress dialog is left to run until its download ends (or a
    // bound of some seconds passes); `whileRunning` runs once per dialog
    // after its request started.
    void FinishDownloads(std::function<void(CDialog&)> whileRunning = {});
    void WriteServiceFile(const std::string& name, const std::string& bytes) const;

    TempFolder folder;
    CString savedProfile;
    std::string serviceRoot;
    std::string cacheDir;
    std::unique_ptr<ServiceProcess> service;
    CString storedDownloadDir;
    std::unique_ptr<CCloud> cloud;
};
