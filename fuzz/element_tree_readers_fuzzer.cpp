// Any bytes read as a raw, zbf, XML or JSON data file of an element tree, with the project
// classes registered: an element that reads holds only elements as children at every level and a
// draw order that lists only its own children, each once; it writes a document that reads back
// into a tree of the same shape and writes the same bytes again.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_structure_record.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_element.h"
#include "zor_project/project_module.h"

namespace zor_element_tree_readers_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// The tree's shape as text, checking each element on the way: names, indices, children and the
// draw order's entries by position among the children.
void describe(const zor::IElement* p_element, std::string& p_out) {
  p_out += "(";
  p_out += p_element->getName().getData();
  p_out += "#" + std::to_string(p_element->getIndex());
  const zor::IListOfObjects* nodes = p_element->getNodes();
  uint64_t children = 0;
  if (nodes != nullptr) {
    for (zor::IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      const zor::IElement* child = dynamic_cast<const zor::IElement*>(*it);
      ZOR_FUZZ_CHECK(child != nullptr);
      if (child != nullptr) {
        describe(child, p_out);
        ++children;
      }
    }
  }
  const zor::IArrayOfObjects* order = p_element->getUnfoldedDrawOrder();
  if (order != nullptr) {
    ZOR_FUZZ_CHECK(order->getSize() <= children);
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
      p_out += " " + std::to_string(entry->getDrawOrderRank()) + ":" + entry->getName().getData();
    }
  }
  p_out += ")";
}

void checkRoundTrip(zor::IElement* p_element, const char* p_format) {
  std::string shape;
  describe(p_element, shape);
  const FuzzBytes first = zor_fuzzSaveObject(p_element, p_format);
  zor::IElement* again = zor_fuzzLoadObject<zor::IElement>(first.data(), first.size(), p_format);
  ZOR_FUZZ_CHECK(again != nullptr);
  if (again == nullptr) {
    return;
  }
  std::string shapeAgain;
  describe(again, shapeAgain);
  ZOR_FUZZ_CHECK(shapeAgain == shape);
  ZOR_FUZZ_CHECK(zor_fuzzSaveObject(again, p_format) == first);
  again->release();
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
  for (const char* format : FORMATS) {
    zor::IObject* object = zor_fuzzLoadObject<zor::IObject>(p_data, p_size, format);
    if (object == nullptr) {
      continue;
    }
    zor::IElement* element = dynamic_cast<zor::IElement*>(object);
    if (element != nullptr) {
      checkRoundTrip(element, format);
    }
    object->release();
  }
  return 0;
}
