// Any bytes read as a zbf or XML document holding one of the project's value records (byte 0
// chooses the record and its instance, byte 1 the format), as page and scene files hold them: a
// value that reads writes a document that reads again, and that second value writes the same
// bytes. A path text taken from the input (its length in byte 2) answers, on the value, either
// nothing or a reference that lies inside the value: no index reaches past its run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_value_round_trip.h"
#include "zor_common/project/animation_keys.h"
#include "zor_common/project/aspect_variable.h"
#include "zor_common/project/bone_weight.h"
#include "zor_common/project/grid_stage_values.h"
#include "zor_common/project/item_attribute.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/mesh_faces.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/text/string.h"

namespace zor_project_value_readers_fuzzer {

// The reference that p_path gives on p_value lies inside it, the member of a value record that a
// path names being held in the value itself (a String's own characters are not followed).
template <typename T>
void checkPath(T& p_value, const zor::String& p_path) {
  zor::VariableReference* reference = p_value.getVariableReferenceByPath(p_path);
  if (reference == nullptr) {
    return;
  }
  const char* address = static_cast<const char*>(reference->getPointer());
  const char* begin = reinterpret_cast<const char*>(&p_value);
  ZOR_FUZZ_CHECK(address >= begin && address < begin + sizeof(T));
  reference->release();
}

template <typename T>
void run(bool p_zbf, const zor::String& p_path, const uint8_t* p_data, size_t p_size) {
  zor_fuzzValueRoundTrip<T>(p_zbf, p_data, p_size);
  T value;
  zor_fuzzReadValue(p_zbf, p_data, p_size, value);
  checkPath(value, p_path);
}

template <typename R>
void runInstance(bool p_double, bool p_zbf, const zor::String& p_path, const uint8_t* p_data, size_t p_size) {
  if (p_double) {
    run<typename R::template Of<double>>(p_zbf, p_path, p_data, p_size);
  } else {
    run<typename R::template Of<float>>(p_zbf, p_path, p_data, p_size);
  }
}

#define ZOR_FUZZ_PROJECT_RECORD(p_name, p_template) \
  struct p_name {                                  \
    template <typename T>                          \
    using Of = zor::p_template<T>;                 \
  };
ZOR_FUZZ_PROJECT_RECORD(Boundary, ItemBoundary)
ZOR_FUZZ_PROJECT_RECORD(PositionKey, AnimationPositionKey)
ZOR_FUZZ_PROJECT_RECORD(RotationKey, AnimationRotationKey)
ZOR_FUZZ_PROJECT_RECORD(ScaleKey, AnimationScaleKey)
ZOR_FUZZ_PROJECT_RECORD(Weight, BoneWeight)
ZOR_FUZZ_PROJECT_RECORD(Triangle, MeshTriangle3D)
ZOR_FUZZ_PROJECT_RECORD(Quad, MeshQuad3D)
ZOR_FUZZ_PROJECT_RECORD(Edge, GridStageEdge)
ZOR_FUZZ_PROJECT_RECORD(Block, GridStageBlock)
#undef ZOR_FUZZ_PROJECT_RECORD

}  // namespace zor_project_value_readers_fuzzer

// Byte 0: bit 0 the double instance, the rest modulo 11 the record; byte 1: zbf when even, XML
// when odd; byte 2: the length of the path text that follows; the document after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_project_value_readers_fuzzer;
  zor_installFuzzCoreModule();
  if (p_size < 3) {
    return 0;
  }
  const bool doubles = (p_data[0] & 1) != 0;
  const bool zbf = zor_fuzzValueFormatIsZbf(p_data[1]);
  const size_t pathLength = p_data[2] < p_size - 3 ? p_data[2] : p_size - 3;
  const zor::String path(std::string(reinterpret_cast<const char*>(p_data + 3), pathLength));
  const uint8_t* document = p_data + 3 + pathLength;
  const size_t size = p_size - 3 - pathLength;
  switch ((p_data[0] >> 1) % 11) {
    case 0:
      run<zor::ItemAttribute>(zbf, path, document, size);
      break;
    case 1:
      run<zor::AspectVariable>(zbf, path, document, size);
      break;
    case 2:
      runInstance<Boundary>(doubles, zbf, path, document, size);
      break;
    case 3:
      runInstance<PositionKey>(doubles, zbf, path, document, size);
      break;
    case 4:
      runInstance<RotationKey>(doubles, zbf, path, document, size);
      break;
    case 5:
      runInstance<ScaleKey>(doubles, zbf, path, document, size);
      break;
    case 6:
      runInstance<Weight>(doubles, zbf, path, document, size);
      break;
    case 7:
      runInstance<Triangle>(doubles, zbf, path, document, size);
      break;
    case 8:
      runInstance<Quad>(doubles, zbf, path, document, size);
      break;
    case 9:
      runInstance<Edge>(doubles, zbf, path, document, size);
      break;
    default:
      runInstance<Block>(doubles, zbf, path, document, size);
      break;
  }
  return 0;
}
