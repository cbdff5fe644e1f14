#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace kord {

// Why a file cannot be written under a name.
enum class SaveRefusal {
    None,
    NameTooLong,  // the name or the whole path is longer than the system allows
    LinkLoop,     // its symbolic links lead round in a loop
    FolderNotEntered,
    NotAFolder,  // a part of the path is a file
    NoFolder,    // the folder does not exist
    NotAFile,    // a folder, a pipe, a device
    ReadOnlyFile,
    ReadOnlyFolder,
    ReadOnlyDisk,
    DiskFull,      // no room or no file left on the disk, or the user's quota used up
    LockedFile,    // chattr +i or +a: not even root may change it
    LockedFolder,  // chattr +i, or +a where a file would have to be replaced or removed
    Swapped,       // the file was replaced by another, or a link, after it was checked
    CutShort,      // an earlier save of the file was cut short; its copy of the old bytes is kept
    Other,
};

// The reason, for the user; `copy` names the kept copy of a save that was cut short.
std::string RefusalText(SaveRefusal refusal, const std::string& copy = {});

struct SaveTarget {
    std::string path;  // the end of the chain of symbolic links, so that a link stays a link
    SaveRefusal refusal = SaveRefusal::None;
    explicit operator bool() const { return refusal == SaveRefusal::None; }
};

// The file a new version of `path` replaces, or why it cannot be replaced. A file that does not
// exist yet is its own target.
SaveTarget ReplaceableTarget(const std::string& path);

namespace detail {
// A file being written beside the target: unnamed (O_TMPFILE) or under a temporary name.
struct TempFile {
    int fd = -1;
    bool unnamed = false;
    std::string name;  // its name in the folder, while it has one
};
}  // namespace detail

// A new version of a file, written first to a file of its own beside it and put in its place only
// when complete, so that the old file stays whole whatever happens before.
//
// The new file has no name while it is written (where the file system allows), so a save that is
// killed leaves nothing behind; a named temporary file is locked for as long as its save runs, and
// the next save removes those of the same user whose save is gone. A new target is given its name
// by a hard link, or where the disk has none (exFAT, FAT, many shares) by a rename that replaces
// nothing. The replaced file keeps its owner, group, permissions, access-control list, extended
// attributes and file flags. Where the new file cannot be given all of them (a file of another
// owner, for a user who is not root) or where the file has several names (hard links), the new
// bytes are written into the existing file instead, after a whole copy of its old bytes has been
// put on the disk beside it (`CutShortCopy` names it); the copy goes when the save completes,
// and stays, named by `KeptCopy`, when the save fails and the old bytes cannot be put back. A
// disk that keeps no locks (NFS without its lock service) leaves the temporary file unlocked,
// and no save there takes one for a leftover.
class FileReplacement {
  public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the target cannot be replaced (`Refusal` says why) or no new file was created.
    bool Ready() const { return new_.fd >= 0; }
    // Why the target cannot be replaced, or why the last step failed, where that is known.
    SaveRefusal Refusal() const { return refusal_; }
    // A name under which another writer can open the new file.
    const std::string& TempPath() const { return temp_; }
    bool Write(const std::string& bytes);
    // Proves the new file holds exactly `bytes` on the disk (or, when not given, syncs it) and
    // puts it in the target's place.
    bool Commit(const std::optional<std::string>& bytes = std::nullopt);
    // False after a failed write into the existing file whose old bytes could not be put back;
    // `KeptCopy` then names the file that holds them. Also names the copy a save refused with
    // `SaveRefusal::CutShort` found.
    bool OldIntact() const { return oldIntact_; }
    const std::string& KeptCopy() const { return keptCopy_; }

  private:
    bool CheckTarget();
    bool CommitChecked(const std::optional<std::string>& bytes);
    bool CommitNew();
    bool CommitByRename();
    bool CommitInPlace(const std::string& bytes, const struct stat& checked);
    bool WriteCopy(int from, const struct stat& old, const std::string& bytes);
    bool Named(detail::TempFile& file);
    bool Failed(int error);

    int dir_ = -1;  // the target's folder, held open so that every step acts in the same one
    std::string folder_;
    std::string name_;  // the target's own name in it
    bool existed_ = false;
    dev_t device_ = 0;  // of the target as checked
    ino_t inode_ = 0;
    detail::TempFile new_;
    std::string temp_;
    SaveRefusal refusal_ = SaveRefusal::None;
    bool oldIntact_ = true;
    std::string keptCopy_;
};

struct WriteResult {
    bool written = false;
    SaveRefusal refusal = SaveRefusal::None;  // why nothing was written, where it is known
    bool oldIntact = true;                    // see FileReplacement::OldIntact
    std::string keptCopy;
};

// Writes the whole file or nothing: on any failure the previous content stays (or its copy).
WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// The copy of its old bytes that a save cut short in the middle of writing into `path` left
// beside it, while it is there (then `path` may hold a mix of old and new); empty when none.
std::string CutShortCopy(const std::string& path);

// Stand-ins for slow or failing disks, for tests: `beforeWrite` runs before each block of at most
// 64 KiB written to a file (false fails that write); `linksRefused` refuses every hard link as a
// disk without them does; `locksRefused` refuses every lock as a disk that keeps none does (NFS
// without its lock service: ENOLCK).
struct FileIOHooks {
    std::function<bool()> beforeWrite;
    bool linksRefused = false;
    bool locksRefused = false;
};
FileIOHooks& TestHooks();

// The start of a file, read without ever blocking: a pipe, socket, device or folder is refused
// at once, before it is opened for reading.
struct FileHead {
    enum class Status { Read, Unreadable, NotAFile } status = Status::Unreadable;
    std::string bytes;  // the first maxBytes bytes (fewer when the file is shorter)
    bool cut = false;   // the file goes on beyond them
};
FileHead ReadFileHead(const std::string& path, std::size_t maxBytes);

// The folder of input files, created when asked for: `Data` in the program folder of a build
// tree, or `Data` in the user's documents folder for an installed program (and for a program
// folder that cannot be written).
std::string DataFolder();

}  // namespace kord
