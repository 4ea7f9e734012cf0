// Arbitrary text bytes and a script of edits, caret moves and selections run on a text box: the
// caret and both selection ends stay within the text after every step, a text that starts as
// valid UTF-8 stays valid UTF-8, and no position the box keeps lies between the CR and the LF of a
// pair, so no later edit can split one.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/gui_module.h"

namespace zor_text_box_edits_fuzzer {

std::string bytesOf(const zor::ITextBoxWidget<float>* p_box) {
  const zor::String* text = p_box->getText();
  return text != nullptr ? std::string(text->getData(), text->getLength()) : std::string();
}

// Whether p_position lies between the CR and the LF of a pair.
bool insidePair(const std::string& p_text, uint32_t p_position) {
  return p_position > 0 && p_position < p_text.size() && p_text[p_position - 1] == '\r' && p_text[p_position] == '\n';
}

void step(zor::ITextBoxWidget<float>* p_box, uint8_t p_op, uint8_t p_a, uint8_t p_b) {
  switch (p_op % 12) {
    case 0:
      p_box->insertAsciiCharacter(static_cast<char>(p_a & 0x7F));
      break;
    case 1:
      p_box->insertUnicode16Character(static_cast<zor::char16>((p_a << 8) | p_b));
      break;
    case 2:
      p_box->insertString(zor::String(p_a % 2 == 0 ? "\r\n" : "ab"));
      break;
    case 3:
      p_box->deleteCharacter(FALSE);
      break;
    case 4:
      p_box->deleteCharacter(TRUE);
      break;
    case 5:
      p_box->indent(p_a % 2 == 0 ? TRUE : FALSE);
      break;
    case 6:
      p_box->moveCursorLeft();
      break;
    case 7:
      p_box->moveCursorRight();
      break;
    case 8:
      p_box->setTextSelectionStartPositionInBytes(p_a);
      break;
    case 9:
      p_box->setTextSelectionEndPositionInBytes(p_b);
      break;
    case 10:
      p_box->moveCursorToPointer();
      break;
    default:
      p_box->insertAsciiCharacter('\n');
      break;
  }
}

}  // namespace zor_text_box_edits_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_text_box_edits_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  if (p_size < 1) {
    return 0;
  }
  // The first byte splits the input into the text and the script.
  const size_t textSize = std::min<size_t>(p_data[0], p_size - 1);
  const std::string initial(reinterpret_cast<const char*>(p_data + 1), textSize);
  zor::ITextBoxWidget<float>* box = zor_createObject<zor::ITextBoxWidget<float>>();
  ZOR_FUZZ_CHECK(box != nullptr);
  if (box == nullptr) {
    return 0;
  }
  box->setBehavior((textSize % 2) == 0 ? zor::TextBoxWidgetBehaviorEnum::MULTILINE
                                       : zor::TextBoxWidgetBehaviorEnum::SINGLELINE);
  box->setText(zor::String(initial.data(), initial.size()));
  std::vector<char32_t> codePoints;
  const bool valid = decodeStrictUTF8(bytesOf(box), codePoints);
  for (size_t i = 1 + textSize; i + 2 < p_size; i += 3) {
    step(box, p_data[i], p_data[i + 1], p_data[i + 2]);
    const std::string after = bytesOf(box);
    const uint32_t length = static_cast<uint32_t>(after.size());
    ZOR_FUZZ_CHECK(box->getCursorPositionInBytes() <= length);
    ZOR_FUZZ_CHECK(box->getTextSelectionStartPositionInBytes() <= length);
    ZOR_FUZZ_CHECK(box->getTextSelectionEndPositionInBytes() <= length);
    ZOR_FUZZ_CHECK(!insidePair(after, box->getCursorPositionInBytes()));
    ZOR_FUZZ_CHECK(!insidePair(after, box->getTextSelectionStartPositionInBytes()));
    ZOR_FUZZ_CHECK(!insidePair(after, box->getTextSelectionEndPositionInBytes()));
    if (valid) {
      ZOR_FUZZ_CHECK(decodeStrictUTF8(after, codePoints));
    }
  }
  box->release();
  return 0;
}
