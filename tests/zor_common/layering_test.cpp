// Keeps every module a stack of folders and the modules a stack of their own: a file may include
// its own folder, the folders its folder names in the table below and what those name in turn,
// and the same for modules; nothing else. The table is the one place the test takes the layering
// from; docs/architecture.md shows the same block.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "module <name>: <modules>" names the modules a module may include. "<module>/<folder>:
// <folders>" names the folders of the same module a folder may include; "<module>/" stands for the
// files at the root of the module. A new module or folder needs a line here before its files pass.
const char* const kLayering = R"(module zor_common:
module zor_core: zor_common
module zor_picture: zor_core
module zor_sample: zor_core
module zor_language: zor_core
module zor_geometry: zor_core
module zor_project: zor_geometry zor_language
module zor_system: zor_picture zor_sample
module zor_audio: zor_project zor_sample zor_system
module zor_graphics: zor_project zor_system
module zor_remote: zor_sample zor_system
module zor_engine: zor_graphics zor_project
module zor_physics: zor_geometry zor_project
module zor_gui: zor_core zor_graphics zor_physics zor_project zor_system
module lib_modules/zor_lib_openssl: zor_core
module lib_modules/zor_lib_oggvorbis: zor_sample
module lib_modules/zor_lib_openal: zor_audio
module lib_modules/zor_lib_cairo: zor_graphics
module lib_modules/zor_lib_opengl: zor_graphics
module lib_modules/zor_lib_shaderc: zor_language
module lib_modules/zor_lib_vulkan: zor_graphics lib_modules/zor_lib_shaderc
module plugins/zor_turbojpeg: zor_picture
module plugins/zor_ffmpeg: zor_picture
module plugins/zor_nvidia: zor_picture
module plugins/zor_amd: zor_picture
module apps/vyxviewer: zor_gui zor_engine zor_physics zor_remote zor_audio lib_modules/zor_lib_openssl lib_modules/zor_lib_oggvorbis lib_modules/zor_lib_openal lib_modules/zor_lib_cairo lib_modules/zor_lib_opengl lib_modules/zor_lib_vulkan
module apps/vyxdemo: zor_remote lib_modules/zor_lib_openssl
zor_common/base:
zor_common/memory:
zor_common/containers: base memory
zor_common/text: containers
zor_common/os: text
zor_common/zor_threading: os
zor_common/crypto: base
zor_common/compression: text
zor_common/reflection: text
zor_common/object: reflection
zor_common/transport: crypto object zor_threading
zor_common/stream: object
zor_common/serialization: object
zor_common/language: serialization
zor_common/parsing: language serialization
zor_common/programs: parsing
zor_common/settings: object
zor_common/math: serialization
zor_common/layout: math zor_threading
zor_common/picture: layout
zor_common/application: picture zor_threading
zor_common/shape2d: layout
zor_common/shape3d: shape2d
zor_common/geometry: shape3d
zor_common/variant: layout
zor_common/records: variant
zor_common/runtime: application compression crypto records shape2d
zor_common/negotiation: runtime
zor_common/collections: negotiation
zor_common/resources: collections
zor_common/audio: resources
zor_common/project: engine resources shape3d
zor_common/engine: layout
zor_common/physics: project
zor_common/gui: physics project
zor_common/graphics/values: collections engine project resources
zor_common/graphics/materials: graphics/values
zor_common/graphics/device: graphics/materials
zor_common/graphics: graphics/device
zor_common/system: audio
zor_common/remote: system
zor_common/wrappers: geometry graphics parsing programs remote settings stream transport physics gui
zor_core/object:
zor_core/collections: object
zor_core/format_info: object
zor_core/serialization: object
zor_core/parsing: serialization
zor_core/json: parsing
zor_core/xml: parsing
zor_core/plugins: object
zor_core/resources: format_info
zor_core/settings: object
zor_core/stream: object
zor_core/transport: object
zor_core/runtime: collections json plugins resources settings stream transport xml
zor_picture/cpu:
zor_picture/names:
zor_picture/yuv: cpu
zor_picture/convert: yuv
zor_picture/diffmap:
zor_picture/format_info:
zor_picture/palette: names
zor_picture/image: convert names
zor_picture/io: image
zor_picture/frame: diffmap
zor_picture/codec: frame io
zor_picture/: codec format_info palette
zor_sample/names:
zor_sample/track: names
zor_sample/packed: names
zor_sample/codec: names
zor_sample/format_info:
zor_sample/wav: track
zor_sample/: codec format_info packed track wav
zor_language/programs:
zor_language/compilers: programs
zor_language/parsing: programs
zor_language/: compilers parsing programs
zor_system/capture:
zor_system/libraries:
zor_system/fonts:
zor_system/managers: capture
zor_system/display: capture
zor_system/x11: display managers
zor_system/wayland: display libraries managers x11
zor_system/: fonts libraries wayland x11
zor_audio/device:
zor_audio/sound:
zor_audio/context:
zor_audio/: context device sound
zor_geometry/tessellation:
zor_geometry/collision:
zor_geometry/shapes: tessellation
zor_geometry/: collision shapes
zor_project/animation:
zor_project/aspects:
zor_project/attributes:
zor_project/element:
zor_project/levels: element
zor_project/multi_aspect: aspects element levels
zor_project/instances: aspects element levels multi_aspect
zor_project/templates: aspects
zor_project/drawing: element levels
zor_project/scenes:
zor_project/solids: drawing element levels
zor_project/mesh: animation solids
zor_project/views: animation aspects drawing levels multi_aspect
zor_project/: animation aspects attributes drawing element instances levels mesh multi_aspect scenes solids templates views
zor_graphics/device:
zor_graphics/materials:
zor_graphics/resources:
zor_graphics/backend: device glsl resources
zor_graphics/paths:
zor_graphics/glsl: device
zor_graphics/attributes:
zor_graphics/context:
zor_graphics/engines: attributes
zor_graphics/: context device engines paths resources
zor_remote/threads:
zor_remote/messages:
zor_remote/pipelines:
zor_remote/server: messages threads
zor_remote/channels: messages pipelines server
zor_remote/sessions: messages
zor_remote/connections: messages pipelines threads
zor_remote/: connections messages pipelines server sessions
zor_engine/frame:
zor_engine/geometry: frame
zor_engine/: frame geometry
zor_physics/attributes:
zor_physics/engines:
zor_physics/engine3d: engines
zor_physics/: attributes engines engine3d
zor_gui/names:
zor_gui/serialization:
zor_gui/widgets: names serialization
zor_gui/lists: names widgets
zor_gui/engine: widgets
zor_gui/page:
zor_gui/skin:
zor_gui/aspect_templates: skin
zor_gui/: aspect_templates engine lists names page serialization skin widgets
lib_modules/zor_lib_openssl/https:
lib_modules/zor_lib_openssl/transport: https
lib_modules/zor_lib_openssl/: transport
lib_modules/zor_lib_oggvorbis/files:
lib_modules/zor_lib_oggvorbis/codec: files
lib_modules/zor_lib_oggvorbis/: codec files
lib_modules/zor_lib_openal/entry_points:
lib_modules/zor_lib_openal/sound: entry_points
lib_modules/zor_lib_openal/device: entry_points sound
lib_modules/zor_lib_openal/: device entry_points sound
lib_modules/zor_lib_cairo/:
lib_modules/zor_lib_opengl/:
lib_modules/zor_lib_shaderc/:
lib_modules/zor_lib_vulkan/:
plugins/zor_turbojpeg/:
plugins/zor_ffmpeg/:
plugins/zor_nvidia/runtime:
plugins/zor_nvidia/: runtime
plugins/zor_amd/:
apps/vyxviewer/resources:
apps/vyxviewer/connection: audio clipboard display frames input menus pointer process state
apps/vyxviewer/state:
apps/vyxviewer/process: state
apps/vyxviewer/settings: process resources
apps/vyxviewer/graphics: process
apps/vyxviewer/frames: process
apps/vyxviewer/display: frames process
apps/vyxviewer/pointer: display frames process
apps/vyxviewer/input: display frames pointer process
apps/vyxviewer/menus: display process
apps/vyxviewer/clipboard: process
apps/vyxviewer/audio: process
apps/vyxviewer/pages: connection display frames input menus pointer process
apps/vyxviewer/startup: audio clipboard connection display frames graphics input menus pages pointer process settings state
apps/vyxviewer/: startup
apps/vyxdemo/desktop:
apps/vyxdemo/server:
apps/vyxdemo/: desktop server
)";

