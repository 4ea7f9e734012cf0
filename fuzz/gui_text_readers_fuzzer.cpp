// Any bytes read as a raw, zbf, XML or JSON widget file, with the gui classes registered: a text
// box, a form window or a tool bar that reads writes a document that reads back into the same
// class, with the same text (none for a PASSWORD or PIN box, whose text is never written) and,
// in the binary formats and for well-formed texts, the same bytes again. A secret text read from
// the input never reaches a text-format document.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_peer_document.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_tool_bar_widget.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/gui_module.h"

namespace zor_gui_text_readers_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// checkTextBox uses this both to decide whether to search a text document for the text and to
// choose which text the reread box must have.
bool isSecret(zor::TextBoxWidgetBehaviorEnum p_behavior) {
  return p_behavior == zor::TextBoxWidgetBehaviorEnum::PASSWORD || p_behavior == zor::TextBoxWidgetBehaviorEnum::PIN;
}

// Keeps a null text distinct from an empty one: null gives the marker, an empty text gives "".
// Passing the length keeps zero bytes inside a text, so the comparison does not stop at the first
// one.
std::string textOf(const zor::String* p_text) {
  return p_text != nullptr ? std::string(p_text->getData(), p_text->getLength()) : std::string("\x01(none)");
}

// Tells the round trip whether it may demand identical bytes. Binary formats answer at once; for
// XML and JSON the object is saved here just to see whether the whole document decodes as strict
// UTF-8.
template <typename I>
bool exactIn(I* p_object, const char* p_format) {
  if (zor_fuzzIsBinaryFormat(p_format)) {
    return true;
  }
  const FuzzBytes saved = zor_fuzzSaveObject(p_object, p_format);
  std::vector<char32_t> codePoints;
  return decodeStrictUTF8(std::string(saved.begin(), saved.end()), codePoints);
}

template <typename T>
void checkTextBox(zor::ITextBoxWidget<T>* p_box, const char* p_format) {
  const bool secret = isSecret(p_box->getBehavior());
  const std::string text = textOf(p_box->getText());
  // An empty text would be found in any document, and one of a few bytes, such as "1", can occur
  // in the markup by chance, so only secrets of four bytes or more are searched for.
  if (secret && p_box->getText() != nullptr && p_box->getText()->getLength() >= 4 && !zor_fuzzIsBinaryFormat(p_format)) {
    const FuzzBytes saved = zor_fuzzSaveObject(p_box, p_format);
    ZOR_FUZZ_CHECK(std::string(saved.begin(), saved.end()).find(text) == std::string::npos);
  }
  zor_fuzzCheckPeerRoundTrip(p_box, p_format, zor::zor_getWidgetFileClasses(), exactIn(p_box, p_format),
                             [&](zor::ITextBoxWidget<T>* p_again) {
                               ZOR_FUZZ_CHECK(p_again->getBehavior() == p_box->getBehavior());
                               // A PIN box read with "1234" must come back with a null text, and
                               // an empty one fails here too; a box of another behavior must come
                               // back with "1234".
                               ZOR_FUZZ_CHECK(textOf(p_again->getText()) == (secret ? textOf(nullptr) : text));
                             });
}

template <typename T>
void checkFormWindow(zor::IFormWindowWidget<T>* p_window, const char* p_format) {
  zor_fuzzCheckPeerRoundTrip(p_window, p_format, zor::zor_getWidgetFileClasses(), exactIn(p_window, p_format),
                             [&](zor::IFormWindowWidget<T>* p_again) {
                               ZOR_FUZZ_CHECK(p_again->getStatus() == p_window->getStatus());
                               ZOR_FUZZ_CHECK(p_again->isBlockGuiPage() == p_window->isBlockGuiPage());
                             });
}

template <typename T>
void checkToolBar(zor::IToolBarWidget<T>* p_bar, const char* p_format) {
  zor_fuzzCheckPeerRoundTrip(p_bar, p_format, zor::zor_getWidgetFileClasses(), exactIn(p_bar, p_format),
                             [&](zor::IToolBarWidget<T>* p_again) {
                               ZOR_FUZZ_CHECK(p_again->getBorder() == p_bar->getBorder());
                               ZOR_FUZZ_CHECK(p_again->getBackgroundType() == p_bar->getBackgroundType());
                             });
}

// False means that the object is none of the three kinds in instance T, which lets checkFile try
// the other instance.
template <typename T>
bool checkInstance(zor::IObject* p_object, const char* p_format) {
  if (auto* box = dynamic_cast<zor::ITextBoxWidget<T>*>(p_object)) {
    checkTextBox(box, p_format);
  } else if (auto* window = dynamic_cast<zor::IFormWindowWidget<T>*>(p_object)) {
    checkFormWindow(window, p_format);
  } else if (auto* bar = dynamic_cast<zor::IToolBarWidget<T>*>(p_object)) {
    checkToolBar(bar, p_format);
  } else {
    return false;
  }
  return true;
}

void checkFile(const FuzzBytes& p_bytes, const char* p_format) {
  zor::IObject* object = zor_fuzzReadPeerDocument(p_bytes, p_format, zor::zor_getWidgetFileClasses());
  if (object == nullptr) {
    return;
  }
  // The double instance is tried only when the float one does not match. A widget of another kind
  // matches neither and is released without a round trip.
  if (!checkInstance<float>(object, p_format)) {
    (void)checkInstance<double>(object, p_format);
  }
  object->release();
}

}  // namespace zor_gui_text_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_gui_text_readers_fuzzer;
  zor_installFuzzCoreModule();
  // The static initializer runs on the first input only, so the classes are registered once per
  // process, after the core module is installed and before any document is read.
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  const FuzzBytes bytes(p_data, p_data + p_size);
  // Each format reads the same bytes from the start, so one input is tried as four separate
  // documents.
  for (const char* format : FORMATS) {
    checkFile(bytes, format);
  }
  return 0;
}
