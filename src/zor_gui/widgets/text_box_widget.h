// TextBoxWidget<T>: the widget that shows and edits one text (host, user name, password, the
// certificate text). It stands on the widget base through its wrapper, owns its text or shares
// the caller's, keeps the caret, the selection and the scroll offsets, and hands everything the
// look needs over as aspect variables, reading back what the look measured as feedback values.
//
// The text of a PASSWORD or PIN box never reaches a file: it is written as absent in every
// format, and every owned text is overwritten with zeros before it is freed, so a secret does not
// linger in freed memory. Editing walks byte positions of the UTF-8 text, a CR LF pair counting as
// one unit; every position the box keeps stays within the text.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_gui/widgets/tool_bar_widget.h"
#include "zor_gui/widgets/widget_engine_state.h"

namespace zor {

// The box's text: null for none, else a String the box owns or one shared with the caller (one
// reference held either way). A copy shares a shared text and copies an owned one; an owned text
// is zeroed before it goes. The write leaves it out when it is shared or withheld (a secret).
class TextBoxText {
 public:
  TextBoxText() = default;
  TextBoxText(const TextBoxText& p_other) { *this = p_other; }
  ~TextBoxText() { reset(); }
  TextBoxText& operator=(const TextBoxText& p_other);
  bool operator==(const TextBoxText& p_other) const;

  String* get() const { return m_text; }
  bool_t isShared() const { return m_shared; }
  // The text becomes a new owned copy of p_text.
  void own(const String& p_text);
  // The text becomes p_text, one reference added; null leaves no text.
  void share(String* p_text);
  // No text; an owned one is zeroed first.
  void reset();

  // Set by the level before every write: the text of a secret box is never written.
  mutable bool_t m_withheld = FALSE;

 private:
  String* m_text = nullptr;
  bool_t m_shared = FALSE;
};

// The row kind of the text: an optional string, "exist_" + key first in the binary formats.
struct FieldTextBoxText {
  typedef TextBoxText Type;
  // A document's text longer than this fails the read: a page file is outside input, and no
  // box of a page holds anything near it.
  static constexpr size_t MAX_TEXT_BYTES = size_t(16) << 20;
  typedef NoFieldConverter Converter;
  static void init(TextBoxText& p_value, const TextBoxText&) { p_value.reset(); }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const TextBoxText& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, TextBoxText& p_value, Converter);
};

// The caret and anchor geometry the look reported: x kept for vertical moves, y, in screen and in
// text coordinates, and the line.
template <typename T>
struct TextBoxCaretGeometry {
  T m_targetXScreen = T(0);
  T m_yScreen = T(0);
  T m_targetXText = T(0);
  T m_yRelative = T(0);
  T m_xScreen = T(0);
  T m_xText = T(0);
  uint32_t m_line = 0;
};

