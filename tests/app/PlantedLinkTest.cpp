// Every writer that replaces a user's or a rebuilt file, with symbolic links
// planted in its folder at the names a save might use: the files the links
// point to, outside the folder, are never written or made, and the save
// still succeeds. The writers of lower libraries than these are checked in
// their own tests the same way: the media indexes (FirstLineIndexTest),
// the list index (CVTVDataTest) and downloads (TrueIpTest).

#include "annotationrules/AnnotationFile.h"
#include "annotationrules/AnnotationServices.h"
#include "onlinerules/CacheFolderCopy.h"
#include "platform/core/CObArray.h"
#include "platform/core/Profile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SilentServices : public CAnnotationServices {
public:
    CString GetAppDir() override { return {}; }
    void ShowMessage(const CString& text, AnnotationIcon) override { messages.push_back(text.str()); }
    std::vector<std::string> messages;
};

bool SaveAnnotations(const std::string& path)
{
    SilentServices services;
    RegisterAnnotationServices(&services);
    CAnnotationFile file(path.c_str(), AnnotationFileTexts{"could not open ", "damaged"});
    CObArray none;
    const BOOL saved = file.Save(none);
    RegisterAnnotationServices(nullptr);
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
    return saved != FALSE;
}

struct Writer {
    const char* what;
    const char* name; // the file it replaces in the folder
    std::function<bool(const TempFolder& folder)> save;
};

TEST(PlantedLinkTest, NoWriterFollowsALinkPlantedInItsFolder)
{
    const TempFolder source;
    source.Write("jan1997.wum", "downloaded extra");
    const std::vector<Writer> writers = {
        {"settings", "vt97.ini",
         [](const TempFolder& f) {
             return WritePrivateProfileString("Screen", "max", "0", f.File("vt97.ini").c_str()) != FALSE;
         }},
        {"notes", "sticky.nte", [](const TempFolder& f) { return SaveAnnotations(f.File("sticky.nte")); }},
        {"marks", "hilite.dat", [](const TempFolder& f) { return SaveAnnotations(f.File("hilite.dat")); }},
        {"cache copy", "jan1997.wum",
         [&](const TempFolder& f) {
             return CopyCacheFolder(source.Path().c_str(), f.Path().c_str()) == CacheCopyOutcome::Copied;
         }},
    };
    for (const Writer& writer : writers) {
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(std::string(writer.what) + (existing ? ", links to a file" : ", links to no file yet"));
            const TempFolder folder;
            const TempFolder victim;
            std::string copying = ".";
            copying.append(writer.name).append(".copying");
            const std::vector<std::string> planted = {std::string(writer.name) + ".tmp",
                                                      std::string(writer.name) + ".AAAAAA.tmp", copying};
            for (size_t i = 0; i < planted.size(); ++i) {
                const std::string target = victim.File("secret" + std::to_string(i));
                if (existing)
                    victim.Write("secret" + std::to_string(i), "keep me");
                fs::create_symlink(target, folder.File(planted[i]));
            }
            folder.Write(writer.name, "old");
            EXPECT_TRUE(writer.save(folder));
            EXPECT_NE(folder.Read(writer.name), "old");
            for (size_t i = 0; i < planted.size(); ++i) {
                const std::string secret = "secret" + std::to_string(i);
                EXPECT_EQ(fs::exists(victim.File(secret)), existing) << planted[i];
                if (existing) {
                    EXPECT_EQ(victim.Read(secret), "keep me") << planted[i];
                }
                EXPECT_TRUE(fs::is_symlink(folder.File(planted[i])));
            }
            EXPECT_EQ(folder.Names().size(), planted.size() + 1) << "no temporary file stays";
        }
    }
}

} // namespace
