// The part of an element that tells the graphics engines how to draw it: its material uniforms
// and the per-slot texture, sub-image and source rectangle settings that a material's texture
// inputs read (slot i of each array describes texture input i). The base implementation answers
// null, FALSE, nothing or an empty array; the material attributes give the operations their
// behaviour.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
class Rect;
class ObjectGUIDReference;
class IDeviceMaterial;
class IDeviceTexture;
class IDeviceUniformBuffer;
class IListOfObjects;
class IUniformBuffer;
class VariableValue;

// Handed out as the root companion, as the graphics companions are.
typedef ObjectReserved GraphicsAttributeReserved;

#define ZOR_GRAPHICS_ATTRIBUTE_OPERATIONS(X)                                                                           \
  /* The material uniforms' value at p_index, or null (always null without uniforms). */                               \
  X(PLAIN, VariableValue*, getMaterialUniform, (uint32_t p_index), (p_index), const)                                   \
  /* Creates the uniforms when missing and hands both to their setUniform: the caller's */                             \
  /* reference to p_value is taken over, and released when the index is refused. */                                    \
  X(CHECKED, bool_t, insertMaterialUniform, (uint32_t p_index, VariableValue* p_value), (p_index, p_value), )          \
  X(PLAIN, void, deleteMaterialUniforms, (), (), )                                                                     \
  X(PLAIN, const Array<ObjectGUIDReference>&, getTextureSlots, (), (), const)                                          \
  /* Past the end the slots first grow with defaults up to p_index; an index of MAX_SLOT_COUNT */                      \
  /* or more is refused with a WARN, nothing stored. So are the other slot setters'. */                                \
  X(CHECKED, bool_t, setTextureSlot, (uint32_t p_index, const ObjectGUIDReference& p_texture), (p_index, p_texture), ) \
  X(PLAIN, void, clearTextureSlots, (), (), )                                                                          \
  X(PLAIN, const Array<uint32_t>&, getSubImageIDSlots, (), (), const)                                                  \
  X(CHECKED, bool_t, setSubImageIDSlot, (uint32_t p_index, uint32_t p_subImageID), (p_index, p_subImageID), )          \
  X(PLAIN, void, clearSubImageIDSlots, (), (), )                                                                       \
  X(PLAIN, const Array<Rect<float>>&, getSrcRectSlots, (), (), const)                                                  \
  X(CHECKED, bool_t, setSrcRectSlot, (uint32_t p_index, const Rect<float>& p_rect), (p_index, p_rect), )               \
  X(PLAIN, void, clearSrcRectSlots, (), (), )                                                                          \
  X(PLAIN, GraphicsAttributeReserved*, getGraphicsAttributeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGraphicsAttribute, IObject, ZOR_GRAPHICS_ATTRIBUTE_OPERATIONS,
    // Slot setters refuse an index of this or more: the index comes from data files, and growing an
    // array up to it would let a stored number decide how much is allocated.
    static constexpr uint32_t MAX_SLOT_COUNT = 256;)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGraphicsAttribute, "GraphicsAttribute", Project, GRAPHICS_ATTRIBUTE)
