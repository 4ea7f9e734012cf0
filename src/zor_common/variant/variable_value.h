// A named, tagged variant holding one datum of one framework value type: a scalar, an enumeration
// number, a String, a vector, matrix, layout or colour value, a GUID_t, an ObjectGUIDReference, or
// one counted reference to a shared String or an IObject. Values carry reflected properties,
// settings and serialized fields, and an object writes one into a field through
// copyValueToVariableReference, which converts by the target field's type.
//
// The kind is fixed at construction; every typed accessor checks the tag and refuses a value of
// another kind with a WARN line ("Value is not a <type>"), answering 0, a default object or no
// change: there is no conversion between kinds here. Scalars, enumerations and the two shared
// kinds live inside the value; every other kind owns one heap object of its type, made at
// construction and reused by clear. Reference counted through RefCountedData: the creator holds
// the first count. One thread at a time.
//
// The order of the operations below is a dispatch-table layout shared with the plug-ins: it is
// frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/reflection/variable_types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value_kinds.h"

namespace zor {

class IObject;

class VariableValue : public RefCountedData {
 public:
  // A blank value: no kind, no storage. Readers create blanks and fill them.
  VariableValue();
  // A value of that kind with its initial datum (0, an empty text, the type's default value, a
  // null pointer). Asserts that the kind is not ZOR_VARIABLE_NONE.
  explicit VariableValue(VariableTypeEnum p_type);
  // Values are handed around by pointer and copied with clone.
  VariableValue(const VariableValue&) = delete;
  VariableValue& operator=(const VariableValue&) = delete;
  ~VariableValue() override;

  // A new value with the same name, kind, borrowed-object flag and datum, whose count the caller
  // holds. A shared String or IObject is shared, with a reference of the copy's own; a blank
  // gives a blank.
  VariableValue* clone() const override;
  // Empties the name, returns the datum to its initial value (a held reference is given back)
  // and sets the borrowed-object flag; the kind and the storage stay.
  virtual void clear();

  // Null for every path: a value has no addressable parts.
  virtual VariableReference* getVariableReferenceByPath(const String& p_path);
  // A new reference over the datum, owned by the caller, valid while the value lives; null for a
  // blank, for the kinds without storage, the shared kinds and enumerations.
  virtual VariableReference* getVariableReference();
  // Replaces the name, kind and datum with the record that the deserializer is positioned in
  // (the structure variable "VariableValue" that the owner opened). A held String* or IObject*
  // is given back first. FALSE when the record cannot be read, names no kind or holds a GUID
  // text that is not one; the value is then blank (no name, no kind, no storage).
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  // Writes the record into the structure variable that the owner opened: "name", "type" and the
  // value field of the kind, in one pass for the binary formats and in an attribute pass and an
  // element pass for the text formats; p_header declares the fields instead. p_flag is handed on
  // to the declarations unchanged.
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const;
  // A new reference in the form that field writers use: as getVariableReference, and also over
  // an enumeration's number (tagged as an enumeration), over the GUID inside an
  // ObjectGUIDReference (tagged GUID_t), and over the String* or IObject* variable of the shared
  // kinds; null for a blank and the kinds without storage.
  virtual VariableReference* createVariableReference();
  // Writes the datum into the referenced variable through the change operation of the value's
  // kind, so the variable's type decides the conversion; a shared object reaches the variable as
  // a clone unless the value only borrows it. FALSE, silently, for a null reference and the
  // kinds without a change operation (ObjectGUIDReference among them).
  virtual bool_t copyValueToVariableReference(VariableReference* p_reference) const;
  // The byte size of the kind; 0 for the kinds that are given none and for a blank.
  virtual uint32_t getValueSize() const;
  // Copies the datum's first getValueSize() bytes to p_data, which has that room, and returns the
  // count. An ObjectGUIDReference is assigned to the constructed one at p_data (the count is 0);
  // texts and shared kinds write nothing.
  virtual uint32_t copyValueToData(void* p_data) const;

