#include "platform/FileIO.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/FileMetadata.h"
#include "platform/Paths.h"
#include "platform/QtString.h"
#include "platform/TempFile.h"

namespace kord {

using detail::TempFile;

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

SaveRefusal RefusalOf(int error) {
    switch (error) {
        case ENAMETOOLONG:
            return SaveRefusal::NameTooLong;
        case ELOOP:
            return SaveRefusal::LinkLoop;
        case EACCES:
            return SaveRefusal::FolderNotEntered;
        case ENOTDIR:
            return SaveRefusal::NotAFolder;
        case ENOENT:
            return SaveRefusal::NoFolder;
        case EROFS:
            return SaveRefusal::ReadOnlyDisk;
        case ENOSPC:
        case EDQUOT:
            return SaveRefusal::DiskFull;
        default:
            return SaveRefusal::Other;
    }
}

// The end of a chain of symbolic links, without an exception. A path that does not exist is its
// own end.
SaveTarget FollowLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return {path};
            return {path, RefusalOf(errno)};
        }
        if (!S_ISLNK(st.st_mode)) return {path};
        std::string to(4096, '\0');
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n <= 0) return {path, RefusalOf(errno)};
        if (static_cast<std::size_t>(n) >= to.size()) return {path, SaveRefusal::NameTooLong};
        to.resize(static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : FolderOf(path) + "/" + to;
    }
    return {path, SaveRefusal::LinkLoop};
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

constexpr int kLockedFlags = FS_APPEND_FL | FS_IMMUTABLE_FL;

// The chattr flags of a file opened without waiting (and, for the target, without following a
// link: the folder may be one); 0 where it cannot be opened.
int FlagsOf(const std::string& path, int follow) {
    const int fd = ::open(path.c_str(), O_RDONLY | follow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int flags = FileFlags(fd);
    ::close(fd);
    return flags;
}

// The copy of the old bytes of `name`, beside it, hidden; a fixed name, so that opening the file
// can find it. A name too long for the disk is replaced by its hash.
std::string CopyNameOf(const std::string& name) {
    constexpr char kSuffix[] = ".kordelan-kopia";
    std::string copy = "." + name + kSuffix;
    if (copy.size() <= 255) return copy;
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(kSuffix) + "-" + hex;
}

void SyncFolder(int dir) {
    ::fsync(dir);
}

}  // namespace

FileIOHooks& TestHooks() {
    static FileIOHooks hooks;
    return hooks;
}

std::string RefusalText(SaveRefusal refusal, const std::string& copy) {
    switch (refusal) {
        case SaveRefusal::None:
            return {};
        case SaveRefusal::NameTooLong:
            return "Nazwa pliku lub ścieżka jest dłuższa, niż system pozwala.";
        case SaveRefusal::LinkLoop:
            return "Dowiązania symboliczne tworzą pętlę.";
        case SaveRefusal::FolderNotEntered:
            return "Nie można wejść do folderu (brak uprawnień).";
        case SaveRefusal::NotAFolder:
            return "Część ścieżki nie jest folderem.";
        case SaveRefusal::NoFolder:
            return "Folder nie istnieje.";
        case SaveRefusal::NotAFile:
            return "To nie jest zwykły plik.";
        case SaveRefusal::ReadOnlyFile:
            return "Plik jest tylko do odczytu.";
        case SaveRefusal::ReadOnlyFolder:
            return "W tym folderze nie można zapisywać.";
        case SaveRefusal::ReadOnlyDisk:
            return "Dysk jest tylko do odczytu.";
        case SaveRefusal::DiskFull:
            return "Na dysku brakuje miejsca.";
        case SaveRefusal::LockedFile:
            return "Plik jest zablokowany przed zmianami (atrybut „niezmienny” lub „tylko "
                   "dopisywanie”).";
        case SaveRefusal::LockedFolder:
            return "Folder jest zablokowany przed zmianami (atrybut „niezmienny” lub „tylko "
                   "dopisywanie”): nie można w nim zastąpić ani usunąć pliku.";
        case SaveRefusal::Swapped:
            return "Plik został w międzyczasie podmieniony.";
        case SaveRefusal::CutShort:
            return "Poprzedni zapis tego pliku został przerwany i plik może zawierać część starej "
                   "i część nowej treści. Poprzednia zawartość jest zachowana w pliku " +
                   (copy.empty() ? std::string("ukrytym obok niego (z końcówką "
                                               "„.kordelan-kopia”)")
                                 : "„" + copy + "”") +
                   ". Proszę sprawdzić oba pliki i usunąć kopię.";
        case SaveRefusal::Other:
            break;
    }
    return "Nie można tu zapisać pliku.";
}

