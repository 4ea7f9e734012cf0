// A width and height pair: the size of a monitor, a window, an image or an element's content,
// over int32, int64, float and double.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/math/value_services.h"

namespace zor {

template <typename T>
class RectSize {
 public:
  RectSize() { init_This(); }
  RectSize(T p_width, T p_height) : width(p_width), height(p_height) {}
  RectSize(const RectSize& p_other) { copy_This(p_other); }

  void init_This() {
    width = 0;
    height = 0;
  }
  void clear() { init_This(); }
  void copy_This(const RectSize& p_other) {
    width = p_other.width;
    height = p_other.height;
  }
  RectSize& operator=(const RectSize& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // Exact: floating fields by IEEE equality, so a NaN is unequal even to itself.
  bool_t compare_This(const RectSize& p_other) const {
    if (!(width == p_other.width)) {
      return FALSE;
    }
    return height == p_other.height ? TRUE : FALSE;
  }
  bool_t operator==(const RectSize& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const RectSize& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<RectSize<T>>(); }

  // Reflection names are the keys: "width", "height".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&width, &height};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }

  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&width, &height};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {
    const T* const fields[] = {&width, &height};
    return ValueServices::writeFields(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  T width;
  T height;

 private:
  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"width", "height"};
    static const ValueFieldNames<2>* const s_fieldNames = new ValueFieldNames<2>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<int>, "RectSize{int32}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<long>, "RectSize{int64}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<float>, "RectSize{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<double>, "RectSize{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<int>, ZOR_VARIABLE_RECT_SIZE_INT32)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<long>, ZOR_VARIABLE_RECT_SIZE_INT64)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<float>, ZOR_VARIABLE_RECT_SIZE_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<double>, ZOR_VARIABLE_RECT_SIZE_DOUBLE)
