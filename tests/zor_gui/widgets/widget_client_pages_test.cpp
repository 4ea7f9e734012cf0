// Widget client pages: the page made on first use with its settings, pages by number, the page
// index shown by the look, the aspect-update request every change raises, the focus a pushed
// widget takes, and the refusals. Popup menu boxes: a copy of the template's menu box (a recording
// fake under the menu box's class) opened on the widget's root above the outermost widget, placed
// inside the screen beside its anchor, and taken off again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zor_common/gui/i_menu_item.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/engine/engine_turn_fixture.h"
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

// A menu box whose copy is a fake like it, at the same place.
class PopupMenuFake final : public zor_gui_test::KindFake<IMenuBoxWidget<float>> {
 public:
  PopupMenuFake()
      : KindFake({ZOR_MENU_BOX_WIDGET_CLASS_GUID, ZOR_TREE_VIEW_WIDGET_CLASS_GUID, ZOR_LIST_VIEW_WIDGET_CLASS_GUID},
                 "Menu") {}
  MenuBoxWidgetReserved<float>* getMenuBoxWidgetReserved() const override {
    return const_cast<zor_gui_test::FakeKindCompanion*>(&m_companion);
  }
  IObject* clone() const override {
    PopupMenuFake* copy = new PopupMenuFake();
    copy->setBoundary(getBoundary());
    return copy;
  }
};

