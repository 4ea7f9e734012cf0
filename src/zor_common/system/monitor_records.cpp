#include "zor_common/system/monitor_records.h"

#include "zor_common/serialization/record_fields.h"
#include "zor_common/system/record_arrays.h"

namespace zor {

namespace {

constexpr RecordFieldRoleEnum ATTRIBUTE = RecordFieldRoleEnum::ATTRIBUTE;
constexpr RecordFieldRoleEnum ELEMENT = RecordFieldRoleEnum::ELEMENT;

// The keys of the four records, made once for the process.
struct MonitorKeys {
  String m_name{"name"};
  String m_id{"id"};
  String m_vendorID{"vendorID"};
  String m_pnpString{"pnpString"};
  String m_gpuSupport{"gpuSupport"};
  String m_refreshRate{"refreshRate"};
  String m_virtual{"virtual"};
  String m_adapterID{"adapterID"};
  String m_targetID{"targetID"};
  String m_customEDID{"customEDID"};
  String m_width{"width"};
  String m_height{"height"};
  String m_refreshRates{"refreshRates"};
  String m_rect{"rect"};
  String m_scaleFactor{"scaleFactor"};
  String m_internalScaling{"internalScaling"};
  String m_oversized{"oversized"};
  String m_hdr{"hdr"};
  String m_active{"active"};
  String m_monitorDevices{"monitorDevices"};
  String m_modes{"modes"};
};

const MonitorKeys& keys() {
  static const MonitorKeys s_keys;
  return s_keys;
}

template <typename R>
bool_t writeRecordInPasses(const R& p_record, ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return p_record.writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

}  // namespace

// ---- MonitorAdapter ----

MonitorAdapter::MonitorAdapter() : m_id(0), m_vendorID(0), m_gpuSupport(FALSE) {}

MonitorAdapter::MonitorAdapter(const MonitorAdapter& p_other) : MonitorAdapter() { copy_Backwards(p_other); }

MonitorAdapter& MonitorAdapter::operator=(const MonitorAdapter& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

void MonitorAdapter::clear() { m_name.clear(); }

void MonitorAdapter::copy_Backwards(const MonitorAdapter& p_other) {
  m_name = p_other.m_name;
  m_id = p_other.m_id;
  m_vendorID = p_other.m_vendorID;
  m_pnpString = p_other.m_pnpString;
  m_gpuSupport = p_other.m_gpuSupport;
}

bool_t MonitorAdapter::operator==(const MonitorAdapter& p_other) const {
  const bool equal = m_name == p_other.m_name && m_id == p_other.m_id && m_vendorID == p_other.m_vendorID &&
                     m_gpuSupport == p_other.m_gpuSupport;
  return equal ? TRUE : FALSE;
}

bool_t MonitorAdapter::operator!=(const MonitorAdapter& p_other) const { return *this == p_other ? FALSE : TRUE; }

bool_t MonitorAdapter::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t MonitorAdapter::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return writeRecordInPasses(*this, p_serializer, p_structurePass, p_flag);
}

bool_t MonitorAdapter::readSerialized_This(IDeserializer* p_deserializer) {
  const MonitorKeys& k = keys();
  return RecordFields::readString(p_deserializer, k.m_name, m_name) &&
         RecordFields::readUInt64(p_deserializer, k.m_id, m_id) &&
         RecordFields::readUInt32(p_deserializer, k.m_vendorID, m_vendorID, nullptr) &&
         RecordFields::readString(p_deserializer, k.m_pnpString, m_pnpString) &&
         RecordFields::readBoolean(p_deserializer, k.m_gpuSupport, m_gpuSupport);
}

bool_t MonitorAdapter::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                            bool_t& p_flag) const {
  const MonitorKeys& k = keys();
  return RecordFields::writeString(p_serializer, k.m_name, m_name, ATTRIBUTE, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeUInt64(p_serializer, k.m_id, m_id, ATTRIBUTE, p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeUInt32(p_serializer, k.m_vendorID, m_vendorID, nullptr, ATTRIBUTE, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeString(p_serializer, k.m_pnpString, m_pnpString, ATTRIBUTE, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_gpuSupport, m_gpuSupport, ATTRIBUTE, p_attributePass,
                                    p_structurePass, p_flag);
}

// ---- MonitorDevice ----

MonitorDevice::MonitorDevice()
    : m_refreshRate(0, 1), m_virtual(FALSE), m_adapterID(0), m_targetID(0), m_customEDID(FALSE) {}

MonitorDevice::MonitorDevice(const MonitorDevice& p_other) : MonitorDevice() { copy_Backwards(p_other); }

MonitorDevice& MonitorDevice::operator=(const MonitorDevice& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

void MonitorDevice::clear() {
  m_name.clear();
  m_id.clear();
}

void MonitorDevice::copy_Backwards(const MonitorDevice& p_other) {
  m_name = p_other.m_name;
  m_id = p_other.m_id;
  m_refreshRate = p_other.m_refreshRate;
  m_virtual = p_other.m_virtual;
  m_adapterID = p_other.m_adapterID;
  m_targetID = p_other.m_targetID;
  m_customEDID = p_other.m_customEDID;
}

bool_t MonitorDevice::operator==(const MonitorDevice& p_other) const {
  return (m_name == p_other.m_name && m_id == p_other.m_id) ? TRUE : FALSE;
}

bool_t MonitorDevice::operator!=(const MonitorDevice& p_other) const { return *this == p_other ? FALSE : TRUE; }

bool_t MonitorDevice::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t MonitorDevice::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return writeRecordInPasses(*this, p_serializer, p_structurePass, p_flag);
}

bool_t MonitorDevice::readSerialized_This(IDeserializer* p_deserializer) {
  const MonitorKeys& k = keys();
  return RecordFields::readString(p_deserializer, k.m_name, m_name) &&
         RecordFields::readString(p_deserializer, k.m_id, m_id) &&
         SystemRecordFields::readNested(p_deserializer, k.m_refreshRate, m_refreshRate) &&
         RecordFields::readBoolean(p_deserializer, k.m_virtual, m_virtual) &&
         RecordFields::readUInt64(p_deserializer, k.m_adapterID, m_adapterID) &&
         RecordFields::readUInt32(p_deserializer, k.m_targetID, m_targetID, nullptr) &&
         RecordFields::readBoolean(p_deserializer, k.m_customEDID, m_customEDID);
}

bool_t MonitorDevice::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                           bool_t& p_flag) const {
  const MonitorKeys& k = keys();
  return RecordFields::writeString(p_serializer, k.m_name, m_name, ATTRIBUTE, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeString(p_serializer, k.m_id, m_id, ATTRIBUTE, p_attributePass, p_structurePass, p_flag) &&
         SystemRecordFields::writeNested(p_serializer, k.m_refreshRate, m_refreshRate, p_attributePass,
                                         p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_virtual, m_virtual, ELEMENT, p_attributePass, p_structurePass,
                                    p_flag) &&
         RecordFields::writeUInt64(p_serializer, k.m_adapterID, m_adapterID, ELEMENT, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeUInt32(p_serializer, k.m_targetID, m_targetID, nullptr, ELEMENT, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_customEDID, m_customEDID, ELEMENT, p_attributePass,
                                    p_structurePass, p_flag);
}

// ---- MonitorMode ----

MonitorMode::MonitorMode() : m_width(0), m_height(0) {}

MonitorMode::MonitorMode(const MonitorMode& p_other) : MonitorMode() { copy_Backwards(p_other); }

MonitorMode& MonitorMode::operator=(const MonitorMode& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

void MonitorMode::clear() { m_refreshRates.clear(); }

void MonitorMode::copy_Backwards(const MonitorMode& p_other) {
  m_width = p_other.m_width;
  m_height = p_other.m_height;
  m_refreshRates = p_other.m_refreshRates;
}

bool_t MonitorMode::operator==(const MonitorMode& p_other) const {
  return (m_width == p_other.m_width && m_height == p_other.m_height) ? TRUE : FALSE;
}

bool_t MonitorMode::operator!=(const MonitorMode& p_other) const { return *this == p_other ? FALSE : TRUE; }

bool_t MonitorMode::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t MonitorMode::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return writeRecordInPasses(*this, p_serializer, p_structurePass, p_flag);
}

bool_t MonitorMode::readSerialized_This(IDeserializer* p_deserializer) {
  const MonitorKeys& k = keys();
  bool_t found = FALSE;
  return RecordFields::readUInt32(p_deserializer, k.m_width, m_width, nullptr) &&
         RecordFields::readUInt32(p_deserializer, k.m_height, m_height, nullptr) &&
         SystemRecordFields::readArray(p_deserializer, k.m_refreshRates, ZOR_MONITOR_MODES_MAX, m_refreshRates,
                                       found);
}

bool_t MonitorMode::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                         bool_t& p_flag) const {
  const MonitorKeys& k = keys();
  return RecordFields::writeUInt32(p_serializer, k.m_width, m_width, nullptr, ATTRIBUTE, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeUInt32(p_serializer, k.m_height, m_height, nullptr, ATTRIBUTE, p_attributePass,
                                   p_structurePass, p_flag) &&
         SystemRecordFields::writeArray(p_serializer, k.m_refreshRates, m_refreshRates, p_attributePass,
                                        p_structurePass, p_flag);
}

// ---- MonitorDisplay ----

MonitorDisplay::MonitorDisplay()
    : m_scaleFactor(1.0),
      m_internalScaling(FALSE),
      m_oversized(FALSE),
      m_refreshRate(0, 1),
      m_hdr(FALSE),
      m_active(FALSE),
      m_adapterID(0) {}

MonitorDisplay::MonitorDisplay(const MonitorDisplay& p_other) : MonitorDisplay() { copy_Backwards(p_other); }

MonitorDisplay& MonitorDisplay::operator=(const MonitorDisplay& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

void MonitorDisplay::clear() {
  m_monitorDevices.clear();
  m_modes.clear();
}

void MonitorDisplay::copy_Backwards(const MonitorDisplay& p_other) {
  m_name = p_other.m_name;
  m_rect = p_other.m_rect;
  m_scaleFactor = p_other.m_scaleFactor;
  m_internalScaling = p_other.m_internalScaling;
  m_oversized = p_other.m_oversized;
  m_refreshRate = p_other.m_refreshRate;
  m_hdr = p_other.m_hdr;
  m_active = p_other.m_active;
  m_adapterID = p_other.m_adapterID;
  m_monitorDevices.clear();
  for (auto position = p_other.m_monitorDevices.beginConst(); position != p_other.m_monitorDevices.endConst();
       ++position) {
    m_monitorDevices.pushBack(position->m_first, position->m_second, nullptr);
  }
  m_modes = p_other.m_modes;
}

bool_t MonitorDisplay::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t MonitorDisplay::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return writeRecordInPasses(*this, p_serializer, p_structurePass, p_flag);
}

bool_t MonitorDisplay::readSerialized_This(IDeserializer* p_deserializer) {
  const MonitorKeys& k = keys();
  if (!(RecordFields::readString(p_deserializer, k.m_name, m_name) &&
        SystemRecordFields::readNested(p_deserializer, k.m_rect, m_rect) &&
        RecordFields::readDouble(p_deserializer, k.m_scaleFactor, m_scaleFactor) &&
        RecordFields::readBoolean(p_deserializer, k.m_internalScaling, m_internalScaling) &&
        RecordFields::readBoolean(p_deserializer, k.m_oversized, m_oversized) &&
        SystemRecordFields::readNested(p_deserializer, k.m_refreshRate, m_refreshRate) &&
        RecordFields::readBoolean(p_deserializer, k.m_hdr, m_hdr) &&
        RecordFields::readBoolean(p_deserializer, k.m_active, m_active) &&
        RecordFields::readUInt64(p_deserializer, k.m_adapterID, m_adapterID))) {
    return FALSE;
  }
  Array<MonitorDevice> devices;
  bool_t found = FALSE;
  if (!SystemRecordFields::readArray(p_deserializer, k.m_monitorDevices, ZOR_MONITOR_RECORDS_MAX, devices, found)) {
    return FALSE;
  }
  for (size_t i = 0; i < devices.getSize(); ++i) {
    m_monitorDevices.pushBack(devices[i].m_id, devices[i], nullptr);
  }
  return SystemRecordFields::readArray(p_deserializer, k.m_modes, ZOR_MONITOR_MODES_MAX, m_modes, found);
}

bool_t MonitorDisplay::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                            bool_t p_structurePass, bool_t& p_flag) const {
  const MonitorKeys& k = keys();
  Array<MonitorDevice> devices;
  zor_copyMapValues(m_monitorDevices, devices);
  return RecordFields::writeString(p_serializer, k.m_name, m_name, ELEMENT, p_attributePass, p_structurePass,
                                   p_flag) &&
         SystemRecordFields::writeNested(p_serializer, k.m_rect, m_rect, p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeDouble(p_serializer, k.m_scaleFactor, m_scaleFactor, ELEMENT, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_internalScaling, m_internalScaling, ELEMENT, p_attributePass,
                                    p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_oversized, m_oversized, ELEMENT, p_attributePass,
                                    p_structurePass, p_flag) &&
         SystemRecordFields::writeNested(p_serializer, k.m_refreshRate, m_refreshRate, p_attributePass,
                                         p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_hdr, m_hdr, ELEMENT, p_attributePass, p_structurePass,
                                    p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_active, m_active, ELEMENT, p_attributePass, p_structurePass,
                                    p_flag) &&
         RecordFields::writeUInt64(p_serializer, k.m_adapterID, m_adapterID, ELEMENT, p_attributePass,
                                   p_structurePass, p_flag) &&
         SystemRecordFields::writeArray(p_serializer, k.m_monitorDevices, devices, p_attributePass, p_structurePass,
                                        p_flag) &&
         SystemRecordFields::writeArray(p_serializer, k.m_modes, m_modes, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
