// Colour values with floating-point components: RGB, RGBA (alpha treated exactly like the
// colour channels) and the RGBA colour stop of a gradient. No operation clamps or normalises a
// component; the default RGBA colour is transparent black.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/math/component_fields.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class ColorRGB : public ComponentWise<ColorRGB<T>, T, 3> {
  friend class ComponentFields<ColorRGB<T>, T, 3>;

 public:
  ColorRGB() { this->init_This(); }
  ColorRGB(T p_r, T p_g, T p_b) : r(p_r), g(p_g), b(p_b) {}

  const String& getClassName() const { return zor_getNameAssociatedToType<ColorRGB<T>>(); }

  T r;
  T g;
  T b;

 private:
  // The fields in key order.
  static constexpr T ColorRGB::*FIELDS[3] = {&ColorRGB::r, &ColorRGB::g, &ColorRGB::b};

  static const ValueFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"r", "g", "b"};
    static const ValueFieldNames<3> s_fieldNames(s_names);
    return s_fieldNames;
  }
};

template <typename T>
class ColorRGBA : public ComponentWise<ColorRGBA<T>, T, 4> {
  friend class ComponentFields<ColorRGBA<T>, T, 4>;

 public:
  ColorRGBA() { this->init_This(); }
  ColorRGBA(T p_r, T p_g, T p_b, T p_a) : r(p_r), g(p_g), b(p_b), a(p_a) {}

  const String& getClassName() const { return zor_getNameAssociatedToType<ColorRGBA<T>>(); }

  T r;
  T g;
  T b;
  T a;

 private:
  // The fields in key order.
  static constexpr T ColorRGBA::*FIELDS[4] = {&ColorRGBA::r, &ColorRGBA::g, &ColorRGBA::b, &ColorRGBA::a};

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

  void copy_This(const ColorRGBAStop& p_other) {
    color = p_other.color;
    offset = p_other.offset;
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
