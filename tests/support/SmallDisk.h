#pragma once
// SmallDisk: a small memory disk (tmpfs) mounted over a folder of the test,
// in a mount namespace of the test process's own, so that nothing outside
// the test sees it; for the tests of what a full disk does to a download.
// Where the test may not mount (no privilege for it) the disk is false and
// the test skips. Unmounted again when the object goes.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <sched.h>
#include <sys/mount.h>

class SmallDisk {
public:
    SmallDisk(const std::string& path, const char* size) : m_path(path)
    {
        std::filesystem::create_directories(path);
        m_mounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount("tmpfs", path.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(m_path.c_str(), MNT_DETACH);
    }
    explicit operator bool() const { return m_mounted; }

    // Fills the disk, then frees `free` bytes of it again.
    void FillLeaving(std::uintmax_t free) const
    {
        const std::string filler = m_path + "/filler";
        {
            std::ofstream out(filler, std::ios::binary | std::ios::trunc);
            const std::string block(4096, 'f');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
            }
        }
        const std::uintmax_t size = std::filesystem::file_size(filler);
        std::filesystem::resize_file(filler, size > free ? size - free : 0);
    }

private:
    std::string m_path;
    bool m_mounted = false;
};