SaveTarget ReplaceableTarget(const std::string& path) {
    SaveTarget target = FollowLinks(path);
    if (!target) return target;
    const std::string folder = FolderOf(target.path);
    struct stat st {};
    const bool exists = ::stat(target.path.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) {
            target.refusal = SaveRefusal::NotAFile;
            return target;
        }
        if ((FlagsOf(target.path, O_NOFOLLOW) & kLockedFlags) != 0) {
            target.refusal = SaveRefusal::LockedFile;
            return target;
        }
        // A read-only file is refused even where its owner or root could write it.
        if ((st.st_mode & 0222) == 0) {
            target.refusal = SaveRefusal::ReadOnlyFile;
            return target;
        }
        if (::access(target.path.c_str(), W_OK) != 0) {
            target.refusal = errno == EROFS ? SaveRefusal::ReadOnlyDisk : SaveRefusal::ReadOnlyFile;
            return target;
        }
    } else if (errno != ENOENT) {
        target.refusal = RefusalOf(errno);
        return target;
    }
    // An immutable folder takes no new name; an append-only one gives up none, so a file in it
    // can be neither replaced nor written in place with its copy beside it.
    const int folderFlags = FlagsOf(folder, 0);
    if ((folderFlags & FS_IMMUTABLE_FL) != 0 || (exists && (folderFlags & FS_APPEND_FL) != 0))
        target.refusal = SaveRefusal::LockedFolder;
    else if (::access(folder.c_str(), W_OK | X_OK) != 0)
        target.refusal = errno == EACCES ? SaveRefusal::ReadOnlyFolder : RefusalOf(errno);
    return target;
}

FileReplacement::FileReplacement(const std::string& path) {
    const SaveTarget target = ReplaceableTarget(path);
    refusal_ = target.refusal;
    if (!target) return;
    folder_ = FolderOf(target.path);
    name_ = NameOf(target.path);
    dir_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_ < 0) {
        refusal_ = RefusalOf(errno);
        return;
    }
    if (!CheckTarget()) return;
    RemoveLeftovers(dir_);
    new_ = NewTempFile(dir_, 0666, (FileFlags(dir_) & FS_APPEND_FL) != 0);
    if (new_.fd < 0)
        refusal_ = errno == EPERM ? SaveRefusal::LockedFolder : RefusalOf(errno);
    else
        temp_ = PathOf(folder_, new_);
}

// Notes the file as it is now, to be compared with the file met at the end; a save cut short
// earlier must be looked at by the user before the file is replaced.
bool FileReplacement::CheckTarget() {
    struct stat st {};
    if (::fstatat(dir_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode)) {
            refusal_ = SaveRefusal::Swapped;
            return false;
        }
        existed_ = true;
        device_ = st.st_dev;
        inode_ = st.st_ino;
    } else if (errno != ENOENT) {
        refusal_ = RefusalOf(errno);
        return false;
    }
    const std::string copy = CopyNameOf(name_);
    if (::fstatat(dir_, copy.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        refusal_ = SaveRefusal::CutShort;
        keptCopy_ = folder_ + "/" + copy;
        return false;
    }
    return true;
}