// Test folders that hold what the tests of several folders share; they mirror no source folder.
const std::set<std::string> kTestSupportFolders = {
    "zor_common/support",
    "zor_core/collections/support",
    "zor_core/serialization/support",
    "zor_graphics/support",
    "zor_gui/support",
    "zor_lib_openal/fake",
    "zor_lib_vulkan/stub",
    "vyxviewer/support",
};

// Headers whose source sits in a folder above them: each is included below the folders its body
// needs, and moving either half to the other would close a cycle.
const std::set<std::string> kHeadersBelowTheirSource = {
    "zor_common/base/log.h",                      // every folder logs; the body keeps its state in the application data
    "zor_common/reflection/variable_reference.h",  // math and layout refer to their fields; the body knows every value type
    "zor_common/serialization/object_entries.h",   // the serializer templates call them; the body creates through the factory
};

// The trailing space belongs to the prefix: parseLayering cuts off exactly this many characters to
// get the bare module name, and a line that does not start with it is read as a folder line.
const std::string kModulePrefix = "module ";

// The table in parsed form. Both maps hold only the direct names from each line; getReachable
// works out what follows from them. An entry with an empty list is a module or folder that may
// include nothing else, which differs from a missing entry: that one has no line at all.
struct Layering {
  std::map<std::string, std::vector<std::string>> m_modules;  // module -> modules it names
  std::map<std::string, std::vector<std::string>> m_folders;  // "<module>/<folder>" -> full names
  // Problems are collected here instead of stopping the parse, so one run shows them all.
  // findLayeringViolations starts its report with them; the other checks that parse the table use
  // only the maps.
  std::vector<std::string> m_errors;
};

