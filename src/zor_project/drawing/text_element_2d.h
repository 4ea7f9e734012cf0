// TextElement2D<T>: the 2D element that shows a text (the captions, labels and edit fields of the
// widget looks). It stores the text, its indentation, font, page settings and crop rectangle, and
// a string shared by reference that is drawn in place of the text when set. It lays nothing out:
// the graphics module's text command does, and writes its results back into the run-time
// feedback values (solved rectangle and transform, line counts, cursor and pointer positions),
// which are reached by path only and are never stored nor copied.
//
// Graphics slots 0 to 3 (fill, stroke, cursor, selection), physics slots 0 and 1. Unlike the other
// drawing elements, a get by path under an empty attribute slot logs which one is missing, since
// the widget looks read the cursor and selection through such paths.
//
// Page files are untrusted: an indentation that names no member fails the read with a WARN, and
// one set so through its path fails the write the same way.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/drawing/drawing_element_2d_levels.h"
#include "zor_project/drawing/drawing_slots.h"

namespace zor {

template <typename T>
class TextElement2D;

// The stored fields that do not depend on T, and the path roots, compiled once.
struct TextElement2DFields {
  // The roots a text element answers itself, in the order of its fields.
  enum class RootEnum : uint32_t {
    TEXT,
    INDENTATION,
    FONT,
    PAGE,
    CROP_RECT,
    TEXT_BY_REF,
    TEMP_SOLVED_RECT,
    TEMP_SOLVED_TRANSFORM,
    TEMP_MAX_TEXT_WIDTH,
    TEMP_SCREEN_LINES,
    TEMP_TOTAL_LINES,
    TEMP_CURSOR_X_SCREEN,
    TEMP_CURSOR_Y_SCREEN,
    TEMP_CURSOR_X_RELATIVE,
    TEMP_CURSOR_Y_RELATIVE,
    TEMP_CURSOR_Y_LINES,
    TEMP_CURSOR_FEEDBACK,
    TEMP_POINTER_ON_CHAR,
    TEMP_POINTER_FEEDBACK,
    GRAPHICS_FILL,
    GRAPHICS_STROKE,
    GRAPHICS_CURSOR,
    GRAPHICS_SELECTION,
    COUNT,
    // Not a root of its own: the 2D element's.
    NONE = 0xFFFFFFFFu
  };

  // p_path split at its first "." into a root, found exactly, and p_rest.
  static RootEnum findRoot(const String& p_path, String& p_rest);
  // The path name of p_root (below COUNT), made once for the whole program: the engines that write
  // the layout results back name the fields with it.
  static const String& rootName(RootEnum p_root);

  // LEFT, CENTER, RIGHT and JUSTIFIED by name; any other name or value fails.
  static bool_t convertIndentationName(String& p_text, uint8_t& p_value, bool_t p_toValue);

  // "text", "indentation", "font" and "page" in a header or value pass (the crop rectangle follows
  // in the level, being of T).
  static bool_t write(ISerializer* p_serializer, const String& p_text, TextIndentationEnum p_indentation,
                      const FontDescription& p_font, const TextPage& p_page, bool_t p_attributePass,
                      bool_t p_structurePass, bool_t& p_flag);
  // An absent indentation reads as LEFT; an absent font or page keeps its own.
  static bool_t read(IDeserializer* p_deserializer, String& p_text, TextIndentationEnum& p_indentation,
                     FontDescription& p_font, TextPage& p_page);
  static const String& cropRectKey();
};

template <typename T>
struct TextElement2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("TextElement2D", ZOR_TEXT_ELEMENT_2D_CLASS_GUID, T)
  typedef TextElement2D<T> Class;

  TextElement2DLevel() = default;
  TextElement2DLevel(const TextElement2DLevel&) = delete;
  TextElement2DLevel& operator=(const TextElement2DLevel&) = delete;

  void init_This();
  void release_This();
  // The stored fields, and the same shared string; the feedback stays as clear left it.
  void copy_This(const TextElement2DLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Holds one reference to the string, or null.
  void shareText(String* p_text);

  String m_text;
  TextIndentationEnum m_indentation = TextIndentationEnum::LEFT;
  FontDescription m_font;
  TextPage m_page;
  Rect<T> m_cropRect;
  String* m_textByRef = nullptr;

  // What the last layout reported.
  Rect<T> m_tempSolvedRect;
  Matrix3x3<T> m_tempSolvedTransform;
  uint32_t m_tempMaxTextWidth = 0;
  uint32_t m_tempScreenLines = 0;
  uint32_t m_tempTotalLines = 0;
  T m_tempCursorXPositionInScreenCoords = 0;
  T m_tempCursorYPositionInScreenCoords = 0;
  T m_tempCursorXPositionInRelativeCoords = 0;
  T m_tempCursorYPositionInRelativeCoords = 0;
  uint32_t m_tempCursorYPositionInLines = 0;
  bool_t m_tempCursorFeedback = FALSE;
  uint32_t m_tempPointerOnCharInBytes = 0;
  bool_t m_tempPointerFeedback = FALSE;
};

template <typename T>
class TextElement2D final
    : public DrawingLevelT<TextElement2D<T>, ModuleElement2DWrapperT<T, ITextElement2D<T>>, TextElement2DLevel<T>,
                           DrawingElement2DCompanionOf, DrawingSlots::TEXT_GRAPHICS, DrawingSlots::PHYSICS_0_1> {
  typedef DrawingLevelT<TextElement2D<T>, ModuleElement2DWrapperT<T, ITextElement2D<T>>, TextElement2DLevel<T>,
                        DrawingElement2DCompanionOf, DrawingSlots::TEXT_GRAPHICS, DrawingSlots::PHYSICS_0_1>
      Drawing;

 public:
  using Drawing::GRAPHICS_SLOTS;
  using Drawing::PHYSICS_SLOTS;

  // The 23 roots of the text element (the caller owns a reference); every other path is the 2D
  // element's.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  const String& getText() const override { return this->getLevel().m_text; }
  void setText(const String& p_text) override { this->getLevel().m_text = p_text; }
  TextIndentationEnum getIndentation() const override { return this->getLevel().m_indentation; }
  void setIndentation(TextIndentationEnum p_indentation) override { this->getLevel().m_indentation = p_indentation; }
  const FontDescription& getFont() const override { return this->getLevel().m_font; }
  FontDescription& getMutableFont() override { return this->getLevel().m_font; }
  void setFont(const FontDescription& p_font) override { this->getLevel().m_font = p_font; }
  const TextPage& getPage() const override { return this->getLevel().m_page; }
  TextPage& getMutablePage() override { return this->getLevel().m_page; }
  void setPage(const TextPage& p_page) override { this->getLevel().m_page = p_page; }
  const Rect<T>& getCropRect() const override { return this->getLevel().m_cropRect; }
  Rect<T>& getMutableCropRect() override { return this->getLevel().m_cropRect; }
  void setCropRect(const Rect<T>& p_rect) override { this->getLevel().m_cropRect = p_rect; }
  String* getTextByRef() const override { return this->getLevel().m_textByRef; }
  void setTextByRef(String* p_text) override { this->getLevel().shareText(p_text); }
  TextElement2DReserved<T>* getTextElement2DReserved() const override { return this->getLevelReserved(); }
};

extern template struct TextElement2DLevel<float>;
extern template struct TextElement2DLevel<double>;
extern template class TextElement2D<float>;
extern template class TextElement2D<double>;

}  // namespace zor
