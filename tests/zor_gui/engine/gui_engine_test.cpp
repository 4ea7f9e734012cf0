// The GUI engine's holdings: its three engines and its page, each held once and handed on, and
// the graphics feedback forwards, which need the illustrator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/project/i_canvas.h"
#include "zor_gui/engine/gui_engine_fixture.h"

namespace zor_gui_engine_test {

using zor_gui_test::GuiEngineTest;

TEST_F(GuiEngineTest, EachEngineIsHeldOnceAndANullEmptiesItsSlot) {
  EXPECT_FALSE(m_engine->isProperlyConfigured());
  configure();
  EXPECT_TRUE(m_engine->isProperlyConfigured());

  zor::ITesterEngine* tester = zor_createObject<zor::ITesterEngine>();
  ASSERT_NE(tester, nullptr);
  const uint32_t alone = tester->getRefCount();
  ASSERT_TRUE(m_engine->setTesterEngine(tester));
  EXPECT_EQ(tester->getRefCount(), alone + 1);
  // The same engine again: the new reference is taken before the old one goes.
  ASSERT_TRUE(m_engine->setTesterEngine(tester));
  EXPECT_EQ(tester->getRefCount(), alone + 1);
  ASSERT_TRUE(m_engine->setTesterEngine(nullptr));
  EXPECT_EQ(tester->getRefCount(), alone);
  EXPECT_FALSE(m_engine->isProperlyConfigured());
  tester->release();
}

TEST_F(GuiEngineTest, APageGoesToTheCompositorTheIllustratorAndTheTesterInThatOrder) {
  zor::ICanvas<float>* page = zor_createObject<zor::ICanvas<float>>();
  ASSERT_NE(page, nullptr);
  // Without engines the page is still held.
  EXPECT_EQ(m_engine->getCurrentGuiPage(FALSE), nullptr);
  EXPECT_EQ(m_engine->getCurrentGuiPage(TRUE), nullptr);
  const uint32_t alone = page->getRefCount();
  m_engine->setCurrentGuiPage(page);
  EXPECT_EQ(page->getRefCount(), alone + 1);
  EXPECT_EQ(m_engine->getCurrentGuiPage(FALSE), page);

  configure();
  m_engine->setCurrentGuiPage(page);
  EXPECT_EQ(m_sceneLog, (std::vector<std::string>{"compositor", "illustrator", "tester"}));
  // Held once by the GUI engine and once by each of the three.
  EXPECT_EQ(page->getRefCount(), alone + 4);
  zor::IScene* handedOut = m_engine->getCurrentGuiPage(TRUE);
  EXPECT_EQ(handedOut, page);
  EXPECT_EQ(page->getRefCount(), alone + 5);
  handedOut->release();

  m_engine->setCurrentGuiPage(nullptr);
  EXPECT_EQ(page->getRefCount(), alone);
  page->release();
}

void noFeedback(zor::RefCountedData*) {}

TEST_F(GuiEngineTest, WithoutAnIllustratorTheFeedbackForwardsRefuseAndTheCallerKeepsItsData) {
  zor::RefCountedData* data = new zor::RefCountedData();
  const unsigned int held = data->getRefCount();
  EXPECT_FALSE(m_engine->queueGraphicsFeedback(&noFeedback, data));
  EXPECT_EQ(data->getRefCount(), held);
  data->release();
  EXPECT_FALSE(m_engine->setGraphicsFeedbackRequest(zor::Vector2<float>(3, 4), -1, FALSE));
  EXPECT_EQ(m_engine->getGraphicsFeedbackRequest(), nullptr);
  EXPECT_EQ(m_engine->takeGraphicsFeedbackRequest(), nullptr);

  configure();
  ASSERT_TRUE(m_engine->setGraphicsFeedbackRequest(zor::Vector2<float>(3, 4), -1, FALSE));
  const zor::PointerFeedbackQuery* pending = m_engine->getGraphicsFeedbackRequest();
  ASSERT_NE(pending, nullptr);
  zor::PointerFeedbackQuery* taken = m_engine->takeGraphicsFeedbackRequest();
  EXPECT_EQ(taken, pending);
  EXPECT_EQ(m_engine->getGraphicsFeedbackRequest(), nullptr);
  delete taken;
}

}  // namespace zor_gui_engine_test
