// Any bytes read as a zbf, XML or JSON document of a material: what reads writes a document that
// reads back and writes the same bytes again, binding its nodes returns whatever graph the
// document drew (cycles, chains, shared nodes) and changes nothing stored, and the device
// material fill over it numbers at most one texture per listed image node.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/device/device_material_fill.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/graphics_module.h"

namespace zor_material_reader_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};

void checkMaterial(zor::IMaterial* p_material, const char* p_format) {
  const uint64_t nodes = p_material->getNodes() != nullptr ? p_material->getNodes()->getSize() : 0;
  const FuzzBytes first = zor_fuzzCheckObjectRoundTrip(p_material, p_format, true, [nodes](zor::IMaterial* p_again) {
    ZOR_FUZZ_CHECK((p_again->getNodes() != nullptr ? p_again->getNodes()->getSize() : 0) == nodes);
  });

  p_material->relocateMaterialNodes();
  ZOR_FUZZ_CHECK(zor_fuzzSaveObject(p_material, p_format) == first);
  const zor::IListOfObjects* textured = p_material->getMaterialNodesWithTextures();
  ZOR_FUZZ_CHECK((textured == nullptr) == (p_material->getNodes() == nullptr));
  ZOR_FUZZ_CHECK(textured == nullptr || textured->getSize() <= nodes);
  zor::IDeviceMaterial* deviceMaterial = zor_createObject<zor::IDeviceMaterial>();
  ZOR_FUZZ_CHECK(deviceMaterial != nullptr);
  if (deviceMaterial != nullptr) {
    zor_fillDeviceMaterial(deviceMaterial, p_material, nullptr);
    ZOR_FUZZ_CHECK(deviceMaterial->getTextureBindings().getSize() <= (textured != nullptr ? textured->getSize() : 0));
    ZOR_FUZZ_CHECK(deviceMaterial->getImageTextures() == nullptr);
    deviceMaterial->release();
  }
}

}  // namespace zor_material_reader_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_material_reader_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::graphicsInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzzForEachObjectFormat<zor::IMaterial>(p_data, p_size, FORMATS, checkMaterial);
  return 0;
}
