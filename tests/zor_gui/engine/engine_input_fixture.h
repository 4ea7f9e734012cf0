// What the tests of the engine's input functions share: the engine of a page's turn whose
// application handlers note each call in one log ("Click Button 1"), small trees of real widgets
// built by hand, as the engine meets them on a page, and a clock the test moves.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/os/time.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/engine/engine_turn_fixture.h"
#include "zor_gui/engine/screen_gui_engine.h"

namespace zor_gui_test {

// A text box whose behaviour, first line shown, visible rectangle and text transform the test sets.
class LinesBox final : public KindFake<zor::ITextBoxWidget<float>> {
 public:
  // The GUID given to KindFake makes findClassGUID answer for a text box, so code that asks for
  // the kind by GUID finds this fake.
  LinesBox(const char* p_name, zor::TextBoxWidgetBehaviorEnum p_behavior)
      : KindFake({ZOR_TEXT_BOX_WIDGET_CLASS_GUID}, p_name), m_behavior(p_behavior) {}
  zor::TextBoxWidgetBehaviorEnum getBehavior() const override { return m_behavior; }
  uint32_t getSkipPositionY() const override { return m_line; }
  // Stores the line as given, with no clamping and the flag ignored. Like the other overrides here
  // it replaces the recording version, so the call is not among getOperationCalls.
  void setSkipPositionY(uint32_t p_line, zor::bool_t) override { m_line = p_line; }
  const zor::Rect<float>& getSolvedRect() const override { return m_shown; }
  const zor::Matrix3x3<float>& getSolvedTransform() const override { return m_transform; }

  zor::TextBoxWidgetBehaviorEnum m_behavior;
  uint32_t m_line = 0;
  zor::Rect<float> m_shown = zor::Rect<float>(0, 0, 300, 20);
  zor::Matrix3x3<float> m_transform;
};

// A list view whose vertical offset and scroll step the test sets.
class OffsetList final : public KindFake<zor::IListViewWidget<float>> {
 public:
  explicit OffsetList(const char* p_name) : KindFake({ZOR_LIST_VIEW_WIDGET_CLASS_GUID}, p_name) {}
  const float& getOffsetPositionY() const override { return m_offset; }
  // Kept unclamped: an offset of -5 reads back as -5, so a test sees just what the engine
  // computed.
  void setOffsetPositionY(const float& p_y, zor::bool_t) override { m_offset = p_y; }
  const float& getVScrollBarSmallChange() const override { return m_step; }

  float m_offset = 0;
  float m_step = 16;
};

// Base of the input tests: a test builds widgets with make or keep, drives m_engine, then compares
// takeLog with the lines it expects. The handlers capture nothing, so what they write to has to be
// static.
class EngineInputTest : public EngineTurnTest {
 protected:
  void SetUp() override {
    // The base goes first, since it creates m_engine and m_screen.
    EngineTurnTest::SetUp();
    // The log is static and outlives each test object, so lines left by an earlier test are
    // dropped here.
    s_log.clear();
    // Takes the place of the base's countRedraw, so redraws are to be looked for in the log and
    // not in s_redraws.
    m_engine->setWidgetEventRedraw([] { s_log.push_back("Redraw"); });
    m_engine->setWidgetEventClick([](zor::IWidget<float>* w, int32_t b) { note("Click", w, b); });
    m_engine->setWidgetEventDblClick([](zor::IWidget<float>* w, int32_t b) { note("DblClick", w, b); });
    // The items come as a plain IObject, which count turns into a number: two items with a last
    // argument of 1 on "List" give "DblClickItem List 2 1".
    m_engine->setWidgetEventDblClickItem([](zor::IWidget<float>* w, zor::IObject* items, int32_t b) {
      s_log.push_back("DblClickItem " + name(w) + " " + count(items) + " " + std::to_string(b));
    });
    m_engine->setWidgetEventKeyUp([](zor::IWidget<float>* w, uint32_t c, zor::SystemKeyEnum) { note("KeyUp", w, c); });
    m_engine->setWidgetEventChangeText([](zor::IWidget<float>* w) { note("ChangeText", w); });
    m_engine->setWidgetEventChangeValue([](zor::IWidget<float>* w) { note("ChangeValue", w); });
    m_engine->setWidgetEventResize([](zor::IWidget<float>* w) { note("Resize", w); });
    m_engine->setWidgetEventScroll([](zor::IWidget<float>* w) { note("Scroll", w); });
    m_engine->setWidgetEventExit([](zor::IWidget<float>* w) { note("Exit", w); });
    m_engine->setWidgetEventExitItem(
        [](zor::IWidget<float>* w, zor::IObject* item) { s_log.push_back("ExitItem " + name(w) + " " + itemName(item)); });
    m_engine->setWidgetEventOpenOrCloseItem([](zor::IWidget<float>* w, zor::IObject* item) {
      s_log.push_back("OpenOrCloseItem " + name(w) + " " + itemName(item));
    });
    m_engine->setWidgetEventSelectedItems([](zor::IWidget<float>* w, const zor::IListOfObjects* items) {
      s_log.push_back("SelectedItems " + name(w) + " " + count(items));
    });
    // The first three arguments are packed into one decimal number: 1, 0, 1 gives 101 and 0, 1, 0
    // gives 10. The last two are not logged.
    m_engine->setWidgetEventMouseDown(
        [](zor::IWidget<float>* w, int32_t l, int32_t m, int32_t r, int32_t, int32_t) { note("MouseDown", w, l * 100 + m * 10 + r); });
    m_engine->setWidgetEventMouseMove(
        [](zor::IWidget<float>* w, int32_t l, int32_t, int32_t, int32_t, int32_t) { note("MouseMove", w, l); });
    m_engine->setWidgetEventMouseUp(
        [](zor::IWidget<float>* w, int32_t l, int32_t, int32_t, int32_t, int32_t) { note("MouseUp", w, l); });
    m_engine->setWidgetEventMouseWheel(
        [](zor::IWidget<float>* w, int32_t d, int32_t, int32_t) { note("MouseWheel", w, d); });
    m_engine->setWidgetEventTimer(
        [](zor::IWidget<float>* w, int32_t, int32_t, int32_t, int32_t, int32_t) { note("Timer", w); });
    // Each index makes a separate function of the same signature, and the index picks the event's
    // name in clientView.
    m_engine->setWidgetEventClientViewMouseDown(&clientView<0>);
    m_engine->setWidgetEventClientViewMouseMove(&clientView<1>);
    m_engine->setWidgetEventClientViewMouseUp(&clientView<2>);
    m_engine->setWidgetEventClientViewTimer(&clientView<3>);
  }
  // Gives up the test's own references before the base releases the page and the engine.
  void TearDown() override {
    for (zor::IObject* object : m_owned) {
      object->release();
    }
    // Undoes useTestClock, so that no later test reads time from s_now.
    zor_setCurrentTimeSource(nullptr);
    EngineTurnTest::TearDown();
  }