  virtual const String& getName() const;
  virtual void setName(const String& p_name);
  virtual VariableTypeEnum getType() const;
  // Whether a held IObject is only borrowed: copyValueToVariableReference then passes the object
  // itself rather than a clone. The byte is stored as given.
  virtual bool_t isBorrowedObject() const;
  virtual void setBorrowedObject(bool_t p_borrowedObject);

  // Getters: scalars by value; Bool also reads a uint8_t value and Int32 an enumeration. A
  // refused compound getter returns a default object shared by the process.
  virtual bool_t getValueBool() const;
  virtual int8_t getValueInt8() const;
  virtual uint8_t getValueUInt8() const;
  virtual int16_t getValueInt16() const;
  virtual uint16_t getValueUInt16() const;
  virtual int32_t getValueInt32() const;
  virtual uint32_t getValueUInt32() const;
  virtual int64_t getValueInt64() const;
  virtual uint64_t getValueUInt64() const;
  virtual float getValueFloat() const;
  virtual double getValueDouble() const;
  virtual const String& getValueString() const;
  virtual const Vector2<int32_t>& getValueVector2Int32() const;
  virtual const Vector2<int64_t>& getValueVector2Int64() const;
  virtual const Vector2<float>& getValueVector2Float() const;
  virtual const Vector3<float>& getValueVector3Float() const;
  virtual const Vector4<float>& getValueVector4Float() const;
  virtual const Vector2<double>& getValueVector2Double() const;
  virtual const Vector3<double>& getValueVector3Double() const;
  virtual const Vector4<double>& getValueVector4Double() const;
  virtual const Matrix3x3<float>& getValueMatrix3x3Float() const;
  virtual const Matrix3x3<double>& getValueMatrix3x3Double() const;
  virtual const Matrix4x4<float>& getValueMatrix4x4Float() const;
  virtual const Matrix4x4<double>& getValueMatrix4x4Double() const;
  virtual const RectSize<int32_t>& getValueRectSizeInt32() const;
  virtual const RectSize<int64_t>& getValueRectSizeInt64() const;
  virtual const RectSize<float>& getValueRectSizeFloat() const;
  virtual const RectSize<double>& getValueRectSizeDouble() const;
  virtual const Rect<int32_t>& getValueRectInt32() const;
  virtual const Rect<int64_t>& getValueRectInt64() const;
  virtual const Rect<float>& getValueRectFloat() const;
  virtual const Rect<double>& getValueRectDouble() const;
  virtual const BoxSize<float>& getValueBoxSizeFloat() const;
  virtual const BoxSize<double>& getValueBoxSizeDouble() const;
  virtual const Box<float>& getValueBoxFloat() const;
  virtual const Box<double>& getValueBoxDouble() const;
  virtual const ExtPositionX<float>& getValueExtPositionXFloat() const;
  virtual const ExtPositionX<double>& getValueExtPositionXDouble() const;
  virtual const ExtPositionY<float>& getValueExtPositionYFloat() const;
  virtual const ExtPositionY<double>& getValueExtPositionYDouble() const;
  virtual const ExtPositionZ<float>& getValueExtPositionZFloat() const;
  virtual const ExtPositionZ<double>& getValueExtPositionZDouble() const;
  virtual const ExtDimensionWidth<float>& getValueExtDimensionWidthFloat() const;
  virtual const ExtDimensionWidth<double>& getValueExtDimensionWidthDouble() const;
  virtual const ExtDimensionHeight<float>& getValueExtDimensionHeightFloat() const;
  virtual const ExtDimensionHeight<double>& getValueExtDimensionHeightDouble() const;
  virtual const ExtDimensionDepth<float>& getValueExtDimensionDepthFloat() const;
  virtual const ExtDimensionDepth<double>& getValueExtDimensionDepthDouble() const;
  virtual const ExtVector2<int32_t>& getValueExtVector2Int32() const;
  virtual const ExtVector2<int64_t>& getValueExtVector2Int64() const;
  virtual const ExtVector2<float>& getValueExtVector2Float() const;
  virtual const ExtVector3<float>& getValueExtVector3Float() const;
  virtual const ExtVector2<double>& getValueExtVector2Double() const;
  virtual const ExtVector3<double>& getValueExtVector3Double() const;
  virtual const ExtRect<int32_t>& getValueExtRectInt32() const;
  virtual const ExtRect<int64_t>& getValueExtRectInt64() const;
  virtual const ExtRect<float>& getValueExtRectFloat() const;
  virtual const ExtRect<double>& getValueExtRectDouble() const;
  virtual const ExtBox<float>& getValueExtBoxFloat() const;
  virtual const ExtBox<double>& getValueExtBoxDouble() const;
  virtual const ColorRGB<float>& getValueColorRGBFloat() const;
  virtual const ColorRGB<double>& getValueColorRGBDouble() const;
  virtual const ColorRGBA<float>& getValueColorRGBAFloat() const;
  virtual const ColorRGBA<double>& getValueColorRGBADouble() const;
  virtual const GUID_t& getValueGUID() const;
  virtual const ObjectGUIDReference& getValueObjectGUIDReference() const;
  virtual String* getValueStringRef() const;
  virtual IObject* getValueObjectRef() const;

