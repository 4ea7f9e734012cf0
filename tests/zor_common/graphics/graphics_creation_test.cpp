// Creating graphics objects by interface through the graphics table of the application data, as
// the fake graphics module fills it: each interface reads its own slot, and creation without
// application data, without a table or before the module filled its slot fails as it must.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/fake_graphics_module.h"
#include "zor_core/core_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::getFakeGraphicsJournal;

class GraphicsCreation : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    // The base sets up m_appData, which the fake module then fills, so it has to run first.
    InstalledApplicationData::SetUp();
    zor_graphics_test::installFakeGraphicsModule(m_appData);
  }
};

template <typename I>
void releaseCreated(I* p_created) {
  p_created->release();
}

// The object is the fake module's own for that interface.
#define ZOR_TEST_CHECK_FAKE(p_interface, p_created)                                             \
  ASSERT_NE(p_created, nullptr);                                                                \
  EXPECT_NE(dynamic_cast<zor_graphics_test::Fake<p_interface>*>(p_created), nullptr);           \
  releaseCreated(p_created);
// Clears the journal before the creation, so the one recorded slot must come from it: reading a
// wrong slot or a second one fails the comparison. p_kind is pasted to ZOR_TEST_CHECK_, so kind
// FAKE runs the macro above, and another kind needs a macro of its own name. The braces give each
// use its own created and its own trace.
#define ZOR_TEST_CREATE_FROM_SLOT(p_slot, p_interface, p_kind)                     \
  {                                                                                \
    SCOPED_TRACE(#p_interface);                                                    \
    getFakeGraphicsJournal().m_createdSlots.clear();                               \
    p_interface* created = zor_createObject<p_interface>();                        \
    EXPECT_EQ(getFakeGraphicsJournal().m_createdSlots, std::vector<uint32_t>{p_slot}); \
    ZOR_TEST_CHECK_##p_kind(p_interface, created)                                       \
  }

TEST_F(GraphicsCreation, EachInterfaceIsCreatedFromItsOwnSlot) {
  // The list supplies slot, interface and kind, so an interface added there is checked here too. A
  // creation that answers null ends the test at that entry, as the check asserts.
  ZOR_FAKE_GRAPHICS_SLOTS(ZOR_TEST_CREATE_FROM_SLOT)
  // No creation reads the four function slots.
  EXPECT_EQ(static_cast<uint32_t>(GraphicsModuleSlotEnum::CREATE_GPU_GRAPHICS_DEVICE), 67u);
}

TEST_F(GraphicsCreation, EveryContextIsANewObjectNamedAfterItsInterface) {
  IGraphicsContext* first = zor_createObject<IGraphicsContext>();
  IGraphicsContext* second = zor_createObject<IGraphicsContext>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_STREQ(first->getClassName().getData(), "GraphicsContext");
  EXPECT_STREQ(second->getClassName().getData(), "GraphicsContext");
  first->release();
  second->release();
}

TEST_F(GraphicsCreation, WithoutApplicationDataACreationWarnsOnceAndAnswersNull) {
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  const std::string output = captureStdout([] { EXPECT_EQ(zor_createObject<IMaterial>(), nullptr); });
  // Compared as a whole, so a second warning or any other output would fail.
  EXPECT_EQ(output, "WARN : Application data is NULL, cannot create object from name Material. Return NULL\n");
  EXPECT_TRUE(getFakeGraphicsJournal().m_createdSlots.empty());
}

TEST_F(GraphicsCreation, AnEmptySlotWarnsAndAnswersNull) {
  // Slot 26 is the one IMaterial is created from; the table itself stays in place, which makes
  // this a warning and not the abort tested below.
  m_appData->m_graphics->m_slots[26] = nullptr;
  const std::string output = captureStdout([] { EXPECT_EQ(zor_createObject<IMaterial>(), nullptr); });
  EXPECT_TRUE(contains(output, "WARN  common T* zor_createObject() [with T = zor::IMaterial] - Object allocator of "
                               "Material is NULL, its module is not initialized. Return NULL"))
      << output;
}

TEST_F(GraphicsCreation, WithoutATableTheCreationEndsTheProcess) {
  // The block runs in a child process, so clearing the table and the abort leave this process
  // alone. The expected text is searched in the child's standard error, hence the dup2 that sends
  // its standard output there; the parentheses are escaped because the text is a regular
  // expression.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        m_appData->m_graphics = nullptr;
        zor_createObject<IMaterial>();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(appData->m_graphics != NULL\\)");
}

}  // namespace
