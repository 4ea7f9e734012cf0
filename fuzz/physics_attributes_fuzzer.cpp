// Any bytes read as a zbf, XML or JSON document of a hit-test, collision or rigid-body attribute:
// what reads writes a document that reads back and writes the same bytes again, and a rigid body
// read keeps a restitution rule of the enumeration.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/physics/i_collision_3d_attribute.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_physics/physics_module.h"

namespace zor_physics_attributes_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};

template <typename T>
void checkRule(zor::IRigidBody3DAttribute<T>* p_body) {
  ZOR_FUZZ_CHECK(static_cast<uint32_t>(p_body->getRestitutionCombine()) <=
                 static_cast<uint32_t>(zor::RestitutionCombineEnum::COMBINE_MIN));
}

template <typename I>
void checkRoundTrip(I* p_attribute, const char* p_format) {
  (void)zor_fuzzCheckObjectRoundTrip(p_attribute, p_format);
}

template <typename T>
void checkRigidBody(zor::IRigidBody3DAttribute<T>* p_body, const char* p_format) {
  checkRule(p_body);
  (void)zor_fuzzCheckObjectRoundTrip(p_body, p_format, true,
                                     [](zor::IRigidBody3DAttribute<T>* p_again) { checkRule(p_again); });
}

}  // namespace zor_physics_attributes_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_physics_attributes_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::physicsInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzzForEachObjectFormat<zor::IHitTestAttribute>(p_data, p_size, FORMATS, &checkRoundTrip<zor::IHitTestAttribute>);
  zor_fuzzForEachObjectFormat<zor::ICollision3DAttribute<float>>(
      p_data, p_size, FORMATS, &checkRoundTrip<zor::ICollision3DAttribute<float>>);
  zor_fuzzForEachObjectFormat<zor::ICollision3DAttribute<double>>(
      p_data, p_size, FORMATS, &checkRoundTrip<zor::ICollision3DAttribute<double>>);
  zor_fuzzForEachObjectFormat<zor::IRigidBody3DAttribute<float>>(p_data, p_size, FORMATS, &checkRigidBody<float>);
  zor_fuzzForEachObjectFormat<zor::IRigidBody3DAttribute<double>>(p_data, p_size, FORMATS, &checkRigidBody<double>);
  return 0;
}
