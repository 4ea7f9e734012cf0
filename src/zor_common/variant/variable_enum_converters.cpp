#include "zor_common/variant/variable_enum_converters.h"

#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/reflection/variable_types.h"

namespace {

using zor::EnumTextConverter;

// Every tag up to the last one that has a serialized name; the names come from the one table of
// the type tags, so the converter and the type names cannot drift apart.
constexpr unsigned int NAMED_TYPE_COUNT =
    static_cast<unsigned int>(zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE) + 1;
constexpr unsigned int CATEGORY_COUNT =
    static_cast<unsigned int>(zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SUB_IMAGE_ID) + 1;

struct TypeNames {
  TypeNames() {
    for (unsigned int i = 0; i < NAMED_TYPE_COUNT; ++i) {
      m_names[i] = zor_getVariableTypeSerializedName(static_cast<zor::VariableTypeEnum>(i));
    }
  }
  const char* m_names[NAMED_TYPE_COUNT];
};

struct CategoryNames {
  CategoryNames() {
    for (unsigned int i = 0; i < CATEGORY_COUNT; ++i) {
      m_names[i] = zor_getVariableCategorySerializedName(static_cast<zor::VariableCategoryEnum>(i));
    }
  }
  const char* m_names[CATEGORY_COUNT];
};

}  // namespace

// The tables are made by the first call and never destroyed: the serializers may convert until
// the very end of the process, after static destructors have begun.
zor::bool_t zor_convertVariableTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static const TypeNames* const s_names = new TypeNames();
  static EnumTextConverter* const s_converter = new EnumTextConverter(s_names->m_names, NAMED_TYPE_COUNT, nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}

zor::bool_t zor_convertVariableCategoryEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static const CategoryNames* const s_names = new CategoryNames();
  static EnumTextConverter* const s_converter = new EnumTextConverter(s_names->m_names, CATEGORY_COUNT, nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}
