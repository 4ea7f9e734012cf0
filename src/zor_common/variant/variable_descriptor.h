// The declaration of one variable without its value: its name, its value type, a category that
// tells editors how to present it, whether its value is left out when its owner is saved, and the
// paths, in the reflective path syntax relative to the owner, at which its value is to be placed.
// Templates declare their variables with descriptors and uniform buffers list their uniforms with
// them; the value itself travels apart as a VariableValue.
//
// Serialized as five fields, always in this order: "name", "type", "category", "temporary" and
// the array "propagationPaths". The binary formats store the type and the category as numbers;
// the text formats store their names, with "name", "type" and "temporary" as attributes and the
// other two as elements. Nothing checks that the category suits the type.
//
// Reference counted through RefCountedData: the creator holds the first count. No lock: several
// threads may read a descriptor that nobody changes.
//
// The order of the operations below is a dispatch-table layout shared with the plug-ins: it is
// frozen.
#pragma once

#include <cstddef>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/reflection/variable_types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class VariableDescriptor : public RefCountedData {
 public:
  // No name, no type, the unknown category, not temporary, no paths. Readers start from this.
  VariableDescriptor();
  // A descriptor of that type, with an empty name. Asserts that the type is not ZOR_VARIABLE_NONE.
  VariableDescriptor(VariableTypeEnum p_type, VariableCategoryEnum p_category, bool_t p_temporary);
  // Descriptors are handed around by pointer and copied with clone.
  VariableDescriptor(const VariableDescriptor&) = delete;
  VariableDescriptor& operator=(const VariableDescriptor&) = delete;
  ~VariableDescriptor() override;

  // A copy that shares nothing with this one, whose count the caller holds.
  VariableDescriptor* clone() const override;
  // Back to the state of the default constructor.
  virtual void clear();
  // Reads the five fields; an absent field keeps what the descriptor holds, but an absent type or
  // category reads as ZOR_VARIABLE_NONE or the unknown category, and the paths read are added
  // after the ones already held. Nothing read is checked against the enumerations. FALSE at the
  // first field that cannot be read; the fields before it keep what was read.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  // One pass for the binary formats, an attribute and an element pass for the text formats;
  // p_header declares the five fields instead. p_flag is handed on unchanged.
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const;

  virtual const String& getName() const;
  virtual void setName(const String& p_name);
  virtual VariableTypeEnum getType() const;
  // The byte size of the type; 0 for the types that are given none and for ZOR_VARIABLE_NONE.
  virtual size_t getTypeSize() const;
  virtual VariableCategoryEnum getCategory() const;
  // Whether the variable's value is left out when its owner is saved. The byte is stored as given.
  virtual bool_t isTemporary() const;
  virtual void setTemporary(bool_t p_temporary);
  // In the order they were added; the same text may stand more than once.
  virtual const List<String>& getPropagationPaths() const;
  virtual void pushBackPropagationPath(const String& p_path);
  virtual void clearPropagationPaths();

  // "VariableDescriptor", the structure type name under which owners store descriptors.
  const String& getClassName() const;

  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // One writing pass; p_attributePass is TRUE only in the first pass on a text format.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t& p_flag) const;

 private:
  // Empty name, no type, unknown category, not temporary; the paths are left alone.
  void init_This();
  // Empties the name and the paths; type, category and flag stay.
  void release_This();
  void copy_This(const VariableDescriptor& p_src);
  // The paths in list order, as the array operations of the serializers take them.
  void copyPathsTo(Array<String>& p_paths) const;

  String m_name;
  VariableTypeEnum m_type;
  VariableCategoryEnum m_category;
  bool_t m_temporary;
  List<String> m_propagationPaths;
};

}  // namespace zor
