// What the framework knows of an interface, from the one traits line at the bottom of its header:
// the type name, how it is created and the row of its module it is created from and, for the
// object collections, the key. Every interface has one, of one of two kinds: ZOR_INTERFACE_TRAITS
// for an interface that its module's table creates from the row's slot, and
// ZOR_INTERFACE_TRAITS_BY_GUID for one that the allocator registry creates by the row's class GUID
// (its module keeps no table, or no slot for it); the interface of a class template, whose
// instances share one class GUID, has either line in its template form, ZOR_TEMPLATE_INTERFACE_TRAITS
// (one slot per instance, side by side) or ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID (which adds the
// instance's template type name). The line
// names the slot and the GUID without their values: those live in the owning module's slot header
// and class-GUID header, looked up only where a creation or a typed read is compiled, so including
// an interface costs no more than its own header and a new slot or class recompiles only what sees
// that module.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"

namespace zor {

class IObject;
class WrappedString;

// Left undefined: an interface without a traits line has no type name, slot or class GUID.
template <typename I>
struct InterfaceTraits;

template <typename I>
concept HasInterfaceTraits = requires { InterfaceTraits<I>::getFamily(); };

// The modules that create interfaces through their tables. Each is defined, with its slot numbers
// and table size, in its slot header (application/object_factory_slots_<module>.h), and its class GUIDs
// in its class-GUID header (reflection/class_guids_<module>.h). A traits line by class GUID names
// a module's class GUIDs only.
struct CoreModule;
struct AudioModule;
struct PictureModule;
struct GraphicsModule;
struct ProjectModule;
struct CoreClassGUIDs;
struct AudioClassGUIDs;
struct PictureClassGUIDs;
struct GraphicsClassGUIDs;
struct ProjectClassGUIDs;

// True where the definition of M has been included.
template <typename M>
concept IsDefinedHere = requires { sizeof(M); };

// True for an interface that its traits line creates by class GUID rather than through a table.
template <typename I>
concept CreatedByClassGUID = HasInterfaceTraits<I> && requires { InterfaceTraits<I>::CREATES_BY_CLASS_GUID; };

// The slot of a collection member within its family: the key types in the order every keyed
// family lists them. Families without GUID_t keys skip that row. The label names the key in
// template type names ("uint8Ptr") and creation labels, the form in class names ("uint8 *").
template <typename K>
struct CollectionKey;

#define ZOR_DEFINE_COLLECTION_KEY(p_key, p_index, p_label, p_form) \
  template <>                                                      \
  struct CollectionKey<p_key> {                                    \
    static constexpr uint32_t INDEX = p_index;                     \
    static const char* getLabel() { return p_label; }              \
    static const char* getForm() { return p_form; }                \
  };

ZOR_DEFINE_COLLECTION_KEY(int, 0, "int32", "int32")
ZOR_DEFINE_COLLECTION_KEY(long, 1, "int64", "int64")
ZOR_DEFINE_COLLECTION_KEY(unsigned int, 2, "uint32", "uint32")
ZOR_DEFINE_COLLECTION_KEY(unsigned long, 3, "uint64", "uint64")
ZOR_DEFINE_COLLECTION_KEY(float, 4, "float", "float")
ZOR_DEFINE_COLLECTION_KEY(double, 5, "double", "double")
ZOR_DEFINE_COLLECTION_KEY(String, 6, "String", "String")
ZOR_DEFINE_COLLECTION_KEY(WrappedString, 7, "WrappedString", "WrappedString")
ZOR_DEFINE_COLLECTION_KEY(GUID_t, 8, "guid", "guid")
ZOR_DEFINE_COLLECTION_KEY(unsigned char*, 9, "uint8Ptr", "uint8 *")
ZOR_DEFINE_COLLECTION_KEY(String*, 10, "StringPtr", "String *")
ZOR_DEFINE_COLLECTION_KEY(IObject*, 11, "ObjectPtr", "Object *")

#undef ZOR_DEFINE_COLLECTION_KEY

// The offset of key K's member from its family's first slot; a family without GUID_t keys closes
// the gap that row leaves.
template <typename K, bool_t HAS_GUID_KEY>
struct CollectionKeyOffset {
  static_assert(HAS_GUID_KEY || CollectionKey<K>::INDEX != CollectionKey<GUID_t>::INDEX,
                "this collection family has no GUID_t keys");
  static constexpr uint32_t VALUE = (HAS_GUID_KEY || CollectionKey<K>::INDEX < CollectionKey<GUID_t>::INDEX)
                                        ? CollectionKey<K>::INDEX
                                        : CollectionKey<K>::INDEX - 1;
};

}  // namespace zor

// The key types of the keyed collection families in their table order, each handed to p_do with
// p_arg: p_do(p_arg, K). Every instantiation, registration and type name of those families is
// generated from these two lists; the GUID_t row is the only one some families leave out.
#define ZOR_FOR_EACH_COLLECTION_KEY_BEFORE_GUID(p_do, p_arg) \
  p_do(p_arg, int) p_do(p_arg, long) p_do(p_arg, unsigned int) p_do(p_arg, unsigned long) p_do(p_arg, float) \
      p_do(p_arg, double) p_do(p_arg, zor::String) p_do(p_arg, zor::WrappedString)
