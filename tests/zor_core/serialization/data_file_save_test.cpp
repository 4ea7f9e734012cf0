// How zor_saveToFile replaces a file: through a temporary file beside it, renamed over the target
// only once every write and the close succeeded, so a save that fails leaves the old file whole,
// says why, and a save that was killed leaves a temporary that the next save removes.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "zor_core/serialization/data_file_support.h"

namespace zor_data_file_test {
namespace {

using zor::String;
using zor_core_test::AllFieldsObject;
using zor_core_test::contains;

class DataFileSaveTest : public DataFileFixture {};

TEST_F(DataFileSaveTest, ASaveReplacesTheFileKeepsItsPermissionsAndLeavesNothingBeside) {
  const std::string target = path("doc.zbf");
  writeFile(target, {'o', 'l', 'd'});
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  AllFieldsObject* object = AllFieldsObject::makeFilled();
  ASSERT_TRUE(zor_saveToFile(object, String(target.c_str()), String(), FALSE, String()));
  zor::Array<unsigned char> expected;
  ASSERT_TRUE(zor_saveToData(object, expected, String("zbf"), FALSE, String()));
  object->release();
  EXPECT_EQ(readFile(target), toBytes(expected));
  struct stat status;
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(listDirectory(), std::vector<std::string>{"doc.zbf"});
}

constexpr uid_t kNobody = 65534;

// A document larger than any buffer between the save and the file, so that a failing write
// fails while the save writes, not at its close.
AllFieldsObject* makeLargeObject() {
  AllFieldsObject* object = AllFieldsObject::makeFilled();
  object->fields().m_string = String(std::string(256 * 1024, 'x').c_str());
  return object;
}

// Leaves the process stopped where its write went past the file-size limit, in the middle of the
// save.
void stopAtTheLimit(int) { raise(SIGSTOP); }

// Kills and reaps the stopped child however the test goes on: a child left stopped would hold the
// test's output open.
class StoppedChild {
 public:
  explicit StoppedChild(pid_t p_child) : m_child(p_child) {}
  ~StoppedChild() {
    if (m_child > 0) {
      kill();
    }
  }
  StoppedChild(const StoppedChild&) = delete;
  StoppedChild& operator=(const StoppedChild&) = delete;

  // Ends the child with SIGKILL; true when it died of it.
  bool kill() {
    ::kill(m_child, SIGKILL);
    int status = 0;
    const bool reaped = waitpid(m_child, &status, 0) == m_child;
    m_child = 0;
    return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t m_child;
};

class DataFileSaveInChildTest : public DataFileFixture {
 protected:
  // Saves p_object to p_target in a child, after p_prepare (false ends the child with status 2);
  // returns the child's log. The save must be refused.
  template <typename P>
  std::string refusedSaveInChild(P p_prepare, zor::IObject* p_object, const std::string& p_target) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    fflush(stdout);
    const pid_t child = fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      FILE* log = fdopen(ends[1], "w");
      setvbuf(log, nullptr, _IONBF, 0);
      m_appData->m_logStream = log;
      m_appData->m_logLastLine = "";
      if (!p_prepare()) {
        _exit(2);
      }
      _exit(zor_saveToFile(p_object, String(p_target.c_str()), String("zbf"), FALSE, String()) ? 1 : 0);
    }
    close(ends[1]);
    std::string log;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof(buffer))) != 0;) {
      if (count < 0 && errno == EINTR) {
        continue;
      }
      if (count < 0) {
        break;
      }
      log.append(buffer, static_cast<size_t>(count));
    }
    close(ends[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << log;
    return log;
  }
};

// Drops to an ordinary user when run as the superuser, for whom no permission bit counts.
bool dropToNobody() { return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0); }