template <typename T>
struct TextBoxWidgetLevel {
  typedef T ValueType;
  ZOR_CLASS_TEMPLATE_IDENTITY("TextBoxWidget", ZOR_TEXT_BOX_WIDGET_CLASS_GUID, T)

#define ZOR_TEXT_BOX_WIDGET_FIELDS(p_row)                                                                            \
  p_row(NestedRecord<ColorRGBA<float>>, m_textColor, "textColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)))           \
  p_row(NestedRecord<FontDescription>, m_textFont, "textFont", ELEMENT, defaultFont())                               \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT,                               \
        (ColorRGBA<float>(1, 1, 1, 1)))                                                                              \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())                   \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,           \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                      \
  p_row(NestedRecord<ColorRGBA<float>>, m_cursorColor, "cursorColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)))       \
  p_row(NestedRecord<ColorRGBA<float>>, m_textSelectionColor, "textSelectionColor", ELEMENT,                         \
        (ColorRGBA<float>(153.0f / 255.0f, 201.0f / 255.0f, 239.0f / 255.0f, 1)))                                     \
  p_row(NestedRecord<ColorRGBA<float>>, m_textSelectionOutOfFocusColor, "textSelectionOutOfFocusColor", ELEMENT,     \
        (ColorRGBA<float>(229.0f / 255.0f, 235.0f / 255.0f, 241.0f / 255.0f, 1)))                                     \
  p_row(Enum8<BorderTypeEnum>, m_border, "border", ELEMENT, BorderTypeEnum::NORMAL, GET(getBorder),                  \
        &zor_convertBorderTypeEnum)                                                                           \
  p_row(Enum8<TextBoxWidgetBehaviorEnum>, m_behavior, "behavior", ELEMENT, TextBoxWidgetBehaviorEnum::SINGLELINE,    \
        GET(getBehavior), &zor_convertTextBoxWidgetBehaviorEnum)                                                     \
  p_row(TextBoxText, m_text, "text", ELEMENT, TextBoxText())                                                         \
  p_row(Enum8<TextIndentationEnum>, m_indentation, "indentation", ELEMENT, TextIndentationEnum::LEFT,                \
        GET(getIndentation), &zor_convertTextIndentationEnum)                                                     \
  p_row(Enum8<VerticalPlacementEnum>, m_vPlacement, "vPlacement", ELEMENT, VerticalPlacementEnum::CENTER,            \
        GET(getVPlacement), &zor_convertVerticalPlacementEnum)                                                       \
  p_row(Boolean, m_marginNewline, "marginNewline", ELEMENT, FALSE, GET(isMarginNewline))                             \
  p_row(UInt32, m_marginMaxNewlines, "marginMaxNewlines", ELEMENT, 0xFFFFFFFFu, GET(getMarginMaxNewlines))           \
  p_row(Enum8<EllipsisTypeEnum>, m_ellipsisType, "ellipsisType", ELEMENT, EllipsisTypeEnum::RIGHT,           \
        GET(getEllipsisType), &zor_convertEllipsisTypeEnum)                                                      \
  p_row(UInt32, m_ellipsisLength, "ellipsisLength", ELEMENT, 3u, GET(getEllipsisLength))                             \
  p_row(String, m_passwordDisplayCharacter, "passwordDisplayCharacter", ELEMENT, String("*"),                        \
        GET(getPasswordDisplayCharacter))                                                                            \
  p_row(UInt32, m_maxCharacters, "maxCharacters", ELEMENT, 0xFFFFFFFFu, GET_SET(getMaxCharacters, setMaxCharacters)) \
  p_row(Boolean, m_editable, "editable", ELEMENT, TRUE, GET_SET(isEditable, setEditable))                            \
  p_row(Double, m_minRange, "minRange", ELEMENT, -100.0, GET_SET(getMinRange, setMinRange))                          \
  p_row(Double, m_maxRange, "maxRange", ELEMENT, 100.0, GET_SET(getMaxRange, setMaxRange))                           \
  p_row(Double, m_multiple, "multiple", ELEMENT, 1.0, GET_SET(getMultiple, setMultiple))                             \
  p_row(String, m_metricText, "metricText", ELEMENT, String(), GET_SET(getMetricText, setMetricText))                \
  p_row(Boolean, m_hScroll, "hScroll", ELEMENT, TRUE, GET(isHScroll))                                                \
  p_row(Boolean, m_hScrollAutoHide, "hScrollAutoHide", ELEMENT, FALSE, GET_SET(isHScrollAutoHide, setHScrollAutoHide)) \
  p_row(Boolean, m_vScroll, "vScroll", ELEMENT, TRUE, GET(isVScroll))                                                \
  p_row(Boolean, m_vScrollAutoHide, "vScrollAutoHide", ELEMENT, FALSE, GET_SET(isVScrollAutoHide, setVScrollAutoHide)) \
  p_row(Boolean, m_lineCounter, "lineCounter", ELEMENT, FALSE, GET(isLineCounter))                                   \
  p_row(Boolean, m_mouseWheel, "mouseWheel", ELEMENT, TRUE, GET_SET(isMouseWheel, setMouseWheel))                    \
  p_row(Local<Vector2<uint32_t>>, m_skipPosition, "skipPosition", ELEMENT, (Vector2<uint32_t>(0, 0)))                \
  p_row(Local<TextBoxCaretGeometry<T>>, m_caret, "caret", ELEMENT, TextBoxCaretGeometry<T>())                        \
  p_row(Local<uint32_t>, m_cursorPosition, "cursorPosition", ELEMENT, 0u, GET(getCursorPositionInBytes))             \
  p_row(Local<bool_t>, m_cursorDrawn, "cursorDrawn", ELEMENT, FALSE)                                                 \
  p_row(Local<int64_t>, m_cursorDrawTime, "cursorDrawTime", ELEMENT, int64_t(0))                                     \
  p_row(Local<Rect<T>>, m_solvedRect, "solvedRect", ELEMENT, Rect<T>(), GET(getSolvedRect))                          \
  p_row(Local<Matrix3x3<T>>, m_solvedTransform, "solvedTransform", ELEMENT, Matrix3x3<T>(), GET(getSolvedTransform)) \
  p_row(Local<uint32_t>, m_maxTextWidth, "maxTextWidth", ELEMENT, 0u, GET(getMaxTextWidth))                          \
  p_row(Local<uint32_t>, m_screenLines, "screenLines", ELEMENT, 0u, GET(getScreenLines))                             \
  p_row(Local<uint32_t>, m_totalLines, "totalLines", ELEMENT, 0u, GET(getTotalLines))                                \
  p_row(Local<uint32_t>, m_selectionStart, "selectionStart", ELEMENT, 0u, GET(getTextSelectionStartPositionInBytes)) \
  p_row(Local<uint32_t>, m_selectionEnd, "selectionEnd", ELEMENT, 0u, GET(getTextSelectionEndPositionInBytes))
  ZOR_RECORD_FIELDS(TextBoxWidgetLevel, ZOR_TEXT_BOX_WIDGET_FIELDS)