FileReplacement::~FileReplacement() {
    if (!new_.name.empty()) ::unlinkat(dir_, new_.name.c_str(), 0);
    if (new_.fd >= 0) ::close(new_.fd);
    if (dir_ >= 0) ::close(dir_);
}

bool FileReplacement::Failed(int error) {
    if (refusal_ == SaveRefusal::None && (error == ENOSPC || error == EDQUOT || error == EROFS))
        refusal_ = RefusalOf(error);
    return false;
}

bool FileReplacement::Write(const std::string& bytes) {
    if (new_.fd < 0) return false;
    // After whatever an earlier call wrote.
    const off_t end = ::lseek(new_.fd, 0, SEEK_END);
    return (end >= 0 && WriteAllAt(new_.fd, bytes, end)) || Failed(errno);
}

bool FileReplacement::Commit(const std::optional<std::string>& bytes) {
    if (new_.fd < 0) return false;
    // Whatever fails (memory too), the caller hears of a save that did not happen.
    try {
        return CommitChecked(bytes);
    } catch (...) {
        return false;
    }
}

bool FileReplacement::CommitChecked(const std::optional<std::string>& bytes) {
    if (::fsync(new_.fd) != 0 || (bytes && !HoldsExactly(new_.fd, *bytes))) return Failed(errno);
    struct stat now {};
    if (::fstatat(dir_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return Failed(errno);
        return CommitNew() || Failed(errno);
    }
    // The file replaced is the file checked, opened without following a link: not a link or
    // another file put in its place since.
    const int fd =
        ::openat(dir_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat old {};
    if (fd < 0 || ::fstat(fd, &old) != 0 || !existed_ || !S_ISREG(old.st_mode) ||
        old.st_dev != device_ || old.st_ino != inode_) {
        if (fd >= 0) ::close(fd);
        refusal_ = SaveRefusal::Swapped;
        return false;
    }
    bool done = false;
    // One name, and all the old file was can be given to the new one: the new file is renamed
    // over it, which no failure can leave half done.
    if (old.st_nlink == 1 && Named(new_) && CopyMetadata(fd, old, new_.fd)) {
        done = CommitByRename();
    } else {
        const std::optional<std::string> content = bytes ? bytes : ReadAllOf(new_.fd);
        done = content && CommitInPlace(*content, old);
    }
    ::close(fd);
    return done;
}

bool FileReplacement::Named(TempFile& file) {
    if (!GiveTempName(dir_, file)) return Failed(errno);
    if (&file == &new_) temp_ = PathOf(folder_, file);
    return true;
}

bool FileReplacement::CommitNew() {
    if (new_.unnamed) {
        if (LinkUnnamed(new_, dir_, name_)) {
            SyncFolder(dir_);
            return true;
        }
        // A disk without hard links: named, then renamed.
        if (!LinksRefused(errno) || !Named(new_)) return false;
    }
    // mkstemp's 0600 opened up as a new file would be (an unnamed file has it already); a disk
    // without permissions (exFAT) keeps its own.
    ::fchmod(new_.fd, NewFileMode());
    if (!RenameToNew(dir_, new_.name, name_)) {
        if (errno == EEXIST) refusal_ = SaveRefusal::Swapped;
        return false;
    }
    new_.name.clear();
    SyncFolder(dir_);
    return true;
}

bool FileReplacement::CommitByRename() {
    // The rename is atomic: the target is the old file or the whole new one, never a part.
    if (::renameat(dir_, new_.name.c_str(), dir_, name_.c_str()) != 0) return Failed(errno);
    new_.name.clear();
    SyncFolder(dir_);
    return true;
}

// A whole copy of the old bytes, synced, under the name that opening the file looks for; given
// that name only once complete, so that a copy found is always whole.
bool FileReplacement::WriteCopy(int from, const struct stat& old, const std::string& bytes) {
    TempFile copy = NewTempFile(dir_, 0600, false);
    const bool done = copy.fd >= 0 && WrittenAndSynced(copy.fd, bytes) && Named(copy) &&
                      RestrictLikeOriginal(from, old, copy.fd) &&
                      RenameToNew(dir_, copy.name, CopyNameOf(name_));
    const int error = errno;
    if (copy.fd >= 0) {
        if (!done && !copy.name.empty()) ::unlinkat(dir_, copy.name.c_str(), 0);
        ::close(copy.fd);
    }
    if (!done) return Failed(error);
    SyncFolder(dir_);
    return true;
}

bool FileReplacement::CommitInPlace(const std::string& bytes, const struct stat& checked) {
    const int fd =
        ::openat(dir_, name_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failed(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_dev != checked.st_dev || st.st_ino != checked.st_ino) {
        ::close(fd);
        refusal_ = SaveRefusal::Swapped;
        return false;
    }
    // Room for the longer content is taken first: a full disk then refuses before a byte of the
    // old content is touched. Then the old bytes are put whole on the disk beside the file.
    const std::optional<std::string> old = ReadAllOf(fd);
    if (!old ||
        (bytes.size() > old->size() &&
         ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
         (errno == ENOSPC || errno == EDQUOT)) ||
        !WriteCopy(fd, st, *old)) {
        const int error = errno;
        ::close(fd);
        return Failed(error);
    }
    const std::string copy = CopyNameOf(name_);
    const bool written = WrittenAndSynced(fd, bytes);
    const int error = errno;
    if (written || WrittenAndSynced(fd, *old)) {
        ::unlinkat(dir_, copy.c_str(), 0);
        SyncFolder(dir_);
    } else {
        oldIntact_ = false;
        keptCopy_ = folder_ + "/" + copy;
    }
    ::close(fd);
    return written || Failed(error);
}

WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes) {
    WriteResult result;
    try {
        FileReplacement file(path);
        result.written = file.Write(bytes) && file.Commit(bytes);
        result.refusal = file.Refusal();
        result.oldIntact = file.OldIntact();
        result.keptCopy = file.KeptCopy();
    } catch (...) {
        result.written = false;
    }
    return result;
}

std::string CutShortCopy(const std::string& path) {
    const SaveTarget target = FollowLinks(path);
    const std::string copy = FolderOf(target.path) + "/" + CopyNameOf(NameOf(target.path));
    struct stat st {};
    return ::lstat(copy.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? copy : std::string();
}

FileHead ReadFileHead(const std::string& path, std::size_t maxBytes) {
    FileHead head;
    // Opening a pipe waits for a writer and a device may act on being opened: only a regular
    // file is opened, and without waiting, in case it was swapped for something else meanwhile.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return head;
    if (!S_ISREG(st.st_mode)) {
        head.status = FileHead::Status::NotAFile;
        return head;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return head;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (!S_ISREG(st.st_mode)) head.status = FileHead::Status::NotAFile;
        ::close(fd);
        return head;
    }
    // One byte more than the limit tells whether the file goes on; the buffer grows as it is
    // read, since a file's size may change or not be told (0 for many system files).
    const std::size_t limit = maxBytes + 1;
    std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, limit), '\0');
    std::size_t done = 0;
    while (done < limit) {
        if (done == bytes.size()) bytes.resize(std::min(2 * bytes.size() + 4096, limit));
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return head;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    head.cut = done > maxBytes;
    bytes.resize(std::min(done, maxBytes));
    head.bytes = std::move(bytes);
    head.status = FileHead::Status::Read;
    return head;
}

namespace {
bool UsableFolder(const QString& path) {
    if (!QDir().mkpath(path)) return false;
    return QFileInfo(path).isWritable();
}
}  // namespace

std::string DataFolder() {
    const QString user =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Data";
    if (InstalledProgram()) {
        QDir().mkpath(user);
        return user.toStdString();
    }
    const QString beside = Q(ProgramPath("Data"));
    if (UsableFolder(beside)) return beside.toStdString();
    if (UsableFolder(user)) return user.toStdString();
    return beside.toStdString();
}

}  // namespace kord
