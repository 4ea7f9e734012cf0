/*
 * Exercises directory creation, existence checks, deletion and directory listing on a real file
 * system. Each test works in its own temporary directory, made and removed by the FileSystem
 * fixture; DirectoryListing extends it with a fixed tree of files, directories and links. Results
 * are verified through direct system calls, not through the functions under test, and warnings are
 * compared through captured output. Permission cases run in a forked child, whose exit status
 * names the step that failed.
 */
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>

#include "child_process.h"
#include "zor_common/containers/list.h"
#include "zor_common/os/file_system.h"
#include "zor_common/text/string.h"

namespace {

using zor::DirectoryPermissionTypeEnum;
using zor::FileDescription;
using zor::List;
using zor::String;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

// Removes a tree without following links; directories are opened up first so that trees made
// unreadable by a test go too.
void removeTree(const std::string& p_path) {
  // lstat reports a link itself, so a link to a directory takes the unlink branch below and its
  // target is left alone.
  struct stat status;
  if (lstat(p_path.c_str(), &status) != 0) {
    return;
  }
  if (S_ISDIR(status.st_mode)) {
    // The owner needs read and search permission to list the directory and write permission to
    // remove its entries.
    chmod(p_path.c_str(), 0700);
    if (DIR* directory = opendir(p_path.c_str())) {
      for (dirent* entry = readdir(directory); entry != nullptr; entry = readdir(directory)) {
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) {
          removeTree(p_path + "/" + entry->d_name);
        }
      }
      closedir(directory);
    }
    // rmdir accepts only an empty directory, so it has to come after the children.
    rmdir(p_path.c_str());
  } else {
    unlink(p_path.c_str());
  }
}

