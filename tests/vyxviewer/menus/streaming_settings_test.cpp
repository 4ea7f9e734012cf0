// The ticks of the menu bar's streaming entries follow the saved settings: the mode, the
// quality-update level and the quality level the cap falls in; a page without an entry sets those
// before it and names the missing one. And the requests: the layout and the settings go only
// through a connection in the slot, and the codec refresh needs the display channel.
#include <gtest/gtest.h>

#include <string>

#include "apps/vyxviewer/menus/streaming_settings.h"
#include "menu_test_fixture.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"

namespace vyx_menus_test {

using namespace zor;

struct TickCase {
  const char* m_case;
  StreamingModeEnum m_mode;
  QualityUpdateLevelEnum m_update;
  uint8_t m_qualityMax;
  const char* m_ticked;
};

class StreamingTicksTest : public MenuTest, public testing::WithParamInterface<TickCase> {
 protected:
  // The ticked entries, "QualityLevel<i>" for a level.
  std::string ticked() {
    std::string text;
    for (const char* name :
         {"PreferResponsiveness", "PreferQuality", "ForceLossless", "LosslessQU", "LossyQU", "DisableQU"}) {
      IMenuItem<float>* item = vyx::findMenuBarItem(m_bar, name, 0);
      if (item != nullptr && item->getStatus() == ListItemStatusEnum::CHECK) {
        text += (text.empty() ? "" : " ") + std::string(name);
      }
    }
    for (uint32_t i = 0; i <= 10; ++i) {
      if (vyx::findMenuBarItem(m_bar, "QualityLevel", i)->getStatus() == ListItemStatusEnum::CHECK) {
        text += (text.empty() ? "" : " ") + std::string("QualityLevel") + std::to_string(i);
      }
    }
    return text;
  }
  void setSettings(StreamingModeEnum p_mode, QualityUpdateLevelEnum p_update, uint8_t p_qualityMax) {
    StreamingRemoteSettings& settings = m_viewer->m_vyxViewerState->getLevel().m_streamingSettings;
    settings.m_streamingMode = p_mode;
    settings.m_display.m_qualityUpdateLevel = p_update;
    settings.m_display.m_dynamicQualityMax = p_qualityMax;
  }
  std::string update() {
    m_appData->m_logLastLine = "";
    m_appData->m_logRepeatCount = 0;
    return zor_core_test::captureStdout(
        [&] { vyx::asyncUpdateStreamingSettingsMenu(nullptr, &m_viewer->m_taskQueue); });
  }
};

TEST_P(StreamingTicksTest, TheEntriesOfTheSavedSettingsAreTickedAndNoOthers) {
  const TickCase& one = GetParam();
  // Every entry ticked first, so that an entry left alone shows.
  for (const char* name : {"PreferResponsiveness", "PreferQuality", "ForceLossless", "LosslessQU", "LossyQU", "DisableQU"}) {
    vyx::findMenuBarItem(m_bar, name, 0)->setStatus(ListItemStatusEnum::CHECK);
  }
  for (uint32_t i = 0; i <= 10; ++i) {
    vyx::findMenuBarItem(m_bar, "QualityLevel", i)->setStatus(ListItemStatusEnum::CHECK);
  }
  setSettings(one.m_mode, one.m_update, one.m_qualityMax);
  EXPECT_EQ(update(), "");
  EXPECT_EQ(ticked(), one.m_ticked);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, StreamingTicksTest,
    testing::Values(TickCase{"Max100", StreamingModeEnum::PREFER_QUALITY, QualityUpdateLevelEnum::LOSSLESS, 100,
                             "PreferQuality LosslessQU QualityLevel0"},
                    TickCase{"Max95", StreamingModeEnum::PREFER_RESPONSIVENESS, QualityUpdateLevelEnum::LOSSY, 95,
                             "PreferResponsiveness LossyQU QualityLevel1"},
                    TickCase{"Max90", StreamingModeEnum::FORCE_LOSSLESS, QualityUpdateLevelEnum::DISABLED, 90,
                             "ForceLossless DisableQU QualityLevel1"},
                    TickCase{"Max5", StreamingModeEnum::PREFER_QUALITY, QualityUpdateLevelEnum::LOSSLESS, 5,
                             "PreferQuality LosslessQU QualityLevel10"},
                    TickCase{"Max0", StreamingModeEnum::PREFER_QUALITY, QualityUpdateLevelEnum::LOSSLESS, 0,
                             "PreferQuality LosslessQU QualityLevel10"},
                    TickCase{"Max255", StreamingModeEnum::PREFER_QUALITY, QualityUpdateLevelEnum::LOSSLESS, 255,
                             "PreferQuality LosslessQU QualityLevel0"},
                    TickCase{"ModeNone", StreamingModeEnum::NONE, QualityUpdateLevelEnum::NONE, 50, "QualityLevel5"}),
    [](const testing::TestParamInfo<TickCase>& p_info) { return std::string(p_info.param.m_case); });

// Without "DisableQU" the entries before it are set, the quality levels are not, and the WARN
// names the missing entry.
TEST_F(StreamingTicksTest, APageWithoutDisableQUSetsTheEntriesBeforeItAndNamesIt) {
  IMenuItem<float>* disable = vyx::findMenuBarItem(m_bar, "DisableQU", 0);
  ASSERT_NE(disable, nullptr);
  ITreeNodeListOfObjects* parent = disable->getParent(1);
  ASSERT_NE(parent, nullptr);
  EXPECT_TRUE(parent->remove(disable));
  parent->release();
  vyx::findMenuBarItem(m_bar, "QualityLevel", 4)->setStatus(ListItemStatusEnum::CHECK);
  setSettings(StreamingModeEnum::PREFER_RESPONSIVENESS, QualityUpdateLevelEnum::LOSSY, 100);
  const std::string log = update();
  EXPECT_NE(log.find(" WARN "), std::string::npos) << log;
  EXPECT_NE(log.find("Unable to find menu item for disable-qu"), std::string::npos) << log;
  EXPECT_EQ(ticked(), "PreferResponsiveness LossyQU QualityLevel4");
}

TEST_F(StreamingTicksTest, WithoutAConnectionNothingIsSentAndWithoutADisplayChannelNoCodecs) {
  m_viewer->setConnection(nullptr);
  vyx::asyncChangeDisplayLayout(nullptr, &m_viewer->m_taskQueue);
  vyx::asyncChangeStreamingSettings(nullptr, &m_viewer->m_taskQueue);
  vyx::asyncChangeStreamingSettingsNoCodecs(nullptr, &m_viewer->m_taskQueue);
  EXPECT_TRUE(m_connection->sentOf<IRemoteMessage>().empty());

  auto* bare = new MenuConnection();
  bare->m_channel->release();
  bare->m_channel = nullptr;
  IStreamingSettingsMainRequestRemoteMessage* request = zor_createObjectAs<IStreamingSettingsMainRequestRemoteMessage>(
      ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
  EXPECT_FALSE(vyx::changeStreamingSettingsUpdateCodecs(bare, request, nullptr));
  EXPECT_TRUE(vyx::changeStreamingSettingsUpdateCodecs(m_connection, request, nullptr));
  EXPECT_EQ(m_connection->m_channel->m_codecUpdates, 1);
  request->release();
  bare->release();
}

}  // namespace vyx_menus_test