// Extraction skips any run of blanks, so the space after a colon yields no empty word, and a line
// with nothing after its colon gives an empty list.
std::vector<std::string> splitWords(const std::string& p_text) {
  std::istringstream in(p_text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// The module a path below src/ (or an include path) belongs to, and the rest of the path.
std::pair<std::string, std::vector<std::string>> splitModule(const std::string& p_path) {
  // getline yields no empty last part after a trailing slash: "zor_picture/" gives one part and so
  // an empty rest, which getShortName relies on to recognise the root of a module.
  std::vector<std::string> parts;
  std::stringstream in(p_path);
  for (std::string part; std::getline(in, part, '/');) {
    parts.push_back(part);
  }
  // The library modules, the plug-ins and the programs sit one folder deeper than the modules.
  const bool nested = !parts.empty() && (parts[0] == "lib_modules" || parts[0] == "plugins" || parts[0] == "apps");
  // Example: "lib_modules/zor_lib_vulkan/device.cpp" gives module "lib_modules/zor_lib_vulkan" and
  // rest {"device.cpp"}, while "zor_core/json/value.h" gives "zor_core" and {"json", "value.h"}.
  size_t moduleParts = nested ? 2 : 1;
  // A path may have fewer parts than its kind of module needs; without this limit the loop and the
  // iterator below would run past the end. "lib_modules/CMakeLists.txt" uses up both of its parts
  // as the module and leaves the rest empty, which findUnlistedFolders takes as the sign of a file
  // that belongs to no module.
  moduleParts = std::min(moduleParts, parts.size());
  std::string module;
  for (size_t i = 0; i < moduleParts; ++i) {
    module += (i == 0 ? "" : "/") + parts[i];
  }
  return {module, std::vector<std::string>(parts.begin() + static_cast<long>(moduleParts), parts.end())};
}

// "<module>/<folder>" of a path below src/: its first folder below the module, or "<module>/" for
// a file at the module's root. A folder split into sub-folders of its own gives each of them a
// line ("<module>/<folder>/<sub-folder>"); a path takes the deepest folder that has one.
std::string getFolderKey(const std::string& p_path, const std::map<std::string, std::vector<std::string>>& p_folders) {
  // The last part of the path is taken as the file name, so this must be given a file and not a
  // folder. With one part or none left after the module, the file sits at the module's root.
  const auto [module, rest] = splitModule(p_path);
  if (rest.size() <= 1) {
    return module + "/";
  }
  // The first folder is the answer even when the table has no line for it. The callers need that
  // key to report the folder as unlisted.
  std::string key = module + "/" + rest[0];
  // The candidate grows by one folder per step whether or not that level has a line, so a listed
  // folder below an unlisted one is still found. Example with a line for
  // "zor_common/graphics/values": "zor_common/graphics/values/deeper/kind.h" tries
  // "graphics/values", which is listed, then "graphics/values/deeper", which is not, and stays
  // with "zor_common/graphics/values".
  std::string deeper = key;
  for (size_t i = 1; i + 1 < rest.size(); ++i) {
    deeper += "/" + rest[i];
    if (p_folders.count(deeper) != 0) {
      key = deeper;
    }
  }
  return key;
}

// What a folder key looks like in a report: the folder alone, or "<module>/" for the root.
std::string getShortName(const std::string& p_folderKey) {
  // Works because a folder key splits like a path: "zor_common/graphics/device" gives
  // "graphics/device", and "plugins/zor_nvidia/" has no rest and comes back whole.
  const auto [module, rest] = splitModule(p_folderKey);
  if (rest.empty() || rest[0].empty()) {
    return module + "/";
  }
  std::string name = rest[0];
  for (size_t i = 1; i < rest.size(); ++i) {
    name += "/" + rest[i];
  }
  return name;
}

// Every entry that reaches p_name through the table, p_name included; a cycle is one error.
void collectReachable(const std::map<std::string, std::vector<std::string>>& p_edges, const std::string& p_name,
                      std::vector<std::string>& p_path, std::set<std::string>& p_reached,
                      std::vector<std::string>& p_errors) {
  // This walk goes depth first from p_name to what it names, so p_reached ends up holding what
  // p_name may include. p_path is the chain from the start to here, and meeting a name on it again
  // means a cycle. The test has to come before the one on p_reached: a name on the chain is
  // already in that set, so the other order would return silently and hide the cycle.
  const auto repeated = std::find(p_path.begin(), p_path.end(), p_name);
  if (repeated != p_path.end()) {
    // Each cycle is found once from every entry on it: start it at its least name, so the
    // copies read alike and only one is kept.
    std::vector<std::string> cycle(repeated, p_path.end());
    // With base -> text -> containers -> base, a walk from containers collects containers, base,
    // text; turning it to start at the least name gives base, text, containers, the same as the
    // walks from the other two.
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    std::string text = "the table has a cycle: ";
    for (const std::string& name : cycle) {
      text += name + " -> ";
    }
    // The first name is repeated at the end to close the loop, so an entry that names itself reads
    // "a -> a".
    p_errors.push_back(text + cycle.front());
    return;
  }
  // An entry can be reached by several routes, as zor_core is from zor_gui both directly and
  // through zor_project. Its own names were followed the first time, so the later routes end here.
  if (!p_reached.insert(p_name).second) {
    return;
  }
  const auto entry = p_edges.find(p_name);
  // A name without a line stays in p_reached but leads nowhere. parseLayering has already reported
  // it, so it is no error here.
  if (entry == p_edges.end()) {
    return;
  }
  p_path.push_back(p_name);
  for (const std::string& next : entry->second) {
    collectReachable(p_edges, next, p_path, p_reached, p_errors);
  }
  // Has to undo the push above. If the name stayed on the chain, a second, harmless route to it
  // would be taken for a cycle.
  p_path.pop_back();
}

// Reads the table in two passes: first every line goes into the maps, then the names are checked
// against them. The checks cannot run while reading, because a line may name an entry that stands
// further down, as "zor_common/project" does with engine.
Layering parseLayering(const std::string& p_table) {
  Layering layering;
  std::istringstream in(p_table);
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(':');
    // An empty line counts as an error too, so the text has to start right after the opening of
    // the raw string. The newline that ends the last line produces no extra empty one.
    if (line.empty() || colon == std::string::npos) {
      layering.m_errors.push_back("the table has a line without a colon: " + line);
      continue;
    }
    std::string name = line.substr(0, colon);
    const std::vector<std::string> names = splitWords(line.substr(colon + 1));
    // rfind with position 0 can match only at the start of the string, which makes this a test for
    // the prefix.
    if (name.rfind(kModulePrefix, 0) == 0) {
      name = name.substr(kModulePrefix.size());
      // emplace leaves an existing entry alone: of two lines for one module the first stays in
      // force and the second is only reported. Folder lines below behave the same way.
      if (!layering.m_modules.emplace(name, names).second) {
        layering.m_errors.push_back("the table names module " + name + " twice");
      }
      continue;
    }
    // Folder lines name their neighbours without the module, so the module of the line itself is
    // put in front: "zor_common/text: containers" becomes an edge to "zor_common/containers". A
    // folder line can therefore never point into another module; that is left to the module lines.
    const std::string module = splitModule(name).first;
    std::vector<std::string> folders;
    for (const std::string& folder : names) {
      folders.push_back(module + "/" + folder);
    }
    if (!layering.m_folders.emplace(name, folders).second) {
      layering.m_errors.push_back("the table names folder " + name + " twice");
    }
  }
  for (const auto& [module, named] : layering.m_modules) {
    for (const std::string& other : named) {
      if (layering.m_modules.count(other) == 0) {
        layering.m_errors.push_back("module " + module + " names " + other + ", which has no line");
      }
    }
  }
  // Folder names are compared in full here, with their module. "zor_core/object: wrappers" is
  // reported as naming zor_core/wrappers even if zor_common has a folder of that name.
  for (const auto& [folder, named] : layering.m_folders) {
    if (layering.m_modules.count(splitModule(folder).first) == 0) {
      layering.m_errors.push_back("folder " + folder + " belongs to a module that has no line");
    }
    for (const std::string& other : named) {
      if (layering.m_folders.count(other) == 0) {
        layering.m_errors.push_back("folder " + folder + " names " + other + ", which has no line");
      }
    }
  }
  return layering;
}

// Each entry with every entry it may include (itself among them), or the table's cycles.
std::map<std::string, std::set<std::string>> getReachable(const std::map<std::string, std::vector<std::string>>& p_edges,
                                                         std::vector<std::string>& p_errors) {
  // The result has a key for each line of the table and for nothing else. findLayeringViolations
  // depends on this: it uses count() on the keys to learn whether a module or folder has a line,
  // and at() only after that.
  std::map<std::string, std::set<std::string>> reachable;
  // A cycle is met again from each entry that leads into it. Collecting the texts in a set keeps
  // one copy of each and fixes their order in the report.
  std::set<std::string> cycles;
  for (const auto& entry : p_edges) {
    std::vector<std::string> path;
    std::vector<std::string> found;
    // Each start gets its own empty chain and its own set. Sharing the set between starts would
    // cut later walks short and leave their results incomplete.
    collectReachable(p_edges, entry.first, path, reachable[entry.first], found);
    cycles.insert(found.begin(), found.end());
  }
  p_errors.insert(p_errors.end(), cycles.begin(), cycles.end());
  return reachable;
}

std::vector<fs::path> listFiles(const fs::path& p_root) {
  std::vector<fs::path> files;
  // A folder that does not exist gives an empty list and no exception, so a tree without plugins
  // or apps, or a module without sources, can still be checked.
  if (fs::is_directory(p_root)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(p_root)) {
      if (entry.is_regular_file()) {
        files.push_back(entry.path());
      }
    }
  }
  // The directory iterator promises no order. Sorting makes the reports the same on each run, and
  // the tests below compare them with lists in a fixed order.
  std::sort(files.begin(), files.end());
  return files;
}