TEST(PopupPlacement, APopupGoesWhereItsSideHasTheRoomAndIsSqueezedToTheScreenWhenNeitherHasIt) {
  typedef Rect<float> R;
  const struct {
    const char* m_name;
    R m_anchor;
    R m_popup;
    RectSize<float> m_size;
    RectSize<float> m_screen;
    bool_t m_below;
    R m_placed;
  } cases[] = {
      {"right", R(10, 10, 50, 20), R(60, 10, 100, 80), {100, 80}, {400, 300}, FALSE, R(60, 10, 100, 80)},
      // The anchor ends 20 before the right edge with 150 on its left.
      {"left", R(150, 10, 50, 20), R(200, 10, 100, 80), {100, 80}, {220, 300}, FALSE, R(50, 10, 100, 80)},
      {"left, squeezed", R(50, 10, 130, 20), R(180, 10, 100, 80), {100, 80}, {200, 300}, FALSE, R(0, 10, 50, 80)},
      {"right, ending at the anchor's bottom", R(10, 250, 50, 20), R(60, 250, 100, 80), {100, 80}, {400, 300}, FALSE,
       R(60, 190, 100, 80)},
      {"below", R(10, 10, 50, 20), R(10, 30, 100, 80), {100, 80}, {400, 300}, TRUE, R(10, 30, 100, 80)},
      {"below, as wide as the anchor", R(10, 10, 150, 20), R(10, 30, 100, 80), {100, 80}, {400, 300}, TRUE,
       R(10, 30, 150, 80)},
      {"below, ending at the right edge", R(350, 10, 50, 20), R(350, 30, 100, 80), {100, 80}, {400, 300}, TRUE,
       R(300, 30, 100, 80)},
      {"above", R(10, 250, 50, 20), R(10, 270, 100, 80), {100, 80}, {400, 300}, TRUE, R(10, 170, 100, 80)},
      {"too big for either side", R(150, 100, 50, 20), R(200, 100, 500, 400), {500, 400}, {300, 300}, FALSE,
       R(0, 100, 150, 200)},
      // As wide as the screen and starting at its left edge, not off it.
      {"too wide below", R(10, 100, 50, 20), R(10, 120, 500, 400), {500, 400}, {400, 300}, TRUE, R(0, 120, 400, 180)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const R placed = zor_placePopupMenuBox(c.m_anchor, c.m_popup, c.m_size, c.m_screen, c.m_below);
    EXPECT_EQ(std::vector<float>({placed.x, placed.y, placed.width, placed.height}),
              std::vector<float>({c.m_placed.x, c.m_placed.y, c.m_placed.width, c.m_placed.height}));
  }
}

class WidgetPopupTest : public GuiTest {
 protected:
  // As a layout leaves an element at p_rect of the page: the rectangle in its parent's numbers,
  // its drawn extent in its own, and its transform moving it to its place.
  static void layOut(IElement2D<float>* p_element, const Rect<float>& p_rect) {
    Element2DReserved<float>* reserved = p_element->getElement2DReserved();
    reserved->setSolvedRect(p_rect);
    reserved->setSecondaryRect(Rect<float>(0, 0, p_rect.width, p_rect.height));
    Matrix3x3<float> moved;
    moved.setTranslationRotationScale(Vector2<float>(p_rect.x, p_rect.y), 0, Vector2<float>(1, 1));
    reserved->setElementMatrix(moved);
    reserved->setDisplayScaling(1);
  }
  void SetUp() override {
    GuiTest::SetUp();
    zor_core_test::getOperationCalls().clear();
    m_root = element("Root");
    m_owner = adopt(m_root, widget("Owner"));
    m_owner->setDrawOrderRank(5);
    // A button of the owner, whose look shows the popup open.
    W* anchorWidget = adopt(static_cast<IElement2D<float>*>(m_owner), widget("Anchor"));
    m_look = std::make_unique<Look<>>(std::initializer_list<const char*>{"Normal", "MouseOn"});
    m_look->wear(anchorWidget);
    m_anchor = anchorWidget;
    layOut(m_anchor, Rect<float>(150, 10, 50, 20));
    m_menu = new PopupMenuFake();
    m_menu->getMutableBoundary().width = 10;
    m_menu->getMutableBoundary().height = 8;
    m_template = zor_createObject<ITemplate2D<float>>();
    m_template->setContent(m_menu);
    m_owner->getMutablePopupMenuBoxTemplateReference().refObject(m_template, m_template->getGUID());
    m_items = zor_createObject<IListOfObjects>();
  }
  void TearDown() override {
    m_owner->hidePopupMenuBox();
    m_items->release();
    m_template->release();
    m_menu->release();
    m_root->release();
    m_look.reset();
    GuiTest::TearDown();
  }
  // The popup the owner holds open, as the root's child.
  PopupMenuFake* popup() const {
    IElement* found = m_root->findByNameAndIndex(String("Menu"), IElement::ANY_INDEX, FALSE);
    return found != nullptr ? dynamic_cast<PopupMenuFake*>(found) : nullptr;
  }

  std::unique_ptr<Look<>> m_look;
  IElement2D<float>* m_root = nullptr;
  W* m_owner = nullptr;
  IElement2D<float>* m_anchor = nullptr;
  PopupMenuFake* m_menu = nullptr;
  ITemplate2D<float>* m_template = nullptr;
  IListOfObjects* m_items = nullptr;
};

TEST_F(WidgetPopupTest, APopupOpensAboveTheOutermostWidgetAndIsPlacedInsideTheScreenBesideItsAnchor) {
  m_owner->showPopupMenuBox(nullptr, m_anchor, FALSE, m_items);
  PopupMenuFake* shown = popup();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, m_menu);
  const ExtRect<float>& opened = shown->getBoundary();
  EXPECT_EQ(std::vector<float>({opened.x, opened.y, opened.width, opened.height, opened.minWidth, opened.minHeight,
                                opened.maxWidth, opened.maxHeight}),
            std::vector<float>({200, 10, 10, 8, 32, 32, 65536, 65536}));
  EXPECT_EQ(shown->getDrawOrderRank(), 6);
  EXPECT_FALSE(shown->isVisible(TRUE));
  EXPECT_TRUE(companionOf<float>(shown)->consumeResizeRequest());
  EXPECT_EQ(shown->m_companion.m_popupOwner, m_owner);
  EXPECT_FALSE(shown->m_companion.m_popupBelow);
  EXPECT_EQ(zor_gui_test::recorded({"setListItems"}).size(), 1u);
  W* anchor = dynamic_cast<W*>(m_anchor);
  EXPECT_EQ(text(anchor->getSelectedAspectAction()), "MouseOn");

  // Measured at 100 x 80 when first placed, on a screen whose right edge is 20 past the anchor; it
  // shows once it is laid out there and placed again, its bars read from that layout.
  layOut(shown, Rect<float>(200, 10, 100, 80));
  m_owner->updatePopupMenuBoxPosition(Rect<int>(0, 0, 220, 400));
  const ExtRect<float>& placed = shown->getBoundary();
  EXPECT_EQ(std::vector<float>({placed.x, placed.y, placed.width, placed.height}),
            std::vector<float>({50, 10, 100, 80}));
  EXPECT_EQ(placed.widthAnchor, 0);
  EXPECT_EQ(placed.heightAnchor, 0);
  EXPECT_FALSE(shown->isVisible(TRUE));
  EXPECT_TRUE(companionOf<float>(shown)->consumeResizeRequest());
  EXPECT_TRUE(zor_gui_test::recorded({"updateScrollBars"}).empty());
  layOut(shown, Rect<float>(50, 10, 100, 80));
  m_owner->updatePopupMenuBoxPosition(Rect<int>(0, 0, 220, 400));
  EXPECT_TRUE(shown->isVisible(TRUE));
  EXPECT_FALSE(companionOf<float>(shown)->consumeResizeRequest());
  EXPECT_EQ(zor_gui_test::recorded({"updateScrollBars"}).size(), 1u);
  // A wider screen moves it to the anchor's right: it is placed once more after the layout there.
  m_owner->updatePopupMenuBoxPosition(Rect<int>(0, 0, 400, 400));
  EXPECT_EQ(placed.x, 200.0f);
  EXPECT_TRUE(companionOf<float>(shown)->consumeResizeRequest());

  m_owner->hidePopupMenuBox();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(text(anchor->getSelectedAspectAction()), "Normal");
}

