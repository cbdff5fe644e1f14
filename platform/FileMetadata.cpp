#include "platform/FileMetadata.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace kord {

namespace {

constexpr char kAccessList[] = "system.posix_acl_access";

// The flags a user may set that say how a file is kept (chattr's d, A, S, c).
constexpr int kKeptFlags = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL | FS_COMPR_FL;

bool CopyFlags(int from, int to) {
    const int flags = FileFlags(from);
    // Not told: the file system keeps none.
    if ((flags & kKeptFlags) == 0) return true;
    int now = 0;
    if (::ioctl(to, FS_IOC_GETFLAGS, &now) != 0) return false;
    int wanted = (now & ~kKeptFlags) | (flags & kKeptFlags);
    return wanted == now || ::ioctl(to, FS_IOC_SETFLAGS, &wanted) == 0;
}

bool Unsupported(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOTTY;
}

// The names of a file's extended attributes; nullopt when they cannot be read.
std::optional<std::vector<std::string>> AttributeNames(int fd) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0)
        return Unsupported(errno) ? std::optional(std::vector<std::string>{}) : std::nullopt;
    std::string names(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got < 0) return std::nullopt;
    std::vector<std::string> out;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const std::size_t end = names.find('\0', at);
        out.push_back(names.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

std::optional<std::string> AttributeValue(int fd, const std::string& name) {
    const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(got));
    return value;
}

// The extended attributes, the access-control list among them, become the old file's: each is
// copied, and those the new file got from its folder (a default ACL) but the old one lacks go.
// Attributes the system sets itself (security.*) count only where they differ.
bool CopyAttributes(int from, int to) {
    const std::optional<std::vector<std::string>> old = AttributeNames(from);
    if (!old) return false;
    for (const std::string& name : *old) {
        const std::optional<std::string> value = AttributeValue(from, name);
        if (!value) return false;
        if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0 &&
            AttributeValue(to, name) != value)
            return false;
    }
    const std::optional<std::vector<std::string>> now = AttributeNames(to);
    if (!now) return false;
    for (const std::string& name : *now) {
        if (std::find(old->begin(), old->end(), name) != old->end()) continue;
        if (::fremovexattr(to, name.c_str()) != 0 && name.rfind("security.", 0) != 0) return false;
    }
    return true;
}

// No access list, whether one came from the folder's default or none can be kept at all.
bool WithoutAccessList(int fd) {
    return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || Unsupported(errno);
}

}  // namespace

int FileFlags(int fd) {
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0;
}

bool CopyMetadata(int from, const struct stat& old, int to) {
    struct stat now {};
    if (!CopyFlags(from, to) || ::fstat(to, &now) != 0) return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(to, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner, which clears set-user-ID and set-group-ID; before the ACL, whose mask the
    // mode's group bits would otherwise change. Not asked where it holds already: a disk without
    // owners (exFAT) shows every file as one user's and refuses a mode to any other.
    if (((now.st_mode ^ old.st_mode) & 07777) != 0 && ::fchmod(to, old.st_mode & 07777) != 0)
        return false;
    if (!CopyAttributes(from, to)) return false;
    return ::fstat(to, &now) == 0 && (now.st_mode & 07777) == (old.st_mode & 07777) &&
           now.st_uid == old.st_uid && now.st_gid == old.st_gid;
}

bool RestrictLikeOriginal(int from, const struct stat& old, int to) {
    const uid_t saver = ::geteuid();
    if ((saver == 0 || saver == old.st_uid) && WithoutAccessList(to) &&
        ::fchown(to, old.st_uid, old.st_gid) == 0 && ::fchmod(to, old.st_mode & 0666) == 0) {
        const std::optional<std::string> list = AttributeValue(from, kAccessList);
        if (!list || ::fsetxattr(to, kAccessList, list->data(), list->size(), 0) == 0) return true;
    }
    if (::fchmod(to, 0600) == 0 && WithoutAccessList(to)) return true;
    // A disk without owners or modes (exFAT) gives the copy the original's, and keeps them.
    struct stat now {};
    return ::fstat(to, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & ~old.st_mode & 0777) == 0 && !AttributeValue(from, kAccessList) &&
           WithoutAccessList(to);
}

}  // namespace kord
