// The hit-test event: what it reports as built, and the references it adopts given back once when
// it ends, with or without an event parent.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_project/project_module.h"

namespace zor_hit_test_event_test {

// Builds hit-test events by hand and checks through reference counts who owns the elements they
// report. Set-up starts the project module before it creates two elements; each test then adds the
// references an event will adopt, reads the event and destroys it. The elements stay with the
// fixture, which releases them before the application data is taken down.
class HitTestEventTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::projectInitialize(m_appData));
    m_element = zor_createObject<zor::IElement2D<float>>();
    m_parent = zor_createObject<zor::IElement2D<float>>();
    ASSERT_NE(m_element, nullptr);
    ASSERT_NE(m_parent, nullptr);
  }
  void TearDown() override {
    m_element->release();
    m_parent->release();
    InstalledApplicationData::TearDown();
  }

  zor::IElement2D<float>* m_element = nullptr;
  zor::IElement2D<float>* m_parent = nullptr;
};

TEST_F(HitTestEventTest, ReportsWhatItWasBuiltWithAndGivesBackEachAdoptedReferenceOnce) {
  // The hit test takes the references for the event before it builds it.
  m_element->addRef();
  m_parent->addRef();
  zor::HitTestEvent* event =
      new zor::HitTestEvent(m_element, zor::String("DockingLayoutVSeparator"), 3, m_parent, TRUE);
  EXPECT_EQ(event->getElement(), m_element);
  EXPECT_EQ(std::string(event->getEventString().getData()), "DockingLayoutVSeparator");
  EXPECT_EQ(event->getIndex(), 3);
  EXPECT_EQ(event->getEventParentElement(), m_parent);
  EXPECT_TRUE(event->isDisabled());
  // A new element counts 0, and the reference taken above made it 1. It is still 1 here, so the
  // event took that reference over and added none of its own; destroying it brings the count back
  // to 0, ready for the fixture's release.
  EXPECT_EQ(m_element->getRefCount(), 1u);
  EXPECT_EQ(m_parent->getRefCount(), 1u);
  event->destroy();
  EXPECT_EQ(m_element->getRefCount(), 0u);
  EXPECT_EQ(m_parent->getRefCount(), 0u);
}

TEST_F(HitTestEventTest, WithoutAnEventParentGivesBackOnlyItsElement) {
  m_element->addRef();
  zor::HitTestEvent* event = new zor::HitTestEvent(m_element, zor::String("DesktopScreenRect"), 0, nullptr, FALSE);
  EXPECT_EQ(event->getEventParentElement(), nullptr);
  EXPECT_FALSE(event->isDisabled());
  event->destroy();
  EXPECT_EQ(m_element->getRefCount(), 0u);
  // The parent was not given to the event, so its count was never raised and must not change.
  EXPECT_EQ(m_parent->getRefCount(), 0u);
}

}  // namespace zor_hit_test_event_test
