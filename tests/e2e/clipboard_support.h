// What the end-to-end clipboard cases do with xclip on either desktop, whichever program holds the
// other end: pasting, with a bounded wait for what must come, and a directory tree copied as a file
// list whose files must arrive, owner-only, in a batch directory of the pasting side's cache.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/road_support.h"
#include "zor_system/system_test_support.h"

namespace e2e_clipboard {

inline std::string readFileBytes(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline int modeOf(const std::string& p_path) {
  struct stat status;
  return lstat(p_path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

// Bytes that differ from their neighbours and do not repeat within a transfer piece.
inline std::string patterned(size_t p_size) {
  std::string bytes(p_size, '\0');
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<char>((i * 131u + (i >> 11)) & 0xff);
  }
  return bytes;
}

// What xclip pastes from the CLIPBOARD of p_display under p_target (the text when empty).
inline std::string paste(const std::string& p_display, const std::string& p_target) {
  std::vector<std::string> argv = {"xclip", "-selection", "clipboard", "-o"};
  if (!p_target.empty()) {
    argv.insert(argv.end(), {"-t", p_target});
  }
  return zor_system_test::readXClientOutput(argv, p_display);
}

// Pastes until p_accept takes what came, at most p_seconds; the last paste.
inline std::string pasteUntil(const std::string& p_display, const std::string& p_target,
                              const std::function<bool(const std::string&)>& p_accept, double p_seconds) {
  std::string pasted;
  (void)zor_road::pollFor(
      [&] {
        pasted = paste(p_display, p_target);
        if (p_accept(pasted)) {
          return true;
        }
        usleep(100000);
        return false;
      },
      p_seconds);
  return pasted;
}

// A directory "my dir" to copy, with a text file and, below "sub", a file of several transfer
// pieces; the bytes of each, by their path from the directory's parent.
struct CopiedTree {
  std::string m_parent;
  std::map<std::string, std::string> m_files = {{"my dir/a.txt", "alpha\n"}, {"my dir/sub/b.bin", patterned(200000)}};

  // Below p_parent, the larger file with p_largeFileMode: a case whose copying program runs as
  // another user needs it readable by all.
  bool create(const std::string& p_parent, mode_t p_largeFileMode) {
    m_parent = p_parent;
    if (mkdir(p_parent.c_str(), 0755) != 0 || mkdir((p_parent + "/my dir").c_str(), 0755) != 0 ||
        mkdir((p_parent + "/my dir/sub").c_str(), 0755) != 0) {
      return false;
    }
    for (const auto& [relative, bytes] : m_files) {
      std::ofstream(p_parent + "/" + relative, std::ios::binary) << bytes;
      const mode_t mode = relative == "my dir/sub/b.bin" ? p_largeFileMode : 0644;
      if (chmod((p_parent + "/" + relative).c_str(), mode) != 0) {
        return false;
      }
    }
    return true;
  }
  std::string uriList() const { return "file://" + m_parent + "/my%20dir\r\n"; }

  // Pastes the file list on p_display until it names "my dir" in a batch directory right below
  // p_cache, at most p_seconds; p_arrived is that batch directory, with "/" after it.
  static void pasteArrived(const std::string& p_display, const std::string& p_cache, double p_seconds,
                           std::string& p_arrived) {
    const std::string cache = "file://" + p_cache;
    const std::string suffix = "/my%20dir\r\n";
    const std::string uris = pasteUntil(
        p_display, "text/uri-list",
        [&](const std::string& p_pasted) {
          return p_pasted.size() > cache.size() + suffix.size() && p_pasted.compare(0, cache.size(), cache) == 0 &&
                 p_pasted.compare(p_pasted.size() - suffix.size(), suffix.size(), suffix) == 0;
        },
        p_seconds);
    ASSERT_EQ(uris.compare(0, cache.size(), cache), 0) << uris;
    const std::string batch = uris.substr(cache.size(), uris.size() - cache.size() - suffix.size());
    ASSERT_EQ(batch.find('/'), std::string::npos) << uris;
    p_arrived = p_cache + batch + "/";
  }

  // Each file below p_arrived with its bytes, readable by its owner only.
  void expectArrived(const std::string& p_arrived) const {
    for (const auto& [relative, bytes] : m_files) {
      SCOPED_TRACE(relative);
      EXPECT_EQ(modeOf(p_arrived + relative), 0600);
      EXPECT_TRUE(readFileBytes(p_arrived + relative) == bytes) << readFileBytes(p_arrived + relative).size();
    }
  }
};

}  // namespace e2e_clipboard
