#pragma once
// The files a save writes beside its target: written in blocks and read back, unnamed or locked
// for as long as their save runs, and named without replacing anything, on disks with and without
// hard links.

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/FileIO.h"

namespace kord {

bool WriteAllAt(int fd, const std::string& bytes, off_t at);
// The whole content of an open file, from its start.
std::optional<std::string> ReadAllOf(int fd);
// Reads the written file back: a full disk may take the bytes and lose them on the way.
bool HoldsExactly(int fd, const std::string& bytes);
// The file holds `bytes` and nothing more, synced and read back.
bool WrittenAndSynced(int fd, const std::string& bytes);

// Removes the temporary files in the folder that killed saves of this user left.
void RemoveLeftovers(int dir);

// A new file in the folder: unnamed where the file system allows (O_TMPFILE, and /proc to reach
// it by name), else under a locked temporary name, which an append-only folder (where it could
// never be removed) refuses with EPERM.
detail::TempFile NewTempFile(int dir, mode_t mode, bool appendOnlyFolder);
// Gives an unnamed file a temporary name; where the disk has no hard links, its bytes are copied
// to a named temporary file, which takes its place. False with errno set.
bool GiveTempName(int dir, detail::TempFile& file);
// Gives the unnamed file its lasting name by a hard link; false with errno set.
bool LinkUnnamed(const detail::TempFile& file, int dir, const std::string& to);
// Gives the file `from` the name `to`, which must not exist (EEXIST where it does).
bool RenameToNew(int dir, const std::string& from, const std::string& to);
// How a disk without hard links (exFAT, FAT, many network shares) refuses one.
bool LinksRefused(int error);
// The name under which another writer can open the file.
std::string PathOf(const std::string& folder, const detail::TempFile& file);

}  // namespace kord