// Every file the table governs with its name in the table's terms: the modules below src/ by
// their path there, the plug-ins and the programs by theirs from the root ("plugins/<name>/...").
std::vector<std::pair<fs::path, std::string>> listGovernedFiles(const fs::path& p_root) {
  // Each pair holds the real path, for opening the file, and the name that splitModule
  // understands. All regular files are listed, CMake lists included; callers that want code only
  // have to filter. Files below src/ come first, then plugins, then apps.
  std::vector<std::pair<fs::path, std::string>> files;
  for (const fs::path& file : listFiles(p_root / "src")) {
    files.emplace_back(file, fs::relative(file, p_root / "src").string());
  }
  for (const char* top : {"plugins", "apps"}) {
    for (const fs::path& file : listFiles(p_root / top)) {
      files.emplace_back(file, fs::relative(file, p_root).string());
    }
  }
  return files;
}

// Every include of a file under <p_root>/src, plugins or apps that goes against the table, one line each:
// "<path>:<line>: <from> -> <to>: <include line> (<reason>)".
std::vector<std::string> findLayeringViolations(const fs::path& p_root, const std::string& p_table) {
  // Matches both quoted and angled includes, with blanks allowed around the hash sign, and
  // captures the path. The path must begin with a folder named zor_..., optionally below
  // lib_modules/, so <vector> or a local "codec.h" is passed over. It is static so that the
  // expression is built once and not on every call.
  static const std::regex s_include(R"(^\s*#\s*include\s*[<"]((?:lib_modules/)?zor_[a-z0-9_]+/[^">]+)[">])");
  const Layering layering = parseLayering(p_table);
  // The report opens with the faults of the table, followed by module cycles, folder cycles and at
  // last the includes. The checks go on even with a faulty table.
  std::vector<std::string> violations = layering.m_errors;
  const auto modules = getReachable(layering.m_modules, violations);
  const auto folders = getReachable(layering.m_folders, violations);
  for (const auto& [file, relative] : listGovernedFiles(p_root)) {
    const std::string fromModule = splitModule(relative).first;
    // The key of the including file is the same for all its lines, so it is worked out once,
    // before the file is read.
    const std::string fromFolder = getFolderKey(relative, layering.m_folders);
    std::ifstream in(file);
    std::string text;
    // The counter sits in the loop header so that lines skipped with continue are counted as well.
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
      std::smatch match;
      if (!std::regex_search(text, match, s_include)) {
        continue;
      }
      const std::string toModule = splitModule(match[1]).first;
      const std::string toFolder = getFolderKey(match[1], layering.m_folders);
      std::string reason;
      // Across modules the report names only the target module, since folders play no part there;
      // inside a module it names the target folder. The including side is shown as a folder in
      // both cases.
      const std::string to = (toModule != fromModule) ? toModule : getShortName(toFolder);
      // The order of these tests matters. at() throws for a missing key, so each module or folder
      // must be known to have a line before its set is looked up. An include that passes all the
      // tests leaves the reason empty.
      if (modules.count(fromModule) == 0) {
        reason = "module " + fromModule + " has no place in the module order";
      } else if (toModule != fromModule) {
        // An include that crosses modules is judged by the module lines alone. Once zor_core may
        // include zor_common, each folder of zor_core may include any folder of zor_common.
        if (modules.count(toModule) == 0) {
          reason = "module " + toModule + " has no place in the module order";
        } else if (modules.at(toModule).count(fromModule) != 0) {
          // The target itself reaches the including module, so adding the missing edge would close
          // a cycle. That is why it gets a message of its own, apart from two modules that are
          // merely unrelated.
          reason = fromModule + " includes " + toModule + ", a module above it";
        } else if (modules.at(fromModule).count(toModule) == 0) {
          reason = "the module order has no edge from " + fromModule + " to " + toModule;
        }
      } else if (toFolder == fromFolder) {
        // Files of one folder may include each other freely, even when the folder has no line;
        // findUnlistedFolders reports that folder instead.
        continue;
      } else if (folders.count(toFolder) == 0) {
        reason = "folder " + getShortName(toFolder) + " has no place in the layering";
      } else if (folders.count(fromFolder) == 0) {
        reason = "folder " + getShortName(fromFolder) + " has no place in the layering";
      } else if (folders.at(toFolder).count(fromFolder) != 0) {
        // Example: zor_picture/io names image, so an include from image to io runs against the
        // edge. The root of a module is a folder like the others here: it names its folders, so a
        // folder that includes a root header ends up in this case.
        reason = "a lower layer includes a higher one";
      } else if (folders.at(fromFolder).count(toFolder) == 0) {
        // Neither folder reaches the other, as with crypto and language in zor_common. Here a new
        // edge in the table would be possible without a cycle.
        reason = "the table has no edge between the two";
      }
      if (!reason.empty()) {
        violations.push_back(relative + ":" + std::to_string(lineNumber) + ": " + getShortName(fromFolder) + " -> " +
                             to + ": " + text + " (" + reason + ")");
      }
    }
  }
  return violations;
}

