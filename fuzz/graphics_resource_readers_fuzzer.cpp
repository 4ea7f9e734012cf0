// Any bytes read as a zbf, XML or JSON document of a 2D image texture, a uniform buffer, a uniform
// buffer descriptor or a vertex attributes layout: what reads writes a document that reads back
// and writes the same bytes again, and the list sizes the reader settled on are those of the
// object read again (null entries in their places, the layout's stride rebuilt from its records).
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/object/i_object.h"
#include "zor_graphics/graphics_module.h"

namespace zor_graphics_resource_readers_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};

// What the lists of an object read look like: one number per entry, telling null entries apart.
std::vector<uint64_t> shapeOf(zor::IObject* p_object) {
  std::vector<uint64_t> shape;
  if (auto* texture = dynamic_cast<zor::IImageTexture2D*>(p_object)) {
    const zor::Array<zor::Rect<int>>* rects = texture->getTextureAtlasRects();
    shape.push_back(rects == nullptr ? 0 : rects->getSize());
    shape.push_back(texture->getImage() != nullptr ? 1 : 0);
    ZOR_FUZZ_CHECK(rects == nullptr || rects->getSize() != 0);
  } else if (auto* buffer = dynamic_cast<zor::IUniformBuffer*>(p_object)) {
    ZOR_FUZZ_CHECK(buffer->getUniforms().getSize() <= zor::IUniformBuffer::MAX_UNIFORM_COUNT);
    for (size_t i = 0; i < buffer->getUniforms().getSize(); ++i) {
      shape.push_back(buffer->getUniform(static_cast<uint32_t>(i)) != nullptr ? 1 : 0);
    }
  } else if (auto* descriptor = dynamic_cast<zor::IUniformBufferDescriptor*>(p_object)) {
    for (size_t i = 0; i < descriptor->getDescriptors().getSize(); ++i) {
      shape.push_back(descriptor->getDescriptor(static_cast<uint32_t>(i)) != nullptr ? 1 : 0);
    }
    shape.push_back(descriptor->getTotalTypeSize());
  } else if (auto* layout = dynamic_cast<zor::IVertexAttributesLayout*>(p_object)) {
    const auto& attributes = layout->getVertexAttributesDescriptors();
    for (auto it = attributes.beginConst(); it != attributes.endConst(); ++it) {
      shape.push_back(it->m_key);
      shape.push_back(it->m_value.offset);
      shape.push_back(it->m_value.size);
    }
    shape.push_back(layout->getStride());
  }
  return shape;
}

void checkRoundTrip(zor::IObject* p_object, const char* p_format) {
  zor_fuzzCheckObjectRoundTrip(p_object, p_format, true, [p_object](zor::IObject* p_again) {
    ZOR_FUZZ_CHECK(p_again->getClassGUID() == p_object->getClassGUID());
    ZOR_FUZZ_CHECK(shapeOf(p_again) == shapeOf(p_object));
  });
}

bool isResource(zor::IObject* p_object) {
  return dynamic_cast<zor::IImageTexture2D*>(p_object) != nullptr ||
         dynamic_cast<zor::IUniformBuffer*>(p_object) != nullptr ||
         dynamic_cast<zor::IUniformBufferDescriptor*>(p_object) != nullptr ||
         dynamic_cast<zor::IVertexAttributesLayout*>(p_object) != nullptr;
}

}  // namespace zor_graphics_resource_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_graphics_resource_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::graphicsInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzzForEachObjectFormat<zor::IObject>(p_data, p_size, FORMATS, [](zor::IObject* p_object, const char* p_format) {
    if (isResource(p_object)) {
      checkRoundTrip(p_object, p_format);
    }
  });
  return 0;
}
