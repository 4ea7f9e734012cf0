// Shared by the tests of the default looks: walking a built look and making its aspects current by
// name, a fixture that keeps the templates a test builds on, counting what the project module makes,
// and the checks every look passes (fresh objects on each call, every format through the untrusted
// reader, refused null parameters, failed creations that abort, builds on several threads at once,
// and the gui table's slots).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/module_function_table.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/gui/gui_functions.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/skin_test_support.h"
#include "zor_gui/skin/templates.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/element/element_test_support.h"

namespace zor_look_checks {

using zor::ApplicationData;
using zor::Array;
using zor::GUID_t;
using zor::GuiModuleSlotEnum;
using zor::IElement;
using zor::IElement2D;
using zor::IElementAspect;
using zor::IInstanceElement2D;
using zor::IListOfObjects;
using zor::IMultiAspectElement2D;
using zor::IObject;
using zor::IRectElement2D;
using zor::IScrollBarWidget;
using zor::ITemplate2D;
using zor::ModuleFunction_FUNC;
using zor::ObjectGUIDReference;
using zor::String;

// Any index, for finding a node by name alone.
constexpr uint32_t kAnyIndex = 0xFFFFFFFEu;

inline IMultiAspectElement2D<float>* contentOf(ITemplate2D<float>* p_template) {
  return dynamic_cast<IMultiAspectElement2D<float>*>(p_template->getContent(FALSE));
}

inline std::vector<IElement*> children(IElement* p_node) {
  std::vector<IElement*> found;
  if (p_node->getNodes() != nullptr) {
    for (IListOfObjects::iterator it = p_node->getNodes()->begin(); it != p_node->getNodes()->end(); ++it) {
      found.push_back(dynamic_cast<IElement*>(*it));
    }
  }
  return found;
}

// p_node and every node below it.
inline void walk(IElement* p_node, const std::function<void(IElement*)>& p_visit) {
  p_visit(p_node);
  for (IElement* child : children(p_node)) {
    walk(child, p_visit);
  }
}

// Every node of interface I at or below p_root, in walking order.
template <typename I>
std::vector<I*> allOf(IElement* p_root) {
  std::vector<I*> found;
  walk(p_root, [&](IElement* p_node) {
    I* node = dynamic_cast<I*>(p_node);
    if (node != nullptr) {
      found.push_back(node);
    }
  });
  return found;
}

// Every node at or below p_root by name.
inline std::map<std::string, IElement*> byName(IElement* p_root) {
  std::map<std::string, IElement*> nodes;
  walk(p_root, [&](IElement* p_node) { nodes[p_node->getName().getData()] = p_node; });
  return nodes;
}

inline bool endsWith(const std::string& p_text, const std::string& p_end) {
  return p_text.size() >= p_end.size() && p_text.compare(p_text.size() - p_end.size(), p_end.size(), p_end) == 0;
}

// An aspect's name: "<action>-<state>-<feature>".
inline std::string aspectNameOf(IElementAspect* p_aspect) {
  return std::string(p_aspect->getAction().getData()) + "-" + p_aspect->getState().getData() + "-" +
         p_aspect->getFeature().getData();
}

// Makes the aspect of these words current; false when the root files none under them.
inline bool select(IMultiAspectElement2D<float>* p_content, const std::string& p_action, const std::string& p_state,
                   const std::string& p_feature) {
  // A word that names no aspect with the other two current ones may be refused: a second round
  // takes it once the others have moved.
  for (int round = 0; round < 2; ++round) {
    (void)p_content->setSelectedAspectFeature(String(p_feature.c_str()));
    (void)p_content->setSelectedAspectState(String(p_state.c_str()));
    (void)p_content->setSelectedAspectAction(String(p_action.c_str()));
  }
  IElementAspect* current = p_content->getCurrentAspect();
  return current != nullptr && p_action == current->getAction().getData() &&
         p_state == current->getState().getData() && p_feature == current->getFeature().getData();
}

// The same by name ("Normal-Check-Parent").
inline bool selectNamed(IMultiAspectElement2D<float>* p_content, const std::string& p_name) {
  const size_t first = p_name.find('-');
  const size_t second = p_name.find('-', first + 1);
  return select(p_content, p_name.substr(0, first), p_name.substr(first + 1, second - first - 1),
                p_name.substr(second + 1));
}

// Every aspect the root files, by name, each made current in turn: features outermost, then states,
// then actions, over every word a look files its aspects under.
inline std::vector<std::string> aspectNames(IMultiAspectElement2D<float>* p_content) {
  static const char* const s_features[] = {"Normal", "NoBorder", "ThinBorder", "Parent", "ParentOpen", "ParentClosed"};
  static const char* const s_states[] = {"Normal", "Minimized", "Maximized", "Check"};
  static const char* const s_actions[] = {"Normal", "MouseOn", "Click", "Gray", "OutOfFocus"};
  std::vector<std::string> names;
  for (const char* feature : s_features) {
    for (const char* state : s_states) {
      for (const char* action : s_actions) {
        if (select(p_content, action, state, feature)) {
          names.push_back(std::string(action) + "-" + state + "-" + feature);
        }
      }
    }
  }
  return names;
}

// The GUIDs of the template and of every element below it.
inline std::set<std::string> guidsOf(ITemplate2D<float>* p_template) {
  std::set<std::string> guids = {String::newFromGUID(p_template->getGUID()).getData()};
  walk(p_template->getContent(FALSE),
       [&](IElement* p_node) { guids.insert(String::newFromGUID(p_node->getGUID()).getData()); });
  return guids;
}

// A look's lines with "-0" written "0": the text formats keep a zero's value, not its sign.
inline std::vector<std::string> describeValues(IElement* p_root) {
  static const std::regex s_negativeZero("(^|[^0-9.])-0(?![0-9.])");
  std::vector<std::string> lines = zor_skin_test::describe(p_root);
  for (std::string& line : lines) {
    line = std::regex_replace(line, s_negativeZero, "$010");
  }
  return lines;
}

// A real instance element showing p_template, its content unfolded.
inline IInstanceElement2D<float>* show(ITemplate2D<float>* p_template) {
  IInstanceElement2D<float>* instance = zor_createObject<IInstanceElement2D<float>>();
  EXPECT_NE(instance, nullptr);
  instance->getMutableReference().refObject(p_template, p_template->getGUID());
  instance->getMutableReference().setDirty(FALSE);
  instance->setUnfoldedAspect(dynamic_cast<IElement2D<float>*>(p_template->getContent(FALSE)));
  instance->updateUnfoldedAspect();
  return instance;
}

// One look of a family, built afresh on every call.
struct Look {
  const char* m_name;
  std::function<ITemplate2D<float>*()> m_build;
};

// Counts the objects the project module makes while a test runs.
inline std::atomic<size_t> g_made{0};
template <typename I>
struct CountedAllocator {
  static inline I* (*s_original)() = nullptr;
  static I* make() {
    ++g_made;
    return s_original();
  }
  static void install(ApplicationData* p_appData) {
    s_original = zor_getModuleFunction<I* (*)()>(p_appData->m_project, zor::InterfaceSlot<I>::SLOT);
    zor_setModuleFunction<I* (*)()>(p_appData->m_project, zor::InterfaceSlot<I>::SLOT, &make);
  }
};

// A builder handed one null parameter: it warns naming itself and the parameter.
struct NullCase {
  std::string m_builder;
  const char* m_parameter;
  std::function<ITemplate2D<float>*()> m_build;
};

// A build whose project allocator of slot m_slot is gone: the assertion on m_condition aborts,
// its line naming, between "ERROR gui " and " - assert(", what the regular expression m_where
// matches.
struct AbortCase {
  uint32_t m_slot;
  std::string m_where;
  const char* m_condition;
  std::function<void()> m_build;
};

// A gui table slot and the widget class the look it hands out is for.
struct SlotCase {
  GuiModuleSlotEnum m_slot;
  GUID_t m_class;
  std::function<ITemplate2D<float>*(ModuleFunction_FUNC)> m_call;
};

// p_first and p_second, two builds of one look: alike, yet sharing no object, and each aspect lists
// layers of its own root only.
inline void expectFreshObjects(ITemplate2D<float>* p_first, ITemplate2D<float>* p_second) {
  ASSERT_NE(p_first, nullptr);
  ASSERT_NE(p_second, nullptr);
  EXPECT_EQ(zor_skin_test::describe(p_first->getContent(FALSE)), zor_skin_test::describe(p_second->getContent(FALSE)));
  EXPECT_EQ(zor_skin_test::namesOf(p_first->getVariableDescriptors()),
            zor_skin_test::namesOf(p_second->getVariableDescriptors()));
  const std::set<std::string> a = guidsOf(p_first);
  for (const std::string& guid : guidsOf(p_second)) {
    EXPECT_EQ(a.count(guid), 0u) << guid;
  }
  ASSERT_EQ(contentOf(p_first) == nullptr, contentOf(p_second) == nullptr);
  if (contentOf(p_first) == nullptr) {
    return;
  }
  EXPECT_EQ(aspectNames(contentOf(p_first)), aspectNames(contentOf(p_second)));
  for (ITemplate2D<float>* made : {p_first, p_second}) {
    IMultiAspectElement2D<float>* content = contentOf(made);
    std::set<std::string> roots;
    for (IElement* child : children(content)) {
      roots.insert(String::newFromGUID(child->getGUID()).getData());
    }
    for (const std::string& aspect : aspectNames(content)) {
      ASSERT_TRUE(selectNamed(content, aspect));
      const Array<ObjectGUIDReference>& layers = *content->getCurrentAspect()->getElementLayers();
      for (size_t i = 0; i < layers.getSize(); ++i) {
        EXPECT_EQ(roots.count(String::newFromGUID(layers[i].getGUID()).getData()), 1u) << aspect;
      }
    }
  }
}

// p_original written in every format, read back through the untrusted reader, is the same look and
// writes the same bytes again. p_signlessZero compares a zero's value, not its sign. The seeds for
// the fuzzers are written under p_seedStem.
inline void expectReadsBackEqual(ITemplate2D<float>* p_original, const std::string& p_seedStem,
                                 bool p_signlessZero = false) {
  // A page file's resources carry looks: the reader may make the project's and the gui's classes.
  namespace classes = zor::ElementClasses;
  static const classes::Set s_classes("", classes::kGuiRows, classes::kGuiRowCount, "");
  ASSERT_NE(p_original, nullptr);
  const auto lines = [p_signlessZero](IElement* p_root) {
    return p_signlessZero ? describeValues(p_root) : zor_skin_test::describe(p_root);
  };
  zor_widget_test::writeWidgetSeeds(p_original, p_seedStem.c_str());
  for (const zor_element_test::ObjectFormat& format : zor_element_test::OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string written = zor_element_test::writeDocument(format.m_serializer, p_original);
    ASSERT_FALSE(written.empty());
    IObject* read = zor_element_test::readDocument(format.m_deserializer, written, &s_classes.m_allowed);
    ASSERT_NE(read, nullptr);
    ITemplate2D<float>* back = dynamic_cast<ITemplate2D<float>*>(read);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getCompatibleClassGUID() == p_original->getCompatibleClassGUID());
    EXPECT_TRUE(back->getCompatibleItemClassGUID() == p_original->getCompatibleItemClassGUID());
    EXPECT_TRUE(back->getSuggestedItemBoundary() == p_original->getSuggestedItemBoundary());
    EXPECT_EQ(zor_skin_test::namesOf(back->getVariableDescriptors()),
              zor_skin_test::namesOf(p_original->getVariableDescriptors()));
    EXPECT_EQ(lines(back->getContent(FALSE)), lines(p_original->getContent(FALSE)));
    EXPECT_TRUE(zor_element_test::writeDocument(format.m_serializer, back) == written);
    // Last: walking the aspects changes the selection, which is written.
    EXPECT_EQ(contentOf(back) == nullptr, contentOf(p_original) == nullptr);
    if (contentOf(back) != nullptr && contentOf(p_original) != nullptr) {
      EXPECT_EQ(aspectNames(contentOf(back)), aspectNames(contentOf(p_original)));
    }
    read->release();
  }
}

