// What the tests of the engine's turn share: recording fakes of the widget kinds the engine drives
// itself (text box, list view, menu box, form window), each a real widget base under the kind's
// class GUID whose own operations are recorded, with a companion that keeps the engine's state of
// the kind; and a screen GUI engine with the real compositor, illustrator and tester over one
// resources handler, the illustrator drawing through a graphics context over the recording fake
// device, a GUI page of the test's own, and one frame of the application's main loop.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/recording_fakes.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_gui/engine/gui_engine_fixture.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget.h"
#include "zor_gui/widgets/widget_engine_state.h"

namespace zor_gui_test {

// The engine's state of every kind at once; each fake hands it out as its kind's companion.
template <typename T>
class FakeKindCompanionT final : public zor::ObjectReserved,
                                 public zor::TextBoxCaretState<T>,
                                 public zor::ListViewUpdateState<T>,
                                 public zor::MenuBoxPopupState<T> {
 public:
  void init_This() override {}
  void release_This() override {}
  void copy_This(const zor::IObject*) override {}
  zor::bool_t readSerialized_This(zor::IDeserializer*) override { return TRUE; }
  zor::bool_t writeSerialized_This(zor::ISerializer*, zor::bool_t, zor::bool_t, zor::bool_t&) override {
    return TRUE;
  }
  void destroy() override {}

  int64_t getCursorBlinkStart() const override { return m_blinkStart; }
  void setCursorBlinkStart(int64_t p_time) override { m_blinkStart = p_time; }
  zor::bool_t isCursorDraw() const override { return m_cursorDraw; }
  void setCursorDraw(zor::bool_t p_draw) override {
    m_cursorDraw = p_draw;
    ++m_cursorDrawSets;
  }
  zor::bool_t consumePendingUpdate() override {
    const zor::bool_t pending = m_pendingUpdate;
    m_pendingUpdate = FALSE;
    return pending;
  }
  zor::IWidget<T>* getPopupOwner(zor::bool_t p_addRef) const override {
    if (p_addRef && m_popupOwner != nullptr) {
      m_popupOwner->addRef();
    }
    return m_popupOwner;
  }
  void setPopupOwner(zor::IWidget<T>* p_owner) override { m_popupOwner = p_owner; }
  zor::bool_t isPopupBelow() const override { return m_popupBelow; }
  void setPopupBelow(zor::bool_t p_below) override { m_popupBelow = p_below; }
  const zor::RectSize<T>& getPopupSize() const override { return m_popupSize; }
  void setPopupSize(const zor::RectSize<T>& p_size) override { m_popupSize = p_size; }

  int64_t m_blinkStart = 0;
  zor::bool_t m_cursorDraw = FALSE;
  int m_cursorDrawSets = 0;
  zor::bool_t m_pendingUpdate = FALSE;
  // Not held: the test keeps it alive.
  zor::IWidget<T>* m_popupOwner = nullptr;
  zor::bool_t m_popupBelow = FALSE;
  zor::RectSize<T> m_popupSize;
};

typedef FakeKindCompanionT<float> FakeKindCompanion;

// A widget of interface I over numbers T: the widget base's operations reach a real Widget<T>,
// those of I's own chain are recorded (zor_core_test::getOperationCalls). It answers for the class
// GUIDs it is given, the first being its class.
template <typename I, typename T = float>
class KindFake : public zor_core_test::RecordingFake<I, zor::WWidgetT<T, I, zor::IWidget<T>>, zor::IWidget<T>> {
  typedef zor_core_test::RecordingFake<I, zor::WWidgetT<T, I, zor::IWidget<T>>, zor::IWidget<T>> Base;

