#pragma once
// What a file is besides its bytes (owner, group, mode, access-control list, extended attributes,
// chattr flags), read from one open file and given to another.

#include <sys/stat.h>

namespace kord {

// The file's chattr flags (FS_IOC_GETFLAGS); 0 where the file system keeps none.
int FileFlags(int fd);

// Gives the file `to` everything of the file `from` (whose status is `old`) but its bytes; false
// where that cannot be done, as for a file of another owner by a user who is not root.
bool CopyMetadata(int from, const struct stat& old, int to);

// Makes `to`, a copy of the bytes of `from`, readable by no one who could not read `from`: the
// original's owner, group, read and write bits and access list where the saver may give them (its
// own file, or root), otherwise the saver's alone (0600, no access list).
bool RestrictLikeOriginal(int from, const struct stat& old, int to);

}  // namespace kord
