// Any bytes read as a zbf or XML document holding one graphics value record (the input's first
// byte chooses the record, the second the format), as material, texture and project files hold
// them: a value that reads writes a document that reads again, and that second value writes the
// same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_core_module.h"
#include "fuzz_value_round_trip.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/graphics/values/uv_mapping_2d.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"

// Byte 0 modulo 4: a vertex attribute, a UV mapping, a material input of a 3x3 matrix, a sampler
// control of a texture reference; byte 1: zbf when even, XML when odd.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size < 2) {
    return 0;
  }
  const bool zbf = zor_fuzzValueFormatIsZbf(p_data[1]);
  switch (p_data[0] & 3) {
    case 0:
      zor_fuzzValueRoundTrip<zor::VertexAttributeInfo>(zbf, p_data + 2, p_size - 2);
      break;
    case 1:
      zor_fuzzValueRoundTrip<zor::UVMapping2D>(zbf, p_data + 2, p_size - 2);
      break;
    case 2:
      zor_fuzzValueRoundTrip<zor::MaterialInput<zor::Matrix3x3<float>>>(zbf, p_data + 2, p_size - 2);
      break;
    default:
      zor_fuzzValueRoundTrip<zor::SamplerControl<zor::ObjectGUIDReference>>(zbf, p_data + 2, p_size - 2);
      break;
  }
  return 0;
}
