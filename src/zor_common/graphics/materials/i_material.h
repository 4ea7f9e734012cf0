// A resource that holds a graph of material nodes (a map from node GUID to node) and five stages
// whose inputs refer into it, with the vertex attributes and uniform layout that the nodes' inputs
// read. The getMutable operations of object members create the member on first use and never
// answer null.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/resources/i_resource.h"

namespace zor {

template <typename K>
class IHashMapOfObjects;
class IListOfObjects;

#define ZOR_MATERIAL_OPERATIONS(X)                                                                                \
  /* Binds the references of the enabled base colour and lighting stages to their nodes, and */                   \
  /* through operator and function nodes to their inputs, then lists the image texture nodes. */                  \
  /* Resolution keeps the set of operator and function nodes on the way: a node met again on its */               \
  /* own path is a cycle, which is logged and leaves that reference unbound, so a crafted material */             \
  /* cannot recurse without end. A GUID missing from the map leaves its reference unbound. */                     \
  X(PLAIN, void, relocateMaterialNodes, (), (), )                                                                 \
  /* The list built by the last relocateMaterialNodes; null before the first. */                                  \
  X(PLAIN, const IListOfObjects*, getMaterialNodesWithTextures, (), (), const)                                    \
  X(PLAIN, IDisplacementMaterialStage*, getDisplacementStage, (), (), const)                                      \
  X(PLAIN, IDisplacementMaterialStage*, getMutableDisplacementStage, (bool_t p_addRef), (p_addRef), )             \
  X(PLAIN, void, deleteDisplacementStage, (), (), )                                                               \
  X(PLAIN, IBaseColorMaterialStage*, getBaseColorStage, (), (), const)                                            \
  X(PLAIN, IBaseColorMaterialStage*, getMutableBaseColorStage, (bool_t p_addRef), (p_addRef), )                   \
  X(PLAIN, void, deleteBaseColorStage, (), (), )                                                                  \
  X(PLAIN, ILightingMaterialStage*, getLightingStage, (), (), const)                                              \
  X(PLAIN, ILightingMaterialStage*, getMutableLightingStage, (bool_t p_addRef), (p_addRef), )                     \
  X(PLAIN, void, deleteLightingStage, (), (), )                                                                   \
  X(PLAIN, IOpacityMaterialStage*, getOpacityStage, (), (), const)                                                \
  X(PLAIN, IOpacityMaterialStage*, getMutableOpacityStage, (bool_t p_addRef), (p_addRef), )                       \
  X(PLAIN, void, deleteOpacityStage, (), (), )                                                                    \
  X(PLAIN, IEmissiveMaterialStage*, getEmissiveStage, (), (), const)                                              \
  X(PLAIN, IEmissiveMaterialStage*, getMutableEmissiveStage, (bool_t p_addRef), (p_addRef), )                     \
  X(PLAIN, void, deleteEmissiveStage, (), (), )                                                                   \
  X(PLAIN, float, getDiscardAlphaThreshold, (), (), const)                                                        \
  X(PLAIN, void, setDiscardAlphaThreshold, (float p_threshold), (p_threshold), )                                  \
  X(PLAIN, const IHashMapOfObjects<GUID_t>*, getNodes, (), (), const)                                             \
  X(PLAIN, IHashMapOfObjects<GUID_t>*, getMutableNodes, (bool_t p_addRef), (p_addRef), )                          \
  /* Creates the node map when missing and hands both arguments to its setItems. */                               \
  X(PLAIN, void, setNodesItems, (const IHashMapOfObjects<GUID_t>* p_items, bool_t p_clone), (p_items, p_clone), ) \
  X(PLAIN, void, deleteNodes, (), (), )                                                                           \
  X(PLAIN, IVertexAttributesLayout*, getVertexAttributesLayout, (), (), const)                                    \
  X(PLAIN, IVertexAttributesLayout*, getMutableVertexAttributesLayout, (bool_t p_addRef), (p_addRef), )           \
  X(PLAIN, void, deleteVertexAttributesLayout, (), (), )                                                          \
  X(PLAIN, IUniformBufferDescriptor*, getUniformBufferDescriptor, (), (), const)                                  \
  X(PLAIN, IUniformBufferDescriptor*, getMutableUniformBufferDescriptor, (bool_t p_addRef), (p_addRef), )         \
  X(PLAIN, void, deleteUniformBufferDescriptor, (), (), )                                                         \
  /* The same list, with a reference for the caller when asked; never creates it. */                              \
  X(PLAIN, IListOfObjects*, getMaterialNodesWithTextures, (bool_t p_addRef), (p_addRef), const)                   \
  X(PLAIN, MaterialReserved*, getMaterialReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMaterial, IResource, ZOR_MATERIAL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMaterial, "Material", Graphics, MATERIAL)
