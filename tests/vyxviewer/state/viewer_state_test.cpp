// The viewer's saved state in a user-data directory of the test's own: the first start warns once
// and writes a private default state at once, later starts read the same identifier back, the
// file's fields load as written (duplicates collapsed, an empty identifier replaced, absent
// streaming settings left at their defaults), and a file that is there but does not load (another
// class, not a document, too large, too many certificates, a broken identifier, a damaged byte or
// a NUL anywhere in it) is kept as "state.xml.bad" and replaced by the default state. A save that
// cannot write warns.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_common/support/log_test_support.h"
#include "zor_core/core_test_support.h"

namespace vyx_state_test {

using zor::String;
using zor_core_test::contains;

const char* const kLoadWarning = "Unable to load application state from state.xml: file doesn't exist or corrupted";
const char* const kForeignWarning = "File state.xml is not valid application state. Unable to load";
const char* const kKeptWarning = "File state.xml did not load and is kept as state.xml.bad";

const char* const kDefaultStreamingSettings =
    "    <streamingSettings>\n"
    "        <audio />\n"
    "        <display>\n"
    "            <dynamicQualityMin> 30 </dynamicQualityMin>\n"
    "            <dynamicQualityMax> 90 </dynamicQualityMax>\n"
    "            <qualityUpdateLevel> LOSSLESS </qualityUpdateLevel>\n"
    "            <disableSmallDynamicArea> FALSE </disableSmallDynamicArea>\n"
    "        </display>\n"
    "        <input />\n"
    "        <clipboard />\n"
    "        <file />\n"
    "        <streamingMode> PREFER_QUALITY </streamingMode>\n"
    "    </streamingSettings>\n";

// A state file as the viewer writes it: p_certificates as the element's body (empty for none),
// p_guid the identifier's text and p_streaming the streaming settings' element.
std::string stateDocument(const std::vector<std::string>& p_certificates, const std::string& p_guid,
                          const std::string& p_streaming = kDefaultStreamingSettings) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<fileHeader format=\"xml\" version=\"100\">\n"
      "    <info> \"\" </info>\n"
      "</fileHeader>\n"
      "<fileObject className=\"VyxViewerState\" classGUID=\"83a367d2-ca47-4f80-b35c-bda55388ea64\" guid=\"\">\n";
  if (p_certificates.empty()) {
    text += "    <trustedCertificates />\n";
  } else {
    text += "    <trustedCertificates>\n";
    for (const std::string& certificate : p_certificates) {
      text += "        \"" + certificate + "\"\n";
    }
    text += "    </trustedCertificates>\n";
  }
  text += "    <machineGUID> \"" + p_guid + "\" </machineGUID>\n";
  text += p_streaming;
  text += "</fileObject>";
  return text;
}

// p_count distinct fingerprints of the form a certificate's SHA-256 digest takes.
std::vector<std::string> fingerprints(size_t p_count) {
  std::vector<std::string> list;
  for (size_t i = 0; i < p_count; ++i) {
    char text[128];
    snprintf(text, sizeof(text),
             "%02X:%02X:3C:4F:A1:9B:22:7E:D0:6C:81:E5:4A:93:BF:07:5D:C2:18:E9:76:A4:0B:3F:92:C8:51:6E:AD:17:F0:%02X",
             static_cast<unsigned>(i >> 8), static_cast<unsigned>(i & 0xff), static_cast<unsigned>(i % 251));
    list.push_back(text);
  }
  return list;
}

// p_document grown with trailing white space to exactly p_size bytes.
std::string paddedTo(std::string p_document, size_t p_size) {
  p_document.resize(p_size, ' ');
  return p_document;
}

std::set<std::string> certificatesOf(const vyx::VyxViewerState* p_state) {
  std::set<std::string> certificates;
  const zor::HashSet<String>& set = p_state->getLevel().m_trustedCertificates;
  for (auto position = set.beginConst(); position != set.endConst(); ++position) {
    certificates.insert(position->getData());
  }
  return certificates;
}

