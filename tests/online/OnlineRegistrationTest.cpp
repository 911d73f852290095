// The online services' registration hands the application the location
// prefixes of the extras index, so that the reference factory makes online
// references that name a file on the service and in the download cache.

#include "online/OnlineRegistration.h"
#include "content/conlinrf.h"
#include "content/creffact.h"
#include "content/crin.h"
#include "onlinerules/CFlagFile.h"
#include "shell/AppServiceAdapters.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CRin OnlineNumber(const char* name)
{
    CRin rin;
    rin.ParseName(name, 1);
    return rin;
}

TEST(OnlineRegistrationTest, OnlineReferencesTakeThePrefixesOfTheExtrasIndexLastRead)
{
    TempFolder folder;
    folder.Write("flag.upd", "rcv|http://host/articles/\r\ngrf|http://host/pictures/\r\n\r\n\r\nCHECKSUM\r\n");
    CFlagFile(folder.File("flag.upd").c_str()).Rewind();
    RegisterOnlineServices(TheShellRegistry());
    CVTApp app;
    CAppContentServices services(app);
    RegisterContentServices(&services);

    CReferenceFactory factory;
    const auto article = factory.CreateReference(OnlineNumber("500020").GetValue());
    const auto picture = factory.CreateReference(OnlineNumber("pc000020").GetValue());
    const auto* onlineArticle = dynamic_cast<const COnlineReference*>(article.get());
    const auto* onlinePicture = dynamic_cast<const COnlineReference*>(picture.get());
    ASSERT_NE(onlineArticle, nullptr);
    ASSERT_NE(onlinePicture, nullptr);
    EXPECT_EQ(std::string(onlineArticle->GetResourceName()), "http://host/articles/500020.rcv");
    EXPECT_EQ(std::string(onlinePicture->GetResourceName()), "http://host/pictures/pc000020.grf");
    EXPECT_EQ(std::string(onlineArticle->GetDataFilePath().Right(11)), "/500020.rcv");

    RegisterContentServices(nullptr);
    TheShellRegistry().rcvPrefix = nullptr;
    TheShellRegistry().grfPrefix = nullptr;
}

} // namespace
