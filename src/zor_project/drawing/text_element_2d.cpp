// The text element's fields, records and paths.
#include "zor_project/drawing/text_element_2d.h"

#include "zor_common/base/log.h"
#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/project/project_value_paths.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"

namespace zor {

namespace {

// Keeps a text element's fields, reads and writes its record, and turns paths into typed
// references to those fields. TextElement2DFields does the work that is independent of the
// coordinate type, the level adds the crop rectangle and the lifetime steps, and TextElement2D
// maps a found root to a member. The root names, RootEnum and the slot arithmetic depend on one
// shared order. A record's indentation is checked before it is stored, and the shared string is
// held through one counted reference.
constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;
// Sizes the name table and bounds the checks in write and read, so the accepted values are 0 to 3.
// A new indentation needs this raised and its name added to indentationNames().
constexpr uint8_t INDENTATION_COUNT = 4;

struct TextKeys {
  String m_text{"text"};
  String m_indentation{"indentation"};
  String m_font{"font"};
  String m_page{"page"};
  String m_cropRect{"cropRect"};
};

const TextKeys& textKeys() {
  static const TextKeys s_keys;
  return s_keys;
}

// The converter receives these names with a count and no list of values, so a name's position has
// to equal its enumeration value.
const char* const* indentationNames() {
  static const char* const s_names[INDENTATION_COUNT] = {
      zor_getTextIndentationString(TextIndentationEnum::LEFT),
      zor_getTextIndentationString(TextIndentationEnum::CENTER),
      zor_getTextIndentationString(TextIndentationEnum::RIGHT),
      zor_getTextIndentationString(TextIndentationEnum::JUSTIFIED)};
  return s_names;
}

typedef TextElement2DFields::RootEnum Root;

// A new reference of the field's own type to p_field, or null when a rest follows a leaf.
template <typename V>
VariableReference* referLeaf(V& p_field, const String& p_rest) {
  return p_rest.getLength() == 0 ? new VariableReference(zor_getVariableTypeEnum<V>(), &p_field) : nullptr;
}

// For fields whose C++ type is not the one to expose, such as the indentation, an enumeration
// shown as an Int32. The caller vouches that p_type fits the storage behind p_field.
VariableReference* referLeaf(VariableTypeEnum p_type, void* p_field, const String& p_rest) {
  return p_rest.getLength() == 0 ? new VariableReference(p_type, p_field) : nullptr;
}

}  // namespace

// Indexed by RootEnum, so the strings must stand in the order of the enumerators. The array is
// sized by RootEnum::COUNT: an enumerator added without its name here still compiles and leaves a
// default String at the end, with the names after the gap shifted by one.
const String& TextElement2DFields::rootName(RootEnum p_root) {
  static const String s_roots[static_cast<uint32_t>(RootEnum::COUNT)] = {
      String("text"),
      String("indentation"),
      String("font"),
      String("page"),
      String("cropRect"),
      String("textByRef"),
      String("tempSolvedRect"),
      String("tempSolvedTransform"),
      String("tempMaxTextWidth"),
      String("tempScreenLines"),
      String("tempTotalLines"),
      String("tempCursorXPositionInScreenCoords"),
      String("tempCursorYPositionInScreenCoords"),
      String("tempCursorXPositionInRelativeCoords"),
      String("tempCursorYPositionInRelativeCoords"),
      String("tempCursorYPositionInLines"),
      String("tempCursorFeedback"),
      String("tempPointerOnCharInBytes"),
      String("tempPointerFeedback"),
      String("graphicsAttributes[fill]"),
      String("graphicsAttributes[stroke]"),
      String("graphicsAttributes[cursor]"),
      String("graphicsAttributes[selection]")};
  return s_roots[static_cast<uint32_t>(p_root)];
}

// Splits the path once, then compares the root with each name in order. For "cropRect.<part>" the
// match is at index 4 and p_rest holds the part. The root keeps its bracketed key, as names like
// "graphicsAttributes[fill]" need. After NONE, p_rest means nothing to the caller.
TextElement2DFields::RootEnum TextElement2DFields::findRoot(const String& p_path, String& p_rest) {
  String root;
  String::getStringPathRoot(p_path, root, p_rest);
  for (uint32_t i = 0; i < static_cast<uint32_t>(RootEnum::COUNT); ++i) {
    if (root == rootName(static_cast<RootEnum>(i))) {
      return static_cast<RootEnum>(i);
    }
  }
  return RootEnum::NONE;
}

// Made by the first call and never destroyed: the serializers may use it until the very end of
// the process.
bool_t TextElement2DFields::convertIndentationName(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  static EnumTextConverter* const s_converter = new EnumTextConverter(indentationNames(), INDENTATION_COUNT, nullptr);
  // p_toValue picks the direction, so the same function can be given to both writeUInt8 and
  // readUInt8.
  return s_converter->convert(p_text, p_value, p_toValue);
}

// Handed out separately because the crop rectangle belongs to the templated level, which stores it
// after the shared fields.
const String& TextElement2DFields::cropRectKey() { return textKeys().m_cropRect; }

bool_t TextElement2DFields::write(ISerializer* p_serializer, const String& p_text, TextIndentationEnum p_indentation,
                                  const FontDescription& p_font, const TextPage& p_page, bool_t p_attributePass,
                                  bool_t p_structurePass, bool_t& p_flag) {
  const TextKeys& k = textKeys();
  // A path reaches the field as an Int32: a value no reader would take back is not written.
  const int32_t value = static_cast<int32_t>(p_indentation);
  // Tested at full width, before the cast to a byte: 256 would narrow to 0 and pass for a valid
  // value. The structure pass skips the test.
  if (!p_structurePass && (value < 0 || value >= INDENTATION_COUNT)) {
    ZOR_LOG_WARN("Value %d of %s names no member of its enumeration, write refused", static_cast<int>(value),
                 k.m_indentation.getData());
    return FALSE;
  }
  const uint8_t indentation = static_cast<uint8_t>(value);
  return RecordFields::writeString(p_serializer, k.m_text, p_text, CONTENT, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeUInt8(p_serializer, k.m_indentation, indentation, &convertIndentationName, CONTENT,
                                  p_attributePass, p_structurePass, p_flag) &&
         RecordItems::writeNested(p_serializer, k.m_font, p_font, p_attributePass, p_structurePass, p_flag) &&
         RecordItems::writeNested(p_serializer, k.m_page, p_page, p_attributePass, p_structurePass, p_flag);
}

// The text is read straight into the caller's String, so after FALSE it may already be replaced. A
// refused indentation leaves p_indentation, the font and the page untouched.
bool_t TextElement2DFields::read(IDeserializer* p_deserializer, String& p_text, TextIndentationEnum& p_indentation,
                                 FontDescription& p_font, TextPage& p_page) {
  const TextKeys& k = textKeys();
  if (!RecordFields::readString(p_deserializer, k.m_text, p_text)) {
    return FALSE;
  }
  // A local stands between the record and the field, so an out-of-range byte never reaches
  // p_indentation. LEFT is the value used if the reader succeeds without setting it.
  uint8_t indentation = static_cast<uint8_t>(TextIndentationEnum::LEFT);
  if (!RecordFields::readUInt8(p_deserializer, k.m_indentation, indentation, &convertIndentationName)) {
    return FALSE;
  }
  // The binary formats carry the byte itself, and the text formats take a number as well as a name.
  if (indentation >= INDENTATION_COUNT) {
    ZOR_LOG_WARN("Value %u of %s names no member of its enumeration, read refused", static_cast<unsigned>(indentation),
                 k.m_indentation.getData());
    return FALSE;
  }
  p_indentation = static_cast<TextIndentationEnum>(indentation);
  return RecordItems::readNested(p_deserializer, k.m_font, p_font) &&
         RecordItems::readNested(p_deserializer, k.m_page, p_page);
}

// Sets m_textByRef to null without releasing it, so this may run only on a level that holds no
// reference: a new one, or one that release_This has emptied. The font, the page and the
// rectangles are not touched here.
template <typename T>
void TextElement2DLevel<T>::init_This() {
  m_indentation = TextIndentationEnum::LEFT;
  m_textByRef = nullptr;
  m_tempMaxTextWidth = 0;
  m_tempScreenLines = 0;
  m_tempTotalLines = 0;
  m_tempCursorXPositionInScreenCoords = 0;
  m_tempCursorYPositionInScreenCoords = 0;
  m_tempCursorXPositionInRelativeCoords = 0;
  m_tempCursorYPositionInRelativeCoords = 0;
  m_tempCursorYPositionInLines = 0;
  m_tempCursorFeedback = FALSE;
  m_tempPointerOnCharInBytes = 0;
  m_tempPointerFeedback = FALSE;
}

// Empties the members that hold content. The indentation, line counts, cursor values and pointer
// values keep theirs until init_This.
template <typename T>
void TextElement2DLevel<T>::release_This() {
  m_text = String();
  m_font.init_This();
  m_page.clear();
  m_cropRect.clear();
  m_tempSolvedRect.clear();
  m_tempSolvedTransform.setIdentity();
  // Gives back the held reference and leaves the pointer null, so a repeated release finds nothing
  // to give back.
  shareText(nullptr);
}

// The text is assigned, but the string by reference is shared: both levels then point at the same
// String object, each with its own reference. The temp values are not copied, so the destination
// keeps the ones it had.
template <typename T>
void TextElement2DLevel<T>::copy_This(const TextElement2DLevel& p_src) {
  m_text = p_src.m_text;
  m_indentation = p_src.m_indentation;
  m_font = p_src.m_font;
  m_page = p_src.m_page;
  m_cropRect = p_src.m_cropRect;
  shareText(p_src.m_textByRef);
}

// The new reference first, so the string held may be handed in again.
template <typename T>
void TextElement2DLevel<T>::shareText(String* p_text) {
  if (p_text != nullptr) {
    p_text->addRef();
  }
  // If p_text is the string already held with a count of 1, the addRef above makes it 2 and this
  // release brings it back to 1. In the other order the count would reach 0 before the pointer was
  // stored again.
  if (m_textByRef != nullptr) {
    m_textByRef->release();
  }
  m_textByRef = p_text;
}

// The crop rectangle is read only once the shared fields have succeeded, so a refused indentation
// leaves it as it was.
template <typename T>
bool_t TextElement2DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  return TextElement2DFields::read(p_deserializer, m_text, m_indentation, m_font, m_page) &&
         RecordItems::readNested(p_deserializer, TextElement2DFields::cropRectKey(), m_cropRect);
}

template <typename T>
bool_t TextElement2DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                   bool_t p_structurePass, bool_t& p_flag) const {
  return TextElement2DFields::write(p_serializer, m_text, m_indentation, m_font, m_page, p_attributePass,
                                    p_structurePass, p_flag) &&
         RecordItems::writeNested(p_serializer, TextElement2DFields::cropRectKey(), m_cropRect, p_attributePass,
                                  p_structurePass, p_flag);
}

