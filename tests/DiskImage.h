#pragma once
// A disk image of the test's own, mounted on a fresh folder: exFAT through FUSE (a USB stick: no
// hard links, no unnamed files, no owners) or ext4 by loop (file flags, a disk to fill). Root
// only, as in CI; where it cannot be mounted, the test says so and is skipped.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kord::test {

class DiskImage {
  public:
    enum class Kind { ExfatFuse, Ext4 };

    explicit DiskImage(Kind kind, const std::string& size = "16M") {
        namespace fs = std::filesystem;
        const fs::path base =
            fs::temp_directory_path() /
            ("kordelan-image-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        fs::create_directories(base / "m");
        path_ = base / "m";
        image_ = base / "disk.img";
        device_ = base / "device";
        const std::string img = Quoted(image_.string());
        const std::string mnt = Quoted(path_.string());
        const std::string make = kind == Kind::ExfatFuse
                                     ? "mkfs.exfat " + img + " && losetup -f --show " + img +
                                           " > " + Quoted(device_.string()) +
                                           " && mount.exfat-fuse \"$(cat " +
                                           Quoted(device_.string()) + ")\" " + mnt
                                     : "mkfs.ext4 -q " + img + " && mount -o loop " + img + " " +
                                           mnt + " && chmod 1777 " + mnt;
        const std::string command =
            "{ truncate -s " + size + " " + img + " && " + make + "; } >/dev/null 2>&1";
        if (::geteuid() == 0 && std::system(command.c_str()) == 0)
            mounted_ = true;
        else
            why_ = std::string(kind == Kind::ExfatFuse ? "an exFAT image (exfatprogs, exfat-fuse)"
                                                       : "an ext4 image") +
                   " cannot be mounted here; it needs root and loop devices, as CI has";
    }
    ~DiskImage() {
        const std::string command = "{ umount " + Quoted(path_.string()) + "; [ -s " +
                                    Quoted(device_.string()) + " ] && losetup -d \"$(cat " +
                                    Quoted(device_.string()) + ")\"; } >/dev/null 2>&1";
        std::system(command.c_str());
        std::error_code ec;
        std::filesystem::remove_all(path_.parent_path(), ec);
    }
    DiskImage(const DiskImage&) = delete;
    DiskImage& operator=(const DiskImage&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return path_; }

  private:
    static std::string Quoted(const std::string& s) { return "'" + s + "'"; }

    static inline int count_ = 0;
    std::filesystem::path path_, image_, device_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace kord::test
