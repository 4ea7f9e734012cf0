/*
 * Handles the parts of a text page that its row table cannot: owning the attached object, and
 * handing out references to fields by path. Assignment and copy construction both end in
 * copy_This, which lets the row table copy the plain fields and then gives the page its own clone
 * of the object. A path is matched against a fixed name list, and the matching case builds a
 * reference on the live field, so what is written through it changes this page.
 */
#include "zor_common/records/text_page.h"

#include "zor_common/math/value_services.h"

namespace zor {

namespace {

// The names reachable by path; a different set from the serialized rows.
enum PathCase : unsigned int {
  // Each value is the index of its name in s_pathNames, so both lists must change together and in
  // the same order. PATH_COUNT stays last because it sizes the array and the lookup.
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

// Too many names do not compile, but a missing one does: the array then ends in a null pointer.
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

// Built on the first call and kept for the rest of the program; C++ makes the initialisation of a
// local static thread-safe.
const ValueFieldNames<PATH_COUNT>& getPathNames() {
  static const ValueFieldNames<PATH_COUNT> s_names(s_pathNames);
  return s_names;
}

// An enum field is reached as its 32-bit number, whatever the path holds after its name.
template <typename E>
VariableReference* referEnum(E& p_field) {
  // The reference reads and writes four bytes at the field's address, so a narrower enum would let
  // a write spill into the neighbouring field.
  static_assert(sizeof(E) == sizeof(int32_t), "enum fields are held in 32 bits");
  return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &p_field);
}

}  // namespace

// Without the self-check, clear would reset the fields and release the object that copy_This is
// about to read from the same page.
TextPage& TextPage::operator=(const TextPage& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

// Setting the pointer to null makes a second call harmless. Assignment relies on this, as both
// clear and copy_This call here.
void TextPage::release_This() {
  if (m_attachedObject != nullptr) {
    m_attachedObject->release();
    m_attachedObject = nullptr;
  }
}

void TextPage::copy_This(const TextPage& p_other) {
  // Must come before the row copy, which overwrites m_attachedObject: the reference held until
  // then would be lost and never released.
  release_This();
  RecordFieldTable::copy(*this, p_other);
  // Must come after the row copy, which leaves the other page's pointer in this field. Kept as it
  // is, both pages would release the same single reference.
  m_attachedObject = p_other.m_attachedObject != nullptr ? p_other.m_attachedObject->clone() : nullptr;
}

// For "skipPosition.x" the lookup yields PATH_SKIP_POSITION, and what follows the name goes in
// rest to the vector, which resolves the component.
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
    // Also reached by names that are serialized but not in the path list, such as "marginLeft".
    default:
      return nullptr;
  }
}

const String& TextPage::getTypeName() { return zor_getNameAssociatedToType<TextPage>(); }

}  // namespace zor
