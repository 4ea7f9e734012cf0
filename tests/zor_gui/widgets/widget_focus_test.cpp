// Widget focus and look: the focus taken among siblings and up through the enclosing widgets, the
// draw order it brings to the front, the action each widget's look shows ("Normal", "OutOfFocus",
// "Gray") and hands down to the widgets inside it, focus locks, and the widget levels above a
// widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_widget_focus_test {

using namespace zor;
using zor_gui_test::GuiTest;
using zor_gui_test::Look;
using zor_gui_test::text;

typedef IWidget<float> W;

// A desk (a plain 2D element) holding the widgets A, B (forced focus) and C, each wearing a look
// with the three actions the widget base selects; A holds the widget Inner on its client page.
class WidgetFocusTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    m_look = new Look<float>({"Normal", "OutOfFocus", "Gray"});
    m_desk = element("Desk");
    m_a = adopt(m_desk, wearing("A"));
    m_b = adopt(m_desk, wearing("B"));
    m_c = adopt(m_desk, wearing("C"));
    m_b->setForcedFocus(TRUE);
    m_inner = wearing("Inner");
    ASSERT_TRUE(m_a->pushBackToClientPage(m_inner));
    m_inner->release();
  }
  void TearDown() override {
    m_desk->release();
    delete m_look;
    GuiTest::TearDown();
  }
  W* wearing(const char* p_name) {
    W* created = widget(p_name);
    m_look->wear(created);
    return created;
  }
  static std::string action(W* p_widget) { return text(p_widget->getSelectedAspectAction()); }
  // The desk's children back to front.
  std::vector<std::string> drawOrder() const {
    std::vector<std::string> names;
    const IArrayOfObjects* order = m_desk->getUnfoldedDrawOrder();
    for (uint64_t i = 0; order != nullptr && i < order->getSize(); ++i) {
      names.push_back(text(dynamic_cast<IElement*>(order->getData()[i])->getName()));
    }
    return names;
  }

  Look<float>* m_look = nullptr;
  IElement2D<float>* m_desk = nullptr;
  W* m_a = nullptr;
  W* m_b = nullptr;
  W* m_c = nullptr;
  W* m_inner = nullptr;
};