#define ZOR_FOR_EACH_COLLECTION_KEY_AFTER_GUID(p_do, p_arg) \
  p_do(p_arg, unsigned char*) p_do(p_arg, zor::String*) p_do(p_arg, zor::IObject*)
// All twelve key types.
#define ZOR_FOR_EACH_COLLECTION_KEY(p_do, p_arg)                                   \
  ZOR_FOR_EACH_COLLECTION_KEY_BEFORE_GUID(p_do, p_arg) p_do(p_arg, zor::GUID_t) \
      ZOR_FOR_EACH_COLLECTION_KEY_AFTER_GUID(p_do, p_arg)
// The eleven of the families without GUID_t keys.
#define ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(p_do, p_arg) \
  ZOR_FOR_EACH_COLLECTION_KEY_BEFORE_GUID(p_do, p_arg) ZOR_FOR_EACH_COLLECTION_KEY_AFTER_GUID(p_do, p_arg)

// The class GUID that stands for the interface: p_module's class GUID of row p_row, found when a
// creation or a typed read is compiled, so a missing class-GUID header says so there.
#define ZOR_INTERFACE_TRAITS_CLASS_GUID(p_module, p_row)                                                \
  template <typename G = p_module##ClassGUIDs>                                                          \
  static constexpr const GUID_t& getClassGUID() {                                                       \
    static_assert(IsDefinedHere<G>, "include the class-GUID header of the interface's module");        \
    return G::p_row;                                                                                    \
  }

// The parts every traits line by table shares. p_module's table creates the interface from its
// slot named p_row, found when a creation is compiled, so a missing slot header says so there, not
// in every file that includes the interface.
#define ZOR_INTERFACE_TRAITS_BODY(p_module, p_row, p_slotOffset)                                           \
  typedef p_module##Module Module;                                                                      \
  template <typename M = Module>                                                                        \
  static constexpr uint32_t getSlot() {                                                                 \
    static_assert(IsDefinedHere<M>, "include the slot header of the interface's module to create it"); \
    return static_cast<uint32_t>(M::Slot::p_row) + (p_slotOffset);                                     \
  }                                                                                                     \
  ZOR_INTERFACE_TRAITS_CLASS_GUID(p_module, p_row)

// The type name of interface zor::p_interface, p_typeName.
#define ZOR_INTERFACE_TYPE_NAME(p_interface, p_typeName)                                               \
  template <>                                                                                   \
  inline const zor::String& zor_getNameAssociatedToType<zor::p_interface>(const zor::p_interface*) { \
    static const zor::String s_name(p_typeName);                                                \
    return s_name;                                                                              \
  }

// The traits line of interface zor::p_interface: type name p_typeName (a literal), created from
// slot p_row of the table of module p_module (Core, Audio, Picture, Graphics), whose class GUID of
// row p_row stands for it. Also gives zor_getNameAssociatedToType<p_interface>. The keyed
// collection families have a line of their own, ZOR_COLLECTION_TRAITS
// (collections/collection_type_name.h).
//   ZOR_INTERFACE_TRAITS(IAgentDescription, "AgentDescription", Core, AGENT_DESCRIPTION)
#define ZOR_INTERFACE_TRAITS(p_interface, p_typeName, p_module, p_row) \
  namespace zor {                                                    \
  class p_interface;                                                 \
  template <>                                                        \
  struct InterfaceTraits<p_interface> {                              \
    static const char* getFamily() { return p_typeName; }            \
    static const char* getKeyLabel() { return nullptr; }             \
    ZOR_INTERFACE_TRAITS_BODY(p_module, p_row, 0)                    \
  };                                                                 \
  }                                                                  \
  ZOR_INTERFACE_TYPE_NAME(p_interface, p_typeName)

// The members every traits line by class GUID shares: the class GUID of row p_row of module
// p_module stands for the interface, and no table holds it.
#define ZOR_INTERFACE_TRAITS_BY_GUID_BODY(p_typeName, p_module, p_row) \
  static constexpr bool_t CREATES_BY_CLASS_GUID = TRUE;               \
  static const char* getFamily() { return p_typeName; }               \
  static const char* getKeyLabel() { return nullptr; }                \
  ZOR_INTERFACE_TRAITS_CLASS_GUID(p_module, p_row)

// The traits line of interface zor::p_interface that no module table creates: type name
// p_typeName, created through the allocator registry by the class GUID of row p_row of module
// p_module (Remote, Language, Sample, System ...) and the empty template type name.
//   ZOR_INTERFACE_TRAITS_BY_GUID(IScreenData, "ScreenData", System, SCREEN_DATA)
#define ZOR_INTERFACE_TRAITS_BY_GUID(p_interface, p_typeName, p_module, p_row) \
  namespace zor {                                                            \
  class p_interface;                                                         \
  struct p_module##ClassGUIDs;                                               \
  template <>                                                                \
  struct InterfaceTraits<p_interface> {                                      \
    ZOR_INTERFACE_TRAITS_BY_GUID_BODY(p_typeName, p_module, p_row)           \
  };                                                                         \
  }                                                                          \
  ZOR_INTERFACE_TYPE_NAME(p_interface, p_typeName)