// Creates the file or replaces its content. A failed assertion here returns from this helper only;
// the calling test goes on with the failure recorded.
void writeFile(const std::string& p_path, const std::string& p_content) {
  const int descriptor = open(p_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(descriptor, 0) << p_path;
  ASSERT_EQ(write(descriptor, p_content.data(), p_content.size()), static_cast<ssize_t>(p_content.size()));
  close(descriptor);
}

// The mask keeps the set-id and sticky bits next to the nine permission bits. A missing entry
// gives a value with bits outside 07777, which cannot equal a real mode, not even 0.
mode_t modeOf(const std::string& p_path) {
  struct stat status;
  return lstat(p_path.c_str(), &status) == 0 ? (status.st_mode & 07777) : static_cast<mode_t>(-1);
}

// A link to a directory does not count as one, since lstat does not follow it.
bool isDirectory(const std::string& p_path) {
  struct stat status;
  return lstat(p_path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A fresh temporary directory (no trailing "/") with the umask cleared, so created modes show
// exactly what was asked for.
class FileSystem : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array. The
    // directory it makes has mode 0700.
    char pattern[] = "/tmp/zor-fs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    m_savedMask = umask(0);
  }
  void TearDown() override {
    // The mask belongs to the whole process, so it must be put back for the tests that follow,
    // also after a test that changed it itself.
    umask(m_savedMask);
    removeTree(m_root);
  }

  std::string path(const std::string& p_relative) const { return m_root + "/" + p_relative; }
  // The creation function gets its base with a trailing "/", unlike the paths built by path().
  String base() const { return String((m_root + "/").c_str()); }

  std::string m_root;
  mode_t m_savedMask = 0;
};

TEST_F(FileSystem, CreatesNestedLevelsOutermostFirst) {
  testing::internal::CaptureStdout();
  // Both levels get the requested mode, not just the innermost one.
  EXPECT_EQ(zor_createDirectoryIfMissing(base(), String("a/b/"), DirectoryPermissionTypeEnum::EVERYONE_READ), TRUE);
  EXPECT_EQ(modeOf(path("a")), 0755u);
  EXPECT_EQ(modeOf(path("a/b")), 0755u);

  // Again: accepted, nothing changed.
  struct stat before;
  ASSERT_EQ(stat(path("a/b").c_str(), &before), 0);
  EXPECT_EQ(zor_createDirectoryIfMissing(base(), String("a/b/"), DirectoryPermissionTypeEnum::OWNER_ONLY), TRUE);
  struct stat after;
  ASSERT_EQ(stat(path("a/b").c_str(), &after), 0);
  // An equal inode number shows that the directory was kept and not removed and made again.
  // OWNER_ONLY would give a new directory 0700, so the unchanged 0755 shows that existing levels
  // are not re-moded.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(modeOf(path("a/b")), 0755u);

  // The last component of a path without a trailing "/" is a file name, not a level.
  EXPECT_EQ(zor_createDirectoryIfMissing(base(), String("c/d/file.txt"), DirectoryPermissionTypeEnum::OWNER_ONLY),
            TRUE);
  EXPECT_TRUE(isDirectory(path("c/d")));
  EXPECT_FALSE(isDirectory(path("c/d/file.txt")));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(FileSystem, PermissionSelectsTheModeOfEachLevel) {
  struct Case {
    int32_t m_permission;
    mode_t m_mode;
  };
  // The values 0 to 3 select a mode, the last with the sticky bit. Values outside that range, here
  // 7 and -1, still create the directory and succeed, but with no permissions at all.
  const Case cases[] = {{0, 0700}, {1, 0755}, {2, 0777}, {3, 01777}, {7, 0}, {-1, 0}};
  for (const Case& c : cases) {
    const std::string name = "p" + std::to_string(c.m_permission);
    EXPECT_EQ(zor_createDirectoryIfMissing(base(), String((name + "/").c_str()),
                                           static_cast<DirectoryPermissionTypeEnum>(c.m_permission)),
              TRUE);
    EXPECT_EQ(modeOf(path(name)), c.m_mode) << c.m_permission;
  }
  // The file-creation mask narrows the mode.
  umask(022);
  EXPECT_EQ(zor_createDirectoryIfMissing(base(), String("masked/"), DirectoryPermissionTypeEnum::EVERYONE_WRITE),
            TRUE);
  // 0777 without the bits of 022 is 0755. The level is created under the process's mask and not
  // corrected afterwards.
  EXPECT_EQ(modeOf(path("masked")), 0755u);
}

TEST_F(FileSystem, EmptyRelativePathCreatesNothing) {
  const String missingBase((m_root + "/missing/").c_str());
  EXPECT_EQ(zor_createDirectoryIfMissing(missingBase, String(""), DirectoryPermissionTypeEnum::OWNER_ONLY), TRUE);
  // "single" contains no "/", so it is only a file name and leaves no level to create. The call
  // succeeds without noticing that the base is missing.
  EXPECT_EQ(zor_createDirectoryIfMissing(missingBase, String("single"), DirectoryPermissionTypeEnum::OWNER_ONLY),
            TRUE);
  EXPECT_FALSE(isDirectory(path("missing")));
}

TEST_F(FileSystem, LevelThatIsNotADirectoryFails) {
  writeFile(path("file"), "x");
  ASSERT_EQ(mkdir(path("target").c_str(), 0700), 0);
  ASSERT_EQ(symlink(path("target").c_str(), path("link").c_str()), 0);

  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_createDirectoryIfMissing(base(), String("file/sub/"), DirectoryPermissionTypeEnum::OWNER_ONLY),
            FALSE);
  // Nothing is created through a link, even one to a directory.
  EXPECT_EQ(zor_createDirectoryIfMissing(base(), String("link/sub/"), DirectoryPermissionTypeEnum::OWNER_ONLY),
            FALSE);
  // A missing base is not created: its first level fails.
  EXPECT_EQ(zor_createDirectoryIfMissing(String((m_root + "/none/").c_str()), String("a/"),
                                         DirectoryPermissionTypeEnum::OWNER_ONLY),
            FALSE);
  // On Linux error 20 is ENOTDIR and 2 is ENOENT. The path named is the level that stopped the
  // walk: "file" and "link" rather than their "sub", but "none/a" for the missing base, because
  // the base itself is not tried.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to create directory:" + path("file") + " with error:20\n" +
                "WARN : Unable to create directory:" + path("link") + " with error:20\n" +
                "WARN : Unable to create directory:" + path("none/a") + " with error:2\n");
  EXPECT_FALSE(isDirectory(path("target/sub")));
}

