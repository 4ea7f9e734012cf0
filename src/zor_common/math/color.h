// Colour values with floating-point components: RGB, RGBA (alpha treated exactly like the
// colour channels) and the RGBA colour stop of a gradient. No operation clamps or normalises a
// component; the default RGBA colour is transparent black.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class ColorRGB {
  typedef ValueArithmetic<T> Arithmetic;

 public:
  ColorRGB() { init_This(); }
  ColorRGB(T p_r, T p_g, T p_b) : r(p_r), g(p_g), b(p_b) {}
  ColorRGB(const ColorRGB& p_other) { copy_This(p_other); }

  void init_This() {
    r = 0;
    g = 0;
    b = 0;
  }
  void clear() { init_This(); }
  void copy_This(const ColorRGB& p_other) {
    r = p_other.r;
    g = p_other.g;
    b = p_other.b;
  }
  ColorRGB& operator=(const ColorRGB& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  ColorRGB operator+(const ColorRGB& p_other) const {
    return ColorRGB(Arithmetic::add(r, p_other.r), Arithmetic::add(g, p_other.g), Arithmetic::add(b, p_other.b));
  }
  ColorRGB operator-(const ColorRGB& p_other) const {
    return ColorRGB(Arithmetic::subtract(r, p_other.r), Arithmetic::subtract(g, p_other.g),
                    Arithmetic::subtract(b, p_other.b));
  }
  ColorRGB operator*(const ColorRGB& p_other) const {
    return ColorRGB(Arithmetic::multiply(r, p_other.r), Arithmetic::multiply(g, p_other.g),
                    Arithmetic::multiply(b, p_other.b));
  }
  ColorRGB operator/(const ColorRGB& p_other) const {
    return ColorRGB(Arithmetic::divide(r, p_other.r), Arithmetic::divide(g, p_other.g),
                    Arithmetic::divide(b, p_other.b));
  }
  ColorRGB operator+(T p_value) const {
    return ColorRGB(Arithmetic::add(p_value, r), Arithmetic::add(p_value, g), Arithmetic::add(p_value, b));
  }
  ColorRGB operator-(T p_value) const {
    return ColorRGB(Arithmetic::subtract(r, p_value), Arithmetic::subtract(g, p_value),
                    Arithmetic::subtract(b, p_value));
  }
  ColorRGB operator*(T p_value) const {
    return ColorRGB(Arithmetic::multiply(p_value, r), Arithmetic::multiply(p_value, g),
                    Arithmetic::multiply(p_value, b));
  }
  ColorRGB operator/(T p_value) const {
    return ColorRGB(Arithmetic::divide(r, p_value), Arithmetic::divide(g, p_value), Arithmetic::divide(b, p_value));
  }

  void operator+=(const ColorRGB& p_other) { *this = *this + p_other; }
  void operator-=(const ColorRGB& p_other) { *this = *this - p_other; }
  void operator*=(const ColorRGB& p_other) { *this = *this * p_other; }
  void operator*=(T p_value) { *this = *this * p_value; }
  void operator/=(T p_value) {
    if (p_value == static_cast<T>(0)) {
      return;
    }
    *this = *this / p_value;
  }
  // A component whose divisor is zero keeps its value; a NaN divisor divides.
  void operator/=(const ColorRGB& p_other) {
    r = Arithmetic::divideUnlessZero(r, p_other.r);
    g = Arithmetic::divideUnlessZero(g, p_other.g);
    b = Arithmetic::divideUnlessZero(b, p_other.b);
  }

  bool_t operator==(const ColorRGB& p_other) const {
    if (!(r == p_other.r) || !(g == p_other.g)) {
      return FALSE;
    }
    return b == p_other.b ? TRUE : FALSE;
  }
  bool_t operator!=(const ColorRGB& p_other) const { return *this == p_other ? FALSE : TRUE; }

  ColorRGB operator-() const { return ColorRGB(Arithmetic::negate(r), Arithmetic::negate(g), Arithmetic::negate(b)); }
  ColorRGB operator+() const { return *this; }

  const String& getClassName() const { return zor_getNameAssociatedToType<ColorRGB<T>>(); }

  // Serialized and reached by path as "r", "g" then "b".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&r, &g, &b};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&r, &g, &b};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const {
    const T* const fields[] = {&r, &g, &b};
    return ValueServices::writeFields(p_serializer, p_attributePass, p_header, p_flag, getFieldNames(), fields);
  }

  T r;
  T g;
  T b;

 private:
  static const ValueFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"r", "g", "b"};
    static const ValueFieldNames<3> s_fieldNames(s_names);
    return s_fieldNames;
  }
};

template <typename T>
class ColorRGBA {
  typedef ValueArithmetic<T> Arithmetic;

