// The wrapper level of IBooleanPropertyItem<T>, over WPropertyItemT's: each operation forwards to
// the inner object unchanged. WBooleanPropertyItemT<T, I, B> is that level for a class handed out
// as I that wraps a B; WBooleanPropertyItem<T> wraps and is handed out as IBooleanPropertyItem<T>
// itself. The inner object is the gui module's BooleanPropertyItem<T>, created by its class GUID
// and the template type name "float" or "double".
//
// Its level services run on the inner object's companion for the item level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first, the write form with the flag that writes the children as a null object.
#pragma once

#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_property_item.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

class IDeserializer;
class ISerializer;

template <typename T, typename I = IBooleanPropertyItem<T>, typename B = I>
class WBooleanPropertyItemT : public WPropertyItemT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_BOOLEAN_PROPERTY_ITEM_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WBooleanPropertyItemT, getBooleanPropertyItemReserved)
};

template <typename T>
using WBooleanPropertyItem = WBooleanPropertyItemT<T>;

}  // namespace zor
