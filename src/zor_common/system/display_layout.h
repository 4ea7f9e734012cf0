// The whole monitor layout of one machine: its displays, monitor devices and graphics adapters,
// the virtual monitors to create when the layout is applied, and the primary display. A layout
// manager fills one and applies one; it is the payload of the display channel's layout messages,
// so its keys, order and kinds are a wire format. Reading adds to what the layout holds: a caller
// that wants exactly the received layout reads into a new or cleared one.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/system/record_arrays.h"
#include "zor_common/system/system_record.h"
#include "zor_common/text/string.h"

namespace zor {

// Every field an element: a text format's first pass writes nothing. The displays are filed by
// their name, devices and adapters by their id, each in insertion order. A read adds each array
// only once it was read whole, its entries under their own name or id; a name or id already held
// keeps its entry, and the new virtual monitors are appended.
class DisplayLayout : public SystemRecordT<DisplayLayout> {
 public:
#define ZOR_DISPLAY_LAYOUT_FIELDS(p_row)                                                             \
  p_row(RecordMap<&MonitorDisplay::m_name>, m_monitorDisplays, "monitorDisplays", ELEMENT, {}, NONE, \
        ZOR_MONITOR_RECORDS_MAX)                                                                     \
  p_row(RecordMap<&MonitorDevice::m_id>, m_monitorDevices, "monitorDevices", ELEMENT, {}, NONE,      \
        ZOR_MONITOR_RECORDS_MAX)                                                                     \
  p_row(RecordMap<&MonitorAdapter::m_id>, m_monitorAdapters, "monitorAdapters", ELEMENT, {}, NONE,   \
        ZOR_MONITOR_RECORDS_MAX)                                                                     \
  p_row(RecordList<MonitorDevice>, m_newVirtualMonitors, "newVirtualMonitors", ELEMENT, {}, NONE,    \
        ZOR_MONITOR_RECORDS_MAX)                                                                     \
  p_row(String, m_primaryDisplay, "primaryDisplay", ELEMENT, String())
  ZOR_VALUE_RECORD_LEVEL(DisplayLayout, ZOR_DISPLAY_LAYOUT_FIELDS)
#undef ZOR_DISPLAY_LAYOUT_FIELDS

  void clear() override { RecordFieldTable::init(*this); }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(DisplayLayout)
