// The plain graphics attribute: the inner object of every graphics attribute wrapper, which the
// graphics module's texture, material, drawing and mesh attributes give their content. It keeps
// no state: no uniform, every insertion and slot setting refused, and the slot arrays one empty
// array per kind, shared by every plain attribute of the process and never changed.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct GraphicsAttributeLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("GraphicsAttribute", ZOR_GRAPHICS_ATTRIBUTE_CLASS_GUID)
};

class GraphicsAttribute
    : public WrapperLevelT<GraphicsAttribute, WObjectT<IGraphicsAttribute, IObject>, GraphicsAttributeLevel> {
 public:
  VariableValue* getMaterialUniform(uint32_t) const override { return nullptr; }
  // The caller keeps its reference to p_value.
  bool_t insertMaterialUniform(uint32_t, VariableValue*) override { return FALSE; }
  void deleteMaterialUniforms() override {}
  const Array<ObjectGUIDReference>& getTextureSlots() const override;
  bool_t setTextureSlot(uint32_t, const ObjectGUIDReference&) override { return FALSE; }
  void clearTextureSlots() override {}
  const Array<uint32_t>& getSubImageIDSlots() const override;
  bool_t setSubImageIDSlot(uint32_t, uint32_t) override { return FALSE; }
  void clearSubImageIDSlots() override {}
  const Array<Rect<float>>& getSrcRectSlots() const override;
  bool_t setSrcRectSlot(uint32_t, const Rect<float>&) override { return FALSE; }
  void clearSrcRectSlots() override {}
  GraphicsAttributeReserved* getGraphicsAttributeReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