#undef ZOR_TEXT_BOX_WIDGET_FIELDS

  static FontDescription defaultFont() {
    FontDescription font;
    font.m_family = String("Liberation Sans");
    font.m_size = 10.0f;
    return font;
  }

  // The text goes first, so the widget base's clear never meets a text already freed.
  void release_This() {
    m_text.reset();
    m_passwordDisplayCharacter = String();
    m_metricText = String();
  }
  // The rows, then the checks of outside input: ranges, multiple and font size are finite. A
  // NUMERIC text is normalised.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  bool_t isSecret() const {
    return m_behavior == TextBoxWidgetBehaviorEnum::PASSWORD || m_behavior == TextBoxWidgetBehaviorEnum::PIN;
  }
  uint32_t textLength() const { return m_text.get() != nullptr ? static_cast<uint32_t>(m_text.get()->getLength()) : 0u; }
  // The caret and both selection ends within the text.
  void clampPositions();
  // A NUMERIC box's text as the nearest multiple within the range, followed by the metric text;
  // "NONE" and "MAX" stay. The caret is clamped and the selection collapses onto it.
  void applyNumericFormat();
  // The view after a new text: no scroll, no caret geometry, no measurements.
  void resetView();

  // Where a selection that started at the caret was anchored; kept by clear, never copied.
  TextBoxCaretGeometry<T> m_anchor;
  // The laid-out size the scroll bars were last worked out for; never copied.
  RectSize<T> m_laidOutSize;
};

template <typename T>
class TextBoxWidget;

