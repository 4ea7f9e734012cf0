// A named value of an element's look, reference counted so that several maps keyed by name can
// hold it. Saving writes the name and the value only: the owner attaches the descriptor again
// after loading.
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
  // A copy of p_other: the same name and descriptor, and a copy of its value.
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
  // Reads "name", then "value", which must hold a VariableValue: any other class is refused (one
  // WARN, nothing made), an untyped entry means no setting. The old setting goes once the entry
  // has been recognised.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const;

  virtual void clear() {
    release_This();
    init_This();
  }
  virtual const String& getClassName() const;
  // Reachable by path: "name" (a String) and nothing else.
  virtual VariableReference* getVariableReferenceByPath(const String& p_path);
  virtual bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const;

  virtual const String& getName() const { return m_name; }
  virtual void setName(const String& p_name) { m_name = p_name; }
  // No reference added.
  virtual VariableDescriptor* getDescriptor() const { return m_descriptor; }
  // Takes p_descriptor (null allowed) with a hold of its own and drops the former one; the value
  // already set is left unchecked. Answers TRUE.
  virtual bool_t setDescriptor(VariableDescriptor* p_descriptor);
  // No reference added.
  virtual VariableValue* getValue() const { return m_value; }
  // FALSE, p_value staying the caller's, when there is no descriptor, p_value is null or its type
  // is not the descriptor's; otherwise the variable keeps p_value's hold and drops its old value.
  virtual bool_t setValue(VariableValue* p_value);

 private:
  String m_name;
  VariableDescriptor* m_descriptor = nullptr;
  VariableValue* m_value = nullptr;
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(AspectVariable)
