// The traits line of a project class template's interface I<T>: its float and double instances
// are created from two consecutive slots of the project table, float first, and named
// "<Name>{float}" and "<Name>{double}"; both share the row's class GUID. A creation or an
// assertion labels an instance by its family and type ("Template2D_float_").
#pragma once

#include <cstdint>

#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// The two instances every project class template is built for; no other type has a slot.
template <typename T>
struct ProjectTemplateInstance;
template <>
struct ProjectTemplateInstance<float> {
  static constexpr uint32_t SLOT_OFFSET = 0;
  static const char* getLabel() { return "float"; }
};
template <>
struct ProjectTemplateInstance<double> {
  static constexpr uint32_t SLOT_OFFSET = 1;
  static const char* getLabel() { return "double"; }
};

}  // namespace zor

#define ZOR_PROJECT_TEMPLATE_TYPE_NAME(p_interface, p_type, p_name)                                        \
  template <>                                                                                             \
  inline const zor::String& zor_getNameAssociatedToType<zor::p_interface<p_type>>(                        \
      const zor::p_interface<p_type>*) {                                                                  \
    static const zor::String s_name(p_name);                                                              \
    return s_name;                                                                                        \
  }

//   ZOR_PROJECT_TEMPLATE_TRAITS(ITemplate2D, "Template2D", TEMPLATE_2D)
#define ZOR_PROJECT_TEMPLATE_TRAITS(p_interface, p_typeName, p_row)                                       \
  namespace zor {                                                                                         \
  template <typename T>                                                                                   \
  class p_interface;                                                                                      \
  template <typename T>                                                                                   \
  struct InterfaceTraits<p_interface<T>> {                                                                \
    static const char* getFamily() { return p_typeName; }                                                 \
    static const char* getKeyLabel() { return ProjectTemplateInstance<T>::getLabel(); }                   \
    ZOR_INTERFACE_TRAITS_BODY(Project, p_row, ProjectTemplateInstance<T>::SLOT_OFFSET)                    \
  };                                                                                                      \
  }                                                                                                       \
  ZOR_PROJECT_TEMPLATE_TYPE_NAME(p_interface, float, p_typeName "{float}")                                \
  ZOR_PROJECT_TEMPLATE_TYPE_NAME(p_interface, double, p_typeName "{double}")