// A known root settles the answer even when that answer is null: "text.<part>" gives null and is
// not offered to the base. Only a path with no known root goes on to the drawing level, and it
// goes whole.
template <typename T>
VariableReference* TextElement2D<T>::getVariableReferenceByPath(const String& p_path) {
  String rest;
  const Root root = TextElement2DFields::findRoot(p_path, rest);
  TextElement2DLevel<T>& level = this->getLevel();
  switch (root) {
    case Root::TEXT:
      return referLeaf(level.m_text, rest);
    case Root::INDENTATION:
      // The reference treats the enumeration's storage as an Int32. With a narrower underlying
      // type, a write through it would spill into the neighbouring bytes.
      static_assert(sizeof(TextIndentationEnum) == sizeof(int32_t), "the indentation is reached as an Int32");
      return referLeaf(VariableTypeEnum::ZOR_VARIABLE_INT32, &level.m_indentation, rest);
    case Root::FONT:
      // The font is not offered as a whole: "font" alone gives null, and "font.<part>" is resolved
      // by the font itself. The page follows the same rule.
      return rest.getLength() != 0 ? level.m_font.getVariableReferenceByPath(rest) : nullptr;
    case Root::PAGE:
      return rest.getLength() != 0 ? level.m_page.getVariableReferenceByPath(rest) : nullptr;
    case Root::CROP_RECT:
      // Unlike the font and the page, an empty rest is passed on here, and referNested deals with
      // it.
      return ProjectValuePaths::referNested(level.m_cropRect, rest);
    case Root::TEXT_BY_REF:
      // The field is a String pointer, so the reference covers the pointer member, not the text
      // behind it.
      return referLeaf(level.m_textByRef, rest);
    case Root::TEMP_SOLVED_RECT:
      return ProjectValuePaths::referNested(level.m_tempSolvedRect, rest);
    case Root::TEMP_SOLVED_TRANSFORM:
      return ProjectValuePaths::referNested(level.m_tempSolvedTransform, rest);
    case Root::TEMP_MAX_TEXT_WIDTH:
      return referLeaf(level.m_tempMaxTextWidth, rest);
    case Root::TEMP_SCREEN_LINES:
      return referLeaf(level.m_tempScreenLines, rest);
    case Root::TEMP_TOTAL_LINES:
      return referLeaf(level.m_tempTotalLines, rest);
    case Root::TEMP_CURSOR_X_SCREEN:
      return referLeaf(level.m_tempCursorXPositionInScreenCoords, rest);
    case Root::TEMP_CURSOR_Y_SCREEN:
      return referLeaf(level.m_tempCursorYPositionInScreenCoords, rest);
    case Root::TEMP_CURSOR_X_RELATIVE:
      return referLeaf(level.m_tempCursorXPositionInRelativeCoords, rest);
    case Root::TEMP_CURSOR_Y_RELATIVE:
      return referLeaf(level.m_tempCursorYPositionInRelativeCoords, rest);
    case Root::TEMP_CURSOR_Y_LINES:
      return referLeaf(level.m_tempCursorYPositionInLines, rest);
    case Root::TEMP_CURSOR_FEEDBACK:
      // The type is spelled out so that the flag is exposed as a UInt8, whatever the deducing
      // overload would pick for bool_t.
      return referLeaf(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_tempCursorFeedback, rest);
    case Root::TEMP_POINTER_ON_CHAR:
      return referLeaf(level.m_tempPointerOnCharInBytes, rest);
    case Root::TEMP_POINTER_FEEDBACK:
      return referLeaf(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_tempPointerFeedback, rest);
    case Root::GRAPHICS_FILL:
    case Root::GRAPHICS_STROKE:
    case Root::GRAPHICS_CURSOR:
    case Root::GRAPHICS_SELECTION: {
      // Works only while the four graphics enumerators are consecutive and in slot order: fill
      // minus fill is 0, and selection, three further on, is 3.
      const uint32_t slot = static_cast<uint32_t>(root) - static_cast<uint32_t>(Root::GRAPHICS_FILL);
      // An empty slot is logged here, whereas the flat and shape elements give null silently from
      // the same lookup.
      return DrawingSlots::referAttributeNamingMissing(this, GRAPHICS_SLOTS, slot, rest);
    }
    case Root::COUNT:
    case Root::NONE:
      break;
  }
  return Drawing::getVariableReferenceByPath(p_path);
}

// Looks for graphics slots only, not for the other roots: a path such as "text" or "indentation"
// goes to the drawing level's set.
template <typename T>
bool_t TextElement2D<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  String rest;
  const uint32_t slot = DrawingSlots::findPathSlot(p_path, GRAPHICS_SLOTS, rest);
  if (slot != UINT32_MAX) {
    return DrawingSlots::setAttributeValue(this, GRAPHICS_SLOTS, slot, rest, p_value);
  }
  return Drawing::setVariableValueByPath(p_path, p_value);
}

// The level and class bodies live in this file, so these lines provide the float and double code
// for the rest of the program.
template struct TextElement2DLevel<float>;
template struct TextElement2DLevel<double>;
template class TextElement2D<float>;
template class TextElement2D<double>;

}  // namespace zor