bool isLowerCaseGUIDText(const std::string& p_text) {
  static const std::regex pattern("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  return std::regex_match(p_text, pattern);
}

// An installed application data with the core module and the state's class, whose user-data
// directory is a fresh temporary directory.
class ViewerStateTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    vyx::registerViewerStateClass();
    m_appData->m_userDataDirectory = String((m_directory.path() + "/").c_str());
  }
  void TearDown() override {
    releaseState();
    InstalledApplicationData::TearDown();
  }

  void releaseState() {
    if (m_state != nullptr) {
      m_state->release();
      m_state = nullptr;
    }
  }

  // The log lines of p_call; the logger folds a line that repeats the one before, so that is
  // forgotten first.
  template <typename F>
  std::string captureLog(F p_call) {
    m_appData->m_logLastLine = "";
    m_appData->m_logRepeatCount = 0;
    return zor_core_test::captureStdout(p_call);
  }
  // A start's load into a state of its own, as a new process would.
  std::string load() {
    releaseState();
    return captureLog([&] { vyx::loadApplicationState(m_mutex, m_state); });
  }
  std::string save() {
    return captureLog([&] { vyx::saveApplicationState(m_mutex, m_state); });
  }

  std::string path(const std::string& p_name) const { return m_directory.path() + "/" + p_name; }
  std::string guidText() const { return String::newFromGUID(m_state->getLevel().m_machineGUID).getData(); }

  zor_test::TemporaryDirectory m_directory;
  zor::RecursiveMutex m_mutex;
  vyx::VyxViewerState* m_state = nullptr;
};

TEST_F(ViewerStateTest, TheFirstStartWarnsOnceAndWritesAPrivateDefaultStateAtOnce) {
  const std::vector<std::string> lines = zor_test::splitLines(load());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(contains(lines[0], " WARN ") && contains(lines[0], kLoadWarning)) << lines[0];
  ASSERT_NE(m_state, nullptr);
  EXPECT_FALSE(m_state->getLevel().m_machineGUID.isNull());
  EXPECT_FALSE(zor_test::exists(path("state.xml.bad")));

  // The file is private whatever the process's mask lets new files be.
  const mode_t mask = umask(0);
  const std::string log = save();
  umask(mask);
  EXPECT_EQ(log, "");
  EXPECT_EQ(zor_test::modeOf(path("state.xml")), 0600u);
  EXPECT_TRUE(isLowerCaseGUIDText(guidText())) << guidText();
  EXPECT_EQ(zor_test::readFile(path("state.xml")), stateDocument({}, guidText()));
}

TEST_F(ViewerStateTest, ALaterStartReadsTheSameIdentifierAndTheSameFileBack) {
  load();
  save();
  const std::string first = zor_test::readFile(path("state.xml"));
  const zor::GUID_t identifier = m_state->getLevel().m_machineGUID;

  EXPECT_EQ(load(), "");
  EXPECT_EQ(m_state->getLevel().m_machineGUID, identifier);
  save();
  EXPECT_EQ(zor_test::readFile(path("state.xml")), first);
  // A file that had other permissions is made private by the next save.
  ASSERT_EQ(chmod(path("state.xml").c_str(), 0644), 0);
  save();
  EXPECT_EQ(zor_test::modeOf(path("state.xml")), 0600u);
}

struct LoadedCase {
  const char* m_name;
  std::string m_document;
  std::set<std::string> m_certificates;
  // The identifier expected, as saved; empty for one the load generates.
  std::string m_guid;
  uint8_t m_dynamicQualityMin;
};

