// The language module's programs. Program extends the core's root object through its wrapper and
// holds the name and the content; BinaryProgram and TextProgram tell code from source; the four
// leaves add the type of the content. A text program stores its content as a text variable, a
// binary program as a run of bytes, so code of any bytes makes a valid document in every format;
// in memory the content is a String either way (any bytes with their length).
//
// Each class is a level template over the interface its subclasses are handed out as, so the
// leaves derive from their base's level directly.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/programs/i_program.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_language/programs/language_class_level.h"
#include "zor_language/programs/program_type_names.h"

namespace zor {

const String& zor_getProgramNameKey();
const String& zor_getProgramContentKey();
const String& zor_getProgramTypeKey();

// The name is an attribute and the content an element; p_binary stores the content as bytes.
template <bool_t BINARY>
struct ProgramLevelT {
  ZOR_LANGUAGE_CLASS_IDENTITY(IProgram)

  String m_name;
  String m_content;

  void init_This() {}
  void release_This() {
    m_name.clear();
    m_content.clear();
  }
  void copy_This(const ProgramLevelT& p_src) {
    m_name = p_src.m_name;
    m_content = p_src.m_content;
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    if (!RecordFields::readString(p_deserializer, zor_getProgramNameKey(), m_name)) {
      return FALSE;
    }
    if constexpr (BINARY) {
      // The deserializer checks the stored count against the bytes present before it sizes the array.
      Array<unsigned char> bytes;
      if (!RecordFields::readBytes(p_deserializer, zor_getProgramContentKey(), bytes)) {
        return FALSE;
      }
      if (bytes.getSize() != 0) {
        m_content = String::newFromBytes(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
      }
      return TRUE;
    } else {
      return RecordFields::readString(p_deserializer, zor_getProgramContentKey(), m_content);
    }
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) {
    if (!RecordFields::writeString(p_serializer, zor_getProgramNameKey(), m_name, RecordFieldRoleEnum::ATTRIBUTE,
                                   p_attributePass, p_structurePass, p_flag)) {
      return FALSE;
    }
    if constexpr (BINARY) {
      Array<unsigned char> bytes;
      bytes.pushBackRange(reinterpret_cast<const unsigned char*>(m_content.getData()), m_content.getLength());
      return RecordFields::writeBytes(p_serializer, zor_getProgramContentKey(), bytes, RecordFieldRoleEnum::ELEMENT,
                                      p_attributePass, p_structurePass, p_flag);
    } else {
      return RecordFields::writeString(p_serializer, zor_getProgramContentKey(), m_content,
                                       RecordFieldRoleEnum::ELEMENT, p_attributePass, p_structurePass, p_flag);
    }
  }
};

template <typename I>
class ProgramT
    : public WrapperLevelT<ProgramT<I>, WObjectT<I, IObject>, ProgramLevelT<std::is_base_of_v<IBinaryProgram, I>>> {
 public:
  const String& getName() const override { return this->getLevel().m_name; }
  void setName(const String& p_name) override { this->getLevel().m_name = p_name; }
  const String& getContent() const override { return this->getLevel().m_content; }
  void setContent(const String& p_content) override { this->getLevel().m_content = p_content; }
  ProgramReserved* getProgramReserved() const override { return this->getLevelReserved(); }
};

typedef ProgramT<IProgram> Program;

struct BinaryProgramLevel : StatelessLevelSteps {
  ZOR_LANGUAGE_CLASS_IDENTITY(IBinaryProgram)
};
struct TextProgramLevel : StatelessLevelSteps {
  ZOR_LANGUAGE_CLASS_IDENTITY(ITextProgram)
};

template <typename I>
class BinaryProgramT : public ObjectLevelT<BinaryProgramT<I>, ProgramT<I>, BinaryProgramLevel> {
 public:
  BinaryProgramReserved* getBinaryProgramReserved() const override { return this->getLevelReserved(); }
};
template <typename I>
class TextProgramT : public ObjectLevelT<TextProgramT<I>, ProgramT<I>, TextProgramLevel> {
 public:
  TextProgramReserved* getTextProgramReserved() const override { return this->getLevelReserved(); }
};

typedef BinaryProgramT<IBinaryProgram> BinaryProgram;
typedef TextProgramT<ITextProgram> TextProgram;

// What a text format's read leaves in a type whose text names no type: the text deserializers
// read a text that no converter takes as a number, so the strict converter takes every name,
// leaving this value for the level to refuse. A number stands for a type without a name and is
// read as such; the one number it cannot tell from a refused name is this one, no type's value.
inline constexpr uint8_t ZOR_PROGRAM_TYPE_UNREAD = 0xFF;

template <bool_t (*CONVERTER)(String&, uint8_t&, bool_t)>
bool_t zor_convertProgramTypeStrictly(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  if (CONVERTER(p_text, p_value, p_toValue)) {
    return TRUE;
  }
  if (!p_toValue) {
    return FALSE;
  }
  const char first = p_text.getLength() != 0 ? p_text.getData()[0] : '\0';
  return first >= '0' && first <= '9' ? FALSE : TRUE;
}

// A leaf's type: 0 when made or cleared, stored as one byte under its text. A read that fails
// (a text the converter does not know) leaves the type as it was.
template <typename I, bool_t (*CONVERTER)(String&, uint8_t&, bool_t)>
struct ProgramTypeLevelT {
  static const String& getLevelClassName() { return zor_getNameAssociatedToType<I>(); }
  static const String& getLevelTemplateTypeName() {
    static const String s_empty;
    return s_empty;
  }
  static VariableTypeEnum getLevelTemplateTypeEnum() { return VariableTypeEnum::ZOR_VARIABLE_NONE; }
  static uint32_t getLevelTemplateTypeSize() { return 0; }
  static const GUID_t& getLevelClassGUID() { return InterfaceTraits<I>::getClassGUID(); }

