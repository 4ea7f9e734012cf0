/*
 * Compiles the sampler control members once per listed type, matching the header's extern template
 * declarations.
 */
#include "zor_common/graphics/values/sampler_control.h"

namespace zor {

#define ZOR_DEFINE_SAMPLER_CONTROL_INSTANCE(p_type, p_name) template class SamplerControl<p_type>;
ZOR_SAMPLER_CONTROL_ARGUMENTS(ZOR_DEFINE_SAMPLER_CONTROL_INSTANCE)
#undef ZOR_DEFINE_SAMPLER_CONTROL_INSTANCE

}  // namespace zor