// Both of the above for every look: two builds, then the first through every format.
inline void expectEveryLookFreshAndReadBackEqual(const std::vector<Look>& p_looks, bool p_signlessZero = false) {
  for (const Look& look : p_looks) {
    SCOPED_TRACE(look.m_name);
    ITemplate2D<float>* original = look.m_build();
    ITemplate2D<float>* second = look.m_build();
    expectFreshObjects(original, second);
    if (second != nullptr) {
      second->release();
    }
    expectReadsBackEqual(original, std::string("look_") + look.m_name, p_signlessZero);
    if (original != nullptr) {
      original->release();
    }
  }
}

// Four threads build every look three times at once; each build is whole and like the one made
// before they start.
inline void expectEveryLookBuiltOnFourThreadsAtOnce(const std::vector<Look>& p_looks) {
  struct Expected {
    std::vector<std::string> m_lines;
    bool m_aspects;
  };
  std::vector<Expected> expected;
  for (const Look& look : p_looks) {
    ITemplate2D<float>* made = look.m_build();
    ASSERT_NE(made, nullptr) << look.m_name;
    ASSERT_NE(made->getContent(FALSE), nullptr) << look.m_name;
    expected.push_back({zor_skin_test::describe(made->getContent(FALSE)), contentOf(made) != nullptr});
    made->release();
  }
  std::atomic<size_t> built{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < p_looks.size(); ++i) {
          ITemplate2D<float>* made = p_looks[i].m_build();
          if (made != nullptr && made->getContent(FALSE) != nullptr &&
              (contentOf(made) != nullptr) == expected[i].m_aspects &&
              zor_skin_test::describe(made->getContent(FALSE)) == expected[i].m_lines) {
            ++built;
          }
          if (made != nullptr) {
            made->release();
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(built.load(), 4 * 3 * p_looks.size());
}

// Each slot of the gui table holds a builder whose look is for the slot's widget class.
inline void expectTableHandsOutEachLook(const std::vector<SlotCase>& p_cases) {
  for (const SlotCase& c : p_cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.m_slot));
    ModuleFunction_FUNC builder = zor_gui_findTemplateBuilder(c.m_slot);
    ASSERT_NE(builder, nullptr);
    ITemplate2D<float>* made = c.m_call(builder);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getCompatibleClassGUID() == c.m_class);
    made->release();
  }
}

