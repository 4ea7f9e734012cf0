// The reference by which a material stage or node points at a node of its material: a GUID with
// an input index, bound to the live node only when the material relocates its nodes. It adds
// nothing to the input reference but a class of its own per node interface.
#pragma once

#include "zor_common/records/object_input_guid_reference.h"

namespace zor {

template <typename T>
class ExpressionNodeReference : public ObjectInputGUIDReference {
 public:
  ExpressionNodeReference() = default;
  ExpressionNodeReference(const ExpressionNodeReference&) = default;
  ExpressionNodeReference& operator=(const ExpressionNodeReference&) = default;
  ~ExpressionNodeReference() override {}
};

}  // namespace zor
