#include "platform/FileIO.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "tests/DiskImage.h"
#include "tests/FileBytes.h"
#include "tests/SmallDisk.h"

namespace kord::test {
namespace {

namespace fs = std::filesystem;

// Every extended attribute of a file, the access-control list among them.
std::map<std::string, std::string> Attributes(const fs::path& p) {
    std::map<std::string, std::string> all;
    std::string names(4096, '\0');
    const ssize_t n = ::listxattr(p.c_str(), names.data(), names.size());
    for (std::size_t at = 0; n > 0 && at < static_cast<std::size_t>(n);) {
        const std::string name = names.c_str() + at;
        std::string value(4096, '\0');
        const ssize_t v = ::getxattr(p.c_str(), name.c_str(), value.data(), value.size());
        value.resize(v > 0 ? static_cast<std::size_t>(v) : 0);
        all[name] = value;
        at += name.size() + 1;
    }
    return all;
}

// An access list as the kernel keeps it: the owner, one more user with rw-, the group, the mask.
std::string AclGivingUserReadWrite(std::uint32_t user) {
    std::string blob;
    const auto put = [&blob](std::uint32_t value, int bytes) {
        for (int k = 0; k < bytes; ++k) blob += static_cast<char>((value >> (8 * k)) & 0xFF);
    };
    put(2, 4);  // version
    const std::uint32_t none = 0xFFFFFFFF;
    for (const auto& [tag, perm, id] :
         {std::tuple{0x01u, 6u, none}, std::tuple{0x02u, 6u, user}, std::tuple{0x04u, 4u, none},
          std::tuple{0x10u, 6u, none}, std::tuple{0x20u, 4u, none}}) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    }
    return blob;
}

// Starts `work` in a child process, as another user (uid and gid 4242, also in group `group`)
// where a group is given; its exit code is the child's.
pid_t Start(std::optional<gid_t> group, const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {group.value_or(0)};
        if (group && (::setgroups(1, groups) != 0 || ::setresgid(4242, 4242, 4242) != 0 ||
                      ::setresuid(4242, 4242, 4242) != 0))
            ::_exit(99);
        ::_exit(work());
    }
    return child;
}

int AsAnotherUser(gid_t group, const std::function<int()>& work) {
    int status = 0;
    ::waitpid(Start(group, work), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the chattr lock flags (+a, +i) to `locks`, keeping the others.
bool SetLocks(const fs::path& p, int locks) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags = (flags & ~(FS_APPEND_FL | FS_IMMUTABLE_FL)) | locks,
                      ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0) ::close(fd);
    return set;
}

