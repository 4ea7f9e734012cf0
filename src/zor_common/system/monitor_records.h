// The monitors of a machine as values: a graphics adapter, a monitor device it drives, a display
// mode (a size with the refresh rates offered at it) and a display area of the desktop with the
// devices that show it and its modes. The displays and their layout managers fill them, captures
// describe their adapter with one, and they cross the wire inside display layouts, so the order
// of the fields, their keys and kinds are a wire format. Plain records held by value in the
// framework's containers: no class GUID, never created by name.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/rational.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

// Every field an attribute.
class MonitorAdapter : public RefCountedData {
 public:
  MonitorAdapter();
  MonitorAdapter(const MonitorAdapter& p_other);
  MonitorAdapter& operator=(const MonitorAdapter& p_other);
  ~MonitorAdapter() override {}

  RefCountedData* clone() const override { return new MonitorAdapter(*this); }
  // Empties the name only; assignment still replaces every field.
  virtual void clear();
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void copy_Backwards(const MonitorAdapter& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Name, id, vendor and GPU support; the plug-and-play text is not compared.
  bool_t operator==(const MonitorAdapter& p_other) const;
  bool_t operator!=(const MonitorAdapter& p_other) const;

  String m_name;
  // The key of a layout's adapters; devices and displays name their adapter by it.
  uint64_t m_id;
  uint32_t m_vendorID;
  String m_pnpString;
  bool_t m_gpuSupport;
};

// Name and id are attributes, the rest elements.
class MonitorDevice : public RefCountedData {
 public:
  MonitorDevice();
  MonitorDevice(const MonitorDevice& p_other);
  MonitorDevice& operator=(const MonitorDevice& p_other);
  ~MonitorDevice() override {}

  RefCountedData* clone() const override { return new MonitorDevice(*this); }
  // Empties the name and the id.
  virtual void clear();
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void copy_Backwards(const MonitorDevice& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Name and id only.
  bool_t operator==(const MonitorDevice& p_other) const;
  bool_t operator!=(const MonitorDevice& p_other) const;

  String m_name;
  // The key of every device map.
  String m_id;
  // Hertz as a fraction, 0/1 when unknown.
  Rational<int32_t> m_refreshRate;
  bool_t m_virtual;
  uint64_t m_adapterID;
  uint32_t m_targetID;
  bool_t m_customEDID;
};

// Width and height are attributes, the rates an element.
class MonitorMode : public RefCountedData {
 public:
  MonitorMode();
  MonitorMode(const MonitorMode& p_other);
  MonitorMode& operator=(const MonitorMode& p_other);
  ~MonitorMode() override {}

  RefCountedData* clone() const override { return new MonitorMode(*this); }
  // Empties the refresh rates only.
  virtual void clear();
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void copy_Backwards(const MonitorMode& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Width and height only.
  bool_t operator==(const MonitorMode& p_other) const;
  bool_t operator!=(const MonitorMode& p_other) const;

  uint32_t m_width;
  uint32_t m_height;
  Array<Rational<int32_t>> m_refreshRates;
};

// Every field an element, so a text format's attribute pass writes nothing.
class MonitorDisplay : public RefCountedData {
 public:
  MonitorDisplay();
  MonitorDisplay(const MonitorDisplay& p_other);
  MonitorDisplay& operator=(const MonitorDisplay& p_other);
  ~MonitorDisplay() override {}

  RefCountedData* clone() const override { return new MonitorDisplay(*this); }
  // Empties the devices and the modes only.
  virtual void clear();
  // Devices read are added under their id; an id already held keeps its entry.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void copy_Backwards(const MonitorDisplay& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // The key of every display map.
  String m_name;
  Rect<int32_t> m_rect;
  double m_scaleFactor;
  bool_t m_internalScaling;
  bool_t m_oversized;
  Rational<int32_t> m_refreshRate;
  bool_t m_hdr;
  bool_t m_active;
  uint64_t m_adapterID;
  // By device id, in insertion order.
  HashMap<String, MonitorDevice> m_monitorDevices;
  Array<MonitorMode> m_modes;
};

// The values of p_map in its order, for the writers that take an array of records.
template <typename K, typename V>
void zor_copyMapValues(const HashMap<K, V>& p_map, Array<V>& p_values) {
  p_values.resize(0);
  for (auto position = p_map.beginConst(); position != p_map.endConst(); ++position) {
    p_values.pushBack(position->m_second);
  }
}

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::MonitorAdapter>(const zor::MonitorAdapter*) {
  static const zor::String s_name("MonitorAdapter");
  return s_name;
}
template <>
inline const zor::String& zor_getNameAssociatedToType<zor::MonitorDevice>(const zor::MonitorDevice*) {
  static const zor::String s_name("MonitorDevice");
  return s_name;
}
template <>
inline const zor::String& zor_getNameAssociatedToType<zor::MonitorMode>(const zor::MonitorMode*) {
  static const zor::String s_name("MonitorMode");
  return s_name;
}
template <>
inline const zor::String& zor_getNameAssociatedToType<zor::MonitorDisplay>(const zor::MonitorDisplay*) {
  static const zor::String s_name("MonitorDisplay");
  return s_name;
}
