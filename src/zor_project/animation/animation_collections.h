// What the animation action and the animation share about the collection each holds: the object
// entry of their documents, read only as the collection class they write and holding only the
// class they keep in it, and the GUID walks that reach the held objects. Compiled once.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/string.h"

namespace zor {

struct AnimationCollections {
  // Whether an entry is of the class and coordinate type a collection holds.
  typedef bool (*Accepts)(const IObject* p_item);
  template <typename I>
  static bool isItemOf(const IObject* p_item) {
    return dynamic_cast<const I*>(p_item) != nullptr;
  }

  // The stored array under p_key into *p_read (null when absent or stored null). An entry that
  // p_accepts refuses fails the read with a WARN naming its class, and nothing is kept. Under a
  // restricted reader the entries may be of the classes p_items names (none when null), and one
  // outside it fails the read before it is made.
  static bool_t readArray(IDeserializer* p_deserializer, const String& p_key, Accepts p_accepts,
                          IArrayOfObjects** p_read, const AllowedClasses* p_items = nullptr);
  static bool_t readList(IDeserializer* p_deserializer, const String& p_key, Accepts p_accepts,
                         IListOfObjects** p_read, const AllowedClasses* p_items = nullptr);

  static void collectGUIDs(const IArrayOfObjects* p_items, bool_t p_flag, List<GUID_t>& p_out);
  static void replaceGUIDs(IArrayOfObjects* p_items, bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map);
  static void collectGUIDs(const IHashMapOfObjects<String>* p_items, bool_t p_flag, List<GUID_t>& p_out);
  static void replaceGUIDs(IHashMapOfObjects<String>* p_items, bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map);
};

}  // namespace zor