class FileIOTest : public ::testing::Test {
  protected:
    FileIOTest() {
        dir = fs::temp_directory_path() / ("kordelan-fileio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~FileIOTest() override {
        TestHooks() = {};
        fs::remove_all(dir);
    }
    std::vector<std::string> Names() const { return NamesIn(dir); }
    fs::path dir;
};

// A save keeps the file what it was: owner, group, mode, access list, attributes, every name.
TEST_F(FileIOTest, AReplacedFileKeepsItsOwnerModeAclAttributesAndLinks) {
    if (::geteuid() != 0) GTEST_SKIP() << "Files of other owners are made by root.";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } const cases[] = {
        {"another user's 0640",
         [](const fs::path& f) {
             ASSERT_EQ(::chown(f.c_str(), 4321, 4321), 0);
             ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
         }},
        {"an access list and an attribute",
         [](const fs::path& f) {
             ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
             const std::string acl = AclGivingUserReadWrite(4321);
             ASSERT_EQ(::setxattr(f.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0),
                       0);
             ASSERT_EQ(::setxattr(f.c_str(), "user.projekt", "most", 4, 0), 0);
         }},
        {"a second name",
         [](const fs::path& f) { fs::create_hard_link(f, f.parent_path() / "drugi.inp"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "dane.inp";
        WriteAll(file, "stare");
        c.make(file);
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        const auto attributes = Attributes(file);
        ASSERT_TRUE(WriteFileAtomically(file, "nowe dane").written);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(ReadAll(file), "nowe dane");
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(Attributes(file), attributes);
        if (before.st_nlink > 1) {
            EXPECT_EQ(ReadAll(dir / "drugi.inp"), "nowe dane");
        }
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

// A member of a shared folder saving a colleague's group-writable file: written into the file,
// which stays the colleague's; on a full disk the old bytes stay.
TEST_F(FileIOTest, AnotherOwnersFileIsWrittenInPlaceAndKeptWholeOnAFullDisk) {
    if (::geteuid() != 0) GTEST_SKIP() << "Files of other owners are made by root.";
    SmallDisk disk("1m");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const fs::path file = disk.Path() / "wspólny.inp";
    WriteAll(file, "stare");
    ASSERT_EQ(::chown(file.c_str(), 4321, 4343), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    const auto save = [&](const std::string& bytes) {
        return AsAnotherUser(4343, [&] {
            const WriteResult r = WriteFileAtomically(file, bytes);
            return r.written ? 0 : !r.oldIntact ? 2 : r.refusal == SaveRefusal::DiskFull ? 1 : 3;
        });
    };
    ASSERT_EQ(save("nowe"), 0);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(ReadAll(file), "nowe");
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    // Room for the new bytes beside the file, but not for them twice.
    disk.Fill(300000);
    EXPECT_EQ(save(std::string(200000, 'x')), 1);
    EXPECT_EQ(ReadAll(file), "nowe");
}

// A save killed before it ends leaves nothing; a leftover that no save holds is removed by the
// next save, one that a running save holds is not.
TEST_F(FileIOTest, AKilledSaveLeavesNothingAndLeftoversOfDeadSavesGo) {
    WriteAll(dir / "dane.inp", "stare");
    const pid_t child = ::fork();
    if (child == 0) {
        FileReplacement file((dir / "dane.inp").string());
        file.Write(std::string(90000, 'x'));
        ::raise(SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"dane.inp"});

    WriteAll(dir / ".kordelan-Dead01", "porzucony");
    WriteAll(dir / ".kordelan-Live01", "w toku");
    WriteAll(dir / ".kordelan-notes.txt", "cudzy");
    // Another user's file named like a leftover, in a folder others may write to, is theirs.
    std::vector<std::string> kept = {".kordelan-Live01", ".kordelan-notes.txt", "dane.inp"};
    if (::geteuid() == 0) {
        WriteAll(dir / ".kordelan-Other1", "kolegi");
        ASSERT_EQ(::chown((dir / ".kordelan-Other1").c_str(), 4321, 4321), 0);
        kept.insert(kept.begin() + 1, ".kordelan-Other1");
    }
    const int held = ::open((dir / ".kordelan-Live01").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(WriteFileAtomically(dir / "dane.inp", "nowe").written);
    ::close(held);
    EXPECT_EQ(Names(), kept);
}

// On a disk without hard links or unnamed files (a USB stick, a share), a new file, a replaced
// one and a PDF written through the temporary file's name all land, with nothing left beside.
TEST_F(FileIOTest, FilesSaveOnDisksWithoutHardLinks) {
    for (const bool image : {false, true}) {
        SCOPED_TRACE(image ? "exFAT image" : "links refused");
        std::optional<DiskImage> disk;
        if (image) {
            TestHooks().linksRefused = false;
            disk.emplace(DiskImage::Kind::ExfatFuse);
            if (!disk->Mounted()) GTEST_SKIP() << disk->Why();
        } else {
            TestHooks().linksRefused = true;
        }
        const fs::path folder = image ? disk->Path() : dir;
        for (const char* bytes : {"pierwszy", "drugi, dłuższy"}) {
            const WriteResult r = WriteFileAtomically(folder / "nowy.inp", bytes);
            EXPECT_TRUE(r.written);
            EXPECT_EQ(r.refusal, SaveRefusal::None);
            EXPECT_EQ(ReadAll(folder / "nowy.inp"), bytes);
        }
        for (const char* pdf : {"%PDF-1.4 pierwszy", "%PDF-1.4 drugi"}) {
            FileReplacement report((folder / "raport.pdf").string());
            ASSERT_TRUE(report.Ready());
            WriteAll(report.TempPath(), pdf);
            EXPECT_TRUE(report.Commit());
            EXPECT_EQ(ReadAll(folder / "raport.pdf"), pdf);
        }
        std::vector<std::string> names = {"nowy.inp", "raport.pdf"};
        // A user who is not root, on a disk whose every file shows as root's.
        if (image) {
            for (const char* name : {"nowy.inp", "kolegi.inp"}) {
                EXPECT_EQ(
                    AsAnotherUser(4242,
                                  [&] {
                                      return WriteFileAtomically(folder / name, "od kolegi").written
                                                 ? 0
                                                 : 1;
                                  }),
                    0);
                EXPECT_EQ(ReadAll(folder / name), "od kolegi");
            }
            names.insert(names.begin(), "kolegi.inp");
        }
        EXPECT_EQ(NamesIn(folder), names);
    }
}

// On a disk that keeps no locks (NFS without its lock service) a new file and a replaced one land,
// with nothing left beside them.
TEST_F(FileIOTest, FilesSaveOnDisksWithoutLocks) {
    TestHooks().locksRefused = true;
    for (const char* bytes : {"pierwszy", "drugi"}) {
        EXPECT_TRUE(WriteFileAtomically(dir / "dane.inp", bytes).written);
        EXPECT_EQ(ReadAll(dir / "dane.inp"), bytes);
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"dane.inp"});
}

// A save or a PDF written into the file (a second name, a colleague's file) killed at any moment
// while the disk writes slowly: the file holds the old bytes or the new ones whole, or its whole
// old bytes are in the copy that opening the file then names.
TEST_F(FileIOTest, AKilledInPlaceSaveLeavesTheOldOrNewBytesWholeOrTheCopy) {
    std::string old, now;
    for (int line = 0; line < 4000; ++line) {
        old += "\"stary " + std::to_string(line) + "\"\r\n";
        now += "\"nowy, dłuższy " + std::to_string(line) + "\"\r\n";
    }
    std::mt19937 random(36);
    for (const bool colleague : {false, true}) {
        SCOPED_TRACE(colleague ? "a colleague's file" : "a second name");
        if (colleague && ::geteuid() != 0)
            GTEST_SKIP() << "Files of other owners are made by root.";
        const fs::path folder = dir / (colleague ? "wspólny" : "własny");
        fs::create_directories(folder);
        const fs::path file = folder / "dane.inp";
        if (colleague) {
            ASSERT_EQ(::chown(folder.c_str(), 0, 4343), 0);
            ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
        }
        int copies = 0;
        for (int run = 0; run < 16; ++run) {
            WriteAll(file, old);
            if (colleague) {
                ASSERT_EQ(::chown(file.c_str(), 4321, 4343), 0);
                ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
            } else if (!fs::exists(folder / "drugi.inp")) {
                fs::create_hard_link(file, folder / "drugi.inp");
            }
            const pid_t saver = Start(colleague ? std::optional<gid_t>(4343) : std::nullopt, [&] {
                TestHooks().beforeWrite = [] { return ::usleep(3000) == 0; };
                if (run % 2 == 0) return WriteFileAtomically(file, now).written ? 0 : 1;
                // A PDF: written through the temporary file's name, then committed.
                FileReplacement pdf(file.string());
                WriteAll(pdf.TempPath(), now);
                return pdf.Commit() ? 0 : 1;
            });
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
            ::kill(saver, SIGKILL);
            ::waitpid(saver, nullptr, 0);
            const std::string held = ReadAll(file);
            const std::string copy = CutShortCopy(file.string());
            if (!colleague) {
                EXPECT_EQ(ReadAll(folder / "drugi.inp"), held);
            }
            if (copy.empty()) {
                EXPECT_TRUE(held == old || held == now) << "run " << run << ": " << held.size();
            } else {
                ++copies;
                EXPECT_EQ(ReadAll(copy), old);
                // Readable by no one who could not read the file: the colleague's is the saver's.
                struct stat st {};
                ASSERT_EQ(::stat(copy.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, colleague ? 0600u : 0644u);
                fs::remove(copy);
            }
        }
        RecordProperty(colleague ? "copiesColleague" : "copiesLinked", copies);
    }
}

// A write into the file fails, and so does putting the old bytes back, while TMPDIR names no
// folder: no crash, and the old bytes are whole in the copy beside the file that the result names.
TEST_F(FileIOTest, AFailedInPlaceSaveKeepsTheOldBytesOrTheCopyThatSaysWhere) {
    const char* const tmpdir = std::getenv("TMPDIR");
    const std::string saved = tmpdir ? tmpdir : "";
    ::setenv("TMPDIR", (dir / "nie-ma").c_str(), 1);
    const fs::path file = dir / "dane.inp";
    fs::create_directories(dir);
    for (const bool putBackFails : {false, true}) {
        SCOPED_TRACE(putBackFails ? "putting back fails too" : "put back");
        WriteAll(file, "stara treść");
        if (!fs::exists(dir / "drugi.inp")) fs::create_hard_link(file, dir / "drugi.inp");
        // Blocks: the new file, the copy, then the file itself and the old bytes put back.
        int block = 0;
        TestHooks().beforeWrite = [&] { return ++block <= 2 || (!putBackFails && block > 3); };
        const WriteResult r = WriteFileAtomically(file, "nowa treść");
        TestHooks() = {};
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.oldIntact, !putBackFails);
        EXPECT_EQ(r.keptCopy, CutShortCopy(file.string()));
        if (putBackFails) {
            ASSERT_EQ(r.keptCopy, (dir / ".dane.inp.kordelan-kopia").string());
            EXPECT_EQ(ReadAll(r.keptCopy), "stara treść");
            fs::remove(r.keptCopy);
        } else {
            EXPECT_EQ(ReadAll(file), "stara treść");
        }
        EXPECT_EQ(Names(), (std::vector<std::string>{"dane.inp", "drugi.inp"}));
    }
    if (tmpdir)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

// Files and folders that chattr locks are refused with that reason before anything is written,
// a full disk met while writing into a file says so, and nothing is left behind: in an
// append-only folder nothing could ever remove it.
TEST_F(FileIOTest, LockedFilesAndFoldersAndFullDisksAreRefusedWithTheirReason) {
    DiskImage disk(DiskImage::Kind::Ext4, "8M");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const fs::path folder = disk.Path() / "projekt";
    const fs::path file = folder / "dane.inp";
    struct Case {
        const char* name;
        int fileFlags, folderFlags;
        std::string bytes;
        SaveRefusal refusal;
    } const cases[] = {
        {"append-only folder", 0, FS_APPEND_FL, "nowe", SaveRefusal::LockedFolder},
        {"immutable folder", 0, FS_IMMUTABLE_FL, "nowe", SaveRefusal::LockedFolder},
        {"immutable file", FS_IMMUTABLE_FL, 0, "nowe", SaveRefusal::LockedFile},
        {"append-only file", FS_APPEND_FL, 0, "nowe", SaveRefusal::LockedFile},
        {"full disk, a second name", 0, 0, std::string(6 << 20, 'x'), SaveRefusal::DiskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder);
        WriteAll(file, "stare");
        fs::create_hard_link(file, folder / "drugi.inp");
        ASSERT_TRUE(SetLocks(file, c.fileFlags));
        ASSERT_TRUE(SetLocks(folder, c.folderFlags));
        const WriteResult r = WriteFileAtomically(file, c.bytes);
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_TRUE(r.oldIntact);
        EXPECT_EQ(ReadAll(file), "stare");
        EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"dane.inp", "drugi.inp"}));
        // A new file is still welcome in an append-only folder.
        if (c.folderFlags == FS_APPEND_FL) {
            EXPECT_TRUE(WriteFileAtomically(folder / "nowy.inp", "nowy").written);
            EXPECT_EQ(NamesIn(folder),
                      (std::vector<std::string>{"dane.inp", "drugi.inp", "nowy.inp"}));
        }
        ASSERT_TRUE(SetLocks(folder, 0));
        ASSERT_TRUE(SetLocks(file, 0));
        fs::remove_all(folder);
    }
}

// The file written is the file checked: a link or another file put in its place after the check
// (by anyone who may write to the folder) is not written through.
TEST_F(FileIOTest, ALinkPutInTheTargetsPlaceIsNotWrittenThrough) {
    const fs::path file = dir / "dane.inp";
    const fs::path victim = dir / "cudzy.txt";
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "a file with two names" : "a new file");
        WriteAll(victim, "nietykalny");
        if (existed) {
            WriteAll(file, "stare");
            fs::create_hard_link(file, dir / "drugi.inp");
        }
        FileReplacement replacement(file.string());
        ASSERT_TRUE(replacement.Ready());
        ASSERT_TRUE(replacement.Write("nowe"));
        fs::remove(file);
        if (existed)
            fs::create_symlink(victim, file);
        else
            fs::create_hard_link(victim, file);
        EXPECT_FALSE(replacement.Commit(std::string("nowe")));
        EXPECT_EQ(replacement.Refusal(), SaveRefusal::Swapped);
        EXPECT_EQ(ReadAll(victim), "nietykalny");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

}  // namespace
}  // namespace kord::test
