// A template: a resource that carries a piece of element tree (its content), the descriptions of
// the variables that tree exposes, and the class GUIDs of the elements and items it suits.
// Instance elements and container views take their look from templates. Its operations follow
// IResource's and their order is frozen.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_element.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/text/string.h"

namespace zor {

class VariableDescriptor;

typedef ObjectReserved TemplateReserved;
// A template's variable descriptors by name.
typedef HashMap<String, VariableDescriptor*> VariableDescriptorsByName;

#define ZOR_TEMPLATE_OPERATIONS(X)                                                                                 \
  X(PLAIN, const GUID_t&, getCompatibleClassGUID, (), (), const)                                                   \
  X(PLAIN, void, setCompatibleClassGUID, (const GUID_t& p_guid), (p_guid), )                                       \
  X(PLAIN, const GUID_t&, getCompatibleItemClassGUID, (), (), const)                                               \
  X(PLAIN, void, setCompatibleItemClassGUID, (const GUID_t& p_guid), (p_guid), )                                   \
  /* Keyed by each descriptor's name; one reference held to each. */                                               \
  X(PLAIN, const VariableDescriptorsByName&, getVariableDescriptors, (), (), const)                \
  /* FALSE, nothing taken, when a descriptor of that name is held already. */                                      \
  X(CHECKED, bool_t, insertVariableDescriptor, (VariableDescriptor* p_descriptor), (p_descriptor), )               \
  X(CHECKED, bool_t, removeVariableDescriptor, (const String& p_name), (p_name), )                                 \
  X(PLAIN, void, clearAllVariableDescriptors, (), (), )                                                            \
  /* Never created on demand. */                                                                                   \
  X(PLAIN, IElement*, getContent, (bool_t p_addRef), (p_addRef), )                                                 \
  /* Keeps a reference and makes the whole subtree a template source; null clears. */                              \
  X(PLAIN, void, setContent, (IElement* p_content), (p_content), )                                                 \
  X(PLAIN, TemplateReserved*, getTemplateReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITemplate, IResource, ZOR_TEMPLATE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITemplate, "Template", Project, TEMPLATE)
