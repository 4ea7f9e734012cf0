// The type names of the object collections, which their implementations also give as class
// names: a family without keys is named by its family name ("ListOfObjects"), a keyed member by
// the family name and the key's form in braces ("HashMapOfObjects{uint8 *}"). Both come from the
// interface's creation slot, so the slot table and the key table are the only places that spell
// them.
#pragma once

#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

// "Family{form}" for a keyed member, the family name alone otherwise.
zor::String zor_makeCollectionTypeName(const char* p_family, const char* p_keyForm);

// One String per interface, built on first use and kept until the process ends.
template <typename I>
const zor::String& zor_getCollectionTypeName() {
  typedef zor::InterfaceSlot<I> Slot;
  static const zor::String s_name = [] {
    if constexpr (requires { Slot::getKeyForm(); }) {
      return zor_makeCollectionTypeName(Slot::getFamily(), Slot::getKeyForm());
    } else {
      return zor_makeCollectionTypeName(Slot::getFamily(), nullptr);
    }
  }();
  return s_name;
}

// zor_getNameAssociatedToType<I> of a collection interface: for a family without keys, and for
// each key of a keyed family (p_forEach is one of the key lists of object_factory.h).
#define ZOR_DEFINE_COLLECTION_TYPE_NAME(p_interface)                                           \
  template <>                                                                                  \
  inline const zor::String& zor_getNameAssociatedToType<p_interface>(p_interface const*) {     \
    return zor_getCollectionTypeName<p_interface>();                                          \
  }
#define ZOR_DEFINE_KEYED_COLLECTION_TYPE_NAME(p_family, p_key)                                           \
  template <>                                                                                            \
  inline const zor::String& zor_getNameAssociatedToType<p_family<p_key>>(p_family<p_key> const*) {       \
    return zor_getCollectionTypeName<p_family<p_key>>();                                                \
  }
#define ZOR_DEFINE_KEYED_COLLECTION_TYPE_NAMES(p_family, p_forEach) \
  p_forEach(ZOR_DEFINE_KEYED_COLLECTION_TYPE_NAME, p_family)