TEST_F(FileSystem, OrdinaryUserGetsPrivateDirectoriesAndIsRefusedElsewhere) {
  // The root directory was made with mode 0700; without this the unprivileged account could
  // neither enter it nor create anything in it.
  ASSERT_EQ(chmod(m_root.c_str(), 0777), 0);
  // Belongs to the account running the tests, and 0755 gives others no write permission, so the
  // child can enter it but not create "sub".
  ASSERT_EQ(mkdir(path("closed").c_str(), 0755), 0);
  // Capturing starts before the fork, so the child inherits the redirected output and its warnings
  // reach the parent's comparison.
  testing::internal::CaptureStdout();
  const int status = zor_test::runAsUnprivilegedChild([this]() {
    if (zor_createDirectoryIfMissing(base(), String("mine/log/"), DirectoryPermissionTypeEnum::OWNER_ONLY) != TRUE) {
      return 1;
    }
    struct stat created;
    // Mode and owner are checked together: the new level must be closed to others and belong to
    // the account that asked for it.
    if (stat(path("mine/log").c_str(), &created) != 0 || (created.st_mode & 07777) != 0700 ||
        created.st_uid != zor_test::UNPRIVILEGED_ID) {
      return 2;
    }
    if (zor_createDirectoryIfMissing(base(), String("closed/sub/"), DirectoryPermissionTypeEnum::OWNER_ONLY) !=
        FALSE) {
      return 3;
    }
    return 0;
  });
  EXPECT_EQ(status, 0);
  // Error 13 is EACCES. Only the refused call may leave a line; creating "mine/log" has to be
  // silent.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to create directory:" + path("closed/sub") + " with error:13\n");
}