// Every module and folder under <p_root>/src that the table lacks, and every line of the table
// whose module or folder is gone. A folder counts when it holds a file, directly or below it.
std::vector<std::string> findUnlistedFolders(const fs::path& p_root, const std::string& p_table) {
  // Collects the modules and folders that really hold files and compares them with the table in
  // both directions. Errors in the table itself are left to findLayeringViolations, which reports
  // them.
  const Layering layering = parseLayering(p_table);
  std::set<std::string> modules;
  std::set<std::string> folders;
  for (const auto& [file, relative] : listGovernedFiles(p_root)) {
    const auto [module, rest] = splitModule(relative);
    if (rest.empty()) {
      continue;  // The CMake list of src/ itself, of lib_modules/ or of plugins/.
    }
    modules.insert(module);
    // A module's CMake list sits at its root without making the root a folder of code.
    if (rest.size() > 1 || file.extension() == ".h" || file.extension() == ".cpp") {
      // Inside a folder any file counts, so a folder holding nothing but a CMake list needs a
      // line. At the root only headers and sources count. Because getFolderKey picks the deepest
      // folder with a line, an unlisted sub-folder is counted as part of the listed folder above
      // it.
      folders.insert(getFolderKey(relative, layering.m_folders));
    }
  }
  // The four loops fix the order of the report: modules without a line, modules without files,
  // then the same for folders. The test with the expected list depends on it.
  std::vector<std::string> problems;
  for (const std::string& module : modules) {
    if (layering.m_modules.count(module) == 0) {
      problems.push_back("module " + module + " has no line in the table");
    }
  }
  for (const auto& entry : layering.m_modules) {
    if (modules.count(entry.first) == 0) {
      problems.push_back("module " + entry.first + " has a line but no files");
    }
  }
  for (const std::string& folder : folders) {
    if (layering.m_folders.count(folder) == 0) {
      problems.push_back("folder " + folder + " has no line in the table");
    }
  }
  for (const auto& entry : layering.m_folders) {
    // Files in a sub-folder that has its own line do not count for the folder above.
    // "zor_common/graphics" needs a file outside values, materials and device, or its line is
    // reported here.
    if (folders.count(entry.first) == 0) {
      problems.push_back("folder " + entry.first + " has a line but no files");
    }
  }
  return problems;
}

// The test folder of a module is tests/<last part of its name>.
std::string getTestFolderName(const std::string& p_module) {
  // Without a slash rfind returns npos, and adding 1 wraps it to 0, so the whole name is kept:
  // "zor_core" stays as it is and "apps/vyxviewer" becomes "vyxviewer". Two modules that end in
  // the same part would share one test folder.
  return p_module.substr(p_module.rfind('/') + 1);
}

// Every test folder of a module that mirrors no source folder of that module (support folders
// excepted), and every test named after a source file of the module that sits in another
// folder's tests: "<name>_test.cpp" belongs beside the tests of the folder that holds <name>.
std::vector<std::string> findUnmirroredTests(const fs::path& p_root, const std::string& p_table,
                                             const std::set<std::string>& p_supportFolders) {
  std::vector<std::string> problems;
  // The loop binds directly to a member of the returned object, which keeps that whole temporary
  // alive until the loop ends. Only the module lines matter here; folders are compared with the
  // disk and not with the table.
  for (const auto& entry : parseLayering(p_table).m_modules) {
    // The plug-ins and the programs sit beside src/, the other modules below it.
    const bool besideSources = entry.first.rfind("plugins/", 0) == 0 || entry.first.rfind("apps/", 0) == 0;
    const std::string sourceName = besideSources ? entry.first : "src/" + entry.first;
    const fs::path sourceModule = p_root / sourceName;
    const std::string testName = getTestFolderName(entry.first);
    const fs::path testModule = p_root / "tests" / testName;
    std::map<std::string, std::set<std::string>> sourceFolders;  // file stem -> folders holding it
    for (const fs::path& file : listFiles(sourceModule)) {
      // A header and its source share a stem and usually a folder, and the set merges them. A file
      // at the root of the module is stored under ".", the same text a test at the root of the
      // test folder gets below, so the two compare equal.
      sourceFolders[file.stem().string()].insert(fs::relative(file.parent_path(), sourceModule).string());
    }
    // A module without a test folder is accepted.
    if (!fs::is_directory(testModule)) {
      continue;
    }
    // Visits folders and files alike, at every depth and in no promised order, which is why the
    // problems are sorted at the end.
    for (const fs::directory_entry& folder : fs::recursive_directory_iterator(testModule)) {
      const std::string relative = fs::relative(folder.path(), testModule).string();
      const std::string shown = "tests/" + testName + "/" + relative;
      // A path is in support when it is a listed folder or lies below one. The added slash keeps
      // "zor_common/support" from also covering a folder such as "zor_common/support_more".
      const bool inSupport = std::any_of(p_supportFolders.begin(), p_supportFolders.end(), [&](const std::string& p_support) {
        const std::string name = testName + "/" + relative;
        return name == p_support || name.rfind(p_support + "/", 0) == 0;
      });
      if (folder.is_directory()) {
        // The same relative path has to exist below the source module, so nested test folders must
        // mirror nested source folders.
        if (!inSupport && !fs::is_directory(sourceModule / relative)) {
          problems.push_back(shown + " mirrors no folder of " + sourceName);
        }
        // Going on does not stop the iterator from entering the folder. The files in a folder
        // reported above are still looked at and may add problems of their own.
        continue;
      }
      const std::string fileName = folder.path().filename().string();
      const std::string suffix = "_test.cpp";
      // The length test comes first because the subtraction after it is unsigned and would wrap
      // for a shorter name. With <= it also drops a file called just "_test.cpp", which names
      // nothing to look for.
      if (inSupport || fileName.size() <= suffix.size() ||
          fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
        continue;
      }
      // For "base128_test.cpp", 16 characters less the 9 of the suffix leave "base128".
      const auto tested = sourceFolders.find(fileName.substr(0, fileName.size() - suffix.size()));
      const std::string testFolder = fs::relative(folder.path().parent_path(), testModule).string();
      // A test whose name matches no source file, such as one for a behaviour, may sit in any
      // mirrored folder. When several folders hold a file of that name, a test beside any one of
      // them is right.
      if (tested != sourceFolders.end() && tested->second.count(testFolder) == 0) {
        // If several folders hold the file, the report shows only the first in sorted order. The
        // set cannot be empty, since its entry is created by an insert. "." is left out of the
        // text, so a file at the root reads "src/zor_picture/".
        const std::string& sourceFolder = *tested->second.begin();
        problems.push_back(shown + " tests " + sourceName + "/" + (sourceFolder == "." ? "" : sourceFolder));
      }
    }
  }
  std::sort(problems.begin(), problems.end());
  return problems;
}