  uint32_t m_type = 0;

  void init_This() { m_type = 0; }
  void release_This() {}
  void copy_This(const ProgramTypeLevelT& p_src) { m_type = p_src.m_type; }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    uint8_t type = ZOR_PROGRAM_TYPE_UNREAD;
    bool_t found = FALSE;
    if (!p_deserializer->readSingleUInt8Variable(zor_getProgramTypeKey(), found, type,
                                                 &zor_convertProgramTypeStrictly<CONVERTER>)) {
      return FALSE;
    }
    if (!found) {
      return TRUE;
    }
    if (!p_deserializer->isBinary() && type == ZOR_PROGRAM_TYPE_UNREAD) {
      ZOR_LOG_WARN("Unknown type of %s, cannot read it", getLevelClassName().getData());
      return FALSE;
    }
    m_type = type;
    return TRUE;
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) {
    const uint8_t type = static_cast<uint8_t>(m_type);
    return RecordFields::writeUInt8(p_serializer, zor_getProgramTypeKey(), type, CONVERTER, RecordFieldRoleEnum::ELEMENT,
                                    p_attributePass, p_structurePass, p_flag);
  }
};

#define ZOR_DEFINE_PROGRAM_LEAF(p_class, p_base)                                                                     \
  class p_class : public ObjectLevelT<p_class, p_base##T<I##p_class>,                                               \
                                      ProgramTypeLevelT<I##p_class, &zor_convert##p_class##TypeName>> {             \
   public:                                                                                                           \
    uint32_t getType() const override { return getLevel().m_type; }                                                 \
    void setType(uint32_t p_type) override { getLevel().m_type = p_type; }                                          \
    p_class##Reserved* get##p_class##Reserved() const override { return getLevelReserved(); }                       \
  };

ZOR_DEFINE_PROGRAM_LEAF(ExecutableBinaryProgram, BinaryProgram)
ZOR_DEFINE_PROGRAM_LEAF(ExecutableTextProgram, TextProgram)
ZOR_DEFINE_PROGRAM_LEAF(ShaderBinaryProgram, BinaryProgram)
ZOR_DEFINE_PROGRAM_LEAF(ShaderTextProgram, TextProgram)

#undef ZOR_DEFINE_PROGRAM_LEAF

}  // namespace zor
