// How zor_saveToFile replaces a file: through a temporary file beside it, renamed over the target
// only once every write and the close succeeded, so a save that fails leaves the old file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The write itself fails in a child whose file-size limit is below the document: the old file
// must stay as it was and the temporary file must be gone. A limit works for the superuser too.
TEST_F(DataFileSaveTest, AFailingWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string target = path("doc.zbf");
  const Bytes old = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};
  writeFile(target, old);
  AllFieldsObject* object = AllFieldsObject::makeFilled();
  // Large enough that no buffer hides the failure until the close.
  object->fields().m_string = String(std::string(256 * 1024, 'x').c_str());
  fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const zor::bool_t saved = zor_saveToFile(object, String(target.c_str()), String(), FALSE, String());
    _exit(saved ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  object->release();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
  EXPECT_EQ(readFile(target), old);
  EXPECT_EQ(listDirectory(), std::vector<std::string>{"doc.zbf"});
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
      {path("missing/doc.zbf"), "", object, "Unable to open file: " + path("missing/doc.zbf") + " for writing"},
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