// The companion: the caret blink the GUI engine drives, and the level services.
template <typename Owner>
class TextBoxWidgetCompanion final : public ObjectLevelReservedT<Owner>,
                                     public TextBoxCaretState<typename Owner::LevelState::ValueType> {
 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  int64_t getCursorBlinkStart() const override { return level().m_cursorDrawTime; }
  void setCursorBlinkStart(int64_t p_time) override { level().m_cursorDrawTime = p_time; }
  bool_t isCursorDraw() const override { return level().m_cursorDrawn; }
  void setCursorDraw(bool_t p_draw) override {
    static_cast<TextBoxWidget<typename Owner::LevelState::ValueType>*>(this->m_object)->setCursorDrawn(p_draw);
  }
  bool_t followLaidOutSize() override {
    return static_cast<TextBoxWidget<typename Owner::LevelState::ValueType>*>(this->m_object)->followLaidOutSize();
  }

 private:
  typename Owner::LevelState& level() const { return this->m_object->getOwnLevel(); }
};

template <typename T>
using TextBoxWidgetWrapper = WWidgetT<T, ITextBoxWidget<T>, IWidget<T>>;
template <typename T>
using TextBoxWidgetBase =
    WrapperLevelT<TextBoxWidget<T>, TextBoxWidgetWrapper<T>, TextBoxWidgetLevel<T>, TextBoxWidgetCompanion>;

template <typename T>
class TextBoxWidget : public TextBoxWidgetBase<T> {
  typedef TextBoxWidgetBase<T> Helper;
  typedef TextBoxWidgetLevel<T> Level;

 public:
  // The base's, then the background image under "Textures" when there is one.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The base's, then the background image's GUID when p_map holds it; the sub-image stays.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  // "text" (the text object, a null pointer without text) and "editable"; the rest the base's.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  // "border" (int32), "minRange", "maxRange", "multiple" (double) and "metricText"; the rest, and
  // a value of another type, the base's.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  // The base's names, then the box's 47 variable names; nothing is stored.
  bool_t setFeedbackValue(const String& p_name) override;
  // The base's update, then every value of the box and the scroll state from the look's
  // measurements.
  void updateUnfoldedAspect() override;

  void insertAsciiCharacter(char p_character) override;
  void insertUnicode16Character(char16 p_character) override;
  void insertString(const String& p_string) override;
  void deleteCharacter(bool_t p_forward) override;
  void indent(bool_t p_unindent) override;

  const ColorRGBA<float>& getTextColor() const override { return this->getLevel().m_textColor; }
  ColorRGBA<float>& getMutableTextColor() override { return this->getLevel().m_textColor; }
  void setTextColor(const ColorRGBA<float>& p_value) override;
  const FontDescription& getTextFont() const override { return this->getLevel().m_textFont; }
  FontDescription& getMutableTextFont() override { return this->getLevel().m_textFont; }
  void setTextFont(const FontDescription& p_value) override;
  const ColorRGBA<float>& getBackgroundColor() const override { return this->getLevel().m_backgroundColor; }
  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  void setBackgroundType(BackgroundTypeEnum p_value) override;
  const ColorRGBA<float>& getCursorColor() const override { return this->getLevel().m_cursorColor; }
  ColorRGBA<float>& getMutableCursorColor() override { return this->getLevel().m_cursorColor; }
  void setCursorColor(const ColorRGBA<float>& p_value) override;
  const ColorRGBA<float>& getTextSelectionColor() const override { return this->getLevel().m_textSelectionColor; }
  ColorRGBA<float>& getMutableTextSelectionColor() override { return this->getLevel().m_textSelectionColor; }
  void setTextSelectionColor(const ColorRGBA<float>& p_value) override;
  const ColorRGBA<float>& getTextSelectionOutOfFocusColor() const override {
    return this->getLevel().m_textSelectionOutOfFocusColor;
  }
  ColorRGBA<float>& getMutableTextSelectionOutOfFocusColor() override {
    return this->getLevel().m_textSelectionOutOfFocusColor;
  }
  void setTextSelectionOutOfFocusColor(const ColorRGBA<float>& p_value) override;
  void setBorder(BorderTypeEnum p_value) override;
  void setBehavior(TextBoxWidgetBehaviorEnum p_value) override;
  void setText(const String& p_text) override;
  void setTextObject(String* p_text) override;
  String* getText() const override { return this->getLevel().m_text.get(); }
  void setIndentation(TextIndentationEnum p_value) override;
  void setVPlacement(VerticalPlacementEnum p_value) override;
  void setMarginNewline(bool_t p_value) override;
  void setMarginMaxNewlines(uint32_t p_value) override;
  void setEllipsisType(TextEllipsisTypeEnum p_value) override;
  void setEllipsisLength(uint32_t p_value) override;
  void setPasswordDisplayCharacter(const String& p_value) override;
  void setHScroll(bool_t p_value) override;
  void setVScroll(bool_t p_value) override;
  void setLineCounter(bool_t p_value) override;