// The item whose submenu the widget holds open is marked so until the widget closes it or opens
// another's; a popup opened for no item marks nothing.
TEST_F(WidgetPopupTest, TheMenuItemOfTheOpenSubmenuIsMarkedOpenUntilItCloses) {
  IMenuItem<float>* first = zor_createObject<IMenuItem<float>>();
  IMenuItem<float>* second = zor_createObject<IMenuItem<float>>();
  auto isOpen = [](IMenuItem<float>* p_item) {
    return dynamic_cast<MenuItemPopupState<float>*>(p_item->getMenuItemReserved())->isSubMenuOpen();
  };
  m_owner->showPopupMenuBox(first, m_anchor, TRUE, m_items);
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(isOpen(first));
  m_owner->showPopupMenuBox(second, m_anchor, TRUE, m_items);
  EXPECT_FALSE(isOpen(first));
  EXPECT_TRUE(isOpen(second));
  m_owner->showPopupMenuBox(nullptr, m_anchor, TRUE, m_items);
  EXPECT_FALSE(isOpen(second));
  m_owner->showPopupMenuBox(first, m_anchor, TRUE, m_items);
  m_owner->hidePopupMenuBox();
  EXPECT_FALSE(isOpen(first));
  first->release();
  second->release();
}

TEST_F(WidgetPopupTest, WithoutAMenuBoxInItsTemplateOrAnAnchorNothingOpens) {
  const struct {
    const char* m_name;
    std::function<void()> m_change;
  } cases[] = {
      {"no template", [this] { m_owner->getMutablePopupMenuBoxTemplateReference().clear(); }},
      {"a plain widget in the template", [this] {
         W* plain = widget("Menu");
         m_template->setContent(plain);
         plain->release();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    TearDown();
    SetUp();
    m_owner->showPopupMenuBox(nullptr, m_anchor, TRUE, m_items);
    ASSERT_NE(popup(), nullptr);
    c.m_change();
    // Opening again closes the open one first, then finds nothing to open.
    m_owner->showPopupMenuBox(nullptr, m_anchor, TRUE, m_items);
    EXPECT_EQ(popup(), nullptr);
  }
  m_owner->showPopupMenuBox(nullptr, nullptr, TRUE, m_items);
  EXPECT_EQ(popup(), nullptr);
}

}  // namespace zor_widget_client_pages_test