  // A new object of interface I named p_name, appended to p_parent when there is one (which then
  // holds it), else kept by the test until its end.
  template <typename I>
  I* make(const char* p_name, zor::IElement* p_parent = nullptr) {
    I* created = zor_createObject<I>();
    // EXPECT and not ASSERT, because ASSERT needs a function returning void; hence the explicit
    // return on null below.
    EXPECT_NE(created, nullptr);
    if (created == nullptr) {
      return nullptr;
    }
    created->setName(zor::String(p_name));
    if (p_parent != nullptr) {
      EXPECT_TRUE(p_parent->pushBack(created));
      // The creation reference is dropped once the parent holds the object, so the returned
      // pointer is borrowed and lasts as long as the parent keeps it.
      created->release();
    } else {
      m_owned.push_back(created);
    }
    return created;
  }
  // p_object (given up) kept by the test until its end.
  template <typename O>
  O* keep(O* p_object) {
    // Takes over the caller's reference without adding one: the caller must not release the
    // object, nor pass it twice.
    m_owned.push_back(p_object);
    return p_object;
  }
  static void lockFocus(zor::IElement* p_element) { p_element->getElementReserved()->setFocusLocked(TRUE); }

  // A reference into the live engine, so what a test writes here is what the engine uses next.
  zor::ScreenGuiEngineLevel& state() { return m_screen->getLevel(); }

  // Empties the log as it copies it, so each call returns just the events since the previous one.
  static std::vector<std::string> takeLog() {
    std::vector<std::string> log = s_log;
    s_log.clear();
    return log;
  }

  static std::string name(const zor::IElement* p_element) {
    return p_element == nullptr ? std::string("null") : std::string(p_element->getName().getData());
  }
  // Tries an element first, then a list item; any other object is logged as "item". A null fails
  // both casts and comes out as "null".
  static std::string itemName(zor::IObject* p_item) {
    zor::IElement* element = dynamic_cast<zor::IElement*>(p_item);
    if (element != nullptr) {
      return name(element);
    }
    zor::IListItem<float>* item = dynamic_cast<zor::IListItem<float>*>(p_item);
    return item != nullptr ? std::string(item->getName().getData()) : std::string(p_item == nullptr ? "null" : "item");
  }
  // Both a null and an object that is not a list give "null", while an empty list gives "0".
  static std::string count(const zor::IObject* p_items) {
    const zor::IListOfObjects* list = dynamic_cast<const zor::IListOfObjects*>(p_items);
    return list == nullptr ? std::string("null") : std::to_string(list->getSize());
  }
  static void note(const char* p_event, zor::IWidget<float>* p_widget) {
    s_log.push_back(std::string(p_event) + " " + name(p_widget));
  }
  // The 64-bit value holds both int32_t and uint32_t arguments unchanged, so a key code above
  // 2147483647 does not turn negative.
  static void note(const char* p_event, zor::IWidget<float>* p_widget, int64_t p_value) {
    s_log.push_back(std::string(p_event) + " " + name(p_widget) + " " + std::to_string(p_value));
  }
  template <int K>
  static void clientView(zor::IWidget<float>* p_widget, zor::IElement2D<float>* p_element, int32_t p_left, int32_t,
                         int32_t, int32_t p_x, int32_t p_y) {
    // Indexed by K, so the order must match the registrations in SetUp. A line reads like
    // "ClientViewMouseDown View Box 1 10,20".
    static const char* const kNames[] = {"ClientViewMouseDown", "ClientViewMouseMove", "ClientViewMouseUp",
                                         "ClientViewTimer"};
    s_log.push_back(std::string(kNames[K]) + " " + name(p_widget) + " " + name(p_element) + " " +
                    std::to_string(p_left) + " " + std::to_string(p_x) + "," + std::to_string(p_y));
  }

  // The clock the engine reads, moved by the test.
  void useTestClock(int64_t p_now) {
    // Set before the source is installed, so the first reading is already p_now. A test moves time
    // by calling this again or by assigning s_now.
    s_now = p_now;
    zor_setCurrentTimeSource([] { return s_now; });
  }

  static std::vector<std::string> s_log;
  static int64_t s_now;
  // Holds one reference for each entry, released in TearDown.
  std::vector<zor::IObject*> m_owned;
};

// Inline, so that several test sources can include this header without defining the statics twice.
inline std::vector<std::string> EngineInputTest::s_log;
inline int64_t EngineInputTest::s_now = 0;

}  // namespace zor_gui_test