 public:
  ColorRGBA() { init_This(); }
  ColorRGBA(T p_r, T p_g, T p_b, T p_a) : r(p_r), g(p_g), b(p_b), a(p_a) {}
  ColorRGBA(const ColorRGBA& p_other) { copy_This(p_other); }

  void init_This() {
    r = 0;
    g = 0;
    b = 0;
    a = 0;
  }
  void clear() { init_This(); }
  void copy_This(const ColorRGBA& p_other) {
    r = p_other.r;
    g = p_other.g;
    b = p_other.b;
    a = p_other.a;
  }
  ColorRGBA& operator=(const ColorRGBA& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  ColorRGBA operator+(const ColorRGBA& p_other) const {
    return ColorRGBA(Arithmetic::add(r, p_other.r), Arithmetic::add(g, p_other.g), Arithmetic::add(b, p_other.b),
                     Arithmetic::add(a, p_other.a));
  }
  ColorRGBA operator-(const ColorRGBA& p_other) const {
    return ColorRGBA(Arithmetic::subtract(r, p_other.r), Arithmetic::subtract(g, p_other.g),
                     Arithmetic::subtract(b, p_other.b), Arithmetic::subtract(a, p_other.a));
  }
  ColorRGBA operator*(const ColorRGBA& p_other) const {
    return ColorRGBA(Arithmetic::multiply(r, p_other.r), Arithmetic::multiply(g, p_other.g),
                     Arithmetic::multiply(b, p_other.b), Arithmetic::multiply(a, p_other.a));
  }
  ColorRGBA operator/(const ColorRGBA& p_other) const {
    return ColorRGBA(Arithmetic::divide(r, p_other.r), Arithmetic::divide(g, p_other.g),
                     Arithmetic::divide(b, p_other.b), Arithmetic::divide(a, p_other.a));
  }
  ColorRGBA operator+(T p_value) const {
    return ColorRGBA(Arithmetic::add(p_value, r), Arithmetic::add(p_value, g), Arithmetic::add(p_value, b),
                     Arithmetic::add(p_value, a));
  }
  ColorRGBA operator-(T p_value) const {
    return ColorRGBA(Arithmetic::subtract(r, p_value), Arithmetic::subtract(g, p_value),
                     Arithmetic::subtract(b, p_value), Arithmetic::subtract(a, p_value));
  }
  ColorRGBA operator*(T p_value) const {
    return ColorRGBA(Arithmetic::multiply(p_value, r), Arithmetic::multiply(p_value, g),
                     Arithmetic::multiply(p_value, b), Arithmetic::multiply(p_value, a));
  }
  ColorRGBA operator/(T p_value) const {
    return ColorRGBA(Arithmetic::divide(r, p_value), Arithmetic::divide(g, p_value), Arithmetic::divide(b, p_value),
                     Arithmetic::divide(a, p_value));
  }

  void operator+=(const ColorRGBA& p_other) { *this = *this + p_other; }
  void operator-=(const ColorRGBA& p_other) { *this = *this - p_other; }
  void operator*=(const ColorRGBA& p_other) { *this = *this * p_other; }
  void operator*=(T p_value) { *this = *this * p_value; }
  void operator/=(T p_value) {
    if (p_value == static_cast<T>(0)) {
      return;
    }
    *this = *this / p_value;
  }
  // A component whose divisor is zero keeps its value; a NaN divisor divides.
  void operator/=(const ColorRGBA& p_other) {
    r = Arithmetic::divideUnlessZero(r, p_other.r);
    g = Arithmetic::divideUnlessZero(g, p_other.g);
    b = Arithmetic::divideUnlessZero(b, p_other.b);
    a = Arithmetic::divideUnlessZero(a, p_other.a);
  }

  bool_t operator==(const ColorRGBA& p_other) const {
    if (!(r == p_other.r) || !(g == p_other.g) || !(b == p_other.b)) {
      return FALSE;
    }
    return a == p_other.a ? TRUE : FALSE;
  }
  bool_t operator!=(const ColorRGBA& p_other) const { return *this == p_other ? FALSE : TRUE; }

  ColorRGBA operator-() const {
    return ColorRGBA(Arithmetic::negate(r), Arithmetic::negate(g), Arithmetic::negate(b), Arithmetic::negate(a));
  }
  ColorRGBA operator+() const { return *this; }

  const String& getClassName() const { return zor_getNameAssociatedToType<ColorRGBA<T>>(); }

  // Serialized and reached by path as "r", "g", "b" then "a".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&r, &g, &b, &a};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&r, &g, &b, &a};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const {
    const T* const fields[] = {&r, &g, &b, &a};
    return ValueServices::writeFields(p_serializer, p_attributePass, p_header, p_flag, getFieldNames(), fields);
  }

  T r;
  T g;
  T b;
  T a;

 private:
  static const ValueFieldNames<4>& getFieldNames() {
    static const char* s_names[] = {"r", "g", "b", "a"};
    static const ValueFieldNames<4> s_fieldNames(s_names);
    return s_fieldNames;
  }
};

