// Any bytes as the viewer's saved state file, read as the viewer reads it: untrusted and held to
// the state's class. A state that loads is of that class, holds at most 4096 trusted certificates
// and an identifier that is saved as the empty text when zero and as lower-case 8-4-4-4-12 text
// otherwise.
//
// Nothing is invented: a state loads only from a document that is UTF-8 throughout with no
// control character XML forbids, each fingerprint it trusts stands whole between quotes in the
// document, and an identifier it read is written in the document. Nothing readable is lost: the
// same bytes as "state.xml" in a user-data directory load, through the viewer's own start, into
// that state (a new identifier only where the document had none), or else are kept byte for byte
// as "state.xml.bad" while the default state replaces them; the save then writes a file the next
// start reads into the same state, and which a save of that state writes again unchanged.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "apps/vyxviewer/state/viewer_state.h"
#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/recursive_mutex.h"

namespace {

using zor::Array;
using zor::bool_t;
using zor::String;

bool isLowerCaseGUIDText(const std::string& p_text) {
  if (p_text.size() != 36) {
    return false;
  }
  for (size_t i = 0; i < p_text.size(); ++i) {
    const char c = p_text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

// The identifier's text in a document the viewer wrote.
std::string identifierText(const std::string& p_document) {
  static const std::string open = "<machineGUID> \"";
  const size_t start = p_document.find(open);
  ZOR_FUZZ_CHECK(start != std::string::npos);
  const size_t end = p_document.find('"', start + open.size());
  ZOR_FUZZ_CHECK(end != std::string::npos);
  return p_document.substr(start + open.size(), end - start - open.size());
}

// Every character is a lead byte (0xxxxxxx, 110xxxxx, 1110xxxx, 11110xxx) followed by as many
// continuation bytes as it announces, all present, and no byte below 0x20 but a tab, a line feed
// or a carriage return.
bool isWholeText(const std::string& p_bytes) {
  for (size_t at = 0; at < p_bytes.size();) {
    const uint8_t lead = static_cast<uint8_t>(p_bytes[at]);
    if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') {
      return false;
    }
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || length > p_bytes.size() - at) {
      return false;
    }
    for (size_t i = 1; i < length; ++i) {
      if ((static_cast<uint8_t>(p_bytes[at + i]) & 0xC0) != 0x80) {
        return false;
      }
    }
    at += length;
  }
  return true;
}

std::string lowerCase(std::string p_text) {
  for (char& c : p_text) {
    c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  }
  return p_text;
}

bool sameCertificates(const zor::HashSet<String>& p_a, const zor::HashSet<String>& p_b) {
  if (p_a.getSize() != p_b.getSize()) {
    return false;
  }
  for (auto position = p_a.beginConst(); position != p_a.endConst(); ++position) {
    if (!p_b.check(*position)) {
      return false;
    }
  }
  return true;
}

bool exists(const std::string& p_path) {
  struct stat status;
  return lstat(p_path.c_str(), &status) == 0;
}

std::string readFile(const std::string& p_path) {
  std::string bytes;
  const int file = open(p_path.c_str(), O_RDONLY | O_CLOEXEC);
  ZOR_FUZZ_CHECK(file >= 0);
  char buffer[4096];
  for (ssize_t count; (count = read(file, buffer, sizeof(buffer))) > 0;) {
    bytes.append(buffer, static_cast<size_t>(count));
  }
  close(file);
  return bytes;
}

void writeFile(const std::string& p_path, const std::string& p_bytes) {
  const int file = open(p_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ZOR_FUZZ_CHECK(file >= 0);
  ZOR_FUZZ_CHECK(write(file, p_bytes.data(), p_bytes.size()) == static_cast<ssize_t>(p_bytes.size()));
  close(file);
}

// A user-data directory of the run's own, empty at the start of every input; the directory that
// was set before (the replay runs every target in one process) is set again at the end.
class UserDataDirectoryScope {
 public:
  UserDataDirectoryScope() {
    static const std::string& s_directory = [] () -> const std::string& {
      char pattern[] = "/tmp/viewer_state_fuzzer.XXXXXX";
      ZOR_FUZZ_CHECK(mkdtemp(pattern) != nullptr);
      made() = pattern;
      atexit([] { rmdir(made().c_str()); });
      return made();
    }();
    m_directory = s_directory;
    removeStateFiles();
    zor::ApplicationData* appData = zor_getApplicationData();
    m_previous = appData->m_userDataDirectory;
    appData->m_userDataDirectory = String((m_directory + "/").c_str());
  }
  ~UserDataDirectoryScope() {
    removeStateFiles();
    zor_getApplicationData()->m_userDataDirectory = m_previous;
  }
  UserDataDirectoryScope(const UserDataDirectoryScope&) = delete;
  UserDataDirectoryScope& operator=(const UserDataDirectoryScope&) = delete;

  std::string path(const char* p_name) const { return m_directory + "/" + p_name; }

 private:
  // The directory made for the run, removed when the process ends.
  static std::string& made() {
    static std::string s_made;
    return s_made;
  }
  void removeStateFiles() const {
    for (const char* name : {"state.xml", "state.xml.bad", "state.xml.tmp"}) {
      unlink(path(name).c_str());
    }
  }

  std::string m_directory;
  String m_previous;
};

// The state a start of the viewer loads; owned by the caller.
vyx::VyxViewerState* start(zor::RecursiveMutex& p_mutex) {
  vyx::VyxViewerState* state = nullptr;
  vyx::loadApplicationState(p_mutex, state);
  ZOR_FUZZ_CHECK(state != nullptr && !state->getLevel().m_machineGUID.isNull());
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const bool s_ready = [] {
    zor_installFuzzCoreModule();
    vyx::registerViewerStateClass();
    return true;
  }();
  static_cast<void>(s_ready);

  const std::string document(reinterpret_cast<const char*>(p_data), p_size);
  Array<unsigned char> input;
  input.pushBackRange(p_data, p_size);
  bool_t foreign = FALSE;
  vyx::VyxViewerState* read = vyx::readViewerStateDocument(input, foreign);
  if (read != nullptr) {
    ZOR_FUZZ_CHECK(!foreign);
    ZOR_FUZZ_CHECK(read->getClassGUID() == ZOR_VYX_VIEWER_STATE_CLASS_GUID);
    const vyx::VyxViewerStateLevel& level = read->getLevel();
    ZOR_FUZZ_CHECK(level.m_trustedCertificates.getSize() <= vyx::kMaxTrustedCertificates);
    ZOR_FUZZ_CHECK(isWholeText(document));
    String unescaped;
    zor_unescapeXmlText(String(document.c_str()), unescaped);
    const std::string text(unescaped.getData(), unescaped.getLength());
    for (auto position = level.m_trustedCertificates.beginConst(); position != level.m_trustedCertificates.endConst();
         ++position) {
      ZOR_FUZZ_CHECK(text.find("\"" + std::string(position->getData(), position->getLength()) + "\"") !=
                     std::string::npos);
    }
    if (!level.m_machineGUID.isNull()) {
      ZOR_FUZZ_CHECK(lowerCase(document).find(String::newFromGUID(level.m_machineGUID).getData()) != std::string::npos);
    }
  }

  {
    const UserDataDirectoryScope directory;
    writeFile(directory.path("state.xml"), document);
    zor::RecursiveMutex mutex;
    vyx::VyxViewerState* state = start(mutex);
    const vyx::VyxViewerStateLevel& level = state->getLevel();
    const bool kept = exists(directory.path("state.xml.bad"));
    if (read != nullptr) {
      ZOR_FUZZ_CHECK(!kept);
      ZOR_FUZZ_CHECK(sameCertificates(level.m_trustedCertificates, read->getLevel().m_trustedCertificates));
      ZOR_FUZZ_CHECK(level.m_streamingSettings == read->getLevel().m_streamingSettings);
      ZOR_FUZZ_CHECK(read->getLevel().m_machineGUID.isNull() || level.m_machineGUID == read->getLevel().m_machineGUID);
    } else {
      ZOR_FUZZ_CHECK(kept && readFile(directory.path("state.xml.bad")) == document);
      ZOR_FUZZ_CHECK(level.m_trustedCertificates.getSize() == 0);
      ZOR_FUZZ_CHECK(level.m_streamingSettings == zor::StreamingRemoteSettings());
    }

    vyx::saveApplicationState(mutex, state);
    const std::string written = readFile(directory.path("state.xml"));
    ZOR_FUZZ_CHECK(isLowerCaseGUIDText(identifierText(written)));
    vyx::VyxViewerState* again = start(mutex);
    ZOR_FUZZ_CHECK(zor::RecordFieldTable::compare(level, again->getLevel()));
    ZOR_FUZZ_CHECK(exists(directory.path("state.xml.bad")) == kept);
    vyx::saveApplicationState(mutex, again);
    ZOR_FUZZ_CHECK(readFile(directory.path("state.xml")) == written);
    again->release();
    state->release();
  }
  if (read != nullptr) {
    read->release();
  }
  return 0;
}
