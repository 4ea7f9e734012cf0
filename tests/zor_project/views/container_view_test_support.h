// Shared by the container view tests: two item looks (a row template over a plain 2D element and
// an icon template over a multi-aspect element, both declaring the item look's variables and the
// two values the layout reads back), items bound to them, and a stand-in for the compositor whose
// two callbacks give an element its template's aspect and report the content and shortcut sizes
// a test chose, counting every call.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/color.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_project/project_test_support.h"

namespace zor_container_view_test {

// What the fake compositor reports after it lays an element out: the content extent of an
// element grows by m_widthStep for each step of the element's index; a negative shortcut width
// reports none.
struct FakeLayout {
  float m_contentWidth = 0.0f;
  float m_contentHeight = 0.0f;
  float m_widthStep = 0.0f;
  float m_shortcutWidth = -1.0f;
  uint32_t m_references = 0;
  uint32_t m_measures = 0;
  uint32_t m_relayouts = 0;
  zor::IObject* m_compositor = nullptr;
  zor::IElement2D<float>* m_lastRelayout = nullptr;
};

inline FakeLayout*& currentFake() {
  static FakeLayout* s_fake = nullptr;
  return s_fake;
}

inline zor::IInstanceElement2D<float>* instanceOf(zor::IObject* p_object) {
  return p_object != nullptr ? dynamic_cast<zor::IInstanceElement2D<float>*>(p_object) : nullptr;
}

// As the compositor's reference update: an instance element without an aspect gets its
// template's content.
inline void fakeUpdateReference(zor::IObject* p_compositor, zor::IElement2D<float>* p_element,
                                zor::IElement2D<float>* p_parent) {
  FakeLayout* fake = currentFake();
  EXPECT_EQ(p_compositor, fake->m_compositor);
  EXPECT_NE(p_parent, nullptr);
  ++fake->m_references;
  zor::IInstanceElement2D<float>* instance = instanceOf(p_element);
  if (instance == nullptr || instance->getUnfoldedAspect() != nullptr) {
    return;
  }
  zor::IObject* bound = instance->getReference().getObject();
  zor::ITemplate2D<float>* look = bound != nullptr ? dynamic_cast<zor::ITemplate2D<float>*>(bound) : nullptr;
  if (look == nullptr) {
    return;
  }
  zor::IElement* content = look->getContent(FALSE);
  instance->setUnfoldedAspect(content != nullptr ? dynamic_cast<zor::IElement2D<float>*>(content) : nullptr);
  instance->updateUnfoldedAspect();
}

// As the compositor's transform update: a measured element's aspect reports the chosen sizes
// ("Temp_ContentRect" reads its content rectangle, "Temp_ShortcutWidth" its solved width).
inline void fakeUpdateTransform(zor::IObject* p_compositor, zor::ICanvasReserved<float>* p_canvas,
                                zor::IElement2D<float>* p_element, zor::IElement2D<float>* p_parent,
                                const zor::Rect<float>& p_rect, bool_t p_first, bool_t p_second) {
  (void)p_canvas;
  (void)p_parent;
  (void)p_rect;
  FakeLayout* fake = currentFake();
  EXPECT_EQ(p_compositor, fake->m_compositor);
  EXPECT_TRUE(p_first);
  if (!p_second) {
    ++fake->m_relayouts;
    fake->m_lastRelayout = p_element;
    return;
  }
  ++fake->m_measures;
  zor::IInstanceElement2D<float>* instance = instanceOf(p_element);
  zor::IElement2D<float>* aspect = instance != nullptr ? instance->getUnfoldedAspect() : nullptr;
  if (aspect == nullptr) {
    return;
  }
  const float width = fake->m_contentWidth + fake->m_widthStep * static_cast<float>(p_element->getIndex());
  aspect->getElement2DReserved()->setContentRect(zor::Rect<float>(0.0f, 0.0f, width, fake->m_contentHeight));
  aspect->getElement2DReserved()->getMutableSolvedRect().width =
      fake->m_shortcutWidth < 0.0f ? 0.0f : fake->m_shortcutWidth;
}

// The variables of an item look, each declared with no path unless given one.
template <typename V>
void declare(zor::ITemplate2D<float>* p_template, const std::string& p_name, const char* p_path = nullptr) {
  zor::VariableDescriptor* descriptor = zor_createVariableDescriptor<V>(
      zor::String(p_name.c_str()), zor::VariableCategoryEnum(), FALSE, static_cast<const V*>(nullptr));
  if (p_path != nullptr) {
    descriptor->pushBackPropagationPath(zor::String(p_path));
  }
  EXPECT_TRUE(p_template->insertVariableDescriptor(descriptor));
  descriptor->release();
}

inline void declareFlag(zor::ITemplate2D<float>* p_template, const std::string& p_name) {
  zor::VariableDescriptor* descriptor = zor_createBooleanVariableDescriptor(
      zor::String(p_name.c_str()), zor::VariableCategoryEnum(), FALSE, static_cast<const bool_t*>(nullptr));
  EXPECT_TRUE(p_template->insertVariableDescriptor(descriptor));
  descriptor->release();
}

inline const char* const* lookPrefixes() {
  static const char* const s_prefixes[6] = {"",          "OutOfFocus_",          "MouseOn_",
                                            "Selected_", "Selected_OutOfFocus_", "Selected_MouseOn_"};
  return s_prefixes;
}

// A template whose content is a plain 2D element (a row) or a multi-aspect element (an icon).
struct ItemLook {
  explicit ItemLook(bool p_icon) {
    if (p_icon) {
      zor::IMultiAspectElement2D<float>* look = zor_createObject<zor::IMultiAspectElement2D<float>>();
      zor::IElement2D<float>* label = zor_createObject<zor::IElement2D<float>>();
      label->setName(zor::String("Label"));
      EXPECT_TRUE(look->pushBack(label));
      label->release();
      m_content = look;
    } else {
      m_content = zor_createObject<zor::IElement2D<float>>();
    }
    m_template = zor_createObject<zor::ITemplate2D<float>>();
    m_template->setContent(m_content);
    declare<zor::Rect<float>>(m_template, "Temp_ContentRect", "contentRect");
    declare<float>(m_template, "Temp_ShortcutWidth", "solvedRect.width");
    for (int i = 0; i < 6; ++i) {
      const std::string prefix = lookPrefixes()[i];
      declare<zor::ColorRGBA<float>>(m_template, prefix + "Text_Color");
      declareFlag(m_template, prefix + "Background_Color_Hidden");
      declareFlag(m_template, prefix + "Background_Image_Hidden");
      declare<zor::ColorRGBA<float>>(m_template, prefix + "Background_Color");
      declare<zor::GUID_t>(m_template, prefix + "Background_Image");
      declare<uint32_t>(m_template, prefix + "Background_Image_SubImageID");
    }
    declare<zor::String>(m_template, "Text_Font_Family");
    declare<float>(m_template, "Text_Font_Size");
    for (const char* flag : {"Text_Font_Bold", "Text_Font_Italic", "Text_Font_Underline", "Text_Font_StrikeOut",
                             "Text_Font_Raster"}) {
      declareFlag(m_template, flag);
    }
    declare<float>(m_template, "Shortcut_Offset_X");
    declare<float>(m_template, "Indent");
  }
  ~ItemLook() {
    m_template->release();
    m_content->release();
  }
  ItemLook(const ItemLook&) = delete;
  ItemLook& operator=(const ItemLook&) = delete;