  uint32_t getSkipPositionX() const override { return this->getLevel().m_skipPosition.x; }
  void setSkipPositionX(uint32_t p_position, bool_t p_updateScrollBar) override;
  uint32_t getSkipPositionY() const override { return this->getLevel().m_skipPosition.y; }
  void setSkipPositionY(uint32_t p_line, bool_t p_updateScrollBar) override;

  const T& getCursorTargetXPositionInScreenCoords() const override { return this->getLevel().m_caret.m_targetXScreen; }
  const T& getCursorYPositionInScreenCoords() const override { return this->getLevel().m_caret.m_yScreen; }
  const T& getCursorTargetXPositionInTextCoords() const override { return this->getLevel().m_caret.m_targetXText; }
  const T& getCursorYPositionInRelativeCoords() const override { return this->getLevel().m_caret.m_yRelative; }
  const T& getCursorXPositionInScreenCoords() const override { return this->getLevel().m_caret.m_xScreen; }
  const T& getCursorXPositionInTextCoords() const override { return this->getLevel().m_caret.m_xText; }
  uint32_t getCursorXPositionInCharacters() const override;
  uint32_t getCursorYPositionInLines() const override { return this->getLevel().m_caret.m_line; }

  void updateCursorFeedback(bool_t p_keepTargetX) override;
  void moveCursorToPointer() override;
  void moveCursorLeft() override;
  void moveCursorRight() override;
  void setTextSelectionStartPositionInBytes(uint32_t p_position) override;
  void setTextSelectionEndPositionInBytes(uint32_t p_position) override;

  TextBoxWidgetReserved<T>* getTextBoxWidgetReserved() const override { return this->getLevelReserved(); }

  // The caret's blink phase; "Cursor_Draw" follows unless the look's updates are locked.
  void setCursorDrawn(bool_t p_drawn);
  // Deletes the selection; FALSE when it is empty or there is no text.
  bool_t deleteSelection();
  // Every value of the box into the look, then the scroll state from its measurements.
  void updateTextBoxAspect();
  // The scroll state from the look's measurements once the box is laid out at a new size, which
  // the look measures only when it draws the box at it: nothing else asks for them then. A box
  // scrolled to its last line keeps it shown. FALSE when the size is the one last followed, or
  // the look is not there or locked (the size is followed once it is).
  bool_t followLaidOutSize();

 private:
  ITextBoxWidget<T>* top() const { return zor_getOuterInterface<ITextBoxWidget<T>>(this); }
  bool_t locked() const { return top()->isAspectUpdateLocked(); }
  template <typename V, typename P>
  void store(V& p_field, const V& p_value, P p_push) {
    zor_storeWidgetValue(top(), p_field, p_value, p_push);
  }
  // The caret shown at once and its blink restarted; with p_position also its position.
  void refreshCaret(bool_t p_position);
  void pushSelection(uint32_t p_start, uint32_t p_end);
  void pushFont();
  void pushPageType();
  void applyBorder();
  void scrollHorizontally();
  void scrollVertically();
  // The caret moved to the character after it, after an insertion; FALSE when it cannot move.
  bool_t advanceAfterInsert();
  void stepOverLineFeed();
  void showNewText();
  void indentBlock(bool_t p_unindent);
};

extern template class TextBoxWidget<float>;
extern template class TextBoxWidget<double>;

}  // namespace zor