TEST_F(WidgetFocusTest, FocusOnOneSiblingLeavesTheForcedOneAndPutsTheRestOutOfFocus) {
  m_c->setOutOfFocus(FALSE, FALSE);
  m_a->setOutOfFocus(FALSE, FALSE);
  EXPECT_FALSE(m_a->isOutOfFocus());
  EXPECT_FALSE(m_b->isOutOfFocus());
  EXPECT_TRUE(m_c->isOutOfFocus());
  EXPECT_EQ(action(m_a), "Normal");
  EXPECT_EQ(action(m_c), "OutOfFocus");
  // A first, then B, to the front: C keeps its place at the back.
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(WidgetFocusTest, GivingUpTheFocusChangesOnlyTheWidgetAndThoseInside) {
  m_a->setOutOfFocus(FALSE, FALSE);
  m_inner->setOutOfFocus(FALSE, FALSE);
  const std::vector<std::string> before = drawOrder();
  m_a->setOutOfFocus(TRUE, TRUE);
  EXPECT_TRUE(m_a->isOutOfFocus());
  EXPECT_EQ(action(m_a), "OutOfFocus");
  EXPECT_FALSE(m_b->isOutOfFocus());
  EXPECT_EQ(action(m_b), "Normal");
  // Inner is in focus among its own siblings, but shows that it sits in an unfocused widget.
  EXPECT_TRUE(m_inner->isOutOfFocus());
  EXPECT_EQ(action(m_inner), "OutOfFocus");
  EXPECT_EQ(drawOrder(), before);
}

TEST_F(WidgetFocusTest, FocusClimbsThroughTheEnclosingWidgets) {
  m_c->setOutOfFocus(FALSE, FALSE);
  m_inner->setOutOfFocus(FALSE, TRUE);
  EXPECT_FALSE(m_a->isOutOfFocus());
  EXPECT_FALSE(m_inner->isOutOfFocus());
  EXPECT_TRUE(m_c->isOutOfFocus());
  EXPECT_EQ(action(m_inner), "Normal");
}

TEST_F(WidgetFocusTest, ADisabledWidgetAndTheWidgetsInsideShowGrayUntilEnabled) {
  m_a->setOutOfFocus(FALSE, FALSE);
  m_inner->setOutOfFocus(FALSE, FALSE);
  m_a->setEnabled(FALSE);
  EXPECT_FALSE(m_a->isEnabledWithParents());
  EXPECT_FALSE(m_inner->isEnabledWithParents());
  EXPECT_TRUE(m_inner->isEnabled());
  EXPECT_EQ(action(m_a), "Gray");
  EXPECT_EQ(action(m_inner), "Gray");
  m_a->setEnabled(TRUE);
  EXPECT_EQ(action(m_a), "Normal");
  EXPECT_EQ(action(m_inner), "Normal");
}

TEST_F(WidgetFocusTest, AnUpdatedLookFollowsTheEnclosingWidgetsFocus) {
  m_a->setOutOfFocus(TRUE, FALSE);
  m_inner->setOutOfFocus(FALSE, FALSE);
  m_inner->setSelectedAspectAction(String("Normal"));
  m_inner->setCurrentClientPage(4);
  m_inner->updateUnfoldedAspect();
  EXPECT_EQ(action(m_inner), "OutOfFocus");
  EXPECT_EQ(Look<float>::shownPageIndex(m_inner), 4u);
}

TEST_F(WidgetFocusTest, ALookWithoutTheActionShowsNormal) {
  Look<float> plain({"Normal"});
  W* lone = adopt(m_desk, widget("Lone"));
  plain.wear(lone);
  lone->setOutOfFocus(TRUE, FALSE);
  EXPECT_EQ(action(lone), "Normal");
  lone->setEnabled(FALSE);
  EXPECT_EQ(action(lone), "Normal");
}

TEST_F(WidgetFocusTest, ALockedWidgetKeepsItsFocusAndThoseBelowALockKeepTheirLook) {
  m_c->setOutOfFocus(FALSE, FALSE);
  m_a->getElementReserved()->setFocusLocked(TRUE);
  m_a->setOutOfFocus(FALSE, FALSE);
  EXPECT_TRUE(m_a->isOutOfFocus());
  EXPECT_FALSE(m_c->isOutOfFocus());
  EXPECT_EQ(action(m_c), "Normal");
  // Inner sits below the lock: never shown out of focus, still gray when disabled.
  m_inner->setOutOfFocus(TRUE, FALSE);
  EXPECT_EQ(action(m_inner), "Normal");
  m_inner->setEnabled(FALSE);
  EXPECT_EQ(action(m_inner), "Gray");
}

TEST_F(WidgetFocusTest, EnclosingWidgetsAreFoundLevelByLevel) {
  W* deepest = wearing("Deepest");
  ASSERT_TRUE(m_inner->pushBackToClientPage(deepest));
  deepest->release();
  EXPECT_EQ(deepest->getParentWidget(0), nullptr);
  const struct {
    uint32_t m_level;
    W* m_expected;
  } cases[] = {{1, m_inner}, {2, m_a}, {5, m_a}};
  for (const auto& c : cases) {
    W* found = deepest->getParentWidget(c.m_level);
    EXPECT_EQ(found, c.m_expected) << c.m_level;
    if (found != nullptr) {
      found->release();
    }
  }
  EXPECT_TRUE(deepest->isDescendantOfWidget(m_a));
  EXPECT_TRUE(deepest->isDescendantOfWidget(m_inner));
  EXPECT_FALSE(deepest->isDescendantOfWidget(m_c));
  EXPECT_FALSE(m_a->isDescendantOfWidget(m_a));
  W* root = deepest->getRootWidget();
  EXPECT_EQ(root, m_a);
  root->release();
  EXPECT_EQ(m_c->getRootWidget(), m_c);
  EXPECT_EQ(m_c->getParentWidget(1), nullptr);
}

}  // namespace zor_widget_focus_test