  // Modifiable access to the datum. A refused call returns a default object of this thread,
  // reset on every refusal, so nothing written into it reaches a later caller.
  virtual String& getMutableValueString();
  virtual Vector2<int32_t>& getMutableValueVector2Int32();
  virtual Vector2<int64_t>& getMutableValueVector2Int64();
  virtual Vector2<float>& getMutableValueVector2Float();
  virtual Vector3<float>& getMutableValueVector3Float();
  virtual Vector4<float>& getMutableValueVector4Float();
  virtual Vector2<double>& getMutableValueVector2Double();
  virtual Vector3<double>& getMutableValueVector3Double();
  virtual Vector4<double>& getMutableValueVector4Double();
  virtual Matrix3x3<float>& getMutableValueMatrix3x3Float();
  virtual Matrix3x3<double>& getMutableValueMatrix3x3Double();
  virtual Matrix4x4<float>& getMutableValueMatrix4x4Float();
  virtual Matrix4x4<double>& getMutableValueMatrix4x4Double();
  virtual RectSize<int32_t>& getMutableValueRectSizeInt32();
  virtual RectSize<int64_t>& getMutableValueRectSizeInt64();
  virtual RectSize<float>& getMutableValueRectSizeFloat();
  virtual RectSize<double>& getMutableValueRectSizeDouble();
  virtual Rect<int32_t>& getMutableValueRectInt32();
  virtual Rect<int64_t>& getMutableValueRectInt64();
  virtual Rect<float>& getMutableValueRectFloat();
  virtual Rect<double>& getMutableValueRectDouble();
  virtual BoxSize<float>& getMutableValueBoxSizeFloat();
  virtual BoxSize<double>& getMutableValueBoxSizeDouble();
  virtual Box<float>& getMutableValueBoxFloat();
  virtual Box<double>& getMutableValueBoxDouble();
  virtual ExtPositionX<float>& getMutableValueExtPositionXFloat();
  virtual ExtPositionX<double>& getMutableValueExtPositionXDouble();
  virtual ExtPositionY<float>& getMutableValueExtPositionYFloat();
  virtual ExtPositionY<double>& getMutableValueExtPositionYDouble();
  virtual ExtPositionZ<float>& getMutableValueExtPositionZFloat();
  virtual ExtPositionZ<double>& getMutableValueExtPositionZDouble();
  virtual ExtDimensionWidth<float>& getMutableValueExtDimensionWidthFloat();
  virtual ExtDimensionWidth<double>& getMutableValueExtDimensionWidthDouble();
  virtual ExtDimensionHeight<float>& getMutableValueExtDimensionHeightFloat();
  virtual ExtDimensionHeight<double>& getMutableValueExtDimensionHeightDouble();
  virtual ExtDimensionDepth<float>& getMutableValueExtDimensionDepthFloat();
  virtual ExtDimensionDepth<double>& getMutableValueExtDimensionDepthDouble();
  virtual ExtVector2<int32_t>& getMutableValueExtVector2Int32();
  virtual ExtVector2<int64_t>& getMutableValueExtVector2Int64();
  virtual ExtVector2<float>& getMutableValueExtVector2Float();
  virtual ExtVector3<float>& getMutableValueExtVector3Float();
  virtual ExtVector2<double>& getMutableValueExtVector2Double();
  virtual ExtVector3<double>& getMutableValueExtVector3Double();
  virtual ExtRect<int32_t>& getMutableValueExtRectInt32();
  virtual ExtRect<int64_t>& getMutableValueExtRectInt64();
  virtual ExtRect<float>& getMutableValueExtRectFloat();
  virtual ExtRect<double>& getMutableValueExtRectDouble();
  virtual ExtBox<float>& getMutableValueExtBoxFloat();
  virtual ExtBox<double>& getMutableValueExtBoxDouble();
  virtual ColorRGB<float>& getMutableValueColorRGBFloat();
  virtual ColorRGB<double>& getMutableValueColorRGBDouble();
  virtual ColorRGBA<float>& getMutableValueColorRGBAFloat();
  virtual ColorRGBA<double>& getMutableValueColorRGBADouble();
  virtual GUID_t& getMutableValueGUID();
  virtual ObjectGUIDReference& getMutableValueObjectGUIDReference();

