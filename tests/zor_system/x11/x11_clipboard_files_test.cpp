// File lists as the X11 clipboard carries them: the URIs of local paths, the two payloads, what a
// payload from any local client is taken to name, and the walk of a real directory tree with its
// links, bounded in depth.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_system/system_test_support.h"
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
  EXPECT_STREQ("file:///t/%C3%A9-._~/a/b", encodeClipboardFileUri(String("/t/\xc3\xa9-._~\\a/b")).getData());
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
      {"backslash as a separator", "file:///t/a%5Cb", FALSE, {"/t/a/b"}},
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

}  // namespace zor_x11_clipboard_files_test
