#include "platform/TempFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>

namespace kord {

using detail::TempFile;

namespace {

// Writes go in blocks, each of which a test may slow down or fail.
constexpr std::size_t kBlock = 64 * 1024;

// A temporary file is ".kordelan-" and six letters or digits, as mkstemp makes them.
constexpr char kTempPrefix[] = ".kordelan-";
constexpr std::size_t kTempPrefixLength = sizeof kTempPrefix - 1;

bool IsTempName(const char* name) {
    if (std::strncmp(name, kTempPrefix, kTempPrefixLength) != 0) return false;
    const char* tail = name + kTempPrefixLength;
    return std::strlen(tail) == 6 && std::all_of(tail, tail + 6, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

std::string RandomTempName() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::string name = kTempPrefix;
    for (int k = 0; k < 6; ++k) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

std::string ProcName(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

int LinkAt(int fromDir, const char* from, int toDir, const char* to, int flags) {
    if (TestHooks().linksRefused) {
        errno = EPERM;
        return -1;
    }
    return ::linkat(fromDir, from, toDir, to, flags);
}

int Flock(int fd, int how) {
    if (TestHooks().locksRefused) {
        errno = ENOLCK;
        return -1;
    }
    return ::flock(fd, how);
}

// Locks a temporary file of this save; false where another holds it. A disk that keeps no locks
// (ENOLCK) leaves the file unlocked, and safe all the same: a leftover is removed only once it is
// locked, so no one removes it there either.
bool Claim(int fd, int how) {
    return Flock(fd, how) == 0 || errno == ENOLCK;
}

// A named temporary file, locked before anyone could take it for a leftover: one removed in the
// moment before the lock is given up for another.
TempFile LockedTempFile(int dir) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = RandomTempName();
        const int fd =
            ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        struct stat held {
        }, named{};
        if (Claim(fd, LOCK_EX | LOCK_NB) && ::fstat(fd, &held) == 0 &&
            ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino)
            return {fd, false, name};
        ::close(fd);
    }
    errno = EEXIST;
    return {};
}

}  // namespace

bool WriteAllAt(int fd, const std::string& bytes, off_t at) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (TestHooks().beforeWrite && !TestHooks().beforeWrite()) {
            errno = EIO;
            return false;
        }
        const ssize_t n = ::pwrite(fd, bytes.data() + done, std::min(kBlock, bytes.size() - done),
                                   at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> ReadAllOf(int fd) {
    std::string bytes;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

bool HoldsExactly(int fd, const std::string& bytes) {
    struct stat st {};
    errno = EIO;
    if (::fstat(fd, &st) != 0 || st.st_size != static_cast<off_t>(bytes.size())) return false;
    const std::optional<std::string> back = ReadAllOf(fd);
    return back && *back == bytes;
}

bool WrittenAndSynced(int fd, const std::string& bytes) {
    return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
           ::fsync(fd) == 0 && HoldsExactly(fd, bytes);
}

// A temporary file is locked by its save from its first moment to its last: one that can be
// locked was left by a save that was killed, and is removed. Only the user's own regular files
// are touched, never through a link, so that no other user's file is opened or removed.
void RemoveLeftovers(int dirFd) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0) ::close(listFd);
        return;
    }
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        // Only a regular file is opened: a device may act on being opened.
        struct stat found {};
        if (!IsTempName(entry->d_name) ||
            ::fstatat(dirFd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(found.st_mode) || found.st_uid != user)
            continue;
        const int fd = ::openat(dirFd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == user &&
            Flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

TempFile NewTempFile(int dir, mode_t mode, bool appendOnlyFolder) {
    const int fd = ::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0) {
        // Locked at once, so that the name it may get later is never taken for a leftover.
        if (Claim(fd, LOCK_EX) && ::access(ProcName(fd).c_str(), W_OK) == 0) return {fd, true, {}};
        ::close(fd);
    }
    if (appendOnlyFolder) {
        errno = EPERM;
        return {};
    }
    return LockedTempFile(dir);
}

bool LinkUnnamed(const TempFile& file, int dir, const std::string& to) {
    return LinkAt(AT_FDCWD, ProcName(file.fd).c_str(), dir, to.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool GiveTempName(int dir, TempFile& file) {
    if (!file.unnamed) return true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = RandomTempName();
        if (LinkUnnamed(file, dir, name)) {
            file.unnamed = false;
            file.name = name;
            return true;
        }
        if (errno != EEXIST) break;
    }
    if (!LinksRefused(errno)) return false;
    TempFile named = LockedTempFile(dir);
    const std::optional<std::string> bytes = ReadAllOf(file.fd);
    struct stat st {};
    if (named.fd < 0 || !bytes || ::fstat(file.fd, &st) != 0 ||
        ::fchmod(named.fd, st.st_mode & 07777) != 0 || !WrittenAndSynced(named.fd, *bytes)) {
        const int error = errno;
        if (named.fd >= 0) {
            ::unlinkat(dir, named.name.c_str(), 0);
            ::close(named.fd);
        }
        errno = error;
        return false;
    }
    ::close(file.fd);
    file = named;
    return true;
}

bool RenameToNew(int dir, const std::string& from, const std::string& to) {
    if (::renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    // A link and the removal of the old name replace nothing either.
    if (LinkAt(dir, from.c_str(), dir, to.c_str(), 0) == 0) {
        ::unlinkat(dir, from.c_str(), 0);
        return true;
    }
    if (!LinksRefused(errno)) return false;
    // A disk without either (exFAT through FUSE): the name is looked for just before.
    struct stat st {};
    if (::fstatat(dir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::renameat(dir, from.c_str(), dir, to.c_str()) == 0;
}

bool LinksRefused(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK ||
           error == ENOENT;
}

std::string PathOf(const std::string& folder, const TempFile& file) {
    return file.unnamed ? ProcName(file.fd) : folder + "/" + file.name;
}

}  // namespace kord