  // Setters. A bool_t is stored as given, not made 0 or 1. The shared kinds take a reference on
  // the new target before giving back the old one.
  virtual void setValueBool(bool_t p_value);
  virtual void setValueInt8(int8_t p_value);
  virtual void setValueUInt8(uint8_t p_value);
  virtual void setValueInt16(int16_t p_value);
  virtual void setValueUInt16(uint16_t p_value);
  virtual void setValueInt32(int32_t p_value);
  virtual void setValueUInt32(uint32_t p_value);
  virtual void setValueInt64(int64_t p_value);
  virtual void setValueUInt64(uint64_t p_value);
  virtual void setValueFloat(float p_value);
  virtual void setValueDouble(double p_value);
  virtual void setValueString(const String& p_value);
  virtual void setValueVector2Int32(const Vector2<int32_t>& p_value);
  virtual void setValueVector2Int64(const Vector2<int64_t>& p_value);
  virtual void setValueVector2Float(const Vector2<float>& p_value);
  virtual void setValueVector3Float(const Vector3<float>& p_value);
  virtual void setValueVector4Float(const Vector4<float>& p_value);
  virtual void setValueVector2Double(const Vector2<double>& p_value);
  virtual void setValueVector3Double(const Vector3<double>& p_value);
  virtual void setValueVector4Double(const Vector4<double>& p_value);
  virtual void setValueMatrix3x3Float(const Matrix3x3<float>& p_value);
  virtual void setValueMatrix3x3Double(const Matrix3x3<double>& p_value);
  virtual void setValueMatrix4x4Float(const Matrix4x4<float>& p_value);
  virtual void setValueMatrix4x4Double(const Matrix4x4<double>& p_value);
  virtual void setValueRectSizeInt32(const RectSize<int32_t>& p_value);
  virtual void setValueRectSizeInt64(const RectSize<int64_t>& p_value);
  virtual void setValueRectSizeFloat(const RectSize<float>& p_value);
  virtual void setValueRectSizeDouble(const RectSize<double>& p_value);
  virtual void setValueRectInt32(const Rect<int32_t>& p_value);
  virtual void setValueRectInt64(const Rect<int64_t>& p_value);
  virtual void setValueRectFloat(const Rect<float>& p_value);
  virtual void setValueRectDouble(const Rect<double>& p_value);
  virtual void setValueBoxSizeFloat(const BoxSize<float>& p_value);
  virtual void setValueBoxSizeDouble(const BoxSize<double>& p_value);
  virtual void setValueBoxFloat(const Box<float>& p_value);
  virtual void setValueBoxDouble(const Box<double>& p_value);
  virtual void setValueExtPositionXFloat(const ExtPositionX<float>& p_value);
  virtual void setValueExtPositionXDouble(const ExtPositionX<double>& p_value);
  virtual void setValueExtPositionYFloat(const ExtPositionY<float>& p_value);
  virtual void setValueExtPositionYDouble(const ExtPositionY<double>& p_value);
  virtual void setValueExtPositionZFloat(const ExtPositionZ<float>& p_value);
  virtual void setValueExtPositionZDouble(const ExtPositionZ<double>& p_value);
  virtual void setValueExtDimensionWidthFloat(const ExtDimensionWidth<float>& p_value);
  virtual void setValueExtDimensionWidthDouble(const ExtDimensionWidth<double>& p_value);
  virtual void setValueExtDimensionHeightFloat(const ExtDimensionHeight<float>& p_value);
  virtual void setValueExtDimensionHeightDouble(const ExtDimensionHeight<double>& p_value);
  virtual void setValueExtDimensionDepthFloat(const ExtDimensionDepth<float>& p_value);
  virtual void setValueExtDimensionDepthDouble(const ExtDimensionDepth<double>& p_value);
  virtual void setValueExtVector2Int32(const ExtVector2<int32_t>& p_value);
  virtual void setValueExtVector2Int64(const ExtVector2<int64_t>& p_value);
  virtual void setValueExtVector2Float(const ExtVector2<float>& p_value);
  virtual void setValueExtVector3Float(const ExtVector3<float>& p_value);
  virtual void setValueExtVector2Double(const ExtVector2<double>& p_value);
  virtual void setValueExtVector3Double(const ExtVector3<double>& p_value);
  virtual void setValueExtRectInt32(const ExtRect<int32_t>& p_value);
  virtual void setValueExtRectInt64(const ExtRect<int64_t>& p_value);
  virtual void setValueExtRectFloat(const ExtRect<float>& p_value);
  virtual void setValueExtRectDouble(const ExtRect<double>& p_value);
  virtual void setValueExtBoxFloat(const ExtBox<float>& p_value);
  virtual void setValueExtBoxDouble(const ExtBox<double>& p_value);
  virtual void setValueColorRGBFloat(const ColorRGB<float>& p_value);
  virtual void setValueColorRGBDouble(const ColorRGB<double>& p_value);
  virtual void setValueColorRGBAFloat(const ColorRGBA<float>& p_value);
  virtual void setValueColorRGBADouble(const ColorRGBA<double>& p_value);
  virtual void setValueGUID(const GUID_t& p_value);
  virtual void setValueObjectGUIDReference(const ObjectGUIDReference& p_value);
  virtual void setValueStringRef(String* p_value);
  virtual void setValueObjectRef(IObject* p_value);