 public:
  KindFake(std::initializer_list<zor::GUID_t> p_kinds, const char* p_name, zor::bool_t* p_destroyed = nullptr)
      : m_kinds(p_kinds), m_destroyed(p_destroyed) {
    this->initObjectInterface();
    this->setName(zor::String(p_name));
  }
  ~KindFake() override {
    if (m_destroyed != nullptr) {
      *m_destroyed = TRUE;
    }
  }
  zor::bool_t findClassGUID(const zor::GUID_t& p_guid) const override {
    for (const zor::GUID_t& kind : m_kinds) {
      if (kind == p_guid) {
        return TRUE;
      }
    }
    return Base::findClassGUID(p_guid);
  }
  zor::IObject* findInterfaceObjectByClassGUID(const zor::GUID_t& p_guid) const override {
    for (const zor::GUID_t& kind : m_kinds) {
      if (kind == p_guid) {
        return const_cast<KindFake*>(this);
      }
    }
    return Base::findInterfaceObjectByClassGUID(p_guid);
  }
  const zor::GUID_t& getClassGUID() const override { return m_kinds.front(); }

  FakeKindCompanionT<T> m_companion;

 private:
  std::vector<zor::GUID_t> m_kinds;
  zor::bool_t* m_destroyed;
};

// A text box whose caret, scroll and visible width the test sets.
template <typename T>
class TextBoxFakeT final : public KindFake<zor::ITextBoxWidget<T>, T> {
 public:
  explicit TextBoxFakeT(const char* p_name, zor::bool_t* p_destroyed = nullptr)
      : KindFake<zor::ITextBoxWidget<T>, T>({ZOR_TEXT_BOX_WIDGET_CLASS_GUID}, p_name, p_destroyed) {}
  zor::TextBoxWidgetReserved<T>* getTextBoxWidgetReserved() const override {
    return const_cast<FakeKindCompanionT<T>*>(&this->m_companion);
  }
  uint32_t getCursorPositionInBytes() const override { return m_cursor; }
  zor::bool_t isEditable() const override { return m_editable; }
  const zor::Rect<T>& getSolvedRect() const override { return m_visible; }
  uint32_t getSkipPositionX() const override { return m_firstColumn; }
  const T& getCursorTargetXPositionInTextCoords() const override { return m_targetX; }
  uint32_t getCursorYPositionInLines() const override { return m_line; }
  uint32_t getSkipPositionY() const override { return m_firstLine; }
  uint32_t getScreenLines() const override { return m_shownLines; }

  uint32_t m_cursor = 7;
  zor::bool_t m_editable = TRUE;
  zor::Rect<T> m_visible = zor::Rect<T>(0, 0, 300, 20);
  uint32_t m_firstColumn = 0;
  T m_targetX = 0;
  uint32_t m_line = 0;
  uint32_t m_firstLine = 0;
  uint32_t m_shownLines = 1;
};
typedef TextBoxFakeT<float> TextBoxFake;

class ListViewFake final : public KindFake<zor::IListViewWidget<float>> {
 public:
  explicit ListViewFake(const char* p_name) : KindFake({ZOR_LIST_VIEW_WIDGET_CLASS_GUID}, p_name) {}
  zor::ListViewWidgetReserved<float>* getListViewWidgetReserved() const override {
    return const_cast<FakeKindCompanion*>(&m_companion);
  }
};

class MenuBoxFake final : public KindFake<zor::IMenuBoxWidget<float>> {
 public:
  explicit MenuBoxFake(const char* p_name)
      : KindFake({ZOR_MENU_BOX_WIDGET_CLASS_GUID, ZOR_TREE_VIEW_WIDGET_CLASS_GUID, ZOR_LIST_VIEW_WIDGET_CLASS_GUID},
                 p_name) {}
  zor::MenuBoxWidgetReserved<float>* getMenuBoxWidgetReserved() const override {
    return const_cast<FakeKindCompanion*>(&m_companion);
  }
  zor::ListViewWidgetReserved<float>* getListViewWidgetReserved() const override {
    return const_cast<FakeKindCompanion*>(&m_companion);
  }
};

template <typename T>
class FormWindowFakeT final : public KindFake<zor::IFormWindowWidget<T>, T> {
 public:
  explicit FormWindowFakeT(const char* p_name)
      : KindFake<zor::IFormWindowWidget<T>, T>({ZOR_FORM_WINDOW_WIDGET_CLASS_GUID}, p_name) {}
  zor::bool_t isBlockGuiPage() const override { return m_block; }

