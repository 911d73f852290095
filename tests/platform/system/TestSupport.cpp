/*
 * Gives the system tests their surroundings: files on disk, one widget application with a way to
 * run its events, and small ISO 9660 images. An image grows in steps: the descriptor functions
 * each make one 2048-byte sector, IsoImage lines them up behind the blank start, and WriteIsoImage
 * saves the result through WriteFile.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

void WriteFile(const std::string& path, const std::string& bytes)
{
    // An ofstream does not create folders, so those on the way are made first.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteExecutable(const std::string& path, const std::string& script)
{
    WriteFile(path, script);
    // This replaces the permissions the file was created with, giving 0750.
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

void EnsureApplication()
{
    // QApplication keeps references to argc and argv, so they are static and live as long as it
    // does.
    static int argc = 1;
    static char name[] = "vt_platform_system_tests";
    static char* argv[] = {name, nullptr};
    // Made once and never destroyed: windows of later tests may outlive any scope.
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

bool SpinOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents returns early when nothing is waiting. The sleep sets the pace, so the 500
    // rounds of SpinUntil last at least five seconds.
    QThread::msleep(10);
    return true;
}

std::vector<BYTE> PrimaryDescriptor(const std::string& volumeId)
{
    std::vector<BYTE> sector(2048, 0);
    sector[0] = 1;
    std::memcpy(sector.data() + 1, "CD001", 5);
    sector[6] = 1;
    std::memset(sector.data() + 8, ' ', 32);  // system identifier
    std::memset(sector.data() + 40, ' ', 32); // volume identifier
    // A longer identifier is cut at 32 bytes. "VTDS400" fills bytes 40 to 46 and leaves blanks up
    // to byte 71.
    std::memcpy(sector.data() + 40, volumeId.data(), std::min<size_t>(volumeId.size(), 32));
    return sector;
}

std::vector<BYTE> BootRecordDescriptor()
{
    std::vector<BYTE> sector(2048, 0);
    sector[0] = 0;
    std::memcpy(sector.data() + 1, "CD001", 5);
    sector[6] = 1;
    std::memcpy(sector.data() + 7, "BOOTABLE DISC TEST", 18); // boot system identifier
    return sector;
}

std::vector<BYTE> IsoImage(const std::vector<std::vector<BYTE>>& descriptors, bool terminate)
{
    // The first descriptor thus starts at byte 32768, which is sector 16, where ISO 9660 begins
    // its descriptors.
    std::vector<BYTE> image(16 * 2048, 0);
    for (const auto& descriptor : descriptors)
        image.insert(image.end(), descriptor.begin(), descriptor.end());
    if (terminate) {
        std::vector<BYTE> end(2048, 0);
        // Type 255 ends the descriptor set. Without it the image stops right after the last
        // descriptor given.
        end[0] = 255;
        std::memcpy(end.data() + 1, "CD001", 5);
        end[6] = 1;
        image.insert(image.end(), end.begin(), end.end());
    }
    return image;
}

void WriteIsoImage(const std::string& path, const std::string& volumeId)
{
    const std::vector<BYTE> image = IsoImage({PrimaryDescriptor(volumeId)});
    WriteFile(path, std::string(image.begin(), image.end()));
}
