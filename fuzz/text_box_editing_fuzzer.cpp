// A script of keys, shortcuts, clipboard texts of any bytes and frames, replayed through the window
// handlers of a screen GUI engine onto a focused, editable text box of each behaviour, on a page
// the real engines lay out and draw through a graphics context over the recording device. After
// every step the text is valid UTF-8 within the box's limit (a numeric box's own number formatting
// excepted, which writes at most 71 characters), caret and selection lie inside it, and a box that
// admits only digits (or hex digits) holds nothing else.
//
// The script: byte 0 the behaviour (modulo 13), byte 1 the limit (below 200 as it is, else none),
// then steps, each an opcode (modulo 9) and its operands:
//   0 c0 c1   a character of 16 bits (little endian) with its key
//   1 k       a control key of a fixed list
//   2 s       Control with A, C or V (s modulo 3)
//   3 n b...  the clipboard becomes the next n bytes
//   4, 5      Shift down, up
//   6         one main-loop turn (the queued feedbacks run)
//   7 c       an ASCII byte as a character
//   8 k0 k1 c any key value (16 bits, little endian) with the character c
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_gui/engine/scripted_window.h"
#include "zor_gui/gui_module.h"

namespace zor_text_box_editing_fuzzer {

using zor::SystemKeyEnum;
using zor::TextBoxWidgetBehaviorEnum;

const SystemKeyEnum CONTROL_KEYS[] = {SystemKeyEnum::BACK,  SystemKeyEnum::TAB,    SystemKeyEnum::RETURN,
                                      SystemKeyEnum::LEFT,  SystemKeyEnum::UP,     SystemKeyEnum::RIGHT,
                                      SystemKeyEnum::DOWN,  SystemKeyEnum::DELETE, SystemKeyEnum::ESCAPE,
                                      SystemKeyEnum::HOME,  SystemKeyEnum::SPACE,  SystemKeyEnum::SHIFT};
const char SHORTCUTS[] = {'A', 'C', 'V'};

// The most characters the number formatter writes.
constexpr size_t kNumberCharacters = 71;

class Script {
 public:
  Script(const uint8_t* p_data, size_t p_size) : m_data(p_data), m_size(p_size) {}
  bool more() const { return m_at < m_size; }
  uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  uint16_t word() {
    const uint16_t low = byte();
    return static_cast<uint16_t>(low | (byte() << 8));
  }
  std::string bytes(size_t p_count) {
    const size_t count = p_count < m_size - m_at ? p_count : m_size - m_at;
    std::string taken(reinterpret_cast<const char*>(m_data + m_at), count);
    m_at += count;
    return taken;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

size_t countCharacters(const std::vector<char32_t>& p_codePoints) {
  size_t count = 0;
  for (char32_t c : p_codePoints) {
    if (c != U'\n' && c != U'\r') {
      ++count;
    }
  }
  return count;
}

bool admitsOnly(TextBoxWidgetBehaviorEnum p_behavior, char32_t p_character) {
  const bool digit = p_character >= U'0' && p_character <= U'9';
  switch (p_behavior) {
    case TextBoxWidgetBehaviorEnum::PIN:
    case TextBoxWidgetBehaviorEnum::COLOR_RGB_HEX:
    case TextBoxWidgetBehaviorEnum::COLOR_RGB_REG_HEX:
    case TextBoxWidgetBehaviorEnum::COLOR_RGBA_HEX:
    case TextBoxWidgetBehaviorEnum::COLOR_RGBA_REG_HEX:
      return digit || (p_character >= U'A' && p_character <= U'F');
    case TextBoxWidgetBehaviorEnum::COLOR_RGB_REG:
    case TextBoxWidgetBehaviorEnum::COLOR_RGBA_REG:
      return digit;
    default:
      return true;
  }
}

void checkBox(zor::ITextBoxWidget<float>* p_box, size_t p_limit) {
  const zor::String* text = p_box->getText();
  ZOR_FUZZ_CHECK(text != nullptr);
  const std::string bytes(text->getData(), text->getLength());
  std::vector<char32_t> codePoints;
  ZOR_FUZZ_CHECK(decodeStrictUTF8(bytes, codePoints));
  const TextBoxWidgetBehaviorEnum behavior = p_box->getBehavior();
  const size_t characters = countCharacters(codePoints);
  ZOR_FUZZ_CHECK(characters <= p_limit ||
                 (behavior == TextBoxWidgetBehaviorEnum::NUMERIC && characters <= kNumberCharacters));
  for (char32_t c : codePoints) {
    ZOR_FUZZ_CHECK(admitsOnly(behavior, c));
  }
  ZOR_FUZZ_CHECK(p_box->getCursorPositionInBytes() <= bytes.size());
  ZOR_FUZZ_CHECK(p_box->getTextSelectionStartPositionInBytes() <= bytes.size());
  ZOR_FUZZ_CHECK(p_box->getTextSelectionEndPositionInBytes() <= bytes.size());
}

void turn(zor::IGraphicsContext* p_context, zor::IScreenGuiEngine* p_engine) {
  ZOR_FUZZ_CHECK(p_context->beginFrameRendering(zor::ColorRGBA<float>(), 1.0f));
  if (p_engine->beginIteration()) {
    (void)p_engine->drawPage();
    p_engine->endIteration();
  }
  p_context->endFrameRendering(FALSE);
  (void)p_engine->solvePhysics(0, 0);
}

void run(Script& p_script) {
  zor_graphics_test::FakeDeviceRecord::reset();
  auto* device = new zor_graphics_test::ContextTestDevice();
  zor::IGraphicsContext* context = zor_createObject<zor::IGraphicsContext>();
  zor::IResourcesHandler* handler = zor_createObject<zor::IResourcesHandler>();
  zor::ICompositorEngine* compositor = zor_createObject<zor::ICompositorEngine>();
  zor::IIllustratorEngine* illustrator = zor_createObject<zor::IIllustratorEngine>();
  zor::ITesterEngine* tester = zor_createObject<zor::ITesterEngine>();
  zor::IScreenGuiEngine* engine = zor_createObject<zor::IScreenGuiEngine>();
  zor::IGuiPage<float>* page = zor_createObject<zor::IGuiPage<float>>();
  zor::ITextBoxWidget<float>* box = zor_createObject<zor::ITextBoxWidget<float>>();
  ZOR_FUZZ_CHECK(context != nullptr && handler != nullptr && compositor != nullptr && illustrator != nullptr &&
                 tester != nullptr && engine != nullptr && page != nullptr && box != nullptr);
  context->setDevice(device);
  device->release();
  ZOR_FUZZ_CHECK(context->initialize(nullptr, zor::GraphicsDeviceSettings()));
  ZOR_FUZZ_CHECK(compositor->setResourcesHandler(handler));
  compositor->setGraphicsContext(context);
  compositor->setIllustratorEngine(illustrator);
  compositor->setSceneRect(zor::Rect<double>(0, 0, 320, 200));
  illustrator->setResourcesHandler(handler);
  illustrator->setGraphicsContext(context);
  ZOR_FUZZ_CHECK(tester->setResourcesHandler(handler));
  ZOR_FUZZ_CHECK(engine->setCompositorEngine(compositor));
  ZOR_FUZZ_CHECK(engine->setIllustratorEngine(illustrator));
  ZOR_FUZZ_CHECK(engine->setTesterEngine(tester));
  compositor->release();
  illustrator->release();
  tester->release();
  auto* window = new zor_gui_test::ScriptedWindow();
  ZOR_FUZZ_CHECK(engine->setScreenWindow(window));

  box->setBehavior(static_cast<TextBoxWidgetBehaviorEnum>(p_script.byte() % 13));
  const uint8_t limitByte = p_script.byte();
  box->setMaxCharacters(limitByte < 200 ? limitByte : 0xFFFFFFFFu);
  const size_t limit = limitByte < 2 ? 1 : (limitByte < 200 ? limitByte : 0xFFFFFFFFu);
  box->setEditable(TRUE);
  box->setMaxRange(1e12);
  box->setMinRange(-1e12);
  box->setText(zor::String(""));
  box->setOutOfFocus(FALSE, FALSE);
  ZOR_FUZZ_CHECK(page->getMutableRoot(FALSE)->pushBack(box));
  engine->setCurrentGuiPage(page);
  turn(context, engine);

  // Each step is bounded, and so is the script: a frame at least every 64 steps.
  int steps = 0;
  while (p_script.more() && steps < 4096) {
    ++steps;
    const uint8_t op = p_script.byte() % 9;
    switch (op) {
      case 0: {
        const uint16_t character = p_script.word();
        window->getEventKeyDown()(window, character, static_cast<SystemKeyEnum>(character & 0xFF));
        break;
      }
      case 1: {
        const SystemKeyEnum key = CONTROL_KEYS[p_script.byte() % (sizeof(CONTROL_KEYS) / sizeof(CONTROL_KEYS[0]))];
        window->getEventKeyDown()(window, key == SystemKeyEnum::TAB ? 9 : 0, key);
        window->getEventKeyUp()(window, 0, key);
        break;
      }
      case 2: {
        const char letter = SHORTCUTS[p_script.byte() % 3];
        window->hold({SystemKeyEnum::CONTROL, static_cast<SystemKeyEnum>(letter)});
        window->getEventKeyDown()(window, static_cast<uint32_t>(letter - 'A' + 1), static_cast<SystemKeyEnum>(letter));
        window->hold({});
        break;
      }
      case 3:
        window->m_clipboard = p_script.bytes(p_script.byte());
        window->m_hasClipboard = TRUE;
        break;
      case 4:
        window->getEventKeyDown()(window, 0, SystemKeyEnum::SHIFT);
        break;
      case 5:
        window->getEventKeyUp()(window, 0, SystemKeyEnum::SHIFT);
        break;
      case 6:
        turn(context, engine);
        break;
      case 7: {
        const uint8_t character = p_script.byte();
        window->getEventKeyDown()(window, character, static_cast<SystemKeyEnum>(character));
        break;
      }
      default: {
        const uint16_t key = p_script.word();
        const uint8_t character = p_script.byte();
        window->getEventKeyDown()(window, character, static_cast<SystemKeyEnum>(static_cast<int16_t>(key)));
        window->getEventKeyUp()(window, character, static_cast<SystemKeyEnum>(static_cast<int16_t>(key)));
        break;
      }
    }
    if (steps % 64 == 0) {
      turn(context, engine);
    }
    checkBox(box, limit);
  }
  turn(context, engine);
  checkBox(box, limit);

  engine->setCurrentGuiPage(nullptr);
  engine->release();
  window->release();
  box->release();
  page->release();
  handler->release();
  context->release();
  zor_graphics_test::FakeDeviceRecord::reset();
}

}  // namespace zor_text_box_editing_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_text_box_editing_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::engineInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  if (p_size < 2) {
    return 0;
  }
  Script script(p_data, p_size);
  run(script);
  return 0;
}
