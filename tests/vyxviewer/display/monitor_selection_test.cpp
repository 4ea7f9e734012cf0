// The remote monitor the running page shows: which one a layout gives (by name, the primary, the
// first active), what the server is asked (a screen start for the chosen monitor, a screen end
// before every later start, blocks of at least 32 pixels), what a stopped display channel
// forgets, and the window fitted to the chosen monitor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"

namespace vyx_display_test {

using namespace zor;

typedef DisplayTest MonitorSelectionTest;

TEST_F(MonitorSelectionTest, TheMonitorIsTheNamedActiveOneElseThePrimaryElseTheFirstActive) {
  struct Case {
    const char* m_label;
    std::vector<Screen> m_screens;
    const char* m_primary;
    const char* m_wanted;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_log;
  };
  const std::vector<Screen> three = {{"A", true, 0, 0, 1280, 720},
                                     {"B", true, 1280, 0, 1920, 1080},
                                     {"C", false, 3200, 0, 800, 600}};
  const Case cases[] = {
      {"primary", three, "B", "", {"start B 32x32 @0"}, {"Connect to monitor B:1920x1080(primary)"}},
      {"named", three, "B", "A", {"start A 32x32 @0"}, {"Connect to monitor A:1280x720"}},
      {"named but inactive",
       three,
       "A",
       "C",
       {"start A 32x32 @0"},
       {"Monitor:C not found. Fallback to primary monitor", "Connect to monitor A:1280x720(primary)"}},
      {"named but absent",
       three,
       "B",
       "NOPE",
       {"start B 32x32 @0"},
       {"Monitor:NOPE not found. Fallback to primary monitor", "Connect to monitor B:1920x1080(primary)"}},
      {"primary inactive", three, "C", "", {"start A 32x32 @0"}, {"Connect to monitor A:1280x720"}},
      {"no primary", {{"C", false, 0, 0, 800, 600}, three[1]}, "", "", {"start B 32x32 @0"},
       {"Connect to monitor B:1920x1080"}},
      {"nothing active", {three[2]}, "C", "", {}, {"Unable to select a valid monitor"}},
      {"no displays", {}, "", "B", {}, {"Monitor:B not found. Fallback to primary monitor",
                                        "Unable to select a valid monitor"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    m_connection->clearSent();
    {
      LockGuard<RecursiveMutex> lock(m_viewer->m_connectedMonitorMutex);
      if (m_viewer->m_connectedMonitor != nullptr) {
        m_viewer->m_connectedMonitor->release();
        m_viewer->m_connectedMonitor = nullptr;
      }
    }
    m_viewer->m_remoteMonitorName = String(c.m_wanted);
    const std::vector<std::string> log = viewerLog([&] { receive(layoutOf(c.m_screens, c.m_primary)); });
    EXPECT_EQ(screenRequests(), c.m_requests);
    EXPECT_EQ(log, c.m_log);
    EXPECT_EQ(shownMonitor(), c.m_requests.empty() ? "(none)" : c.m_requests[0].substr(6, 1));
  }
}

TEST_F(MonitorSelectionTest, EveryLaterLayoutEndsTheShownScreenBeforeStartingTheNextOne) {
  receive(layoutOf({{"A", true, 0, 0, 1280, 720}, {"B", true, 1280, 0, 1920, 1080}}, "A"));
  m_viewer->m_monitorMenuNames.pushBack(0, String("A"), nullptr);
  receive(layoutOf({{"A", true, 0, 0, 1280, 720}, {"B", true, 1280, 0, 1920, 1080}}, "A"));
  EXPECT_EQ(m_viewer->m_monitorMenuNames.getSize(), 0u) << "the menu's names belong to the old layout";
  receive(layoutOf({{"A", false, 0, 0, 1280, 720}, {"B", true, 1280, 0, 1920, 1080}}, "A"));
  EXPECT_EQ(screenRequests(), (std::vector<std::string>{"start A 32x32 @0", "end @0", "start A 32x32 @0", "end @0",
                                                        "start B 32x32 @0"}));
  EXPECT_EQ(shownMonitor(), "B");
  {
    LockGuard<RecursiveMutex> lock(m_viewer->m_connectedMonitorMutex);
    ASSERT_NE(m_viewer->m_connectedMonitor, nullptr);
    EXPECT_EQ(m_viewer->m_connectedMonitor->m_rect, Rect<int32_t>(1280, 0, 1920, 1080));
  }

  // A layout without an active monitor asks for nothing and keeps the shown one.
  m_connection->clearSent();
  receive(layoutOf({{"B", false, 1280, 0, 1920, 1080}}, "B"));
  EXPECT_TRUE(screenRequests().empty());
  EXPECT_EQ(shownMonitor(), "B");

  // Other channel statuses keep the monitor; once the channel stopped, the next start has no end
  // in front of it.
  for (uint32_t status : {0u, 1u, 4u}) {
    EXPECT_TRUE(vyx::connectionEventDisplayChannelStatus(m_connection, status));
    EXPECT_EQ(shownMonitor(), "B") << status;
  }
  for (uint32_t status : {2u, 3u}) {
    receive(layoutOf({{"B", true, 1280, 0, 1920, 1080}}, "B"));
    m_connection->clearSent();
    EXPECT_TRUE(vyx::connectionEventDisplayChannelStatus(m_connection, status));
    EXPECT_EQ(shownMonitor(), "(none)") << status;
    receive(layoutOf({{"B", true, 1280, 0, 1920, 1080}}, "B"));
    EXPECT_EQ(screenRequests(), std::vector<std::string>{"start B 32x32 @0"}) << status;
  }
}

TEST_F(MonitorSelectionTest, TheBlocksAskedForAreTheDevicesButNeverBelow32) {
  struct Case {
    uint32_t m_width;
    uint32_t m_height;
    const char* m_asked;
  };
  const Case cases[] = {{16, 16, "32x32"}, {64, 64, "64x64"}, {32, 128, "32x128"}, {0, 33, "32x33"}};
  for (const Case& c : cases) {
    m_connection->clearSent();
    {
      LockGuard<RecursiveMutex> lock(m_viewer->m_connectedMonitorMutex);
      if (m_viewer->m_connectedMonitor != nullptr) {
        m_viewer->m_connectedMonitor->release();
        m_viewer->m_connectedMonitor = nullptr;
      }
    }
    m_viewer->m_diffmapBlockWidth = c.m_width;
    m_viewer->m_diffmapBlockHeight = c.m_height;
    receive(layoutOf({{"A", true, 0, 0, 1280, 720}}, "A"));
    EXPECT_EQ(screenRequests(), std::vector<std::string>{std::string("start A ") + c.m_asked + " @0"});
  }
}

// The chosen monitor's size is what the scroll area shows once the window is fitted.
TEST_F(MonitorSelectionTest, TheWindowIsFittedToTheChosenMonitor) {
  m_viewer->m_stretchScreen = FALSE;
  receive(layoutOf({{"A", true, 0, 0, 1280, 720}, {"B", true, 1280, 0, 1920, 1080}}, "B"));
  ASSERT_EQ(m_window->m_rects.size(), 1u);
  EXPECT_EQ(m_window->m_rects[0], Rect<double>(30, 40, 1960, 1160));
  EXPECT_EQ(m_window->m_clientFlags[0], FALSE);
}

}  // namespace vyx_display_test