  zor::bool_t m_block = TRUE;
};
typedef FormWindowFakeT<float> FormWindowFake;

// The recorded calls whose key begins with p_name ("moveCursorToPointer" for
// "moveCursorToPointer()"), in order, each as its key and first argument word.
inline std::vector<std::string> recorded(std::initializer_list<const char*> p_names) {
  std::vector<std::string> calls;
  for (const zor_core_test::OperationCall& call : zor_core_test::getOperationCalls()) {
    for (const char* name : p_names) {
      const std::string prefix = std::string(name) + "(";
      if (call.m_key.compare(0, prefix.size(), prefix) == 0) {
        calls.push_back(name + (call.m_words.empty() ? std::string() : " " + std::to_string(call.m_words[0])));
      }
    }
  }
  return calls;
}

class EngineTurnTest : public GuiEngineTest {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    zor_core_test::getOperationCalls().clear();
    s_redraws = 0;
    zor_graphics_test::FakeDeviceRecord::reset();
    m_device = new zor_graphics_test::ContextTestDevice();
    m_context = zor_createObject<zor::IGraphicsContext>();
    ASSERT_NE(m_context, nullptr);
    m_context->setDevice(m_device);
    ASSERT_TRUE(m_context->initialize(nullptr, zor::GraphicsDeviceSettings()));
    m_resources = zor_createObject<zor::IResourcesHandler>();
    ASSERT_NE(m_resources, nullptr);
    configure();
    m_compositor->setResourcesHandler(m_resources);
    m_compositor->setGraphicsContext(m_context);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setSceneRect(zor::Rect<double>(0, 0, 320, 200));
    m_illustrator->setResourcesHandler(m_resources);
    m_illustrator->setGraphicsContext(m_context);
    m_tester->setResourcesHandler(m_resources);
    m_page = zor_createObject<zor::IGuiPage<float>>();
    ASSERT_NE(m_page, nullptr);
    m_engine->setCurrentGuiPage(m_page);
    m_engine->setWidgetEventRedraw(&countRedraw);
    m_screen = dynamic_cast<zor::ScreenGuiEngine*>(m_engine);
    ASSERT_NE(m_screen, nullptr);
  }
  void TearDown() override {
    m_engine->setCurrentGuiPage(nullptr);
    m_page->release();
    m_engine->release();
    m_engine = nullptr;
    m_resources->release();
    m_context->release();
    m_device->release();
    zor_graphics_test::FakeDeviceRecord::reset();
    GuiEngineTest::TearDown();
  }

  // p_widget (given up) at the end of the page's root, which then holds it.
  template <typename W>
  W* place(W* p_widget) {
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(p_widget));
    p_widget->release();
    return p_widget;
  }
  zor::IWidget<float>* placeWidget(const char* p_name) {
    zor::IWidget<float>* widget = zor_createObject<zor::IWidget<float>>();
    widget->setName(zor::String(p_name));
    return place(widget);
  }

  // One main-loop turn as the application runs it: the page laid out, drawn and scanned inside a
  // frame, the frame ended (its feedbacks run), then the physics step.
  void turn() {
    ASSERT_TRUE(m_context->beginFrameRendering(zor::ColorRGBA<float>(), 1.0f));
    EXPECT_TRUE(m_engine->beginIteration());
    EXPECT_TRUE(m_engine->drawPage());
    m_engine->endIteration();
    m_context->endFrameRendering(FALSE);
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  }
  // A frame with nothing drawn, for the feedbacks queued before it.
  void endFrame() {
    ASSERT_TRUE(m_context->beginFrameRendering(zor::ColorRGBA<float>(), 1.0f));
    m_context->endFrameRendering(FALSE);
  }

  static void countRedraw() { ++s_redraws; }
  static int s_redraws;

  zor_graphics_test::ContextTestDevice* m_device = nullptr;
  zor::IGraphicsContext* m_context = nullptr;
  zor::IResourcesHandler* m_resources = nullptr;
  zor::IGuiPage<float>* m_page = nullptr;
  zor::ScreenGuiEngine* m_screen = nullptr;
};

inline int EngineTurnTest::s_redraws = 0;

}  // namespace zor_gui_test
