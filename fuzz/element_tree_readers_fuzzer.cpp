// Any bytes read as a raw, zbf, XML or JSON data file of an element tree, with the project
// classes registered: an element that reads holds only elements as children at every level and a
// draw order that lists only its own children, each once; it writes a document that reads back
// into a tree of the same shape (indices, children, draw order) and writes the same bytes again.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_element.h"
#include "zor_project/project_module.h"

namespace zor_element_tree_readers_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// The tree's shape as text, checking each element on the way: indices, children, and the draw
// order's entries by rank and position among the children. Names stay out: the text formats'
// string escapes are the core readers' own property.
void describe(const zor::IElement* p_element, std::string& p_out) {
  p_out += "(" + std::to_string(p_element->getIndex());
  const zor::IListOfObjects* nodes = p_element->getNodes();
  std::vector<const zor::IObject*> children;
  if (nodes != nullptr) {
    for (zor::IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      const zor::IElement* child = dynamic_cast<const zor::IElement*>(*it);
      ZOR_FUZZ_CHECK(child != nullptr);
      if (child != nullptr) {
        describe(child, p_out);
        children.push_back(*it);
      }
    }
  }
  const zor::IArrayOfObjects* order = p_element->getUnfoldedDrawOrder();
  if (order != nullptr) {
    ZOR_FUZZ_CHECK(order->getSize() <= children.size());
    zor::HashSet<zor::IObject*> listed;
    for (uint64_t i = 0; i < order->getSize(); ++i) {
      zor::IElement* entry = dynamic_cast<zor::IElement*>(order->getData()[i]);
      ZOR_FUZZ_CHECK(entry != nullptr);
      if (entry == nullptr) {
        continue;
      }
      ZOR_FUZZ_CHECK(!listed.check(entry));
      listed.pushBack(entry, nullptr);
      ZOR_FUZZ_CHECK(p_element->findNodeByGUID(entry->getGUID(), FALSE) == entry);
      const auto position = std::find(children.begin(), children.end(), order->getData()[i]);
      ZOR_FUZZ_CHECK(position != children.end());
      p_out += " " + std::to_string(entry->getDrawOrderRank()) + ":" + std::to_string(position - children.begin());
    }
  }
  p_out += ")";
}

// Whether p_text is well-formed UTF-8. The JSON and XML readers take a malformed sequence's lead
// byte to cover the bytes after it, a closing quote among them, so such a text does not come back
// byte for byte from a text format: that is the core readers' property, checked by their own
// targets, and an element with such a text is held to the shape of its tree there.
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

bool textsAreWellFormed(const zor::IElement* p_element) {
  if (!isWellFormedUTF8(p_element->getName()) || !isWellFormedUTF8(p_element->getGraphicsFeedbackPath()) ||
      !isWellFormedUTF8(p_element->getShortcutDepartureTargetParentKeyword()) ||
      !isWellFormedUTF8(p_element->getShortcutDepartureTargetName()) ||
      !isWellFormedUTF8(const_cast<zor::IElement*>(p_element)->getShortcutArrivalKeyword())) {
    return false;
  }
  const zor::IListOfObjects* nodes = p_element->getNodes();
  if (nodes != nullptr) {
    for (zor::IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      const zor::IElement* child = dynamic_cast<const zor::IElement*>(*it);
      if (child != nullptr && !textsAreWellFormed(child)) {
        return false;
      }
    }
  }
  return true;
}

void checkRoundTrip(zor::IElement* p_element, const char* p_format) {
  const bool binary = std::string(p_format) == "raw" || std::string(p_format) == "zbf";
  const bool exact = binary || textsAreWellFormed(p_element);
  std::string shape;
  describe(p_element, shape);
  zor_fuzzCheckObjectRoundTrip(p_element, p_format, exact, [&shape](zor::IElement* p_again) {
    std::string shapeAgain;
    describe(p_again, shapeAgain);
    ZOR_FUZZ_CHECK(shapeAgain == shape);
  });
}

}  // namespace zor_element_tree_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_element_tree_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzzForEachObjectFormat<zor::IElement>(p_data, p_size, FORMATS, checkRoundTrip);
  return 0;
}
