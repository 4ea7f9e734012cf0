// Any bytes read as a raw, zbf, XML or JSON data file of a view item tree, float or double, with
// the project classes registered: an item that reads holds only view items of its own type as
// children and as cells (each cell filed under its own column) at every level, and aspect
// variables that each hold a value; it writes a document that reads back into a tree of the same
// shape (names aside, indices, columns, cells and variable names in order) and writes the same
// bytes again (in XML and JSON only when its texts are well-formed UTF-8: the text readers take a
// malformed lead byte to cover the bytes after it). Read as a peer's tree, restricted to the view
// item class, no object of a class outside the set its level names (view items for the nodes and
// cells) is ever built, and what reads writes a document that a peer's reader reads back the same.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_peer_document.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_project/project_module.h"

namespace zor_view_item_documents_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

bool isWellFormedUTF8(const zor::String& p_text) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p_text.getData());
  const size_t length = p_text.getLength();
  for (size_t i = 0; i < length;) {
    const unsigned char lead = bytes[i];
    const size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    if (extra == 4 || i + extra >= length + (extra == 0 ? 1 : 0)) {
      return false;
    }
    for (size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) {
        return false;
      }
    }
    i += extra + 1;
  }
  return true;
}

// The tree's shape as text, checking each item on the way; p_texts turns false at a text that is
// not well-formed UTF-8.
template <typename T>
void describe(const zor::IViewItem<T>* p_item, std::string& p_out, bool& p_texts) {
  p_texts = p_texts && isWellFormedUTF8(p_item->getName()) && isWellFormedUTF8(p_item->getColumn()) &&
            isWellFormedUTF8(p_item->getSelectedAspectFeature()) &&
            isWellFormedUTF8(p_item->getSelectedAspectState()) && isWellFormedUTF8(p_item->getSelectedAspectAction());
  p_out += "(" + std::to_string(p_item->getIndex());
  const zor::IHashMapOfObjects<zor::String>* cells = p_item->getCells();
  if (cells != nullptr) {
    p_out += " cells";
    for (auto it = cells->beginConst(); it != cells->endConst(); ++it) {
      const zor::IViewItem<T>* cell = dynamic_cast<const zor::IViewItem<T>*>(it->m_second);
      ZOR_FUZZ_CHECK(cell != nullptr);
      if (cell != nullptr) {
        ZOR_FUZZ_CHECK(cell->getColumn() == it->m_first);
        p_texts = p_texts && isWellFormedUTF8(it->m_first);
        describe(cell, p_out, p_texts);
      }
    }
  }
  zor::AspectVariablesByName* variables = const_cast<zor::IViewItem<T>*>(p_item)->getAspectVariables(FALSE);
  if (variables != nullptr) {
    for (auto it = variables->beginConst(); it != variables->endConst(); ++it) {
      ZOR_FUZZ_CHECK(it->m_second != nullptr && it->m_second->getValue() != nullptr);
      p_texts = p_texts && isWellFormedUTF8(it->m_first);
      p_out += " v" + std::to_string(it->m_first.getLength());
    }
  }
  const zor::IListOfObjects* nodes = p_item->getNodes();
  if (nodes != nullptr) {
    for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      if (*it == nullptr) {
        p_out += " null";
        continue;
      }
      const zor::IViewItem<T>* child = dynamic_cast<const zor::IViewItem<T>*>(*it);
      ZOR_FUZZ_CHECK(child != nullptr);
      if (child != nullptr) {
        describe(child, p_out, p_texts);
      }
    }
  }
  p_out += ")";
}

template <typename T>
void checkRoundTrip(zor::IViewItem<T>* p_item, const char* p_format) {
  const bool binary = std::string(p_format) == "raw" || std::string(p_format) == "zbf";
  std::string shape;
  bool texts = true;
  describe(p_item, shape, texts);
  zor_fuzzCheckObjectRoundTrip(p_item, p_format, binary || texts, [&shape](zor::IViewItem<T>* p_again) {
    std::string shapeAgain;
    bool textsAgain = true;
    describe(p_again, shapeAgain, textsAgain);
    ZOR_FUZZ_CHECK(shapeAgain == shape);
  });
}

// The document as a peer's item tree, restricted to the view item class: its nodes and cells are
// held to the view item class by the lists that hold them, so no object of another class is ever
// built, and a tree that reads writes a document that a peer's reader reads back into the same
// shape and bytes.
template <typename T>
void checkPeerRoundTrip(zor::IViewItem<T>* p_item, const char* p_format, const zor::AllowedClasses& p_allowed) {
  std::string shape;
  bool texts = true;
  describe(p_item, shape, texts);
  zor_fuzzCheckPeerRoundTrip(p_item, p_format, p_allowed, zor_fuzzIsBinaryFormat(p_format) || texts,
                             [&shape](zor::IViewItem<T>* p_again) {
                               std::string shapeAgain;
                               bool textsAgain = true;
                               describe(p_again, shapeAgain, textsAgain);
                               ZOR_FUZZ_CHECK(shapeAgain == shape);
                             });
}

void checkFromPeer(const uint8_t* p_data, size_t p_size, const char* p_format) {
  static const zor::GUID_t s_item = ZOR_VIEW_ITEM_CLASS_GUID;
  static const zor::AllowedClasses s_allowed = {&s_item, 1};
  zor::IObject* object = zor_fuzzReadPeerDocument(FuzzBytes(p_data, p_data + p_size), p_format, s_allowed);
  if (object == nullptr) {
    return;
  }
  if (auto* flat = dynamic_cast<zor::IViewItem<float>*>(object)) {
    checkPeerRoundTrip(flat, p_format, s_allowed);
  } else if (auto* deep = dynamic_cast<zor::IViewItem<double>*>(object)) {
    checkPeerRoundTrip(deep, p_format, s_allowed);
  } else {
    ZOR_FUZZ_CHECK(false);
  }
  object->release();
}

}  // namespace zor_view_item_documents_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_view_item_documents_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzzForEachObjectFormat<zor::IViewItem<float>>(p_data, p_size, FORMATS, checkRoundTrip<float>);
  zor_fuzzForEachObjectFormat<zor::IViewItem<double>>(p_data, p_size, FORMATS, checkRoundTrip<double>);
  zor_fuzz::watchRegisteredAllocators();
  for (const char* format : FORMATS) {
    checkFromPeer(p_data, p_size, format);
  }
  return 0;
}
