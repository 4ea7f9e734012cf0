// Keeps the topic folders of the common module a stack of layers: a file may include its own
// folder and the folders below it, never one above, and the common module includes no other
// module. The order below is the one place the test takes it from; the README shows the same line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top. Every other module sits above all of them.
const std::vector<std::string> kLayers = {
    "base",   "memory", "containers", "text",    "os",      "zor_threading", "crypto",  "compression", "reflection",
    "object", "transport", "stream", "serialization", "language", "parsing", "settings", "math", "picture", "layout", "shape2d", "variant", "records", "runtime", "negotiation", "collections", "resources", "audio", "wrappers",
};

const std::string kArrow = " \xE2\x86\x92 ";

// The position of a topic folder in kLayers, or -1 for a folder the order does not name.
int getLayerRank(const std::string& p_folder) {
  const auto it = std::find(kLayers.begin(), kLayers.end(), p_folder);
  return (it == kLayers.end()) ? -1 : static_cast<int>(it - kLayers.begin());
}

// Every include of a file under <p_root>/src that goes against the layering, one line each:
// "<path>:<line>: <from> -> <to>: <include line>".
std::vector<std::string> findLayeringViolations(const fs::path& p_root) {
  static const std::regex s_include(R"(^\s*#\s*include\s*[<"](zor_[a-z0-9_]+)/([^/">]+)/)");
  const fs::path sourceRoot = p_root / "src";
  const fs::path commonRoot = sourceRoot / "zor_common";
  std::vector<std::string> violations;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const fs::path relative = fs::relative(file, sourceRoot);
    const fs::path inCommon = fs::relative(file, commonRoot);
    // Files of the common module outside a topic folder (its CMake list) belong to no layer.
    const bool isCommon = !inCommon.empty() && *inCommon.begin() != ".." && inCommon.has_parent_path();
    const std::string fromFolder = isCommon ? inCommon.begin()->string() : relative.begin()->string();
    const int fromRank = isCommon ? getLayerRank(fromFolder) : static_cast<int>(kLayers.size());
    std::ifstream in(file);
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
      std::smatch match;
      if (!std::regex_search(text, match, s_include)) {
        continue;
      }
      const std::string module = match[1];
      const std::string toFolder = match[2];
      std::string reason;
      if (module != "zor_common") {
        if (isCommon) {
          reason = "the common module includes " + module;
        }
      } else if (getLayerRank(toFolder) < 0) {
        reason = "folder " + toFolder + " has no place in the layering";
      } else if (fromRank < 0) {
        reason = "folder " + fromFolder + " has no place in the layering";
      } else if (getLayerRank(toFolder) > fromRank) {
        reason = "a lower layer includes a higher one";
      }
      if (!reason.empty()) {
        violations.push_back(relative.string() + ":" + std::to_string(lineNumber) + ": " + fromFolder + " -> " +
                             (module == "zor_common" ? toFolder : module) + ": " + text + " (" + reason + ")");
      }
    }
  }
  return violations;
}

std::string joinViolations(const std::vector<std::string>& p_violations) {
  std::string joined;
  for (const std::string& violation : p_violations) {
    joined += violation + "\n";
  }
  return joined;
}

// A throw-away source tree for checking the checker itself.
class LayeringFixtureTree {
 public:
  LayeringFixtureTree() {
    std::string pattern = (fs::temp_directory_path() / "zor_layering_XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    m_root = pattern;
  }
  ~LayeringFixtureTree() { fs::remove_all(m_root); }
  LayeringFixtureTree(const LayeringFixtureTree&) = delete;
  LayeringFixtureTree& operator=(const LayeringFixtureTree&) = delete;

  void write(const std::string& p_path, const std::string& p_text) const {
    const fs::path path = m_root / "src" / p_path;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << p_text;
  }
  const fs::path& getRoot() const { return m_root; }

 private:
  fs::path m_root;
};

TEST(Layering, TheSourceTreeFollowsTheLayering) {
  const std::vector<std::string> violations = findLayeringViolations(ZOR_SOURCE_DIR);
  EXPECT_TRUE(violations.empty()) << joinViolations(violations);
}

// A folder missing from the order would let its includes pass unchecked, and a name left behind
// by a removed folder would make the README describe a folder that is not there.
TEST(Layering, TheOrderNamesExactlyTheTopicFolders) {
  std::vector<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ZOR_SOURCE_DIR) / "src" / "zor_common")) {
    if (entry.is_directory()) {
      folders.push_back(entry.path().filename().string());
    }
  }
  std::vector<std::string> layers = kLayers;
  std::sort(folders.begin(), folders.end());
  std::sort(layers.begin(), layers.end());
  EXPECT_EQ(folders, layers);
}

TEST(Layering, TheReadmeShowsTheSameOrder) {
  std::string line;
  for (const std::string& layer : kLayers) {
    line += (line.empty() ? "" : kArrow) + layer;
  }
  std::ifstream in(fs::path(ZOR_SOURCE_DIR) / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(readme.find(line), std::string::npos) << "README.md lacks the line: " << line;
}

TEST(Layering, ReportsTheFileTheLineAndTheEdge) {
  LayeringFixtureTree tree;
  tree.write("zor_common/base/low.h",
             "#pragma once\n\n#include \"zor_common/base/types.h\"\n  #  include <zor_common/runtime/log_state.h>\n");
  tree.write("zor_common/text/fine.cpp", "#include \"zor_common/containers/array.h\"\n#include <vector>\n");
  tree.write("zor_common/containers/uses_core.h", "#include \"zor_core/object/object.h\"\n");
  tree.write("zor_common/math/stray.h", "#include \"zor_common/nowhere/thing.h\"\n");
  tree.write("zor_common/unplaced/new.h", "#include \"zor_common/base/types.h\"\n");
  tree.write("zor_core/object/object.cpp", "#include \"zor_common/wrappers/w_object.h\"\n");
  const std::vector<std::string> expected = {
      "zor_common/base/low.h:4: base -> runtime:   #  include <zor_common/runtime/log_state.h> "
      "(a lower layer includes a higher one)",
      "zor_common/containers/uses_core.h:1: containers -> zor_core: #include \"zor_core/object/object.h\" "
      "(the common module includes zor_core)",
      "zor_common/math/stray.h:1: math -> nowhere: #include \"zor_common/nowhere/thing.h\" "
      "(folder nowhere has no place in the layering)",
      "zor_common/unplaced/new.h:1: unplaced -> base: #include \"zor_common/base/types.h\" "
      "(folder unplaced has no place in the layering)",
  };
  EXPECT_EQ(findLayeringViolations(tree.getRoot()), expected);
}

}  // namespace
