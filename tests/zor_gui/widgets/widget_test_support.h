// Shared by the widget tests: an installed application data with the gui module up, and a look as
// the GUI skin builds one: a multi-aspect element whose aspects carry the actions asked for, in a
// template that declares "PageIndex" (pushed into the index of the look's "View" element), bound
// to a widget and unfolded by hand as the compositor does.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/gui_module.h"
#include "zor_gui/widgets/widget.h"

namespace zor_gui_test {

// p_xml from the line after the outermost object's opening tag: what is left once the class is
// named.
inline std::string body(const std::string& p_xml) {
  const size_t open = p_xml.find("<fileObject");
  return open == std::string::npos ? p_xml : p_xml.substr(p_xml.find('\n', open));
}

// p_xml without the lines that hold one of p_keys.
inline std::string without(const std::string& p_xml, const std::vector<std::string>& p_keys) {
  std::istringstream in(p_xml);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    bool dropped = false;
    for (const std::string& key : p_keys) {
      dropped = dropped || line.find("<" + key + ">") != std::string::npos;
    }
    if (!dropped) {
      out += line + "\n";
    }
  }
  return out;
}

// p_document read as a file of the format p_format through the framework's own loader.
inline zor::IObject* load(const std::string& p_document, const char* p_format) {
  zor::Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(p_document.data()), p_document.size());
  return zor_loadFromData(data, zor::String(p_format), zor::String());
}

inline std::string text(const zor::String& p_text) { return std::string(p_text.getData()); }

class GuiTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::guiInitialize(m_appData));
  }

 public:

  template <typename T = float>
  static zor::IWidget<T>* widget(const char* p_name) {
    zor::IWidget<T>* created = zor_createObject<zor::IWidget<T>>();
    EXPECT_NE(created, nullptr);
    created->setName(zor::String(p_name));
    return created;
  }
  template <typename T = float>
  static zor::IElement2D<T>* element(const char* p_name) {
    zor::IElement2D<T>* created = zor_createObject<zor::IElement2D<T>>();
    created->setName(zor::String(p_name));
    return created;
  }
  // The checks of every class on both instances of the class of p_guid, each filled first by
  // p_child appended to p_parent, which then holds the only reference.
  template <typename P, typename C>
  static C* adopt(P* p_parent, C* p_child) {
    EXPECT_TRUE(p_parent->pushBack(p_child));
    p_child->release();
    return p_child;
  }
};

// A widget filled away from its defaults in every field it keeps.
template <typename T>
void fillWidget(zor::IWidget<T>* p_widget) {
  p_widget->setAlphaValue(0.25f);
  p_widget->setEventParentCount(2);
  p_widget->setForcedFocus(TRUE);
  p_widget->setChangeDrawOrder(FALSE);
  p_widget->setToolTipText(zor::String("Connect"));
  p_widget->setMouseOnText(zor::String("Connect to the host"));
  p_widget->getMutablePopupMenuBoxTemplateReference().setGUID(zor_makeGUID("0b1c2d3e-4f50-4617-8829-3a4b5c6d7e8f"));
  p_widget->setEventFeedbackPending(TRUE);
}

// A page whose root holds a frame widget with a button on its client page and a plain rect beside
// it.
template <typename T>
void fillPage(zor::IGuiPage<T>* p_page) {
  zor::IElement2D<T>* root = p_page->getMutableRoot(FALSE);
  zor::IWidget<T>* frame = GuiTest::adopt(root, GuiTest::widget<T>("Frame"));
  frame->setToolTipText(zor::String("Connect"));
  zor::IWidget<T>* button = GuiTest::widget<T>("Button");
  button->setEventParentCount(1);
  EXPECT_TRUE(frame->pushBackToClientPage(button));
  button->release();
  GuiTest::adopt(root, GuiTest::element<T>("DesktopScreenRect1"));
}

// A look with one aspect per action, each drawing a "View" element of its own.
template <typename T = float>
class Look {
 public:
  explicit Look(std::initializer_list<const char*> p_actions) {
    m_look = zor_createObject<zor::IMultiAspectElement2D<T>>();
    for (const char* action : p_actions) {
      zor::IElement2D<T>* layer = zor_createObject<zor::IElement2D<T>>();
      layer->setName(zor::String("View"));
      EXPECT_TRUE(m_look->pushBack(layer));
      zor::IElementAspect* aspect = zor_createObject<zor::IElementAspect>();
      aspect->setAction(zor::String(action));
      aspect->pushBackElementLayer(layer->getGUID());
      EXPECT_TRUE(m_look->pushBackAspect(aspect));
      aspect->release();
      layer->release();
    }
    m_template = zor_createObject<zor::ITemplate2D<T>>();
    m_template->setContent(m_look);
    zor::VariableDescriptor* pageIndex = zor_createVariableDescriptor<uint32_t>(
        zor::String("PageIndex"), zor::VariableCategoryEnum(), FALSE, static_cast<const uint32_t*>(nullptr));
    pageIndex->pushBackPropagationPath(zor::String("nodes[View].shortcutDepartureTargetIndex"));
    EXPECT_TRUE(m_template->insertVariableDescriptor(pageIndex));
    pageIndex->release();
  }
  ~Look() {
    m_template->release();
    m_look->release();
  }
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;

  // Binds p_widget to the template and unfolds a clone of the look under it.
  void wear(zor::IWidget<T>* p_widget) const {
    p_widget->getMutableReference().refObject(m_template, m_template->getGUID());
    p_widget->getMutableReference().setDirty(FALSE);
    p_widget->setUnfoldedAspect(m_look);
  }
  // The page index the unfolded look of p_widget shows.
  static uint32_t shownPageIndex(zor::IWidget<T>* p_widget) {
    zor::IElement2D<T>* unfolded = p_widget->getUnfoldedAspect();
    zor::IElement* view = unfolded->findByNameAndIndex(zor::String("View"), zor::IElement::ANY_INDEX, FALSE);
    return view->getShortcutDepartureTargetIndex();
  }

 private:
  zor::IMultiAspectElement2D<T>* m_look = nullptr;
  zor::ITemplate2D<T>* m_template = nullptr;
};

// The companion of the widget level behind p_widget.
template <typename T>
typename zor::Widget<T>::Companion* companionOf(zor::IWidget<T>* p_widget) {
  zor::Widget<T>* level = zor::Widget<T>::find(p_widget);
  EXPECT_NE(level, nullptr);
  return level->getWidgetCompanion();
}

}  // namespace zor_gui_test