TEST_F(ViewerStateTest, AStateFileLoadsAsWritten) {
  const std::string changedStreaming =
      std::regex_replace(std::string(kDefaultStreamingSettings), std::regex("> 30 <"), "> 10 <");
  const std::vector<std::string> atTheBound = fingerprints(vyx::kMaxTrustedCertificates);
  const std::vector<LoadedCase> cases = {
      {"fields as written", stateDocument({"AA:01", "BB:02"}, "0e3c303f-0d22-4587-bf50-0bb160845deb", changedStreaming),
       {"AA:01", "BB:02"}, "0e3c303f-0d22-4587-bf50-0bb160845deb", 10},
      {"equal fingerprints load as one", stateDocument({"AA:01", "AA:01", "BB:02"}, "0e3c303f-0d22-4587-bf50-0bb160845deb"),
       {"AA:01", "BB:02"}, "0e3c303f-0d22-4587-bf50-0bb160845deb", 30},
      {"an empty identifier gets a new one", stateDocument({"AA:01"}, ""), {"AA:01"}, "", 30},
      {"an upper-case identifier is kept", stateDocument({}, "0E3C303F-0D22-4587-BF50-0BB160845DEB"), {},
       "0e3c303f-0d22-4587-bf50-0bb160845deb", 30},
      {"no streaming settings keeps the defaults",
       stateDocument({"AA:01"}, "0e3c303f-0d22-4587-bf50-0bb160845deb", ""), {"AA:01"},
       "0e3c303f-0d22-4587-bf50-0bb160845deb", 30},
      {"the most certificates in the largest file",
       paddedTo(stateDocument(atTheBound, "0e3c303f-0d22-4587-bf50-0bb160845deb"), vyx::kMaxStateFileSize),
       std::set<std::string>(atTheBound.begin(), atTheBound.end()), "0e3c303f-0d22-4587-bf50-0bb160845deb", 30},
  };
  for (const LoadedCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor_test::writeFile(path("state.xml"), c.m_document);
    EXPECT_EQ(load(), "");
    ASSERT_NE(m_state, nullptr);
    EXPECT_EQ(certificatesOf(m_state), c.m_certificates);
    EXPECT_EQ(m_state->getLevel().m_streamingSettings.m_display.m_dynamicQualityMin, c.m_dynamicQualityMin);
    zor::StreamingRemoteSettings expected;
    expected.m_display.m_dynamicQualityMin = c.m_dynamicQualityMin;
    EXPECT_TRUE(m_state->getLevel().m_streamingSettings == expected);
    ASSERT_FALSE(m_state->getLevel().m_machineGUID.isNull());
    if (c.m_guid.empty()) {
      EXPECT_TRUE(isLowerCaseGUIDText(guidText()));
    } else {
      EXPECT_EQ(guidText(), c.m_guid);
    }
    // What was loaded, the identifier given included, is what the next start reads.
    const std::string identifier = guidText();
    save();
    EXPECT_EQ(load(), "");
    EXPECT_EQ(guidText(), identifier);
    EXPECT_EQ(certificatesOf(m_state), c.m_certificates);
    EXPECT_FALSE(zor_test::exists(path("state.xml.bad")));
  }
}

struct RefusedCase {
  const char* m_name;
  std::string m_document;
  const char* m_warning;
};

