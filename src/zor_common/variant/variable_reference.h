// A short-lived typed handle to one live variable (a field of an object or a value), handed out by
// reflection (getVariableReferenceByPath) and owned by whoever receives it: the receiver reads the
// type and address or writes the variable through a change operation, then calls release once.
//
// The reference owns nothing: release leaves the variable alone. A change operation converts its
// source to the variable's type where a conversion exists and refuses otherwise (it writes
// nothing, logs a WARN line and returns FALSE). References cross between the program and its
// plug-ins, so the order of the operations is a shared dispatch-table layout; the change
// operations of the value types and of shared strings take their places in that order when they
// are added.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_type_enum.h"

namespace zor {

class IObject;

class VariableReference final {
 public:
  // Stores the two fields and checks nothing. Allocate it with new; it is destroyed only by its
  // own release.
  VariableReference(VariableTypeEnum p_type, void* p_pointer);
  VariableReference(const VariableReference&) = delete;
  VariableReference& operator=(const VariableReference&) = delete;

  // Scalar changes: accepted by the scalar variables (bool_t to double) and by enumerations,
  // which are written as int32_t. No conversion clamps: a value out of range is cut to the
  // target's bits.
  virtual bool_t changeValueBool(bool_t p_value);
  virtual bool_t changeValueUInt8(uint8_t p_value);
  virtual bool_t changeValueInt8(int8_t p_value);
  virtual bool_t changeValueUInt16(uint16_t p_value);
  virtual bool_t changeValueInt16(int16_t p_value);
  virtual bool_t changeValueUInt32(uint32_t p_value);
  virtual bool_t changeValueInt32(int32_t p_value);
  virtual bool_t changeValueUInt64(uint64_t p_value);
  virtual bool_t changeValueInt64(int64_t p_value);
  virtual bool_t changeValueFloat(float p_value);
  virtual bool_t changeValueDouble(double p_value);
  // Accepted by a String variable only; a text is never parsed into another type.
  virtual bool_t changeValueString(const String& p_value);
  // Accepted by a GUID_t variable only.
  virtual bool_t changeValueGUID(const GUID_t& p_value);
  // Accepted by an IObject* variable only, which holds one reference. The new content (a clone
  // when p_clone is set, else p_object with a reference added; or null) is taken before the old
  // object is released, so storing the object already held keeps it alive.
  virtual bool_t changeValueObjectReference(IObject* p_object, bool_t p_clone);

  virtual VariableTypeEnum getType() const;
  virtual void* getPointer() const;
  // Frees the reference itself; it must not be touched afterwards.
  virtual void release();

 private:
  ~VariableReference() = default;

  // Refuses, with its WARN line, a change whose target has no storage.
  bool_t hasStorage(const char* p_function) const;

  int32_t m_type;
  void* m_pointer;
};

}  // namespace zor
