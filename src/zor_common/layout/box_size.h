// The extent of a box alone, width, height and depth, over float and double.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/math/value_services.h"

namespace zor {

template <typename T>
class BoxSize {
  static_assert(std::is_floating_point_v<T>, "box sizes exist for float and double");

 public:
  BoxSize() { init_This(); }
  BoxSize(T p_width, T p_height, T p_depth) : width(p_width), height(p_height), depth(p_depth) {}
  BoxSize(const BoxSize& p_other) { copy_This(p_other); }

  void init_This() {
    width = 0;
    height = 0;
    depth = 0;
  }
  void clear() { init_This(); }
  void copy_This(const BoxSize& p_other) {
    width = p_other.width;
    height = p_other.height;
    depth = p_other.depth;
  }
  BoxSize& operator=(const BoxSize& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  bool_t compare_This(const BoxSize& p_other) const {
    if (!(width == p_other.width) || !(height == p_other.height)) {
      return FALSE;
    }
    return depth == p_other.depth ? TRUE : FALSE;
  }
  bool_t operator==(const BoxSize& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const BoxSize& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<BoxSize<T>>(); }

  // Reflection names are the keys: "width", "height", "depth".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&width, &height, &depth};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }

  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&width, &height, &depth};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {
    const T* const fields[] = {&width, &height, &depth};
    return ValueServices::writeFields(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  T width;
  T height;
  T depth;

 private:
  static const ValueFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"width", "height", "depth"};
    static const ValueFieldNames<3>* const s_fieldNames = new ValueFieldNames<3>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::BoxSize<float>, "BoxSize{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::BoxSize<double>, "BoxSize{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::BoxSize<float>, ZOR_VARIABLE_BOX_SIZE_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::BoxSize<double>, ZOR_VARIABLE_BOX_SIZE_DOUBLE)