// The gui module on a fresh application data, the templates a test keeps released after it, and
// the checks that need the application data.
class LooksTest : public zor_skin_test::SkinTest {
 protected:
  void TearDown() override {
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
      (*it)->release();
    }
    m_kept.clear();
    SkinTest::TearDown();
  }

  // Every look of the family the test covers.
  virtual std::vector<Look> looks() = 0;

  ITemplate2D<float>* build(const char* p_name) {
    for (const Look& look : looks()) {
      if (std::string(look.m_name) == p_name) {
        return look.m_build();
      }
    }
    ADD_FAILURE() << p_name;
    return nullptr;
  }

  // p_made, released when the test ends; null is not kept.
  ITemplate2D<float>* keep(ITemplate2D<float>* p_made) {
    EXPECT_NE(p_made, nullptr);
    if (p_made != nullptr) {
      m_kept.push_back(p_made);
    }
    return p_made;
  }

  // Real scroll bar buttons into m_buttons: the arrows, the track twice and the slide.
  void makeScrollBarButtons() {
    const uint32_t kinds[5] = {0, 1, 2, 2, 3};
    for (size_t i = 0; i < 5; ++i) {
      m_buttons[i] = keep(zor::guiCreateScrollBarButtonAspectTemplate(material(0), material(1), kinds[i], FALSE));
      ASSERT_NE(m_buttons[i], nullptr);
    }
  }

  // Every case gives null, warns naming its builder and parameter, and has the project module
  // make none of the objects a look is built of.
  void expectRefusedBeforeAnythingIsMade(const std::vector<NullCase>& p_cases) {
    countAllocations();
    for (const NullCase& c : p_cases) {
      SCOPED_TRACE(c.m_builder + " " + c.m_parameter);
      g_made = 0;
      ITemplate2D<float>* made = reinterpret_cast<ITemplate2D<float>*>(1);
      const std::string log = zor_core_test::captureStdout([&] { made = c.m_build(); });
      EXPECT_EQ(made, nullptr);
      EXPECT_EQ(g_made.load(), 0u);
      EXPECT_TRUE(zor_core_test::contains(log, " WARN ")) << log;
      EXPECT_TRUE(zor_core_test::contains(log, " gui zor::ITemplate2D<float>* zor::" + c.m_builder + "("))
          << log;
      EXPECT_TRUE(zor_core_test::contains(log, std::string("- ") + c.m_parameter + " is NULL")) << log;
    }
  }

  // From here on g_made counts the objects of which looks are built as the project module makes them.
  void countAllocations() {
    if (m_counting) {
      return;
    }
    m_counting = true;
    CountedAllocator<IMultiAspectElement2D<float>>::install(m_appData);
    CountedAllocator<IElement2D<float>>::install(m_appData);
    CountedAllocator<IRectElement2D<float>>::install(m_appData);
    CountedAllocator<IElementAspect>::install(m_appData);
    CountedAllocator<ITemplate2D<float>>::install(m_appData);
  }

  // Every case, in a child process without its allocator, ends by SIGABRT after the assertion's line.
  void expectAbortsNamingTheBuilder(const std::vector<AbortCase>& p_cases) {
    typedef IObject* (*Allocator_FUNC)();
    for (const AbortCase& c : p_cases) {
      SCOPED_TRACE(c.m_condition);
      EXPECT_EXIT(
          {
            zor_setModuleFunction<Allocator_FUNC>(m_appData->m_project, c.m_slot, nullptr);
            // The log line goes to standard output: the child hands it to standard error for the check.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            c.m_build();
          },
          testing::KilledBySignal(SIGABRT),
          "ERROR gui " + c.m_where + " - assert\\(" + c.m_condition + "\\)");
    }
  }

  // The buttons, then a horizontal and a vertical bar of them.
  void makeScrollBars() {
    makeScrollBarButtons();
    if (testing::Test::HasFatalFailure()) {
      return;
    }
    m_hBar = keep(zor::guiCreateScrollBarAspectTemplate(m_buttons, FALSE));
    m_vBar = keep(zor::guiCreateScrollBarAspectTemplate(m_buttons, TRUE));
    ASSERT_NE(m_hBar, nullptr);
    ASSERT_NE(m_vBar, nullptr);
  }

  // The bars of a fresh view made with m_hBar and m_vBar: the horizontal one starts disabled, with
  // the steps of a pixel view, the vertical one keeps the widget's defaults; each is dressed by its
  // template, by GUID alone, and stops at the other.
  void expectFreshViewBars(IScrollBarWidget<float>* p_h, IScrollBarWidget<float>* p_v) {
    ASSERT_NE(p_h, nullptr);
    ASSERT_NE(p_v, nullptr);
    IScrollBarWidget<float>* defaults = dynamic_cast<IScrollBarWidget<float>*>(
        zor_createObjectFromGUIDAndTypeName(ZOR_SCROLL_BAR_WIDGET_CLASS_GUID, String("float")));
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(p_h->getBehavior(), zor::ScrollBarWidgetBehaviorEnum::BEHAVIOR_H);
    EXPECT_EQ(p_v->getBehavior(), zor::ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
    EXPECT_FALSE(p_h->isEnabled());
    EXPECT_EQ(p_h->getSmallChange(), 16.0);
    EXPECT_EQ(p_h->getLargeChange(), 1658.0);
    EXPECT_EQ(p_v->isEnabled(), defaults->isEnabled());
    EXPECT_EQ(p_v->getSmallChange(), defaults->getSmallChange());
    EXPECT_EQ(p_v->getLargeChange(), defaults->getLargeChange());
    defaults->release();
    for (IScrollBarWidget<float>* bar : {p_h, p_v}) {
      EXPECT_EQ(bar->getEventParentCount(), 1u);
      EXPECT_EQ(bar->getMutableReference().getObject(), nullptr);
    }
    EXPECT_TRUE(p_h->getMutableReference().getGUID() == m_hBar->getGUID());
    EXPECT_TRUE(p_v->getMutableReference().getGUID() == m_vBar->getGUID());
    EXPECT_TRUE(p_h->getHConstraintNext().getGUID() == p_v->getGUID());
    EXPECT_TRUE(p_v->getVConstraintNext().getGUID() == p_h->getGUID());
  }

  ITemplate2D<float>* m_buttons[5] = {};
  ITemplate2D<float>* m_hBar = nullptr;
  ITemplate2D<float>* m_vBar = nullptr;

 private:
  std::vector<ITemplate2D<float>*> m_kept;
  bool m_counting = false;
};

}  // namespace zor_look_checks