// Each refusal names the system's reason after the message, and leaves the old file and no
// temporary file.
TEST_F(DataFileSaveInChildTest, ARefusedSaveSaysWhyAndLeavesTheOldFileAlone) {
  const std::string target = path("doc.zbf");
  const Bytes old = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};
  writeFile(target, old);
  AllFieldsObject* object = makeLargeObject();
  struct RefusalCase {
    const char* m_name;
    std::function<bool()> m_prepare;
    std::string m_target;
    // The directory's mode during the save.
    mode_t m_mode;
    std::string m_message;
  };
  // The ordinary user may enter the directory of mode 0555 but not write it.
  const RefusalCase cases[] = {
      // A full disk. The device is written in place; as the ordinary user nothing can be made
      // beside it either.
      {"full disk", dropToNobody, "/dev/full", 0700, "Unable to write file: /dev/full (No space left on device)"},
      {"file-size limit",
       [] {
         signal(SIGXFSZ, SIG_IGN);
         const struct rlimit limit = {4096, 4096};
         return setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       target, 0700, "Unable to write file: " + target + " (File too large)"},
      {"unwritable directory", dropToNobody, target, 0555,
       "Unable to open file: " + target + " for writing (Permission denied)"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    ASSERT_EQ(chmod(m_directory.c_str(), c.m_mode), 0);
    const std::string log = refusedSaveInChild(c.m_prepare, object, c.m_target);
    EXPECT_TRUE(contains(log, " - " + c.m_message + "\n")) << log;
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(listDirectory(), std::vector<std::string>{"doc.zbf"});
  }
  ASSERT_EQ(chmod(m_directory.c_str(), 0700), 0);
  object->release();
}

// Saves killed in the middle of their write: each one's temporary stays while its process lives,
// the next save of the file removes it once the process is gone, and the file itself stays whole.
TEST_F(DataFileSaveInChildTest, AKilledSaveLeavesOneTemporaryThatTheNextSaveRemoves) {
  const std::string target = path("doc.zbf");
  AllFieldsObject* object = makeLargeObject();
  ASSERT_TRUE(zor_saveToFile(object, String(target.c_str()), String(), FALSE, String()));
  const Bytes saved = readFile(target);
  // A temporary that a killed save of another file, doc.zbf.1, left is not this file's to remove.
  const std::string other = "doc.zbf.1.999999999.0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d.tmp";
  writeFile(path(other), {'x'});
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, stopAtTheLimit);
      const struct rlimit limit = {4096, 4096};
      setrlimit(RLIMIT_FSIZE, &limit);
      // The limit stops the save part-way; the parent looks at what was left on disk.
      static_cast<void>(zor_saveToFile(object, String(target.c_str()), String(), FALSE, String()));
      _exit(3);
    }
    StoppedChild stopped(child);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;
    // Only the stopped save's own temporary: it removed the one its killed predecessor left.
    std::vector<std::string> left = listDirectory();
    left.erase(std::remove_if(left.begin(), left.end(),
                              [&](const std::string& p_name) { return p_name == "doc.zbf" || p_name == other; }),
               left.end());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("doc.zbf." + std::to_string(child) + ".", 0), 0u) << left[0];
    // A save while that process lives leaves its temporary alone.
    ASSERT_TRUE(zor_saveToFile(object, String(target.c_str()), String(), FALSE, String()));
    EXPECT_TRUE(std::filesystem::exists(path(left[0])));
    ASSERT_TRUE(stopped.kill());
    EXPECT_TRUE(std::filesystem::exists(path(left[0])));
    EXPECT_EQ(readFile(target), saved);
  }
  ASSERT_TRUE(zor_saveToFile(object, String(target.c_str()), String(), FALSE, String()));
  object->release();
  EXPECT_EQ(listDirectory(), (std::vector<std::string>{"doc.zbf", other}));
  EXPECT_EQ(readFile(target), saved);
}

TEST_F(DataFileSaveTest, SavesThatCannotStartLeaveTheFileAlone) {
  const std::string target = path("doc.zbf");
  const Bytes old = {'o', 'l', 'd'};
  writeFile(target, old);
  AllFieldsObject* object = AllFieldsObject::makeFilled();
  struct SaveCase {
    std::string m_path;
    const char* m_format;
    zor::IObject* m_object;
    std::string m_message;
  };
  const SaveCase cases[] = {
      {path("missing/doc.zbf"), "", object,
       "Unable to open file: " + path("missing/doc.zbf") + " for writing (No such file or directory)"},
      {target, "nosuch", object, "Unable to find serializer for format: nosuch"},
      {path("doc"), "", object, "Unable to find serializer for format: "},
      {target, "", nullptr, "The object cannot be serialized into data: bad object content"},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.m_message);
    zor::bool_t saved = TRUE;
    const std::string log =
        captureLog([&] { saved = zor_saveToFile(c.m_object, String(c.m_path.c_str()), String(c.m_format), FALSE, String()); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(listDirectory(), std::vector<std::string>{"doc.zbf"});
  }
  object->release();
}

}  // namespace
}  // namespace zor_data_file_test