// The instance types of the class templates that a module registers in every instance (rows of
// kind TEMPLATE_BY_NAME, reflection/class_guids.h), in their registration order, each handed to
// p_do with p_arg: p_do(p_arg, T).
#define ZOR_FOR_EACH_TEMPLATE_INSTANCE(p_do, p_arg) p_do(p_arg, float) p_do(p_arg, double)

namespace zor {

// The place of T among the instance types, UINT32_MAX for a type that has no instance: a class
// template's instances take consecutive slots of their module's table in that order.
template <typename T>
constexpr uint32_t templateInstanceIndex() {
  uint32_t index = 0;
  uint32_t found = UINT32_MAX;
#define ZOR_TEMPLATE_INSTANCE_INDEX(p_arg, p_type) \
  if (std::is_same_v<p_arg, p_type>) {             \
    found = index;                                 \
  }                                                \
  ++index;
  ZOR_FOR_EACH_TEMPLATE_INSTANCE(ZOR_TEMPLATE_INSTANCE_INDEX, T)
#undef ZOR_TEMPLATE_INSTANCE_INDEX
  return found;
}

}  // namespace zor

// The type name of instance p_type of class template zor::p_interface: its family name with the
// type's name in braces, as the instance's class names itself ("CollisionDetector{float}").
#define ZOR_TEMPLATE_INTERFACE_TYPE_NAME(p_interface, p_type)                                          \
  template <>                                                                                         \
  inline const zor::String& zor_getNameAssociatedToType<zor::p_interface<p_type>>(                    \
      const zor::p_interface<p_type>*) {                                                              \
    static const zor::String s_name = zor::String(zor::InterfaceTraits<zor::p_interface<p_type>>::getFamily()) + \
                                      "{" + zor_getNameAssociatedToType<p_type>() + "}";             \
    return s_name;                                                                                    \
  }

// The traits line of a class template zor::p_interface<T>, one instance per type of
// ZOR_FOR_EACH_TEMPLATE_INSTANCE: every instance stands for the class GUID of row p_row of module
// p_module and is created through the allocator registry by that GUID and its own template type
// name, T's ("float"); p_typeName is the family, the instance's type name being
// "<p_typeName>{<T's name>}". zor_createObjectAs<p_interface<float>>() creates the float instance.
//   ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ICollisionDetector, "CollisionDetector", Geometry, COLLISION_DETECTOR)
#define ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(p_interface, p_typeName, p_module, p_row)                  \
  namespace zor {                                                                                    \
  template <typename T>                                                                              \
  class p_interface;                                                                                 \
  struct p_module##ClassGUIDs;                                                                       \
  template <typename T>                                                                              \
  struct InterfaceTraits<p_interface<T>> {                                                           \
    ZOR_INTERFACE_TRAITS_BY_GUID_BODY(p_typeName, p_module, p_row)                                   \
    static const String& getTemplateTypeName() { return zor_getNameAssociatedToType<T>(); }          \
  };                                                                                                 \
  }                                                                                                  \
  ZOR_FOR_EACH_TEMPLATE_INSTANCE(ZOR_TEMPLATE_INTERFACE_TYPE_NAME, p_interface)

// The traits line of a class template zor::p_interface<T> that p_module's table creates, one
// instance per type of ZOR_FOR_EACH_TEMPLATE_INSTANCE, in that order from slot p_row on (the
// first instance's slot, the others right after it); every instance stands for the class GUID of
// row p_row. p_typeName is the family, an instance's type name "<p_typeName>{<T's name>}", and a
// failed creation names the instance by its family and T's name ("Template2D_float_").
//   ZOR_TEMPLATE_INTERFACE_TRAITS(ITemplate2D, "Template2D", Project, TEMPLATE_2D)
#define ZOR_TEMPLATE_INTERFACE_TRAITS(p_interface, p_typeName, p_module, p_row)                         \
  namespace zor {                                                                                    \
  template <typename T>                                                                              \
  class p_interface;                                                                                 \
  template <typename T>                                                                              \
  struct InterfaceTraits<p_interface<T>> {                                                           \
    static_assert(templateInstanceIndex<T>() != UINT32_MAX, "a class template has no instance of this type"); \
    static const char* getFamily() { return p_typeName; }                                            \
    static const char* getKeyLabel() { return zor_getNameAssociatedToType<T>().getData(); }          \
    ZOR_INTERFACE_TRAITS_BODY(p_module, p_row, templateInstanceIndex<T>())                           \
  };                                                                                                 \
  }                                                                                                  \
  ZOR_FOR_EACH_TEMPLATE_INSTANCE(ZOR_TEMPLATE_INTERFACE_TYPE_NAME, p_interface)
