// Widget client pages: the page made on first use with its settings, pages by number, the page
// index shown by the look, the aspect-update request every change raises, the focus a pushed
// widget takes, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/layout/layout_enums.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_widget_client_pages_test {

using namespace zor;
using zor_gui_test::companionOf;
using zor_gui_test::GuiTest;
using zor_gui_test::Look;
using zor_gui_test::text;

typedef IWidget<float> W;

class WidgetClientPagesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    m_widget = widget("Frame");
    (void)companionOf(m_widget)->consumeAspectUpdate();
  }
  void TearDown() override {
    m_widget->release();
    GuiTest::TearDown();
  }
  bool_t consumed() { return companionOf(m_widget)->consumeAspectUpdate(); }
  std::vector<uint32_t> pageIndices() const {
    std::vector<uint32_t> indices;
    IListOfObjects* pages = m_widget->getClientPages();
    for (auto it = pages != nullptr ? pages->begin() : IListOfObjects::iterator(); pages != nullptr && it != pages->end();
         ++it) {
      indices.push_back(dynamic_cast<IElement*>(*it)->getIndex());
    }
    if (pages != nullptr) {
      pages->release();
    }
    return indices;
  }

  W* m_widget = nullptr;
};

TEST_F(WidgetClientPagesTest, TheFirstPushMakesPageZeroFillingTheWidget) {
  IElement2D<float>* label = element("Label");
  ASSERT_TRUE(m_widget->pushBackToClientPage(label));
  label->release();
  EXPECT_TRUE(consumed());
  IElement* found = m_widget->getCurrentClientPageElement(FALSE);
  ASSERT_NE(found, nullptr);
  IElement2D<float>* page = dynamic_cast<IElement2D<float>*>(found);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(text(page->getName()), "WidgetClientPage");
  EXPECT_EQ(page->getIndex(), 0u);
  EXPECT_TRUE(page->isClientPage());
  EXPECT_TRUE(page->isHidden(TRUE));
  EXPECT_TRUE(page->isVisible(TRUE));
  EXPECT_FALSE(page->isStretchToBoundary());
  const ExtRect<float>& boundary = page->getBoundary();
  EXPECT_EQ(boundary.xAnchor, static_cast<unsigned char>(PositionXAnchorEnum::LEFT));
  EXPECT_EQ(boundary.yAnchor, static_cast<unsigned char>(PositionYAnchorEnum::TOP));
  EXPECT_EQ(boundary.widthAnchor, 8);
  EXPECT_EQ(boundary.heightAnchor, 8);
  EXPECT_EQ(boundary.maxWidth, 65536.0f);
  EXPECT_EQ(boundary.maxHeight, 65536.0f);
  EXPECT_EQ(boundary.width, 0.0f);
  EXPECT_EQ(found->findByNameAndIndex(String("Label"), IElement::ANY_INDEX, FALSE), label);
}

TEST_F(WidgetClientPagesTest, PagesAreNumberedByTheCurrentIndexAndRemovedByNumber) {
  IElement2D<float>* first = element("First");
  IElement2D<float>* second = element("Second");
  ASSERT_TRUE(m_widget->pushBackToClientPage(first));
  m_widget->setCurrentClientPage(2);
  ASSERT_TRUE(m_widget->pushBackToClientPage(second));
  EXPECT_EQ(pageIndices(), (std::vector<uint32_t>{0, 2}));
  EXPECT_EQ(m_widget->getCurrentClientPage(), 2u);
  (void)consumed();
  EXPECT_FALSE(m_widget->removeClientPage(1));
  EXPECT_FALSE(consumed());
  EXPECT_TRUE(m_widget->removeClientPage(2));
  EXPECT_TRUE(consumed());
  // The removed page let go of its children.
  EXPECT_EQ(second->getParent(1), nullptr);
  EXPECT_EQ(pageIndices(), (std::vector<uint32_t>{0}));
  m_widget->clearClientPages();
  EXPECT_TRUE(consumed());
  EXPECT_TRUE(pageIndices().empty());
  EXPECT_EQ(m_widget->getNodes() == nullptr ? 0u : m_widget->getNodes()->getSize(), 0u);
  first->release();
  second->release();
}

