// The whole monitor layout of one machine: its displays, monitor devices and graphics adapters,
// the virtual monitors to create when the layout is applied, and the primary display. A layout
// manager fills one and applies one; it is the payload of the display channel's layout messages,
// so its keys, order and kinds are a wire format. Reading adds to what the layout holds: a caller
// that wants exactly the received layout reads into a new or cleared one.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"

namespace zor {

// Every field an element: a text format's first pass writes nothing.
class DisplayLayout : public RefCountedData {
 public:
  DisplayLayout() {}
  DisplayLayout(const DisplayLayout& p_other);
  DisplayLayout& operator=(const DisplayLayout& p_other);
  ~DisplayLayout() override {}

  RefCountedData* clone() const override { return new DisplayLayout(*this); }
  virtual void clear();
  // Each array is added only once it was read whole, its entries by their own name or id; a name
  // or id already held keeps its entry, and the new virtual monitors are appended.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void copy_Backwards(const DisplayLayout& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // By display name, in insertion order.
  HashMap<String, MonitorDisplay> m_monitorDisplays;
  // By device id.
  HashMap<String, MonitorDevice> m_monitorDevices;
  // By adapter id.
  HashMap<uint64_t, MonitorAdapter> m_monitorAdapters;
  List<MonitorDevice> m_newVirtualMonitors;
  // The name of the primary display.
  String m_primaryDisplay;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::DisplayLayout>(const zor::DisplayLayout*) {
  static const zor::String s_name("DisplayLayout");
  return s_name;
}
