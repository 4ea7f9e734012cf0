#include "zor_common/records/text_page.h"

#include "zor_common/math/value_services.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

// The serialized keys, in declared order.
enum KeyCase : unsigned int {
  KEY_H_PLACEMENT,
  KEY_V_PLACEMENT,
  KEY_PAGE_TYPE,
  KEY_MARGIN_NEWLINE,
  KEY_MARGIN_MAX_NEWLINES,
  KEY_MARGIN_LEFT,
  KEY_MARGIN_RIGHT,
  KEY_MARGIN_TOP,
  KEY_MARGIN_BOTTOM,
  KEY_VERTICAL,
  KEY_ELLIPSIS_TYPE,
  KEY_ELLIPSIS_LENGTH,
  KEY_PASSWORD_DISPLAY_CHARACTER,
  KEY_LINE_COUNTER,
  KEY_ENABLE_CURSOR,
  KEY_ENABLE_SELECTION,
  KEY_COUNT
};

const char* s_keyNames[KEY_COUNT] = {"hPlacement",
                                     "vPlacement",
                                     "pageType",
                                     "marginNewline",
                                     "marginMaxNewlines",
                                     "marginLeft",
                                     "marginRight",
                                     "marginTop",
                                     "marginBottom",
                                     "vertical",
                                     "ellipsisType",
                                     "ellipsisLength",
                                     "passwordDisplayCharacter",
                                     "lineCounter",
                                     "enableCursor",
                                     "enableSelection"};

// The names reachable by path; a different set from the keys.
enum PathCase : unsigned int {
  PATH_H_PLACEMENT,
  PATH_V_PLACEMENT,
  PATH_PAGE_TYPE,
  PATH_MARGIN_NEWLINE,
  PATH_MARGIN_MAX_NEWLINES,
  PATH_ELLIPSIS_TYPE,
  PATH_ELLIPSIS_LENGTH,
  PATH_PASSWORD_DISPLAY_CHARACTER,
  PATH_LINE_COUNTER,
  PATH_SKIP_POSITION,
  PATH_CURSOR_POSITION_IN_BYTES,
  PATH_DRAW_CURSOR,
  PATH_ENABLE_CURSOR,
  PATH_ENABLE_SELECTION,
  PATH_TEXT_SELECTION_START_POSITION_IN_BYTES,
  PATH_TEXT_SELECTION_END_POSITION_IN_BYTES,
  PATH_COUNT
};

const char* s_pathNames[PATH_COUNT] = {"hPlacement",
                                       "vPlacement",
                                       "pageType",
                                       "marginNewline",
                                       "marginMaxNewlines",
                                       "ellipsisType",
                                       "ellipsisLength",
                                       "passwordDisplayCharacter",
                                       "lineCounter",
                                       "skipPosition",
                                       "cursorPositionInBytes",
                                       "drawCursor",
                                       "enableCursor",
                                       "enableSelection",
                                       "textSelectionStartPositionInBytes",
                                       "textSelectionEndPositionInBytes"};

const ValueFieldNames<KEY_COUNT>& getKeys() {
  static const ValueFieldNames<KEY_COUNT> s_keys(s_keyNames);
  return s_keys;
}

const ValueFieldNames<PATH_COUNT>& getPathNames() {
  static const ValueFieldNames<PATH_COUNT> s_names(s_pathNames);
  return s_names;
}

// An enum field is reached as its 32-bit number, whatever the path holds after its name.
template <typename E>
VariableReference* referEnum(E& p_field) {
  static_assert(sizeof(E) == sizeof(int32_t), "enum fields are held in 32 bits");
  return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &p_field);
}

// Read through a byte that starts at 0, so a deserializer that supplies nothing sets the first
// member. A failed read leaves the field alone.
template <typename E>
bool_t readEnum(IDeserializer* p_deserializer, const String& p_key, E& p_field,
                SerializationConverter_FUNC<uint8_t> p_converter) {
  uint8_t value = 0;
  if (!RecordFields::readUInt8(p_deserializer, p_key, value, p_converter)) {
    return FALSE;
  }
  p_field = static_cast<E>(value);
  return TRUE;
}

}  // namespace

TextPage::TextPage() : m_attachedObject(nullptr) { init_This(); }

TextPage::TextPage(const TextPage& p_other) : TextPage() { copy_This(p_other); }