// An RGBA colour placed at an offset along a gradient. A stop is only stored, copied and
// serialized: it has no comparison, no arithmetic and no clear.
template <typename T>
class ColorRGBAStop {
 public:
  ColorRGBAStop() : offset(0) {}
  ColorRGBAStop(const ColorRGBA<T>& p_color, T p_offset) : color(p_color), offset(p_offset) {}
  ColorRGBAStop(const ColorRGBAStop& p_other) { copy_This(p_other); }

  void copy_This(const ColorRGBAStop& p_other) {
    color = p_other.color;
    offset = p_other.offset;
  }
  ColorRGBAStop& operator=(const ColorRGBAStop& p_other) {
    copy_This(p_other);
    return *this;
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<ColorRGBAStop<T>>(); }

  // "color" is the whole colour, and "color." followed by a path goes on into the colour;
  // "offset" is the offset and ends the path.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    String rest;
    unsigned int elementIndex = 0;
    switch (getFieldNames().findCase(p_path, elementIndex, rest)) {
      case COLOR_CASE:
        if (rest.getLength() != 0) {
          return color.getVariableReferenceByPath(rest);
        }
        return new VariableReference(zor_getVariableTypeEnum<ColorRGBA<T>>(), &color);
      case OFFSET_CASE:
        if (rest.getLength() != 0) {
          return nullptr;
        }
        return new VariableReference(zor_getVariableTypeEnum<T>(), &offset);
      default:
        return nullptr;
    }
  }

  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  // An absent colour stays as it was; the offset is read either way.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    const ValueFieldNames<2>& names = getFieldNames();
    bool_t present = FALSE;
    if (!p_deserializer->beginReadSingleVariable(names.getKey(COLOR_CASE), present)) {
      return FALSE;
    }
    if (present) {
      if (!color.readSerialized(p_deserializer)) {
        return FALSE;
      }
      p_deserializer->endReadSingleVariable();
    }
    return ValueServices::readField(p_deserializer, names.getKey(OFFSET_CASE), offset);
  }

  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
  // The colour is a nested structure (a child element in text formats, so it comes in the second
  // pass); the offset is a plain field (an attribute, in the first pass). Declaring the stop
  // describes the colour's structure first when the serializer asks for it; how that description
  // went is the serializer's business, only the field declarations decide the result.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const {
    const ValueFieldNames<2>& names = getFieldNames();
    if (p_header) {
      const String& colorTypeName = zor_getNameAssociatedToType<ColorRGBA<T>>();
      if (p_serializer->beginWriteHeaderStructure(colorTypeName)) {
        color.writeSerialized(p_serializer, TRUE, p_flag);
        p_serializer->endWriteHeaderStructure();
      }
      if (!p_serializer->writeHeaderVariable(names.getKey(COLOR_CASE), STRUCTURE_KIND, 0, colorTypeName)) {
        return FALSE;
      }
      return ValueServices::writeHeaderField(p_serializer, names.getKey(OFFSET_CASE), offset, p_flag);
    }
    if (p_serializer->isBinary() || !p_attributePass) {
      if (!p_serializer->beginWriteSingleVariable(names.getKey(COLOR_CASE), FALSE)) {
        return FALSE;
      }
      bool_t colorFlag = FALSE;
      const bool_t written = color.writeSerialized(p_serializer, FALSE, colorFlag);
      p_serializer->endWriteSingleVariable();
      if (!written) {
        return FALSE;
      }
    }
    if (p_serializer->isBinary() || p_attributePass) {
      return ValueServices::writeField(p_serializer, names.getKey(OFFSET_CASE), offset);
    }
    return TRUE;
  }

  ColorRGBA<T> color;
  T offset;

 private:
  static constexpr unsigned int COLOR_CASE = 0;
  static constexpr unsigned int OFFSET_CASE = 1;
  // The serializers' kind code of a field that is itself a structure.
  static constexpr uint8_t STRUCTURE_KIND = 254;

  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"color", "offset"};
    static const ValueFieldNames<2> s_fieldNames(s_names);
    return s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::ColorRGB<float>, "ColorRGB{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::ColorRGB<double>, "ColorRGB{double}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::ColorRGBA<float>, "ColorRGBA{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::ColorRGBA<double>, "ColorRGBA{double}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::ColorRGBAStop<float>, "ColorRGBAStop{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::ColorRGBAStop<double>, "ColorRGBAStop{double}")

ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::ColorRGB<float>, ZOR_VARIABLE_COLOR_RGB_FLOAT)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::ColorRGB<double>, ZOR_VARIABLE_COLOR_RGB_DOUBLE)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::ColorRGBA<float>, ZOR_VARIABLE_COLOR_RGBA_FLOAT)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::ColorRGBA<double>, ZOR_VARIABLE_COLOR_RGBA_DOUBLE)