TEST_F(FileSystem, ExistenceChecks) {
  writeFile(path("file"), "abc");
  ASSERT_EQ(mkdir(path("dir").c_str(), 0700), 0);
  const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(socketDescriptor, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  // Strictly less, because strcpy also writes the terminating zero.
  ASSERT_LT(path("sock").size(), sizeof(address.sun_path));
  strcpy(address.sun_path, path("sock").c_str());
  // Binding creates the socket's entry in the file system, and closing the descriptor afterwards
  // does not remove it. The entry serves as something that exists but is neither a regular file
  // nor a directory.
  ASSERT_EQ(bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  close(socketDescriptor);

  struct Case {
    std::string m_path;
    zor::bool_t m_isDirectory;
    zor::bool_t m_exists;
  };
  // Directories count as existing files too, so the second answer is TRUE for "dir". A backslash
  // must work as a separator, as the path ending in "\file" shows. "file/child" lies below a
  // regular file and is reported as absent.
  const Case cases[] = {
      {path("dir"), TRUE, TRUE},          {path("dir/"), TRUE, TRUE},         {path("file"), FALSE, TRUE},
      {path("sock"), FALSE, TRUE},        {path("missing"), FALSE, FALSE},    {m_root + "\\file", FALSE, TRUE},
      {path("file/child"), FALSE, FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor_checkIfDirectoryExists(String(c.m_path.c_str())), c.m_isDirectory) << c.m_path;
    EXPECT_EQ(zor_checkIfFileExists(String(c.m_path.c_str())), c.m_exists) << c.m_path;
  }
}

TEST_F(FileSystem, DeleteRemovesFilesAndEmptyDirectories) {
  writeFile(path("file"), "abc");
  ASSERT_EQ(mkdir(path("empty").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(path("full").c_str(), 0700), 0);
  writeFile(path("full/inner"), "x");

  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_deleteFile(String(path("file").c_str())), TRUE);
  EXPECT_EQ(zor_deleteFile(String(path("empty").c_str())), TRUE);
  // Deletion does not recurse: a directory with content is refused and its content stays, which
  // the last check confirms.
  EXPECT_EQ(zor_deleteFile(String(path("full").c_str())), FALSE);
  // The file was removed above, so deleting a missing path is a failure with a warning, not a
  // silent success.
  EXPECT_EQ(zor_deleteFile(String(path("file").c_str())), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Unable to delete file:" + path("full") +
                                                       "\nWARN : Unable to delete file:" + path("file") + "\n");
  EXPECT_NE(access(path("file").c_str(), F_OK), 0);
  EXPECT_NE(access(path("empty").c_str(), F_OK), 0);
  EXPECT_EQ(access(path("full/inner").c_str(), F_OK), 0);
}

// tree/
//   f1 (3 bytes), .hidden (0 bytes), sub/f2 (5 bytes), sub/deeper/f3 (1 byte),
//   link -> sub (a link to a directory), dangling -> a missing path
class DirectoryListing : public FileSystem {
 protected:
  void SetUp() override {
    // Must come first: path() needs m_root, and the cleared mask gives the directories below
    // exactly the modes requested.
    FileSystem::SetUp();
    ASSERT_EQ(mkdir(path("tree").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(path("tree/sub").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(path("tree/sub/deeper").c_str(), 0755), 0);
    writeFile(path("tree/f1"), "abc");
    writeFile(path("tree/.hidden"), "");
    writeFile(path("tree/sub/f2"), "12345");
    writeFile(path("tree/sub/deeper/f3"), "z");
    ASSERT_EQ(symlink(path("tree/sub").c_str(), path("tree/link").c_str()), 0);
    ASSERT_EQ(symlink(path("tree/nothing").c_str(), path("tree/dangling").c_str()), 0);
  }

  // Path to (is-directory, size), checking the times against the entry's status on the way.
  std::map<std::string, std::pair<bool, uint64_t>> describe(List<FileDescription>& p_list) {
    std::map<std::string, std::pair<bool, uint64_t>> entries;
    for (List<FileDescription>::iterator it = p_list.begin(); it != p_list.end(); ++it) {
      const std::string entryPath = text(it->m_path);
      struct stat status;
      // stat follows links, so an entry for a link is compared with the times of its target.
      EXPECT_EQ(stat(entryPath.c_str(), &status), 0) << entryPath;
      EXPECT_EQ(it->m_changeTime, static_cast<int64_t>(status.st_ctime)) << entryPath;
      // Listing a directory may move its access time on, so only files are compared.
      if (!S_ISDIR(status.st_mode)) {
        EXPECT_EQ(it->m_accessTime, static_cast<int64_t>(status.st_atime)) << entryPath;
      }
      EXPECT_EQ(it->m_modificationTime, static_cast<int64_t>(status.st_mtime)) << entryPath;
      // A map would silently swallow a second entry with the same path. The flag returned by
      // emplace exposes it.
      EXPECT_TRUE(entries.emplace(entryPath, std::make_pair(it->m_isDirectory == TRUE, it->m_size)).second)
          << "listed twice: " << entryPath;
    }
    return entries;
  }
};

TEST_F(DirectoryListing, WithoutRecursionSubdirectoriesAreEntries) {
  // With or without the trailing "/", the listed paths must be the same, with no doubled
  // separator.
  for (const std::string& given : {path("tree"), path("tree/")}) {
    List<FileDescription> list;
    testing::internal::CaptureStdout();
    EXPECT_EQ(zor_getFilesListInDirectory(String(given.c_str()), list, FALSE), TRUE);
    // The dangling link cannot be examined, so it is left out with a warning while the listing as
    // a whole still succeeds.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WARN : Unable to get stat from file path: " + path("tree/dangling") + "\n");
    struct stat sub;
    ASSERT_EQ(stat(path("tree/sub").c_str(), &sub), 0);
    // The size of a directory depends on the file system, so it is taken from stat. The link is
    // described by its target: a directory with the size of "sub". Comparing maps makes the
    // system's order of entries irrelevant.
    const std::map<std::string, std::pair<bool, uint64_t>> expected = {
        {path("tree/f1"), {false, 3}},
        {path("tree/.hidden"), {false, 0}},
        {path("tree/sub"), {true, static_cast<uint64_t>(sub.st_size)}},
        {path("tree/link"), {true, static_cast<uint64_t>(sub.st_size)}},
    };
    EXPECT_EQ(describe(list), expected) << given;
  }
}

TEST_F(DirectoryListing, RecursionListsFilesButNeverFollowsLinks) {
  List<FileDescription> list;
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_getFilesListInDirectory(String(path("tree/").c_str()), list, TRUE), TRUE);
  // Ends the capture and drops its text; the warning for the dangling link is checked in the test
  // without recursion.
  testing::internal::GetCapturedStdout();
  struct stat sub;
  ASSERT_EQ(stat(path("tree/sub").c_str(), &sub), 0);
  // "tree/sub" and "tree/sub/deeper" are replaced by the files inside them, while the link stays
  // as a directory entry of its own. Following it would add "tree/link/f2" and make the maps
  // differ.
  const std::map<std::string, std::pair<bool, uint64_t>> expected = {
      {path("tree/f1"), {false, 3}},
      {path("tree/.hidden"), {false, 0}},
      {path("tree/sub/f2"), {false, 5}},
      {path("tree/sub/deeper/f3"), {false, 1}},
      {path("tree/link"), {true, static_cast<uint64_t>(sub.st_size)}},
  };
  EXPECT_EQ(describe(list), expected);
}

TEST_F(DirectoryListing, AppendsAfterExistingEntries) {
  List<FileDescription> list;
  FileDescription first;
  first.m_path = "kept";
  list.pushBack(first);
  testing::internal::CaptureStdout();
  // This directory holds a single file, so the resulting order is certain: the entry already in
  // the list, then f3.
  EXPECT_EQ(zor_getFilesListInDirectory(String(path("tree/sub/deeper").c_str()), list, TRUE), TRUE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(list.getSize(), 2u);
  EXPECT_TRUE(list.front().m_path == "kept");
  EXPECT_EQ(text(list.back().m_path), path("tree/sub/deeper/f3"));
}

TEST_F(DirectoryListing, MissingDirectoryFails) {
  List<FileDescription> list;
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_getFilesListInDirectory(String(path("absent/").c_str()), list, TRUE), FALSE);
  // The trailing "/" of the given path is not part of the reported one.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Unable to open directory: " + path("absent") + "\n");
  EXPECT_EQ(list.getSize(), 0u);
}

// An ordinary user cannot open a directory without permissions: the recursive listing stops there.
TEST_F(DirectoryListing, UnreadableSubdirectoryEndsARecursiveListing) {
  // Lets the unprivileged child pass through the root directory, so that the refusal comes from
  // "deeper" alone.
  ASSERT_EQ(chmod(m_root.c_str(), 0755), 0);
  ASSERT_EQ(chmod(path("tree/sub/deeper").c_str(), 0), 0);
  testing::internal::CaptureStdout();
  const int status = zor_test::runAsUnprivilegedChild([this]() {
    List<FileDescription> list;
    // The listing starts at "tree/sub" and not at "tree", which keeps the dangling link and its
    // warning out of the output compared below.
    if (zor_getFilesListInDirectory(String(path("tree/sub").c_str()), list, TRUE) != FALSE) {
      return 1;
    }
    // f2 may come before or after the unreadable directory in the system's order.
    return list.getSize() <= 1 ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
  // The failure is reported twice, first where the directory could not be opened and then by the
  // level above it, which gives up and passes FALSE on.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to open directory: " + path("tree/sub/deeper") +
                "\nWARN : Unable to get file in sub directory: " + path("tree/sub/deeper") + "\n");
}

}  // namespace