TEST_F(WidgetClientPagesTest, TheCurrentIndexIsShownByTheLookEvenWhenUnchanged) {
  Look<float> look({"Normal"});
  look.wear(m_widget);
  m_widget->setCurrentClientPage(3);
  EXPECT_EQ(Look<float>::shownPageIndex(m_widget), 3u);
  EXPECT_TRUE(consumed());
  EXPECT_FALSE(consumed());
  m_widget->setCurrentClientPage(3);
  EXPECT_TRUE(consumed());
}

TEST_F(WidgetClientPagesTest, RemovingAndClearingWorkOnTheCurrentPageOnly) {
  IElement2D<float>* label = element("Label");
  EXPECT_TRUE(m_widget->removeFromClientPage(label));
  EXPECT_FALSE(consumed());
  m_widget->clearCurrentClientPage();
  EXPECT_FALSE(consumed());
  ASSERT_TRUE(m_widget->pushBackToClientPage(label));
  (void)consumed();
  IElement2D<float>* stranger = element("Stranger");
  EXPECT_FALSE(m_widget->removeFromClientPage(stranger));
  EXPECT_FALSE(consumed());
  EXPECT_TRUE(m_widget->removeFromClientPage(label));
  EXPECT_TRUE(consumed());
  EXPECT_EQ(label->getParent(1), nullptr);
  ASSERT_TRUE(m_widget->pushBackToClientPage(label));
  (void)consumed();
  m_widget->clearCurrentClientPage();
  EXPECT_TRUE(consumed());
  EXPECT_EQ(pageIndices(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(label->getParent(1), nullptr);
  stranger->release();
  label->release();
}

TEST_F(WidgetClientPagesTest, ANullChildIsRefusedWithAWarning) {
  bool_t pushed = TRUE;
  bool_t removed = TRUE;
  const std::string log = zor_core_test::captureStdout([&] {
    pushed = m_widget->pushBackToClientPage(nullptr);
    removed = m_widget->removeFromClientPage(nullptr);
  });
  EXPECT_FALSE(pushed);
  EXPECT_FALSE(removed);
  EXPECT_TRUE(zor_core_test::contains(
      log, "WARN  gui bool_t zor::Widget<T>::pushBackToClientPage(zor::IElement2D<T>*) [with T = float; bool_t = "
           "unsigned char] - Child element cannot be NULL"))
      << log;
  EXPECT_TRUE(zor_core_test::contains(log, "removeFromClientPage(zor::IElement2D<T>*) [with T = float"));
  EXPECT_FALSE(consumed());
  EXPECT_EQ(m_widget->getNodes() == nullptr ? 0u : m_widget->getNodes()->getSize(), 0u);
}

TEST_F(WidgetClientPagesTest, APushedWidgetTakesTheFocusUnlessItsFocusIsIgnored) {
  W* field = widget("Field");
  W* other = widget("Other");
  ASSERT_TRUE(m_widget->pushBackToClientPage(other));
  ASSERT_TRUE(m_widget->pushBackToClientPage(field));
  EXPECT_FALSE(field->isOutOfFocus());
  EXPECT_TRUE(other->isOutOfFocus());
  // The focus climbed to the frame, which has no siblings to take it from.
  EXPECT_FALSE(m_widget->isOutOfFocus());
  m_widget->getElementReserved()->setFocusLocked(TRUE);
  W* locked = widget("Locked");
  ASSERT_TRUE(m_widget->pushBackToClientPage(locked));
  EXPECT_TRUE(locked->isOutOfFocus());
  EXPECT_FALSE(field->isOutOfFocus());
  locked->release();
  other->release();
  field->release();
}

}  // namespace zor_widget_client_pages_test
