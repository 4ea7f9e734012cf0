// The wrapper level of ITemplate: each operation forwards to the inner object unchanged.
// WTemplateT<I, B> is that level for a class handed out as I that wraps a B; WTemplate wraps and
// is handed out as ITemplate itself. The inner object is the project module's Template, created
// from its slot in the project table.
//
// Its level services run on the inner object's companion for Template: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_template.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_resource.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTemplateT : public WResourceT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TEMPLATE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WTemplateT, getTemplateReserved)
};

typedef WTemplateT<ITemplate> WTemplate;

}  // namespace zor