  // p_item's template reference bound to this look and clean, as the compositor leaves it.
  void bind(zor::IViewItem<float>* p_item) const {
    p_item->getMutableAspectTemplate()->refObject(m_template, m_template->getGUID());
    p_item->getMutableAspectTemplate()->setDirty(FALSE);
  }

  zor::ITemplate2D<float>* m_template;
  zor::IElement2D<float>* m_content;
};

// An element the layout placed: its item's index, its boundary's position and size.
struct Placed {
  uint32_t m_index;
  float m_x;
  float m_y;
  float m_width;
  float m_height;
  bool operator==(const Placed& p_other) const {
    return m_index == p_other.m_index && m_x == p_other.m_x && m_y == p_other.m_y && m_width == p_other.m_width &&
           m_height == p_other.m_height;
  }
};

inline std::ostream& operator<<(std::ostream& p_out, const Placed& p_placed) {
  return p_out << "{" << p_placed.m_index << " at " << p_placed.m_x << "," << p_placed.m_y << " " << p_placed.m_width
               << "x" << p_placed.m_height << "}";
}

// A container view under a parent element, with its items' container, a canvas and the fake
// compositor, on a fresh application data.
class ContainerViewFixture : public zor_project_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    m_rows = new ItemLook(false);
    m_icons = new ItemLook(true);
    m_parent = zor_createObject<zor::IElement2D<float>>();
    m_container = zor_createObject<zor::IContainerViewElement2D<float>>();
    ASSERT_NE(m_container, nullptr);
    ASSERT_TRUE(m_parent->pushBack(m_container));
    m_itemsContainer = zor_createObject<zor::IElement2D<float>>();
    m_itemsContainer->setName(zor::String("ContainerViewElement2DItemsContainer"));
    m_canvas = zor_createObject<zor::ICanvas<float>>();
    ASSERT_NE(m_canvas, nullptr);
    m_compositor = zor_createObject<zor::IElement2D<float>>();
    m_fake = FakeLayout();
    m_fake.m_compositor = m_compositor;
    currentFake() = &m_fake;
  }
  void TearDown() override {
    currentFake() = nullptr;
    m_compositor->release();
    m_canvas->release();
    m_itemsContainer->release();
    m_container->release();
    m_parent->release();
    delete m_icons;
    delete m_rows;
    ProjectTest::TearDown();
  }

  // p_count items named "Item" with the indices from p_first, each of fixed size p_width x
  // p_height and drawn by p_look, appended to the container's top-level items.
  std::vector<zor::IViewItem<float>*> addItems(uint32_t p_count, const ItemLook& p_look, float p_width,
                                               float p_height, uint32_t p_first = 0) {
    std::vector<zor::IViewItem<float>*> items;
    zor::IListOfObjects* list = m_container->getMutableViewItems(FALSE);
    for (uint32_t i = 0; i < p_count; ++i) {
      zor::IViewItem<float>* item = zor_createObject<zor::IViewItem<float>>();
      item->setName(zor::String("Item"));
      item->setIndex(p_first + i);
      item->getMutableItemBoundary().m_fixedSize = zor::RectSize<float>(p_width, p_height);
      p_look.bind(item);
      EXPECT_TRUE(list->pushBack(item));
      items.push_back(item);
      item->release();
    }
    list->setDirty(TRUE);
    return items;
  }

  // One transform update of the container as the compositor runs it.
  void pass(const zor::Rect<float>& p_rect) {
    uint32_t level = 0;
    m_container->unfoldViewItems(nullptr, level);
    m_container->unfoldElementsOnScreen(m_canvas->getCanvasReserved(), p_rect, m_itemsContainer, m_compositor,
                                        &fakeUpdateReference, &fakeUpdateTransform);
  }

  // The result map in its order.
  std::vector<Placed> placed() const {
    std::vector<Placed> result;
    zor::IHashMapOfObjects<zor::GUID_t>* elements = m_container->getUnfoldedElements(FALSE);
    if (elements == nullptr) {
      return result;
    }
    for (auto it = elements->beginConst(); it != elements->endConst(); ++it) {
      zor::IInstanceElement2D<float>* element = instanceOf(it->m_second);
      EXPECT_NE(element, nullptr);
      if (element == nullptr) {
        continue;
      }
      zor::IViewItem<float>* item = element->getInstanceElement2DReserved()->getViewItem(FALSE);
      EXPECT_NE(item, nullptr);
      EXPECT_TRUE(item != nullptr && item->getGUID() == it->m_first);
      const zor::ExtRect<float>& boundary = element->getBoundary();
      result.push_back({item != nullptr ? item->getIndex() : 0xFFFFFFFFu, boundary.x, boundary.y, boundary.width,
                        boundary.height});
    }
    return result;
  }
  // The element shown for p_item, or null; no reference added.
  zor::IInstanceElement2D<float>* elementOf(zor::IViewItem<float>* p_item) const {
    zor::IHashMapOfObjects<zor::GUID_t>* elements = m_container->getUnfoldedElements(FALSE);
    if (elements == nullptr) {
      return nullptr;
    }
    auto found = elements->findConst(p_item->getGUID());
    return found == elements->endConst() ? nullptr : instanceOf(found->m_second);
  }
  // One of the three sizes the last pass published.
  zor::RectSize<float> size(const char* p_name) const {
    zor::VariableReference* reference = m_container->getVariableReferenceByPath(zor::String(p_name));
    EXPECT_NE(reference, nullptr) << p_name;
    if (reference == nullptr) {
      return zor::RectSize<float>(-1.0f, -1.0f);
    }
    const zor::RectSize<float> value = *static_cast<const zor::RectSize<float>*>(reference->getPointer());
    reference->release();
    return value;
  }

  ItemLook* m_rows = nullptr;
  ItemLook* m_icons = nullptr;
  zor::IElement2D<float>* m_parent = nullptr;
  zor::IContainerViewElement2D<float>* m_container = nullptr;
  zor::IElement2D<float>* m_itemsContainer = nullptr;
  zor::ICanvas<float>* m_canvas = nullptr;
  zor::IElement2D<float>* m_compositor = nullptr;
  FakeLayout m_fake;
};

}  // namespace zor_container_view_test
