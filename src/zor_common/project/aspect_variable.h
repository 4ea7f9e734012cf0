// A look's named value with the declaration that types it. The declaration is shared with the
// template; the value belongs to this record alone. Owners keep the record by pointer and by
// name, so it counts its references. Saved files hold the name and the value only, and the owner
// hands the declaration back after reading.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

class AspectVariable : public RefCountedData {
 public:
  AspectVariable() = default;
  // The name, the source's descriptor shared and a clone of its value.
  AspectVariable(const AspectVariable& p_other) : RefCountedData() { copy_This(p_other); }
  AspectVariable& operator=(const AspectVariable& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }
  ~AspectVariable() override { release_This(); }

  AspectVariable* clone() const override { return new AspectVariable(*this); }

  void init_This();
  void release_This();
  void copy_This(const AspectVariable& p_other);
  // "name", then "value" read only as a VariableValue: an entry of another type is refused with
  // a WARN line and creates nothing; one without a type name leaves no value. A value held before
  // is released once the entry is known.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const;

  virtual void clear() {
    release_This();
    init_This();
  }
  virtual const String& getClassName() const;
  // Only "name", with nothing after it, as a String; null for every other path.
  virtual VariableReference* getVariableReferenceByPath(const String& p_path);
  virtual bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const;

  virtual const String& getName() const { return m_name; }
  virtual void setName(const String& p_name) { m_name = p_name; }
  // No reference added.
  virtual VariableDescriptor* getDescriptor() const { return m_descriptor; }
  // Holds one reference to p_descriptor (null allowed) in place of the old one; the value is not
  // checked against it. Always TRUE.
  virtual bool_t setDescriptor(VariableDescriptor* p_descriptor);
  // No reference added.
  virtual VariableValue* getValue() const { return m_value; }
  // FALSE, nothing changed and the caller keeping its reference, without a descriptor, for a null
  // value or for a value of another type than the descriptor's; otherwise the old value is
  // released and p_value's reference taken over.
  virtual bool_t setValue(VariableValue* p_value);

 private:
  String m_name;
  VariableDescriptor* m_descriptor = nullptr;
  VariableValue* m_value = nullptr;
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(AspectVariable)
