// A short-lived typed handle to one live variable (a field of an object or a value, or the
// storage of a variable value), handed out by reflection (getVariableReferenceByPath) and owned by
// whoever receives it: the receiver reads the type and address or writes the variable through a
// change operation, then calls release once.
//
// The reference owns nothing: release leaves the variable alone. A change operation converts its
// source to the variable's type where a conversion exists and refuses otherwise (it writes
// nothing, logs a WARN line naming both types and returns FALSE). A reference without address is
// refused by every change. References cross between the program and its plug-ins, so the order of
// the operations below is a shared dispatch-table layout: it is frozen.
//
// What the address designates depends on the type: the scalar itself (an enumeration is its
// int32_t), the value object of that type, or, for the shared kinds, the String* or IObject*
// variable, which holds one reference to its target or is null.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/reflection/variable_types.h"

namespace zor {

// The value types are only named here: their headers refer to this one for their reflection.
template <typename T>
class Vector2;
template <typename T>
class Vector3;
template <typename T>
class Vector4;
template <typename T>
class Matrix3x3;
template <typename T>
class Matrix4x4;
template <typename T>
class ColorRGB;
template <typename T>
class ColorRGBA;
template <typename T>
class ExtPositionX;
template <typename T>
class ExtPositionY;
template <typename T>
class ExtPositionZ;
template <typename T>
class ExtDimensionWidth;
template <typename T>
class ExtDimensionHeight;
template <typename T>
class ExtDimensionDepth;
template <typename T>
class ExtVector2;
template <typename T>
class ExtVector3;
template <typename T>
class RectSize;
template <typename T>
class Rect;
template <typename T>
class BoxSize;
template <typename T>
class Box;
template <typename T>
class ExtRect;
template <typename T>
class ExtBox;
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
  // Each accepted by a variable of exactly its own type, set with the type's assignment: there is
  // no conversion between element types or related types.
  virtual bool_t changeValueVector2Int32(const Vector2<int32_t>& p_value);
  virtual bool_t changeValueVector2Int64(const Vector2<int64_t>& p_value);
  virtual bool_t changeValueVector2Float(const Vector2<float>& p_value);
  virtual bool_t changeValueVector3Float(const Vector3<float>& p_value);
  virtual bool_t changeValueVector4Float(const Vector4<float>& p_value);
  virtual bool_t changeValueVector2Double(const Vector2<double>& p_value);
  virtual bool_t changeValueVector3Double(const Vector3<double>& p_value);
  virtual bool_t changeValueVector4Double(const Vector4<double>& p_value);
  virtual bool_t changeValueMatrix3x3Float(const Matrix3x3<float>& p_value);
  virtual bool_t changeValueMatrix4x4Float(const Matrix4x4<float>& p_value);
  virtual bool_t changeValueMatrix3x3Double(const Matrix3x3<double>& p_value);
  virtual bool_t changeValueMatrix4x4Double(const Matrix4x4<double>& p_value);
  virtual bool_t changeValueExtPositionXFloat(const ExtPositionX<float>& p_value);
  virtual bool_t changeValueExtPositionXDouble(const ExtPositionX<double>& p_value);
  virtual bool_t changeValueExtPositionYFloat(const ExtPositionY<float>& p_value);
  virtual bool_t changeValueExtPositionYDouble(const ExtPositionY<double>& p_value);
  virtual bool_t changeValueExtPositionZFloat(const ExtPositionZ<float>& p_value);
  virtual bool_t changeValueExtPositionZDouble(const ExtPositionZ<double>& p_value);
  virtual bool_t changeValueExtDimensionWidthFloat(const ExtDimensionWidth<float>& p_value);
  virtual bool_t changeValueExtDimensionWidthDouble(const ExtDimensionWidth<double>& p_value);
  virtual bool_t changeValueExtDimensionHeightFloat(const ExtDimensionHeight<float>& p_value);
  virtual bool_t changeValueExtDimensionHeightDouble(const ExtDimensionHeight<double>& p_value);
  virtual bool_t changeValueExtDimensionDepthFloat(const ExtDimensionDepth<float>& p_value);
  virtual bool_t changeValueExtDimensionDepthDouble(const ExtDimensionDepth<double>& p_value);
  virtual bool_t changeValueExtVector2Int32(const ExtVector2<int32_t>& p_value);
  virtual bool_t changeValueExtVector2Int64(const ExtVector2<int64_t>& p_value);
  virtual bool_t changeValueExtVector2Float(const ExtVector2<float>& p_value);
  virtual bool_t changeValueExtVector3Float(const ExtVector3<float>& p_value);
  virtual bool_t changeValueExtVector2Double(const ExtVector2<double>& p_value);
  virtual bool_t changeValueExtVector3Double(const ExtVector3<double>& p_value);
  virtual bool_t changeValueRectSizeInt32(const RectSize<int32_t>& p_value);
  virtual bool_t changeValueRectSizeInt64(const RectSize<int64_t>& p_value);
  virtual bool_t changeValueRectSizeFloat(const RectSize<float>& p_value);
  virtual bool_t changeValueRectSizeDouble(const RectSize<double>& p_value);
  virtual bool_t changeValueRectInt32(const Rect<int32_t>& p_value);
  virtual bool_t changeValueRectInt64(const Rect<int64_t>& p_value);
  virtual bool_t changeValueRectFloat(const Rect<float>& p_value);
  virtual bool_t changeValueRectDouble(const Rect<double>& p_value);
  virtual bool_t changeValueBoxSizeFloat(const BoxSize<float>& p_value);
  virtual bool_t changeValueBoxSizeDouble(const BoxSize<double>& p_value);
  virtual bool_t changeValueBoxFloat(const Box<float>& p_value);
  virtual bool_t changeValueBoxDouble(const Box<double>& p_value);
  virtual bool_t changeValueExtRectInt32(const ExtRect<int32_t>& p_value);
  virtual bool_t changeValueExtRectInt64(const ExtRect<int64_t>& p_value);
  virtual bool_t changeValueExtRectFloat(const ExtRect<float>& p_value);
  virtual bool_t changeValueExtRectDouble(const ExtRect<double>& p_value);
  virtual bool_t changeValueExtBoxFloat(const ExtBox<float>& p_value);
  virtual bool_t changeValueExtBoxDouble(const ExtBox<double>& p_value);
  // Accepted by the four colour variables: components are converted to the target's element
  // type in order; a colour without alpha reaches an alpha target with alpha 1 and an alpha
  // source loses its alpha in a target without.
  virtual bool_t changeValueColorRGBFloat(const ColorRGB<float>& p_value);
  virtual bool_t changeValueColorRGBDouble(const ColorRGB<double>& p_value);
  virtual bool_t changeValueColorRGBAFloat(const ColorRGBA<float>& p_value);
  virtual bool_t changeValueColorRGBADouble(const ColorRGBA<double>& p_value);
  // Accepted by a GUID_t variable only (not by an object reference by GUID).
  virtual bool_t changeValueGUID(const GUID_t& p_value);
  // Accepted by a String* variable only. The reference on p_value is taken before the one on the
  // old string is given back, so storing the string already held keeps it alive.
  virtual bool_t changeValueStringReference(String* p_value);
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
