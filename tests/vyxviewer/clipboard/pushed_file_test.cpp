// A file reaches the viewer only through the clipboard's file lists: the viewer names no receive
// directory, so a file the server pushes on its own is refused with ACCESS_DENIED and nothing is
// written, wherever the viewer runs.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/settings/viewer_settings.h"
#include "vyxviewer/clipboard/clipboard_connection.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/remote_module.h"

namespace vyx_pushed_file_test {

using namespace zor;

// The connection handed to the channel under test, with client settings the test can fill in.
// getClientSettings returns a reference to the member, not a copy, so the settings stay valid only
// as long as this object does.
class SettingsConnection : public vyx_clipboard_test::ClipboardConnection {
 public:
  const ClientRemoteSettings& getClientSettings() const override { return m_settings; }
  ClientRemoteSettings m_settings;
};

// Gives each test a temporary tree, points XDG_CONFIG_HOME into it and makes its empty run
// directory the working directory. Both are process-wide, so TearDown puts them back.
class PushedFileTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    ASSERT_TRUE(remoteInitialize(m_appData));
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/vyx_pushed_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
    std::filesystem::create_directories(m_directory + "/resources/conf");
    std::filesystem::create_directories(m_directory + "/config");
    std::filesystem::create_directories(m_directory + "/run");
    const char* home = getenv("XDG_CONFIG_HOME");
    // Copied before setenv below, which may invalidate the pointer getenv returned.
    m_savedConfigHome = home != nullptr ? home : "";
    m_hadConfigHome = home != nullptr;
    setenv("XDG_CONFIG_HOME", (m_directory + "/config").c_str(), 1);
    m_savedDirectory = std::filesystem::current_path();
    // A push written to a relative path would land here: "sub" and "pushed.txt" would give
    // run/sub/pushed.txt.
    std::filesystem::current_path(m_directory + "/run");
  }
  void TearDown() override {
    // Leave the temporary tree before remove_all deletes it.
    std::filesystem::current_path(m_savedDirectory);
    if (m_hadConfigHome) {
      setenv("XDG_CONFIG_HOME", m_savedConfigHome.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(m_directory);
    InstalledApplicationData::TearDown();
  }

  std::string m_directory;
  std::filesystem::path m_savedDirectory;
  std::string m_savedConfigHome;
  // Tells an unset variable from one set to empty, since m_savedConfigHome is "" for both.
  bool m_hadConfigHome = false;
};

TEST_F(PushedFileTest, AFileTheServerPushesIsRefusedAndNothingIsWritten) {
  // The client settings as the viewer makes them from its defaults.
  vyx::Viewer viewer;
  viewer.m_resourcesDirectory = String((m_directory + "/resources/").c_str());
  // The program name alone, so no option changes a default; SetUp creates no system.conf either.
  char program[] = "vyxviewer";
  char* argv[] = {program, nullptr};
  ASSERT_EQ(vyx::readViewerSettings(viewer, 1, argv, (m_directory + "/system.conf").c_str()),
            vyx::SettingsOutcomeEnum::RUN);
  // With the channel enabled, the refusals below cannot be put down to a switched-off channel.
  EXPECT_TRUE(viewer.m_clientRemoteSettings.m_file.m_channelEnabled);

  SettingsConnection* connection = new SettingsConnection();
  connection->m_settings = viewer.m_clientRemoteSettings;
  IClientFileRemoteChannel* channel =
      zor_createObjectAs<IClientFileRemoteChannel>(ZOR_CLIENT_FILE_REMOTE_CHANNEL_CLASS_GUID);
  ASSERT_NE(channel, nullptr);
  ASSERT_TRUE(channel->start(connection));

  struct Case {
    const char* directory;
    // No directory, a relative one, an absolute one and one climbing out: from run, "../.." is
    // /tmp. The last two point outside run, so for them the status is the evidence, not the empty
    // directory.
    const char* name;
  } cases[] = {{"", "pushed.txt"}, {"sub", "pushed.txt"}, {"/tmp", "pushed.txt"}, {"../..", "escape.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.directory) + "|" + c.name);
    // Drops the previous case's answer, so the count of one below belongs to this case.
    connection->forget();
    IItemBeginFileRequestRemoteMessage* begin =
        zor_createObjectAs<IItemBeginFileRequestRemoteMessage>(ZOR_ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    ASSERT_NE(begin, nullptr);
    begin->setDirectoryPath(String(c.directory));
    begin->setFileName(String(c.name));
    begin->setFileSize(5);
    // A refusal still counts as a handled message: the result is true and the denial travels in
    // the response.
    EXPECT_TRUE(channel->handleMessage(begin, nullptr));
    begin->release();
    const std::vector<IItemBeginFileResponseRemoteMessage*> answers =
        connection->sentOf<IItemBeginFileResponseRemoteMessage>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->getStatus(), SendFileResponseStatusEnum::ACCESS_DENIED);
  }
  EXPECT_TRUE(std::filesystem::is_empty(m_directory + "/run"));
  // The channel was started on the connection, so it is stopped and released first.
  EXPECT_TRUE(channel->stop());
  channel->release();
  connection->release();
}

}  // namespace vyx_pushed_file_test