TEST_F(ViewerStateTest, AFileThatDoesNotLoadIsKeptAsBadAndReplaced) {
  zor::IObject* other = zor_createObject<zor::IObject>();
  ASSERT_NE(other, nullptr);
  zor::Array<unsigned char> otherBytes;
  ASSERT_TRUE(zor_saveToData(other, otherBytes, String("xml"), FALSE, String()));
  other->release();
  const std::string otherClass(reinterpret_cast<const char*>(otherBytes.getData()), otherBytes.getSize());
  const std::string valid = stateDocument({"AA:01"}, "0e3c303f-0d22-4587-bf50-0bb160845deb");
  // One damaged byte: read up to it alone, the state would keep its certificate and lose its
  // identifier, and the save would write the new random one over the file.
  std::string damagedBeforeIdentifier = stateDocument(fingerprints(1), "01020304-0506-0708-090a-0b0c0d0e0f10");
  const size_t identifier = damagedBeforeIdentifier.find("<machineGUID>");
  ASSERT_NE(identifier, std::string::npos);
  damagedBeforeIdentifier[identifier - 1] = '\xF4';
  // Strings end at their first NUL: the fingerprint would be trusted, and saved, cut there.
  std::string nulInFingerprint = fingerprints(1)[0];
  nulInFingerprint[20] = '\0';

  const std::vector<RefusedCase> cases = {
      {"another class", otherClass, kForeignWarning},
      {"not a document", "state of the viewer\n", kLoadWarning},
      {"an empty file", "", kLoadWarning},
      {"one byte too large", paddedTo(valid, vyx::kMaxStateFileSize + 1), kLoadWarning},
      {"one certificate too many", stateDocument(fingerprints(vyx::kMaxTrustedCertificates + 1), ""), kLoadWarning},
      {"a broken identifier", stateDocument({"AA:01"}, "0e3c303f-0d22-4587-bf50"), kLoadWarning},
      {"an invalid utf-8 byte before the identifier", damagedBeforeIdentifier, kLoadWarning},
      {"a NUL inside a fingerprint", stateDocument({nulInFingerprint}, "01020304-0506-0708-090a-0b0c0d0e0f10"),
       kLoadWarning},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor_test::writeFile(path("state.xml"), c.m_document);
    const std::string log = load();
    EXPECT_TRUE(contains(log, c.m_warning)) << log;
    EXPECT_TRUE(contains(log, kKeptWarning)) << log;
    EXPECT_EQ(zor_test::readFile(path("state.xml.bad")), c.m_document);
    EXPECT_FALSE(zor_test::exists(path("state.xml")));
    ASSERT_NE(m_state, nullptr);
    EXPECT_TRUE(certificatesOf(m_state).empty());
    EXPECT_TRUE(m_state->getLevel().m_streamingSettings == zor::StreamingRemoteSettings());
    EXPECT_FALSE(m_state->getLevel().m_machineGUID.isNull());

    save();
    EXPECT_EQ(zor_test::readFile(path("state.xml")), stateDocument({}, guidText()));
    EXPECT_EQ(zor_test::readFile(path("state.xml.bad")), c.m_document);
    ASSERT_EQ(remove(path("state.xml.bad").c_str()), 0);
  }
}

TEST_F(ViewerStateTest, ASaveThatCannotWriteWarnsAndKeepsTheState) {
  load();
  m_state->getLevel().m_trustedCertificates.pushBack(String("AA:01"), nullptr);
  // A file where the user-data directory should be: no file can be made below it, even by root.
  zor_test::writeFile(path("file"), "");
  m_appData->m_userDataDirectory = String(path("file/").c_str());
  const std::string log = save();
  EXPECT_TRUE(contains(log, "Unable to save application state to " + path("file/state.xml"))) << log;
  EXPECT_EQ(certificatesOf(m_state), std::set<std::string>{"AA:01"});
  EXPECT_EQ(zor_test::listNames(m_directory.path()), std::vector<std::string>{"file"});
}

TEST_F(ViewerStateTest, AClearEmptiesTheTrustAndTheIdentifierAndKeepsTheStreamingSettings) {
  load();
  vyx::VyxViewerStateLevel& level = m_state->getLevel();
  level.m_trustedCertificates.pushBack(String("AA:01"), nullptr);
  level.m_streamingSettings.m_display.m_dynamicQualityMin = 10;
  m_state->clear();
  EXPECT_TRUE(level.m_trustedCertificates.isEmpty());
  EXPECT_TRUE(level.m_machineGUID.isNull());
  EXPECT_EQ(level.m_streamingSettings.m_display.m_dynamicQualityMin, 10);
}

TEST(ViewerStateRegistration, WithoutApplicationDataWarnsAndRegistersNothing) {
  zor_setApplicationData(nullptr);
  const std::string log = zor_core_test::captureStdout([] { vyx::registerViewerStateClass(); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot create object from name VyxViewerState")) << log;
}

}  // namespace vyx_state_test