  // "VariableValue".
  const String& getClassName() const;

  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // One writing pass; p_attributePass is TRUE only in the first pass on a text format.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t& p_flag) const;

 private:
  // Gives a value without storage the heap object of its kind (zeroed for a GUID_t).
  void allocateValueType();
  // Frees the heap object; the value holds no storage afterwards.
  void freeValueType();
  // Sets the borrowed-object flag and zeroes an inline datum; heap objects are left alone.
  void init_This();
  // Empties the name and resets the datum, giving back a held reference.
  void release_This();
  // Gives back the string or object that a reference kind holds; the pointer is left as it was.
  void releaseHeldReference();
  // Copies name, kind, flag and datum from a value of the same kind; a shared target is shared.
  void copy_This(const VariableValue& p_src);
  // The value field of the kind, in each pass.
  bool_t writeHeaderDatum(ISerializer* p_serializer, bool_t& p_flag) const;
  bool_t writeDatum(ISerializer* p_serializer, bool_t p_attributePass) const;
  bool_t readDatum(IDeserializer* p_deserializer);
  // Gives back a held reference and frees the storage, leaving no kind and no storage.
  void dropDatum();
  // As dropDatum, and empties the name: the state of a value made blank.
  void becomeBlank();

  union Storage {
    bool_t m_bool;
    int8_t m_int8;
    uint8_t m_uint8;
    int16_t m_int16;
    uint16_t m_uint16;
    int32_t m_int32;
    uint32_t m_uint32;
    int64_t m_int64;
    uint64_t m_uint64;
    float m_float;
    double m_double;
    // The value's own heap object, or the shared String or IObject.
    void* m_pointer;
    String* m_string;
    IObject* m_object;
  };

  String m_name;
  VariableTypeEnum m_type;
  bool_t m_borrowedObject;
  Storage m_storage;
};

}  // namespace zor
