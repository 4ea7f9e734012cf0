// The layout manager base's cache: outdated from construction, the mark set and cleared through
// the companion, the stored layout handed out as a copy.
#include <gtest/gtest.h>

#include "zor_common/system/display_layout.h"
#include "zor_system/managers/display_layout_manager.h"
#include "zor_system/system_test_support.h"

namespace zor_layout_manager_test {

using namespace zor;

class LayoutManager : public zor_system_test::InitializedSystem {};

TEST_F(LayoutManager, TheCacheStartsOutdatedAndHandsOutCopiesOfWhatWasStored) {
  DisplayLayoutManager* manager = new DisplayLayoutManager();
  DisplayLayoutManagerReserved* reserved = manager->getDisplayLayoutManagerReserved();
  EXPECT_EQ(reserved->isLayoutOutdated(), TRUE);
  reserved->setLayoutOutdated(FALSE);
  EXPECT_EQ(reserved->isLayoutOutdated(), FALSE);

  DisplayLayout stored;
  stored.m_primaryDisplay = "DP-1";
  stored.m_monitorDisplays.pushBack(String("DP-1"), MonitorDisplay(), nullptr);
  reserved->setDisplayLayout(stored);
  stored.m_primaryDisplay = "changed after storing";
  DisplayLayout out;
  out.m_monitorDevices.pushBack(String("stale"), MonitorDevice(), nullptr);
  EXPECT_TRUE(manager->getDisplayLayout(out));
  EXPECT_EQ(out.m_primaryDisplay, String("DP-1"));
  EXPECT_EQ(out.m_monitorDisplays.getSize(), 1u);
  EXPECT_EQ(out.m_monitorDevices.getSize(), 0u);

  ChangeDisplayLayoutErrorTypeEnum error = static_cast<ChangeDisplayLayoutErrorTypeEnum>(5);
  EXPECT_FALSE(manager->changeDisplayLayout(out, &error));
  EXPECT_EQ(static_cast<int32_t>(error), 5);
  // Clearing the object starts the cache again.
  reserved->setLayoutOutdated(FALSE);
  manager->clear();
  EXPECT_EQ(reserved->isLayoutOutdated(), TRUE);
  EXPECT_TRUE(manager->getDisplayLayout(out));
  EXPECT_EQ(out.m_primaryDisplay, String(""));
  manager->release();
}

}  // namespace zor_layout_manager_test
