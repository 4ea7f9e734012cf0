// File lists as the X11 clipboard carries them: the URIs of local paths, the two payloads, what a
// payload from any local client is taken to name, and the walk of a real directory tree with its
// links, bounded in depth.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/os/file_system.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11/scripted_peer_connection.h"
#include "zor_system/x11/x11_clipboard_files.h"

namespace zor_x11_clipboard_files_test {

using namespace zor;

std::string text(const Array<uint8_t>& p_bytes) {
  return std::string(reinterpret_cast<const char*>(p_bytes.getData()), p_bytes.getSize());
}

std::vector<std::string> parse(const std::string& p_payload, bool_t p_gnome) {
  List<String> paths;
  parseClipboardUriPaths(reinterpret_cast<const uint8_t*>(p_payload.data()), p_payload.size(), p_gnome, paths);
  std::vector<std::string> result;
  for (auto it = paths.beginConst(); it != paths.endConst(); ++it) {
    result.emplace_back(it->getData(), it->getLength());
  }
  return result;
}

ClipboardFileDescriptor entry(const char* p_relative, const char* p_source, bool_t p_directory) {
  ClipboardFileDescriptor descriptor;
  descriptor.m_relativePath = p_relative;
  descriptor.m_sourcePath = p_source;
  descriptor.m_directory = p_directory;
  return descriptor;
}

class X11ClipboardFiles : public zor_system_test::InitializedSystem {};

// Only top-level entries with a local path are named; a directory stands for its tree.
TEST_F(X11ClipboardFiles, PayloadsNameTheTopLevelLocalEntriesPercentEncoded) {
  EXPECT_STREQ("file:///data/x%20y%231.txt", encodeClipboardFileUri(String("/data/x y#1.txt")).getData());
  EXPECT_STREQ("file:///t/%C3%A9-._~%5Ca/b", encodeClipboardFileUri(String("/t/\xc3\xa9-._~\\a/b")).getData());
  List<ClipboardFileDescriptor> files;
  files.pushBack(entry("x y#1.txt", "/data/x y#1.txt", FALSE));
  files.pushBack(entry("a", "/tmp/a", TRUE));
  files.pushBack(entry("a/b.txt", "/tmp/a/b.txt", FALSE));
  files.pushBack(entry("remote.txt", "", FALSE));
  Array<uint8_t> uriList;
  Array<uint8_t> gnome;
  ASSERT_TRUE(buildClipboardUriPayloadsFromFiles(files, uriList, gnome));
  EXPECT_EQ("file:///data/x%20y%231.txt\r\nfile:///tmp/a\r\n", text(uriList));
  EXPECT_EQ("copy\nfile:///data/x%20y%231.txt\nfile:///tmp/a", text(gnome));
  List<ClipboardFileDescriptor> remoteOnly;
  remoteOnly.pushBack(entry("remote.txt", "", FALSE));
  EXPECT_FALSE(buildClipboardUriPayloadsFromFiles(remoteOnly, uriList, gnome));
}

TEST_F(X11ClipboardFiles, APayloadNamesOnlyLocalAbsolutePaths) {
  const struct {
    const char* m_name;
    std::string m_payload;
    bool_t m_gnome;
    std::vector<std::string> m_paths;
  } cases[] = {
      {"gnome header", "copy\nfile:///tmp/a%20b", TRUE, {"/tmp/a b"}},
      {"cut header", "cut\nfile:///tmp/a", TRUE, {"/tmp/a"}},
      {"no header in a uri-list", "copy\nfile:///tmp/a", FALSE, {"/tmp/a"}},
      {"CR LF, comments and a last line without LF", "# c\r\nfile:///tmp/a\r\n\r\nfile:///tmp/b", FALSE,
       {"/tmp/a", "/tmp/b"}},
      {"localhost", "file://localhost/tmp/a\nfile://localhost/", FALSE, {"/tmp/a", "/"}},
      {"other hosts", "file://otherhost/tmp/a\nfile://localhost\nfile://\nhttp:///tmp/a", FALSE, {}},
      {"escapes in either case, broken ones kept", "file:///t/%c3%A9%4\nfile:///t/%zz%", FALSE,
       {"/t/\xc3\xa9%4", "/t/%zz%"}},
      {"backslash as a byte of a name", "file:///t/a%5Cb\nfile:///t/..\\..\\x", FALSE, {"/t/a\\b", "/t/..\\..\\x"}},
      {"NUL", "file:///t/a%00b", FALSE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    EXPECT_EQ(c.m_paths, parse(c.m_payload, c.m_gnome));
  }
}

TEST_F(X11ClipboardFiles, APeersRelativePathStaysBelowItsDirectory) {
  for (const char* path : {"a", "a/b.txt", "x y/..z", "..a/b"}) {
    EXPECT_TRUE(isSafeClipboardRelativePath(String(path))) << path;
  }
  for (const char* path : {"", "/etc/passwd", "..", "../x", "a/../b", "a/..", "a//b", "./a", "a/", "a\\b"}) {
    EXPECT_FALSE(isSafeClipboardRelativePath(String(path))) << path;
  }
}

// A temporary directory of the test's own, removed with everything below it.
class TempTree {
 public:
  TempTree() {
    char path[] = "/tmp/x11clip_treeXXXXXX";
    m_root = mkdtemp(path);
  }
  ~TempTree() { EXPECT_EQ(0, system(("rm -rf '" + m_root + "'").c_str())); }
  void file(const std::string& p_relative, const std::string& p_bytes) {
    std::ofstream(m_root + "/" + p_relative, std::ios::binary) << p_bytes;
  }
  void directory(const std::string& p_relative) { ASSERT_EQ(0, mkdir((m_root + "/" + p_relative).c_str(), 0700)); }
  void link(const std::string& p_target, const std::string& p_relative) {
    ASSERT_EQ(0, symlink(p_target.c_str(), (m_root + "/" + p_relative).c_str()));
  }
  const std::string& root() const { return m_root; }

 private:
  std::string m_root;
};

std::vector<std::string> describe(const List<ClipboardFileDescriptor>& p_files) {
  std::vector<std::string> result;
  for (auto it = p_files.beginConst(); it != p_files.endConst(); ++it) {
    result.push_back(std::string(it->m_relativePath.getData()) + (it->m_directory ? "/" : "") + " " +
                     std::to_string(it->m_size));
  }
  std::sort(result.begin(), result.end());
  return result;
}

// A directory expands to its tree below its name; a link to a file is that file, a link to a
// directory (a loop, or "/") is not descended.
TEST_F(X11ClipboardFiles, ADirectoryExpandsWithoutFollowingLinksIntoDirectories) {
  TempTree tree;
  tree.directory("d");
  tree.file("d/one.txt", "abc");
  tree.directory("d/sub");
  tree.file("d/sub/two.bin", std::string(1000, 'x'));
  tree.link(tree.root() + "/d", "d/loop");
  tree.link("/", "d/root");
  tree.link("one.txt", "d/alias");
  tree.link("missing", "d/broken");
  const std::string payload = "copy\nfile://" + tree.root() + "/d";
  Array<uint8_t> bytes;
  bytes.pushBackRange(reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
  List<ClipboardFileDescriptor> files;
  ASSERT_TRUE(buildClipboardFileListFromUriData(bytes, TRUE, files));
  EXPECT_EQ((std::vector<std::string>{"d/ 0", "d/alias 3", "d/one.txt 3", "d/sub/ 0", "d/sub/two.bin 1000"}),
            describe(files));
  for (auto it = files.beginConst(); it != files.endConst(); ++it) {
    EXPECT_EQ(tree.root() + "/" + it->m_relativePath.getData(), it->m_sourcePath.getData());
  }
}

// A name holding backslashes is that name: copied on its own, within a copied directory, or as
// that directory, it names no file elsewhere, not the decoy two directories up that the name
// would reach if a backslash were a separator; published again, it keeps its name.
TEST_F(X11ClipboardFiles, ABackslashIsPartOfANameAndNamesNoOtherFile) {
  TempTree tree;
  tree.file("decoy.txt", "decoy");
  tree.directory("a");
  tree.directory("a/copied");
  tree.file("a/copied/..\\..\\decoy.txt", "copied");
  tree.directory("a/copied/..\\..");
  tree.file("a/copied/..\\../x.txt", "inner");
  const std::string name = "..\\..\\decoy.txt";
  const struct {
    const char* m_name;
    std::string m_uri;
    std::vector<std::string> m_entries;
  } cases[] = {
      {"the file", "file://" + tree.root() + "/a/copied/..%5C..%5Cdecoy.txt", {name + " 6"}},
      {"the file, its backslashes not escaped", "file://" + tree.root() + "/a/copied/" + name, {name + " 6"}},
      {"its directory", "file://" + tree.root() + "/a/copied",
       {"copied/ 0", "copied/..\\../ 0", "copied/..\\../x.txt 5", "copied/" + name + " 6"}},
      {"a directory so named", "file://" + tree.root() + "/a/copied/..%5C..", {"..\\../ 0", "..\\../x.txt 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    Array<uint8_t> bytes;
    bytes.pushBackRange(reinterpret_cast<const uint8_t*>(c.m_uri.data()), c.m_uri.size());
    List<ClipboardFileDescriptor> files;
    ASSERT_TRUE(buildClipboardFileListFromUriData(bytes, FALSE, files));
    EXPECT_EQ(c.m_entries, describe(files));
    const std::string parent = c.m_uri.find("/a/copied/") != std::string::npos ? "/a/copied/" : "/a/";
    for (auto it = files.beginConst(); it != files.endConst(); ++it) {
      EXPECT_EQ(tree.root() + parent + it->m_relativePath.getData(), it->m_sourcePath.getData());
    }
    Array<uint8_t> uriList;
    Array<uint8_t> gnome;
    ASSERT_TRUE(buildClipboardUriPayloadsFromFiles(files, uriList, gnome));
    const std::string published = text(uriList);
    EXPECT_EQ(std::vector<std::string>{files.beginConst()->m_sourcePath.getData()},
              parse(published, FALSE));
  }
}

// A name with control characters keeps each log line about it whole: they are shown escaped.
TEST_F(X11ClipboardFiles, NamesInLogLinesShowControlCharactersEscaped) {
  TempTree tree;
  tree.file("two\nlines\t.txt", "x");
  const std::string uri = "file://" + tree.root() + "/two%0Alines%09.txt";
  Array<uint8_t> bytes;
  bytes.pushBackRange(reinterpret_cast<const uint8_t*>(uri.data()), uri.size());
  List<ClipboardFileDescriptor> files;
  Array<uint8_t> uriList;
  Array<uint8_t> gnome;
  const std::string log = zor_system_test::captureStdout([&] {
    ASSERT_TRUE(buildClipboardFileListFromUriData(bytes, FALSE, files));
    ASSERT_TRUE(buildClipboardUriPayloadsFromFiles(files, uriList, gnome));
  });
  const std::string path = tree.root() + "/two\\nlines\\t.txt";
  EXPECT_NE(log.find("absolutePath='" + path + "'\n"), std::string::npos) << log;
  EXPECT_NE(log.find("relativePath='two\\nlines\\t.txt' sourcePath='" + path + "'"), std::string::npos) << log;
  EXPECT_EQ(log.find("two\nlines"), std::string::npos) << log;
}

TEST_F(X11ClipboardFiles, ATreeDeeperThanItsBoundIsRefused) {
  TempTree tree;
  std::string relative = "d";
  tree.directory(relative);
  for (uint32_t level = 0; level < MAX_CLIPBOARD_FILE_TREE_DEPTH; ++level) {
    relative += "/d";
    tree.directory(relative);
  }
  List<ClipboardFileDescriptor> files;
  EXPECT_TRUE(appendClipboardFileTreePosix(files, String((tree.root() + "/d").c_str()), String("d")));
  tree.directory(relative + "/d");
  files.clear();
  const std::string log = zor_system_test::captureStdout(
      [&] { EXPECT_FALSE(appendClipboardFileTreePosix(files, String((tree.root() + "/d").c_str()), String("d"))); });
  EXPECT_TRUE(zor_system_test::contains(log, "levels deep")) << log;
}

class X11ClipboardCache : public X11ClipboardFiles {
 protected:
  void SetUp() override {
    X11ClipboardFiles::SetUp();
    m_appData->m_userDataDirectory = (m_home.root() + "/").c_str();
    m_peer = new zor_system_test::PeerConnection();
    m_peer->m_files["d/a.txt"] = "alpha";
    m_peer->m_files["b.txt"] = std::string(3000, 'b');
  }
  void TearDown() override {
    m_peer->release();
    X11ClipboardFiles::TearDown();
  }
  std::string cache() const { return m_home.root() + "/private/clipboard/x11/"; }
  static List<ClipboardFileDescriptor> remoteList(std::initializer_list<const char*> p_paths) {
    List<ClipboardFileDescriptor> files;
    for (const char* path : p_paths) {
      files.pushBack(entry(path, "", std::string(path).find('.') == std::string::npos ? TRUE : FALSE));
    }
    return files;
  }
  static std::string read(const String& p_path) {
    std::ifstream in(p_path.getData(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static int mode(const std::string& p_path) {
    struct stat status;
    return lstat(p_path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
  }
  std::vector<std::string> batches() const {
    std::vector<std::string> names;
    List<FileDescription> entries;
    if (zor_getFilesListInDirectory(String(cache().c_str()), entries, FALSE)) {
      for (auto it = entries.beginConst(); it != entries.endConst(); ++it) {
        names.push_back(it->m_path.getFileName(nullptr).getData());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempTree m_home;
  zor_system_test::PeerConnection* m_peer = nullptr;
};

// Each file lands below a new batch directory with its layout, its bytes, owner-only, and the
// fetched list names it there.
TEST_F(X11ClipboardCache, RemoteFilesArriveInAPrivateBatch) {
  List<ClipboardFileDescriptor> fetched;
  ASSERT_TRUE(fetchClipboardFilesToLocalCache(m_peer, remoteList({"d", "d/a.txt", "b.txt"}), fetched));
  ASSERT_EQ(3u, fetched.getSize());
  ASSERT_EQ(1u, batches().size());
  const std::string batch = cache() + batches()[0] + "/";
  const std::vector<std::string> expected = {batch + "d", batch + "d/a.txt", batch + "b.txt"};
  size_t index = 0;
  for (auto it = fetched.beginConst(); it != fetched.endConst(); ++it, ++index) {
    EXPECT_EQ(expected[index], it->m_sourcePath.getData());
    EXPECT_EQ(it->m_directory ? 0700 : 0600, mode(expected[index])) << expected[index];
  }
  EXPECT_EQ("alpha", read(String(expected[1].c_str())));
  EXPECT_EQ(std::string(3000, 'b'), read(String(expected[2].c_str())));
  EXPECT_EQ(0700, mode(cache()));
  ASSERT_EQ(2u, m_peer->m_fetches.size());
  EXPECT_EQ("d/a.txt", m_peer->m_fetches[0].m_relativePath);
  EXPECT_EQ(batch + "d/", m_peer->m_fetches[0].m_directory);
  EXPECT_EQ("a.txt", m_peer->m_fetches[0].m_name);
}

// A peer's path that leaves the batch is refused before anything is fetched; a refused or
// vanished fetch fails the batch.
TEST_F(X11ClipboardCache, HostilePathsAndFailedFetchesFailTheBatch) {
  const struct {
    const char* m_name;
    const char* m_path;
    zor_system_test::PeerConnection::Script m_script;
    size_t m_fetches;
  } cases[] = {
      {"parent", "../evil.txt", zor_system_test::PeerConnection::Script::DELIVER, 0},
      {"absolute", "/tmp/evil.txt", zor_system_test::PeerConnection::Script::DELIVER, 0},
      {"inner parent", "d/../../evil.txt", zor_system_test::PeerConnection::Script::DELIVER, 0},
      {"backslash parent", "d\\..\\..\\evil.txt", zor_system_test::PeerConnection::Script::DELIVER, 0},
      {"denied", "b.txt", zor_system_test::PeerConnection::Script::DENY, 1},
      {"success without the file", "b.txt", zor_system_test::PeerConnection::Script::DELIVER_NOTHING, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_peer->m_fetches.clear();
    m_peer->m_script = c.m_script;
    List<ClipboardFileDescriptor> fetched;
    EXPECT_FALSE(fetchClipboardFilesToLocalCache(m_peer, remoteList({c.m_path}), fetched));
    EXPECT_TRUE(fetched.isEmpty());
    EXPECT_EQ(c.m_fetches, m_peer->m_fetches.size());
  }
  EXPECT_NE(0, access((m_home.root() + "/evil.txt").c_str(), F_OK));
  EXPECT_NE(0, access("/tmp/evil.txt", F_OK));
}

// A completion that comes after its fetch was given up belongs to that fetch, not to the next one.
TEST_F(X11ClipboardCache, ALateCompletionDoesNotReachTheNextFetch) {
  m_peer->m_script = zor_system_test::PeerConnection::Script::HOLD;
  ClipboardFetchOptions options;
  options.m_fileWaitMilliseconds = 100;
  List<ClipboardFileDescriptor> fetched;
  EXPECT_FALSE(fetchClipboardFilesToLocalCache(m_peer, remoteList({"b.txt"}), fetched, options));
  options.m_fileWaitMilliseconds = 5000;
  bool_t second = FALSE;
  std::thread batch([&] { second = fetchClipboardFilesToLocalCache(m_peer, remoteList({"b.txt"}), fetched, options); });
  while (m_peer->fetchCount() < 2) {
    usleep(1000);
  }
  m_peer->complete(SendFileResponseStatusEnum::OTHER);
  m_peer->complete(SendFileResponseStatusEnum::SUCCESS);
  batch.join();
  EXPECT_TRUE(second);
  EXPECT_EQ(1u, fetched.getSize());
}

// The batches of an earlier run go at the first batch; a new batch keeps only the one before it,
// and no link planted in a batch is followed when it goes.
TEST_F(X11ClipboardCache, OnlyTheCurrentAndThePreviousBatchAreKept) {
  ASSERT_EQ(0, system(("mkdir -p '" + cache() + "1/sub' && touch '" + cache() + "1/sub/old.txt'").c_str()));
  TempTree outside;
  outside.file("keep.txt", "kept");
  ASSERT_EQ(0, symlink(outside.root().c_str(), (cache() + "1/sub/link").c_str()));
  std::vector<std::string> seen;
  for (int round = 0; round < 3; ++round) {
    List<ClipboardFileDescriptor> fetched;
    ASSERT_TRUE(fetchClipboardFilesToLocalCache(m_peer, remoteList({"b.txt"}), fetched));
    const std::vector<std::string> now = batches();
    EXPECT_EQ(std::min(round + 1, 2), static_cast<int>(now.size()));
    for (const std::string& name : now) {
      if (std::find(seen.begin(), seen.end(), name) == seen.end()) {
        seen.push_back(name);
      }
    }
  }
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ(std::vector<std::string>({seen[1], seen[2]}), batches());
  EXPECT_EQ("kept", read(String((outside.root() + "/keep.txt").c_str())));
}

}  // namespace zor_x11_clipboard_files_test