// Every framework header that p_header brings into a file that includes it, p_header among them.
std::set<std::string> collectIncludedHeaders(const fs::path& p_root, const std::string& p_header) {
  // Only quoted includes are followed, unlike in findLayeringViolations. The raw string needs its
  // own delimiter because the pattern contains a closing parenthesis followed by a quote, which
  // would end a plain one.
  static const std::regex s_include(R"re(^\s*#\s*include\s*"((?:lib_modules/)?zor_[a-z0-9_]+/[^"]+)")re");
  std::set<std::string> seen;
  // Headers still to be read. They are taken from the back, but the order has no effect on the
  // result, which is a set.
  std::vector<std::string> pending = {p_header};
  while (!pending.empty()) {
    const std::string header = pending.back();
    pending.pop_back();
    // Stops at a header that was already read. Without this, headers that include each other would
    // keep the loop running for ever.
    if (!seen.insert(header).second) {
      continue;
    }
    // A header that cannot be opened simply has no lines, yet it is already in the result. A
    // result of size 1 therefore means that the header is missing or includes no framework header.
    // Preprocessor conditions are not evaluated: an include inside an #if is followed as well.
    std::ifstream in(p_root / "src" / header);
    for (std::string text; std::getline(in, text);) {
      std::smatch match;
      if (std::regex_search(text, match, s_include)) {
        pending.push_back(match[1]);
      }
    }
  }
  return seen;
}

// Every source under <p_root>/src whose header of the same name sits in another folder of its
// module, unless p_allowed names that header: "<source> defines <header>".
std::vector<std::string> findSourcesAwayFromTheirHeaders(const fs::path& p_root, const std::set<std::string>& p_allowed) {
  const fs::path sourceRoot = p_root / "src";
  // The module is part of the key so that files of the same name in different modules are not
  // paired. The value is a list because several folders of one module may hold a header of that
  // name.
  std::map<std::string, std::vector<std::string>> headers;  // "<module>:<file name>" -> paths
  const std::vector<fs::path> files = listFiles(sourceRoot);
  for (const fs::path& file : files) {
    if (file.extension() == ".h") {
      const std::string relative = fs::relative(file, sourceRoot).string();
      headers[splitModule(relative).first + ":" + file.filename().string()].push_back(relative);
    }
  }
  std::vector<std::string> problems;
  for (const fs::path& file : files) {
    // A header right beside the source settles the matter, even if another folder has one of the
    // same name. The path is copied first because replace_extension changes the object it is
    // called on.
    if (file.extension() != ".cpp" || fs::exists(fs::path(file).replace_extension(".h"))) {
      continue;
    }
    const std::string relative = fs::relative(file, sourceRoot).string();
    const auto found = headers.find(splitModule(relative).first + ":" + file.stem().string() + ".h");
    // A source without any header of its name in the module, such as a main file, is fine.
    if (found == headers.end()) {
      continue;
    }
    for (const std::string& header : found->second) {
      // The exception is given by header and not by source. If several headers match, each one
      // that is not excepted gets its own line. The files were sorted when listed, so the problems
      // need no sorting.
      if (p_allowed.count(header) == 0) {
        problems.push_back(relative + " defines " + header);
      }
    }
  }
  return problems;
}

std::string joinLines(const std::vector<std::string>& p_lines) {
  std::string joined;
  for (const std::string& line : p_lines) {
    joined += line + "\n";
  }
  return joined;
}

// A throw-away source tree for checking the checker itself.
class LayeringFixtureTree {
 public:
  LayeringFixtureTree() {
    // mkdtemp replaces the six X in place with characters that make the name unique, so it needs a
    // writable buffer, and afterwards the string itself holds the path of the new folder.
    std::string pattern = (fs::temp_directory_path() / "zor_layering_XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    m_root = pattern;
  }
  // Runs when the test body is left in any way, so a failed check leaves no folder behind either.
  ~LayeringFixtureTree() { fs::remove_all(m_root); }
  // A copy would hold the same path, and the first of the two to be destroyed would delete the
  // folder under the other.
  LayeringFixtureTree(const LayeringFixtureTree&) = delete;
  LayeringFixtureTree& operator=(const LayeringFixtureTree&) = delete;

  void write(const std::string& p_path, const std::string& p_text) const {
    const fs::path path = m_root / p_path;
    fs::create_directories(path.parent_path());
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // checks can read the text straight away. An existing file of that path is overwritten.
    std::ofstream(path) << p_text;
  }
  const fs::path& getRoot() const { return m_root; }

 private:
  fs::path m_root;
};

TEST(Layering, TheSourceTreeFollowsTheTable) {
  // ZOR_SOURCE_DIR has to be the folder that holds src, plugins, apps, tests and docs. With a
  // wrong path no files would be found and this test would pass; the next one would then fail, as
  // each line of the table would be without files.
  const std::vector<std::string> violations = findLayeringViolations(ZOR_SOURCE_DIR, kLayering);
  EXPECT_TRUE(violations.empty()) << joinLines(violations);
}

// A module or folder missing from the table would let its includes pass unchecked only where it
// includes nothing, and a line left behind by a removed folder would make the docs describe a
// folder that is not there.
TEST(Layering, TheTableNamesExactlyTheModulesAndFolders) {
  const std::vector<std::string> problems = findUnlistedFolders(ZOR_SOURCE_DIR, kLayering);
  EXPECT_TRUE(problems.empty()) << joinLines(problems);
}

TEST(Layering, TestFoldersMirrorTheSourceFolders) {
  const std::vector<std::string> problems = findUnmirroredTests(ZOR_SOURCE_DIR, kLayering, kTestSupportFolders);
  EXPECT_TRUE(problems.empty()) << joinLines(problems);
}

TEST(Layering, AHeaderAndItsSourceShareAFolder) {
  const std::vector<std::string> problems = findSourcesAwayFromTheirHeaders(ZOR_SOURCE_DIR, kHeadersBelowTheirSource);
  EXPECT_TRUE(problems.empty()) << joinLines(problems);
  // The second half runs the same check on a small tree with known answers, so that an empty
  // result for the real tree means something.
  LayeringFixtureTree tree;
  tree.write("src/zor_common/base/log.h", "\n");
  tree.write("src/zor_common/application/log.cpp", "\n");
  tree.write("src/zor_common/math/vector2.h", "\n");
  tree.write("src/zor_common/math/vector2.cpp", "\n");
  tree.write("src/zor_common/text/vector2.cpp", "\n");
  // Has the name of zor_common's log.h but sits in another module, so it must not be paired with
  // it.
  tree.write("src/zor_core/object/log.cpp", "\n");
  const std::vector<std::string> expected = {
      "zor_common/application/log.cpp defines zor_common/base/log.h",
      "zor_common/text/vector2.cpp defines zor_common/math/vector2.h",
  };
  // The empty list of exceptions makes log.h show up, although the real tree is allowed to have
  // it.
  EXPECT_EQ(findSourcesAwayFromTheirHeaders(tree.getRoot(), {}), expected);
}

TEST(Layering, TheArchitectureDocumentShowsTheTable) {
  std::ifstream in(fs::path(ZOR_SOURCE_DIR) / "docs" / "architecture.md");
  // The extra parentheses around the first argument keep this from being read as the declaration
  // of a function.
  const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The block must match character for character, fences included. The table ends with a newline,
  // so the closing fence follows directly. A document that cannot be opened reads as empty and
  // fails here too.
  EXPECT_NE(document.find(std::string("```text\n") + kLayering + "```\n"), std::string::npos)
      << "docs/architecture.md lacks the block:\n"
      << kLayering;
}

// A plug-in author includes these two first: what they bring, every plug-in source compiles.
TEST(Layering, ThePluginRootHeadersStayLean) {
  struct Case {
    const char* m_header;
    std::vector<std::string> m_keptOut;
  };
  const std::vector<Case> cases = {
      {"zor_common/object/i_object.h", {"zor_common/containers/hash_map.h", "zor_common/containers/list.h"}},
      {"zor_common/wrappers/w_object.h",
       {"zor_common/application/module_function_table.h", "zor_common/application/application_data.h",
        "zor_common/os/file_system.h", "zor_common/containers/hash_map.h", "zor_common/containers/list.h"}},
  };
  for (const Case& c : cases) {
    const std::set<std::string> included = collectIncludedHeaders(ZOR_SOURCE_DIR, c.m_header);
    // Without this check a renamed or moved header would pass unnoticed: nothing could be read
    // from it, and so none of the unwanted headers would be found.
    EXPECT_GT(included.size(), 1u) << c.m_header << " was not found";
    for (const std::string& header : c.m_keptOut) {
      EXPECT_EQ(included.count(header), 0u) << c.m_header << " brings " << header;
    }
  }
}

// Each file written here leads to one outcome in findLayeringViolations, and those that obey the
// table must not appear in the expected list.
TEST(Layering, ReportsTheFileTheLineAndTheEdge) {
  LayeringFixtureTree tree;
  tree.write("src/zor_common/base/low.h",
             "#pragma once\n\n#include \"zor_common/base/types.h\"\n  #  include <zor_common/runtime/object_factory.h>\n");
  tree.write("src/zor_common/text/fine.cpp", "#include \"zor_common/containers/array.h\"\n#include <vector>\n");
  tree.write("src/zor_common/containers/uses_core.h", "#include \"zor_core/object/object.h\"\n");
  tree.write("src/zor_common/math/stray.h", "#include \"zor_common/nowhere/thing.h\"\n");
  tree.write("src/zor_common/unplaced/new.h", "#include \"zor_common/base/types.h\"\n");
  // crypto names only base, and language does not reach crypto either, so this is the case of two
  // unrelated folders.
  tree.write("src/zor_common/crypto/beside.h", "#include \"zor_common/language/token.h\"\n");
  // Allowed, as zor_core names zor_common; which folders are involved does not matter across
  // modules.
  tree.write("src/zor_core/object/object.cpp", "#include \"zor_common/wrappers/w_object.h\"\n");
  tree.write("src/zor_picture/image/image.cpp", "#include \"zor_picture/io/decoded_image.h\"\n");
  // The permitted direction of the pair: io names image. Only the include from image to io is
  // reported.
  tree.write("src/zor_picture/io/decoded_image.cpp", "#include \"zor_picture/image/image.h\"\n");
  tree.write("src/zor_picture/picture_module.cpp", "#include \"zor_picture/codec/jpeg.h\"\n");
  tree.write("src/zor_newer/thing.cpp", "#include \"zor_common/base/types.h\"\n");
  // The included header sits at the root of the module, whose line names transport, so the root
  // counts as the higher layer.
  tree.write("src/lib_modules/zor_lib_openssl/transport/socket.cpp", "#include \"lib_modules/zor_lib_openssl/tls.h\"\n");
  const std::vector<std::string> expected = {
      "lib_modules/zor_lib_openssl/transport/socket.cpp:1: transport -> lib_modules/zor_lib_openssl/: #include "
      "\"lib_modules/zor_lib_openssl/tls.h\" (a lower layer includes a higher one)",
      "zor_common/base/low.h:4: base -> runtime:   #  include <zor_common/runtime/object_factory.h> "
      "(a lower layer includes a higher one)",
      "zor_common/containers/uses_core.h:1: containers -> zor_core: #include \"zor_core/object/object.h\" "
      "(zor_common includes zor_core, a module above it)",
      "zor_common/crypto/beside.h:1: crypto -> language: #include \"zor_common/language/token.h\" "
      "(the table has no edge between the two)",
      "zor_common/math/stray.h:1: math -> nowhere: #include \"zor_common/nowhere/thing.h\" "
      "(folder nowhere has no place in the layering)",
      "zor_common/unplaced/new.h:1: unplaced -> base: #include \"zor_common/base/types.h\" "
      "(folder unplaced has no place in the layering)",
      "zor_newer/thing.cpp:1: zor_newer/ -> zor_common: #include \"zor_common/base/types.h\" "
      "(module zor_newer has no place in the module order)",
      "zor_picture/image/image.cpp:1: image -> io: #include \"zor_picture/io/decoded_image.h\" "
      "(a lower layer includes a higher one)",
  };
  // The vectors are compared element by element, so the order has to match too; it follows the
  // sorted paths of the files.
  EXPECT_EQ(findLayeringViolations(tree.getRoot(), kLayering), expected);
}

// A folder split into sub-folders layers each of them on its own line, and a plug-in or the viewer
// reaches only the modules its line names.
TEST(Layering, SubFoldersWithALineAndThePluginsAreLayeredOnTheirOwn) {
  LayeringFixtureTree tree;
  const std::string table = R"(module zor_common:
module zor_core: zor_common
module zor_picture: zor_core
module zor_system: zor_picture
module plugins/zor_codec: zor_picture
zor_common/base:
zor_common/graphics/values: base
zor_common/graphics/device: graphics/values
zor_common/graphics: graphics/device
zor_core/object:
zor_picture/image:
zor_system/x11:
plugins/zor_codec/:
)";
  tree.write("src/zor_common/graphics/values/enums.h", "#include \"zor_common/graphics/device/i_device.h\"\n");
  tree.write("src/zor_common/graphics/device/i_device.h", "#include \"zor_common/graphics/values/enums.h\"\n");
  tree.write("src/zor_common/graphics/all.h", "#include \"zor_common/graphics/device/i_device.h\"\n");
  // The folder deeper has no line and is judged as part of graphics/values, which may not include
  // device.
  tree.write("src/zor_common/graphics/values/deeper/kind.h", "#include \"zor_common/graphics/device/i_device.h\"\n");
  // Of the three includes only the last is reported: zor_picture is on the plug-in's line,
  // "codec.h" does not match the pattern, and zor_system is not reachable. Since zor_system does
  // not reach the plug-in either, the message is the one about a missing edge.
  tree.write("plugins/zor_codec/codec.cpp",
             "#include \"zor_picture/image/image.h\"\n#include \"codec.h\"\n#include \"zor_system/x11/x11.h\"\n");
  const std::vector<std::string> expected = {
      "zor_common/graphics/values/deeper/kind.h:1: graphics/values -> graphics/device: #include "
      "\"zor_common/graphics/device/i_device.h\" (a lower layer includes a higher one)",
      "zor_common/graphics/values/enums.h:1: graphics/values -> graphics/device: #include "
      "\"zor_common/graphics/device/i_device.h\" (a lower layer includes a higher one)",
      "plugins/zor_codec/codec.cpp:3: plugins/zor_codec/ -> zor_system: #include \"zor_system/x11/x11.h\" "
      "(the module order has no edge from plugins/zor_codec to zor_system)",
  };
  EXPECT_EQ(findLayeringViolations(tree.getRoot(), table), expected);
}

TEST(Layering, ATableWithACycleOrAnUnknownNameIsRefused) {
  // The tree stays empty, so each reported line comes from the table alone.
  LayeringFixtureTree tree;
  const std::string table =
      "module zor_common:\n"
      "module zor_core: zor_common zor_remote\n"
      "zor_common/base: text\n"
      "zor_common/text: containers\n"
      "zor_common/containers: base\n"
      "zor_core/object: wrappers\n";
  // The three folders of the cycle each find it, but it is listed once, starting at its least
  // name.
  const std::vector<std::string> expected = {
      "module zor_core names zor_remote, which has no line",
      "folder zor_core/object names zor_core/wrappers, which has no line",
      "the table has a cycle: zor_common/base -> zor_common/text -> zor_common/containers -> zor_common/base",
  };
  EXPECT_EQ(findLayeringViolations(tree.getRoot(), table), expected);
}

TEST(Layering, NamesAModuleOrFolderWithoutALineAndALineWithoutFiles) {
  LayeringFixtureTree tree;
  tree.write("src/zor_common/base/types.h", "#pragma once\n");
  // A CMake list is enough for memory to count as a folder, so its line is not reported; the one
  // at the root of zor_common below does not make "zor_common/" a folder.
  tree.write("src/zor_common/memory/CMakeLists.txt", "\n");
  tree.write("src/zor_common/fresh/new.h", "#pragma once\n");
  tree.write("src/zor_common/CMakeLists.txt", "\n");
  tree.write("src/zor_core/object/object.h", "#pragma once\n");
  // A source at the root, in contrast, requires a line for "zor_core/".
  tree.write("src/zor_core/core.cpp", "\n");
  tree.write("src/lib_modules/zor_lib_new/new.cpp", "\n");
  // Belongs to no module and must be skipped; otherwise it would be reported as a module called
  // "lib_modules/CMakeLists.txt".
  tree.write("src/lib_modules/CMakeLists.txt", "\n");
  const std::string table =
      "module zor_common:\n"
      "module zor_core: zor_common\n"
      "module zor_gone: zor_core\n"
      "zor_common/base:\n"
      "zor_common/memory: base\n"
      "zor_common/text: memory\n"
      "zor_core/object:\n";
  const std::vector<std::string> expected = {
      "module lib_modules/zor_lib_new has no line in the table",
      "module zor_gone has a line but no files",
      "folder lib_modules/zor_lib_new/ has no line in the table",
      "folder zor_common/fresh has no line in the table",
      "folder zor_core/ has no line in the table",
      "folder zor_common/text has a line but no files",
  };
  EXPECT_EQ(findUnlistedFolders(tree.getRoot(), table), expected);
}

TEST(Layering, NamesTestFoldersThatMirrorNothingAndTestsInAnotherFoldersPlace) {
  LayeringFixtureTree tree;
  tree.write("src/zor_common/wrappers/w_sound.h", "\n");
  tree.write("src/zor_common/serialization/base128.h", "\n");
  tree.write("src/zor_common/math/vector2.h", "\n");
  tree.write("src/zor_core/object/object.h", "\n");
  tree.write("src/zor_picture/picture_module.h", "\n");
  tree.write("tests/zor_common/math/vector2_test.cpp", "\n");
  tree.write("tests/zor_common/math/base128_test.cpp", "\n");
  // No source is called rounding, so the name ties this test to no folder.
  tree.write("tests/zor_common/math/rounding_test.cpp", "\n");
  // w_sound belongs to wrappers, but tests in a support folder are not checked for their place.
  tree.write("tests/zor_common/support/w_sound_test.cpp", "\n");
  tree.write("tests/zor_core/audio/audio_wrapper_test.cpp", "\n");
  tree.write("tests/zor_core/object/support/object_checks.h", "\n");
  // Gives two problems: the folder module has no counterpart, and the header it tests is at the
  // root of zor_picture.
  tree.write("tests/zor_picture/module/picture_module_test.cpp", "\n");
  // A program sits beside src/, and its tests mirror its own folders.
  tree.write("apps/viewer/resources/page_layout.h", "\n");
  tree.write("tests/viewer/resources/documents_test.cpp", "\n");
  tree.write("tests/viewer/pages/pages_test.cpp", "\n");
  const std::string table =
      "module zor_common:\nmodule zor_core: zor_common\nmodule zor_picture: zor_core\nmodule apps/viewer: zor_core\n";
  // Sorted as plain text, where a blank comes before a slash; this puts the line for the folder
  // module ahead of the one for the file inside it.
  const std::vector<std::string> expected = {
      "tests/viewer/pages mirrors no folder of apps/viewer",
      "tests/zor_common/math/base128_test.cpp tests src/zor_common/serialization",
      "tests/zor_core/audio mirrors no folder of src/zor_core",
      "tests/zor_picture/module mirrors no folder of src/zor_picture",
      "tests/zor_picture/module/picture_module_test.cpp tests src/zor_picture/",
  };
  EXPECT_EQ(findUnmirroredTests(tree.getRoot(), table, {"zor_common/support", "zor_core/object/support"}), expected);
}

}  // namespace
