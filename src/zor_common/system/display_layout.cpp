#include "zor_common/system/display_layout.h"

#include "zor_common/containers/array.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/system/record_arrays.h"

namespace zor {

namespace {

struct LayoutKeys {
  String m_monitorDisplays{"monitorDisplays"};
  String m_monitorDevices{"monitorDevices"};
  String m_monitorAdapters{"monitorAdapters"};
  String m_newVirtualMonitors{"newVirtualMonitors"};
  String m_primaryDisplay{"primaryDisplay"};
};

const LayoutKeys& keys() {
  static const LayoutKeys s_keys;
  return s_keys;
}

template <typename K, typename V>
void copyMap(HashMap<K, V>& p_target, const HashMap<K, V>& p_source) {
  p_target.clear();
  for (auto position = p_source.beginConst(); position != p_source.endConst(); ++position) {
    p_target.pushBack(position->m_first, position->m_second, nullptr);
  }
}

}  // namespace

DisplayLayout::DisplayLayout(const DisplayLayout& p_other) : DisplayLayout() { copy_Backwards(p_other); }

DisplayLayout& DisplayLayout::operator=(const DisplayLayout& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

void DisplayLayout::clear() {
  m_monitorDisplays.clear();
  m_monitorDevices.clear();
  m_monitorAdapters.clear();
  m_newVirtualMonitors.clear();
  m_primaryDisplay.clear();
}

void DisplayLayout::copy_Backwards(const DisplayLayout& p_other) {
  copyMap(m_monitorDisplays, p_other.m_monitorDisplays);
  copyMap(m_monitorDevices, p_other.m_monitorDevices);
  copyMap(m_monitorAdapters, p_other.m_monitorAdapters);
  m_newVirtualMonitors.clear();
  for (auto position = p_other.m_newVirtualMonitors.beginConst(); position != p_other.m_newVirtualMonitors.endConst();
       ++position) {
    m_newVirtualMonitors.pushBack(*position);
  }
  m_primaryDisplay = p_other.m_primaryDisplay;
}

bool_t DisplayLayout::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t DisplayLayout::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t DisplayLayout::readSerialized_This(IDeserializer* p_deserializer) {
  const LayoutKeys& k = keys();
  bool_t found = FALSE;
  Array<MonitorDisplay> displays;
  if (!SystemRecordFields::readArray(p_deserializer, k.m_monitorDisplays, ZOR_MONITOR_RECORDS_MAX, displays, found)) {
    return FALSE;
  }
  for (size_t i = 0; i < displays.getSize(); ++i) {
    m_monitorDisplays.pushBack(displays[i].m_name, displays[i], nullptr);
  }
  Array<MonitorDevice> devices;
  if (!SystemRecordFields::readArray(p_deserializer, k.m_monitorDevices, ZOR_MONITOR_RECORDS_MAX, devices, found)) {
    return FALSE;
  }
  for (size_t i = 0; i < devices.getSize(); ++i) {
    m_monitorDevices.pushBack(devices[i].m_id, devices[i], nullptr);
  }
  Array<MonitorAdapter> adapters;
  if (!SystemRecordFields::readArray(p_deserializer, k.m_monitorAdapters, ZOR_MONITOR_RECORDS_MAX, adapters,
                                     found)) {
    return FALSE;
  }
  for (size_t i = 0; i < adapters.getSize(); ++i) {
    m_monitorAdapters.pushBack(adapters[i].m_id, adapters[i], nullptr);
  }
  Array<MonitorDevice> virtualMonitors;
  if (!SystemRecordFields::readArray(p_deserializer, k.m_newVirtualMonitors, ZOR_MONITOR_RECORDS_MAX,
                                     virtualMonitors, found)) {
    return FALSE;
  }
  for (size_t i = 0; i < virtualMonitors.getSize(); ++i) {
    m_newVirtualMonitors.pushBack(virtualMonitors[i]);
  }
  return RecordFields::readString(p_deserializer, k.m_primaryDisplay, m_primaryDisplay);
}

bool_t DisplayLayout::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                           bool_t& p_flag) const {
  const LayoutKeys& k = keys();
  Array<MonitorDisplay> displays;
  zor_copyMapValues(m_monitorDisplays, displays);
  Array<MonitorDevice> devices;
  zor_copyMapValues(m_monitorDevices, devices);
  Array<MonitorAdapter> adapters;
  zor_copyMapValues(m_monitorAdapters, adapters);
  Array<MonitorDevice> virtualMonitors;
  for (auto position = m_newVirtualMonitors.beginConst(); position != m_newVirtualMonitors.endConst(); ++position) {
    virtualMonitors.pushBack(*position);
  }
  return SystemRecordFields::writeArray(p_serializer, k.m_monitorDisplays, displays, p_attributePass,
                                        p_structurePass, p_flag) &&
         SystemRecordFields::writeArray(p_serializer, k.m_monitorDevices, devices, p_attributePass, p_structurePass,
                                        p_flag) &&
         SystemRecordFields::writeArray(p_serializer, k.m_monitorAdapters, adapters, p_attributePass,
                                        p_structurePass, p_flag) &&
         SystemRecordFields::writeArray(p_serializer, k.m_newVirtualMonitors, virtualMonitors, p_attributePass,
                                        p_structurePass, p_flag) &&
         RecordFields::writeString(p_serializer, k.m_primaryDisplay, m_primaryDisplay, RecordFieldRoleEnum::ELEMENT,
                                   p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
