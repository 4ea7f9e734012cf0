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
#include "zor_common/text/string.h"

namespace zor {

class TextPage {
 public:
  // Left, top, one line; no newline limit (0xFFFFFFFF), an ellipsis of 3 and "*" for passwords.
  TextPage();
  // The attached object is cloned: each page owns its own.
  TextPage(const TextPage& p_other);
  TextPage& operator=(const TextPage& p_other);
  ~TextPage();

  // Releases the attached object, empties the skip position and the attached rectangle, then
  // back to the defaults.
  void clear();

  // The layout and cursor fields by name, each a leaf except that an enum field ignores what
  // follows its name and "skipPosition" needs ".x" or ".y". The margins and "vertical" are
  // serialized but not reachable. The caller owns the reference; null for any other path.
  VariableReference* getVariableReferenceByPath(const String& p_path);
  // The serialized fields in declared order; the first failed read ends it, the fields read
  // before keep their new values. A field the input lacks keeps its value, except an enum field,
  // which is read through a byte that starts at 0 and so becomes 0 (its first member).
  bool_t readSerialized(IDeserializer* p_deserializer);
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  static const String& getTypeName();

  void init_This();
  void release_This();
  void copy_This(const TextPage& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  HorizontalPlacementEnum m_hPlacement;
  VerticalPlacementEnum m_vPlacement;
  TextPageTypeEnum m_pageType;
  bool_t m_marginNewline;
  uint32_t m_marginMaxNewlines;
  double m_marginLeft;
  double m_marginRight;
  double m_marginTop;
  double m_marginBottom;
  bool_t m_vertical;
  TextEllipsisTypeEnum m_ellipsisType;
  uint32_t m_ellipsisLength;
  String m_passwordDisplayCharacter;
  bool_t m_lineCounter;
  // Owned: the page holds one reference, given back by clear and the destructor.
  IObject* m_attachedObject;
  Vector2<unsigned int> m_skipPosition;
  uint32_t m_cursorPositionInBytes;
  bool_t m_drawCursor;
  bool_t m_enableCursor;
  bool_t m_enableSelection;
  uint32_t m_textSelectionStartPositionInBytes;
  uint32_t m_textSelectionEndPositionInBytes;
  Rect<int> m_attachedRect;
  int32_t m_attachedValue;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::TextPage>(const zor::TextPage*) {
  static const zor::String s_name("TextPage");
  return s_name;
}
