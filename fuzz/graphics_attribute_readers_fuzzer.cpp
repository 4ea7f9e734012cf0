// Any bytes read as a zbf, XML or JSON document of a material, drawing, mesh or texture graphics
// attribute: what reads writes a document that reads back and writes the same bytes again, and no
// slot array passes the slot cap. The input's first line is then tried as a path, got and set
// with a GUID and a number, against every attribute read: nothing grows a slot array past the cap.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_graphics/graphics_module.h"

namespace zor_graphics_attribute_readers_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};

void checkSlots(const zor::IGraphicsAttribute* p_attribute) {
  const uint32_t cap = zor::IGraphicsAttribute::MAX_SLOT_COUNT;
  ZOR_FUZZ_CHECK(p_attribute->getTextureSlots().getSize() <= cap);
  ZOR_FUZZ_CHECK(p_attribute->getSubImageIDSlots().getSize() <= cap);
  ZOR_FUZZ_CHECK(p_attribute->getSrcRectSlots().getSize() <= cap);
  if (auto* material = dynamic_cast<const zor::IMaterialGraphicsAttribute*>(p_attribute)) {
    ZOR_FUZZ_CHECK(material->getExtendSlots().getSize() <= cap);
    ZOR_FUZZ_CHECK(material->getFilteringSlots().getSize() <= cap);
    ZOR_FUZZ_CHECK(material->getSubsamplingSlots().getSize() <= cap);
  }
}

void tryPath(zor::IGraphicsAttribute* p_attribute, const zor::String& p_path) {
  zor::VariableReference* reference = p_attribute->getVariableReferenceByPath(p_path);
  if (reference != nullptr) {
    reference->release();
  }
  zor::VariableValue* values[] = {zor_createVariableValue<zor::GUID_t>(zor::String("v"), zor::GUID_t()),
                                  zor_createVariableValue<uint32_t>(zor::String("v"), 7u)};
  for (zor::VariableValue* value : values) {
    (void)p_attribute->setVariableValueByPath(p_path, value);
    value->release();
  }
  checkSlots(p_attribute);
}

template <typename I>
void checkAttribute(I* p_attribute, const char* p_format, const zor::String& p_path) {
  checkSlots(p_attribute);
  (void)zor_fuzzCheckObjectRoundTrip(p_attribute, p_format, true, [](I* p_again) { checkSlots(p_again); });
  tryPath(p_attribute, p_path);
}

}  // namespace zor_graphics_attribute_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_graphics_attribute_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::graphicsInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  size_t line = 0;
  while (line < p_size && line < 64 && p_data[line] != '\n') {
    ++line;
  }
  const zor::String path = zor::String::newFromBytes(reinterpret_cast<const char*>(p_data), line);
  auto material = [&](zor::IMaterialGraphicsAttribute* p_object, const char* p_format) {
    checkAttribute(p_object, p_format, path);
  };
  auto drawing = [&](zor::IDrawingAttribute* p_object, const char* p_format) {
    checkAttribute(p_object, p_format, path);
  };
  auto mesh = [&](zor::IMeshGraphicsAttribute* p_object, const char* p_format) {
    checkAttribute(p_object, p_format, path);
  };
  auto texture = [&](zor::ITextureGraphicsAttribute* p_object, const char* p_format) {
    checkAttribute(p_object, p_format, path);
  };
  zor_fuzzForEachObjectFormat<zor::IMaterialGraphicsAttribute>(p_data, p_size, FORMATS, material);
  zor_fuzzForEachObjectFormat<zor::IDrawingAttribute>(p_data, p_size, FORMATS, drawing);
  zor_fuzzForEachObjectFormat<zor::IMeshGraphicsAttribute>(p_data, p_size, FORMATS, mesh);
  zor_fuzzForEachObjectFormat<zor::ITextureGraphicsAttribute>(p_data, p_size, FORMATS, texture);
  return 0;
}