TextPage& TextPage::operator=(const TextPage& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

TextPage::~TextPage() { release_This(); }

void TextPage::init_This() {
  m_hPlacement = HorizontalPlacementEnum::LEFT;
  m_vPlacement = VerticalPlacementEnum::TOP;
  m_pageType = TextPageTypeEnum::SINGLELINE;
  m_marginNewline = FALSE;
  m_marginMaxNewlines = 0xFFFFFFFFu;
  m_marginLeft = 0.0;
  m_marginRight = 0.0;
  m_marginTop = 0.0;
  m_marginBottom = 0.0;
  m_vertical = FALSE;
  m_ellipsisType = TextEllipsisTypeEnum::LEFT;
  m_ellipsisLength = 3;
  m_passwordDisplayCharacter = "*";
  m_lineCounter = FALSE;
  m_attachedObject = nullptr;
  m_skipPosition.clear();
  m_cursorPositionInBytes = 0;
  m_drawCursor = FALSE;
  m_enableCursor = FALSE;
  m_enableSelection = FALSE;
  m_textSelectionStartPositionInBytes = 0;
  m_textSelectionEndPositionInBytes = 0;
  m_attachedRect.clear();
  m_attachedValue = 0;
}

void TextPage::release_This() {
  if (m_attachedObject != nullptr) {
    m_attachedObject->release();
    m_attachedObject = nullptr;
  }
}

void TextPage::copy_This(const TextPage& p_other) {
  m_hPlacement = p_other.m_hPlacement;
  m_vPlacement = p_other.m_vPlacement;
  m_pageType = p_other.m_pageType;
  m_marginNewline = p_other.m_marginNewline;
  m_marginMaxNewlines = p_other.m_marginMaxNewlines;
  m_marginLeft = p_other.m_marginLeft;
  m_marginRight = p_other.m_marginRight;
  m_marginTop = p_other.m_marginTop;
  m_marginBottom = p_other.m_marginBottom;
  m_vertical = p_other.m_vertical;
  m_ellipsisType = p_other.m_ellipsisType;
  m_ellipsisLength = p_other.m_ellipsisLength;
  m_passwordDisplayCharacter = p_other.m_passwordDisplayCharacter;
  m_lineCounter = p_other.m_lineCounter;
  release_This();
  m_attachedObject = p_other.m_attachedObject != nullptr ? p_other.m_attachedObject->clone() : nullptr;
  m_skipPosition = p_other.m_skipPosition;
  m_cursorPositionInBytes = p_other.m_cursorPositionInBytes;
  m_drawCursor = p_other.m_drawCursor;
  m_enableCursor = p_other.m_enableCursor;
  m_enableSelection = p_other.m_enableSelection;
  m_textSelectionStartPositionInBytes = p_other.m_textSelectionStartPositionInBytes;
  m_textSelectionEndPositionInBytes = p_other.m_textSelectionEndPositionInBytes;
  m_attachedRect = p_other.m_attachedRect;
  m_attachedValue = p_other.m_attachedValue;
}

void TextPage::clear() {
  release_This();
  init_This();
}

VariableReference* TextPage::getVariableReferenceByPath(const String& p_path) {
  String rest;
  switch (getPathNames().findCase(p_path, rest)) {
    case PATH_H_PLACEMENT:
      return referEnum(m_hPlacement);
    case PATH_V_PLACEMENT:
      return referEnum(m_vPlacement);
    case PATH_PAGE_TYPE:
      return referEnum(m_pageType);
    case PATH_MARGIN_NEWLINE:
      return ValueServices::referField(m_marginNewline, rest);
    case PATH_MARGIN_MAX_NEWLINES:
      return ValueServices::referField(m_marginMaxNewlines, rest);
    case PATH_ELLIPSIS_TYPE:
      return referEnum(m_ellipsisType);
    case PATH_ELLIPSIS_LENGTH:
      return ValueServices::referField(m_ellipsisLength, rest);
    case PATH_PASSWORD_DISPLAY_CHARACTER:
      return ValueServices::referField(m_passwordDisplayCharacter, rest);
    case PATH_LINE_COUNTER:
      return ValueServices::referField(m_lineCounter, rest);
    case PATH_SKIP_POSITION:
      return m_skipPosition.getVariableReferenceByPath(rest);
    case PATH_CURSOR_POSITION_IN_BYTES:
      return ValueServices::referField(m_cursorPositionInBytes, rest);
    case PATH_DRAW_CURSOR:
      return ValueServices::referField(m_drawCursor, rest);
    case PATH_ENABLE_CURSOR:
      return ValueServices::referField(m_enableCursor, rest);
    case PATH_ENABLE_SELECTION:
      return ValueServices::referField(m_enableSelection, rest);
    case PATH_TEXT_SELECTION_START_POSITION_IN_BYTES:
      return ValueServices::referField(m_textSelectionStartPositionInBytes, rest);
    case PATH_TEXT_SELECTION_END_POSITION_IN_BYTES:
      return ValueServices::referField(m_textSelectionEndPositionInBytes, rest);
    default:
      return nullptr;
  }
}

bool_t TextPage::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t TextPage::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t TextPage::readSerialized_This(IDeserializer* p_deserializer) {
  const ValueFieldNames<KEY_COUNT>& keys = getKeys();
  IDeserializer* const d = p_deserializer;
  return readEnum(d, keys.getKey(KEY_H_PLACEMENT), m_hPlacement, &zor_convertHorizontalPlacementName) &&
         readEnum(d, keys.getKey(KEY_V_PLACEMENT), m_vPlacement, &zor_convertVerticalPlacementName) &&
         readEnum(d, keys.getKey(KEY_PAGE_TYPE), m_pageType, &zor_convertTextPageTypeName) &&
         RecordFields::readBoolean(d, keys.getKey(KEY_MARGIN_NEWLINE), m_marginNewline) &&
         RecordFields::readUInt32(d, keys.getKey(KEY_MARGIN_MAX_NEWLINES), m_marginMaxNewlines, nullptr) &&
         RecordFields::readDouble(d, keys.getKey(KEY_MARGIN_LEFT), m_marginLeft) &&
         RecordFields::readDouble(d, keys.getKey(KEY_MARGIN_RIGHT), m_marginRight) &&
         RecordFields::readDouble(d, keys.getKey(KEY_MARGIN_TOP), m_marginTop) &&
         RecordFields::readDouble(d, keys.getKey(KEY_MARGIN_BOTTOM), m_marginBottom) &&
         RecordFields::readBoolean(d, keys.getKey(KEY_VERTICAL), m_vertical) &&
         readEnum(d, keys.getKey(KEY_ELLIPSIS_TYPE), m_ellipsisType, &zor_convertTextEllipsisTypeName) &&
         RecordFields::readUInt32(d, keys.getKey(KEY_ELLIPSIS_LENGTH), m_ellipsisLength, nullptr) &&
         RecordFields::readString(d, keys.getKey(KEY_PASSWORD_DISPLAY_CHARACTER), m_passwordDisplayCharacter) &&
         RecordFields::readBoolean(d, keys.getKey(KEY_LINE_COUNTER), m_lineCounter) &&
         RecordFields::readBoolean(d, keys.getKey(KEY_ENABLE_CURSOR), m_enableCursor) &&
         RecordFields::readBoolean(d, keys.getKey(KEY_ENABLE_SELECTION), m_enableSelection);
}

bool_t TextPage::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) const {
  const ValueFieldNames<KEY_COUNT>& keys = getKeys();
  const RecordFieldRoleEnum role = RecordFieldRoleEnum::ATTRIBUTE;
  // An enum member travels as its byte, with its name converter for the text formats.
  auto writeEnum = [&](unsigned int p_key, int32_t p_value, SerializationConverter_FUNC<uint8_t> p_converter) {
    const uint8_t value = static_cast<uint8_t>(p_value);
    return RecordFields::writeUInt8(p_serializer, keys.getKey(p_key), value, p_converter, role, p_attributePass,
                                    p_structurePass, p_flag);
  };
  auto writeFlag = [&](unsigned int p_key, const bool_t& p_value) {
    return RecordFields::writeBoolean(p_serializer, keys.getKey(p_key), p_value, role, p_attributePass, p_structurePass,
                                      p_flag);
  };
  auto writeCount = [&](unsigned int p_key, const uint32_t& p_value) {
    return RecordFields::writeUInt32(p_serializer, keys.getKey(p_key), p_value, nullptr, role, p_attributePass,
                                     p_structurePass, p_flag);
  };
  auto writeMargin = [&](unsigned int p_key, const double& p_value) {
    return RecordFields::writeDouble(p_serializer, keys.getKey(p_key), p_value, role, p_attributePass, p_structurePass,
                                     p_flag);
  };
  return writeEnum(KEY_H_PLACEMENT, static_cast<int32_t>(m_hPlacement), &zor_convertHorizontalPlacementName) &&
         writeEnum(KEY_V_PLACEMENT, static_cast<int32_t>(m_vPlacement), &zor_convertVerticalPlacementName) &&
         writeEnum(KEY_PAGE_TYPE, static_cast<int32_t>(m_pageType), &zor_convertTextPageTypeName) &&
         writeFlag(KEY_MARGIN_NEWLINE, m_marginNewline) && writeCount(KEY_MARGIN_MAX_NEWLINES, m_marginMaxNewlines) &&
         writeMargin(KEY_MARGIN_LEFT, m_marginLeft) && writeMargin(KEY_MARGIN_RIGHT, m_marginRight) &&
         writeMargin(KEY_MARGIN_TOP, m_marginTop) && writeMargin(KEY_MARGIN_BOTTOM, m_marginBottom) &&
         writeFlag(KEY_VERTICAL, m_vertical) &&
         writeEnum(KEY_ELLIPSIS_TYPE, static_cast<int32_t>(m_ellipsisType), &zor_convertTextEllipsisTypeName) &&
         writeCount(KEY_ELLIPSIS_LENGTH, m_ellipsisLength) &&
         RecordFields::writeString(p_serializer, keys.getKey(KEY_PASSWORD_DISPLAY_CHARACTER),
                                   m_passwordDisplayCharacter, role, p_attributePass, p_structurePass, p_flag) &&
         writeFlag(KEY_LINE_COUNTER, m_lineCounter) && writeFlag(KEY_ENABLE_CURSOR, m_enableCursor) &&
         writeFlag(KEY_ENABLE_SELECTION, m_enableSelection);
}

const String& TextPage::getTypeName() { return zor_getNameAssociatedToType<TextPage>(); }

}  // namespace zor
