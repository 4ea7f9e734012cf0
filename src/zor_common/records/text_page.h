// How a text is laid out in its rectangle: placement, margins, line mode, ellipsis, password
// masking, and the cursor and selection state of an editable text. Text elements and widgets
// serialize the layout fields and expose the layout and cursor fields by path; the drawing code
// keeps three runtime companions with a page (an object, a rectangle and a number), which are
// copied and reset with it but never serialized nor reachable by path. A plain value without a
// virtual table.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class TextPage {
 public:
  // Left, top, one line; no newline limit (0xFFFFFFFF), an ellipsis of 3 and "*" for passwords.
  // The attached object is owned: the page holds one reference, given back by clear and the
  // destructor. The enums are held as 32-bit numbers and travel as one byte, by name in the text
  // formats; the local rows are copied and reset but never serialized.
#define ZOR_TEXT_PAGE_FIELDS(p_row)                                                                                 \
  p_row(Enum8<HorizontalPlacementEnum>, m_hPlacement, "hPlacement", ATTRIBUTE, HorizontalPlacementEnum::LEFT, NONE, \
        &zor_convertHorizontalPlacementName)                                                                        \
  p_row(Enum8<VerticalPlacementEnum>, m_vPlacement, "vPlacement", ATTRIBUTE, VerticalPlacementEnum::TOP, NONE,      \
        &zor_convertVerticalPlacementName)                                                                          \
  p_row(Enum8<TextPageTypeEnum>, m_pageType, "pageType", ATTRIBUTE, TextPageTypeEnum::SINGLELINE, NONE,             \
        &zor_convertTextPageTypeName)                                                                               \
  p_row(Boolean, m_marginNewline, "marginNewline", ATTRIBUTE, FALSE)                                                \
  p_row(UInt32, m_marginMaxNewlines, "marginMaxNewlines", ATTRIBUTE, 0xFFFFFFFFu)                                   \
  p_row(Double, m_marginLeft, "marginLeft", ATTRIBUTE, 0.0)                                                         \
  p_row(Double, m_marginRight, "marginRight", ATTRIBUTE, 0.0)                                                       \
  p_row(Double, m_marginTop, "marginTop", ATTRIBUTE, 0.0)                                                           \
  p_row(Double, m_marginBottom, "marginBottom", ATTRIBUTE, 0.0)                                                     \
  p_row(Boolean, m_vertical, "vertical", ATTRIBUTE, FALSE)                                                          \
  p_row(Enum8<TextEllipsisTypeEnum>, m_ellipsisType, "ellipsisType", ATTRIBUTE, TextEllipsisTypeEnum::LEFT, NONE,   \
        &zor_convertTextEllipsisTypeName)                                                                           \
  p_row(UInt32, m_ellipsisLength, "ellipsisLength", ATTRIBUTE, 3)                                                   \
  p_row(String, m_passwordDisplayCharacter, "passwordDisplayCharacter", ATTRIBUTE, String("*"))                     \
  p_row(Boolean, m_lineCounter, "lineCounter", ATTRIBUTE, FALSE)                                                    \
  p_row(Local<IObject*>, m_attachedObject, "attachedObject", ATTRIBUTE, nullptr)                                    \
  p_row(Local<Vector2<unsigned int>>, m_skipPosition, "skipPosition", ATTRIBUTE, Vector2<unsigned int>())           \
  p_row(Local<uint32_t>, m_cursorPositionInBytes, "cursorPositionInBytes", ATTRIBUTE, 0)                            \
  p_row(Local<bool_t>, m_drawCursor, "drawCursor", ATTRIBUTE, FALSE)                                                \
  p_row(Boolean, m_enableCursor, "enableCursor", ATTRIBUTE, FALSE)                                                  \
  p_row(Boolean, m_enableSelection, "enableSelection", ATTRIBUTE, FALSE)                                            \
  p_row(Local<uint32_t>, m_textSelectionStartPositionInBytes, "textSelectionStartPositionInBytes", ATTRIBUTE, 0)    \
  p_row(Local<uint32_t>, m_textSelectionEndPositionInBytes, "textSelectionEndPositionInBytes", ATTRIBUTE, 0)        \
  p_row(Local<Rect<int>>, m_attachedRect, "attachedRect", ATTRIBUTE, Rect<int>())                                   \
  p_row(Local<int32_t>, m_attachedValue, "attachedValue", ATTRIBUTE, 0)
  // The serialized rows in declared order; the first failed read ends a read, the fields read
  // before keep their new values. A field the input lacks keeps its value, except an enum field,
  // which is read through a byte that starts at 0 and so becomes 0 (its first member).
  ZOR_VALUE_RECORD_LEVEL(TextPage, ZOR_TEXT_PAGE_FIELDS)
#undef ZOR_TEXT_PAGE_FIELDS

  TextPage() = default;
  // The attached object is cloned: each page owns its own.
  TextPage(const TextPage& p_other) { copy_This(p_other); }
  TextPage& operator=(const TextPage& p_other);
  ~TextPage() { release_This(); }

  // Releases the attached object, then back to the defaults.
  void clear() {
    release_This();
    init_This();
  }

  // The layout and cursor fields by name, each a leaf except that an enum field ignores what
  // follows its name and "skipPosition" needs ".x" or ".y". The margins and "vertical" are
  // serialized but not reachable. The caller owns the reference; null for any other path.
  VariableReference* getVariableReferenceByPath(const String& p_path);
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_structurePass, p_flag);
  }

  static const String& getTypeName();

  void init_This() { RecordFieldTable::init(*this); }
  void release_This();
  void copy_This(const TextPage& p_other);
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(TextPage)
