// The type names of the object collections, which their implementations also give as class
// names: a family without keys is named by its family name ("ListOfObjects"), a keyed member by
// the family name and the key's form in braces ("HashMapOfObjects{uint8 *}"). Both come from the
// interface's traits line and the key table, the only places that spell them.
#pragma once

#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

// "Family{form}" for a keyed member, the family name alone otherwise.
zor::String zor_makeCollectionTypeName(const char* p_family, const char* p_keyForm);

// One String per interface, built on first use and kept until the process ends.
template <typename I>
const zor::String& zor_getCollectionTypeName() {
  typedef zor::InterfaceTraits<I> Slot;
  static const zor::String s_name = [] {
    if constexpr (requires { Slot::getKeyForm(); }) {
      return zor_makeCollectionTypeName(Slot::getFamily(), Slot::getKeyForm());
    } else {
      return zor_makeCollectionTypeName(Slot::getFamily(), nullptr);
    }
  }();
  return s_name;
}

// zor_getNameAssociatedToType of each member of a keyed family.
#define ZOR_DEFINE_KEYED_COLLECTION_TYPE_NAME(p_family, p_key)                                     \
  template <>                                                                                      \
  inline const zor::String& zor_getNameAssociatedToType<p_family<p_key>>(p_family<p_key> const*) { \
    return zor_getCollectionTypeName<p_family<p_key>>();                                          \
  }

#define ZOR_COLLECTION_KEYS_ALL_KEYS(p_do, p_arg) ZOR_FOR_EACH_COLLECTION_KEY(p_do, p_arg)
#define ZOR_COLLECTION_KEYS_KEYS_BUT_GUID(p_do, p_arg) ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(p_do, p_arg)
#define ZOR_COLLECTION_HAS_GUID_KEY_ALL_KEYS TRUE
#define ZOR_COLLECTION_HAS_GUID_KEY_KEYS_BUT_GUID FALSE

// The traits line of a keyed collection family zor::p_interface<K>: family name p_family (a
// literal), its members in consecutive slots of the core table from the slot of row p_row on, one
// per key in the order of CollectionKey, over ALL_KEYS or KEYS_BUT_GUID; the family's class GUID
// is the core row p_row. Also gives every member's zor_getNameAssociatedToType.
//   ZOR_COLLECTION_TRAITS(IHashMapOfObjects, "HashMapOfObjects", HASH_MAP_OF_OBJECTS, ALL_KEYS)
#define ZOR_COLLECTION_TRAITS(p_interface, p_family, p_row, p_keys)                                     \
  namespace zor {                                                                                     \
  template <typename K>                                                                               \
  class p_interface;                                                                                  \
  template <typename K>                                                                               \
  struct InterfaceTraits<p_interface<K>> {                                                            \
    static const char* getFamily() { return p_family; }                                               \
    static const char* getKeyLabel() { return CollectionKey<K>::getLabel(); }                         \
    static const char* getKeyForm() { return CollectionKey<K>::getForm(); }                           \
    ZOR_INTERFACE_TRAITS_BODY(Core, p_row,                                                            \
                              (CollectionKeyOffset<K, ZOR_COLLECTION_HAS_GUID_KEY_##p_keys>::VALUE)) \
  };                                                                                                  \
  }                                                                                                   \
  ZOR_COLLECTION_KEYS_##p_keys(ZOR_DEFINE_KEYED_COLLECTION_TYPE_NAME, zor::p_interface)
