// The monitors of a machine as values: a graphics adapter, a monitor device it drives, a display
// mode (a size with the refresh rates offered at it) and a display area of the desktop with the
// devices that show it and its modes. The displays and their layout managers fill them, captures
// describe their adapter with one, and they cross the wire inside display layouts, so the order
// of the rows, their keys and kinds are a wire format. Plain records held by value in the
// framework's containers: no class GUID, never created by name.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/rational.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/system/record_arrays.h"
#include "zor_common/system/system_record.h"
#include "zor_common/text/string.h"

namespace zor {

// Every field an attribute. The id is the key of a layout's adapters; devices and displays name
// their adapter by it.
class MonitorAdapter : public SystemRecordT<MonitorAdapter> {
 public:
#define ZOR_MONITOR_ADAPTER_FIELDS(p_row)                      \
  p_row(String, m_name, "name", ATTRIBUTE, String())           \
  p_row(UInt64, m_id, "id", ATTRIBUTE, 0)                      \
  p_row(UInt32, m_vendorID, "vendorID", ATTRIBUTE, 0)          \
  p_row(String, m_pnpString, "pnpString", ATTRIBUTE, String()) \
  p_row(Boolean, m_gpuSupport, "gpuSupport", ATTRIBUTE, FALSE)
  ZOR_VALUE_RECORD_LEVEL(MonitorAdapter, ZOR_MONITOR_ADAPTER_FIELDS)
#undef ZOR_MONITOR_ADAPTER_FIELDS

  // Empties the name only; assignment still replaces every field.
  void clear() override { m_name.clear(); }
  // Name, id, vendor and GPU support; the plug-and-play text is not compared.
  bool_t operator==(const MonitorAdapter& p_other) const {
    const bool equal = m_name == p_other.m_name && m_id == p_other.m_id && m_vendorID == p_other.m_vendorID &&
                       m_gpuSupport == p_other.m_gpuSupport;
    return equal ? TRUE : FALSE;
  }
  bool_t operator!=(const MonitorAdapter& p_other) const { return *this == p_other ? FALSE : TRUE; }
};

// Name and id are attributes, the rest elements. The id is the key of every device map; the
// refresh rate is hertz as a fraction, 0/1 when unknown.
class MonitorDevice : public SystemRecordT<MonitorDevice> {
 public:
#define ZOR_MONITOR_DEVICE_FIELDS(p_row)                                                                 \
  p_row(String, m_name, "name", ATTRIBUTE, String())                                                     \
  p_row(String, m_id, "id", ATTRIBUTE, String())                                                         \
  p_row(NestedRecord<Rational<int32_t>>, m_refreshRate, "refreshRate", ELEMENT, Rational<int32_t>(0, 1)) \
  p_row(Boolean, m_virtual, "virtual", ELEMENT, FALSE)                                                   \
  p_row(UInt64, m_adapterID, "adapterID", ELEMENT, 0)                                                    \
  p_row(UInt32, m_targetID, "targetID", ELEMENT, 0)                                                      \
  p_row(Boolean, m_customEDID, "customEDID", ELEMENT, FALSE)
  ZOR_VALUE_RECORD_LEVEL(MonitorDevice, ZOR_MONITOR_DEVICE_FIELDS)
#undef ZOR_MONITOR_DEVICE_FIELDS

  // Empties the name and the id.
  void clear() override {
    m_name.clear();
    m_id.clear();
  }
  // Name and id only.
  bool_t operator==(const MonitorDevice& p_other) const {
    return (m_name == p_other.m_name && m_id == p_other.m_id) ? TRUE : FALSE;
  }
  bool_t operator!=(const MonitorDevice& p_other) const { return *this == p_other ? FALSE : TRUE; }
};

// Width and height are attributes, the rates an element.
class MonitorMode : public SystemRecordT<MonitorMode> {
 public:
#define ZOR_MONITOR_MODE_FIELDS(p_row)                                                                            \
  p_row(UInt32, m_width, "width", ATTRIBUTE, 0)                                                                   \
  p_row(UInt32, m_height, "height", ATTRIBUTE, 0)                                                                 \
  p_row(RecordArray<Rational<int32_t>>, m_refreshRates, "refreshRates", ELEMENT, {}, NONE, ZOR_MONITOR_MODES_MAX)
  ZOR_VALUE_RECORD_LEVEL(MonitorMode, ZOR_MONITOR_MODE_FIELDS)
#undef ZOR_MONITOR_MODE_FIELDS

  // Empties the refresh rates only.
  void clear() override { m_refreshRates.clear(); }
  // Width and height only.
  bool_t operator==(const MonitorMode& p_other) const {
    return (m_width == p_other.m_width && m_height == p_other.m_height) ? TRUE : FALSE;
  }
  bool_t operator!=(const MonitorMode& p_other) const { return *this == p_other ? FALSE : TRUE; }
};

// Every field an element, so a text format's attribute pass writes nothing. The name is the key
// of every display map; the devices are filed by their id in insertion order, and a device read
// under an id already held keeps the held entry.
class MonitorDisplay : public SystemRecordT<MonitorDisplay> {
 public:
#define ZOR_MONITOR_DISPLAY_FIELDS(p_row)                                                                \
  p_row(String, m_name, "name", ELEMENT, String())                                                       \
  p_row(NestedRecord<Rect<int32_t>>, m_rect, "rect", ELEMENT, Rect<int32_t>())                           \
  p_row(Double, m_scaleFactor, "scaleFactor", ELEMENT, 1.0)                                              \
  p_row(Boolean, m_internalScaling, "internalScaling", ELEMENT, FALSE)                                   \
  p_row(Boolean, m_oversized, "oversized", ELEMENT, FALSE)                                               \
  p_row(NestedRecord<Rational<int32_t>>, m_refreshRate, "refreshRate", ELEMENT, Rational<int32_t>(0, 1)) \
  p_row(Boolean, m_hdr, "hdr", ELEMENT, FALSE)                                                           \
  p_row(Boolean, m_active, "active", ELEMENT, FALSE)                                                     \
  p_row(UInt64, m_adapterID, "adapterID", ELEMENT, 0)                                                    \
  p_row(RecordMap<&MonitorDevice::m_id>, m_monitorDevices, "monitorDevices", ELEMENT, {}, NONE,          \
        ZOR_MONITOR_RECORDS_MAX)                                                                         \
  p_row(RecordArray<MonitorMode>, m_modes, "modes", ELEMENT, {}, NONE, ZOR_MONITOR_MODES_MAX)
  ZOR_VALUE_RECORD_LEVEL(MonitorDisplay, ZOR_MONITOR_DISPLAY_FIELDS)
#undef ZOR_MONITOR_DISPLAY_FIELDS

  // Empties the devices and the modes only.
  void clear() override {
    m_monitorDevices.clear();
    m_modes.clear();
  }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(MonitorAdapter)
ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(MonitorDevice)
ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(MonitorMode)
ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(MonitorDisplay)
