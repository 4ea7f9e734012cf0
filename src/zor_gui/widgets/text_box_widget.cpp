#include "zor_gui/widgets/text_box_widget.h"

#include <cmath>
#include <cstring>

#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/variant/variable_value.h"

namespace {

// Overwrites the bytes before the storage can be freed or reused.
void zeroBytes(zor::String& p_text) {
  if (p_text.getLength() != 0) {
    volatile char* bytes = const_cast<char*>(p_text.getData());
    for (size_t i = 0; i < p_text.getLength(); ++i) {
      bytes[i] = 0;
    }
  }
}

}  // namespace

namespace zor {

// ---- The text ----

TextBoxText& TextBoxText::operator=(const TextBoxText& p_other) {
  if (this == &p_other) {
    return *this;
  }
  if (p_other.m_text == nullptr) {
    reset();
    m_shared = p_other.m_shared;
  } else if (p_other.m_shared) {
    share(p_other.m_text);
  } else {
    own(*p_other.m_text);
  }
  return *this;
}

bool TextBoxText::operator==(const TextBoxText& p_other) const {
  if (m_text == nullptr || p_other.m_text == nullptr) {
    return m_text == p_other.m_text;
  }
  return *m_text == *p_other.m_text;
}

void TextBoxText::own(const String& p_text) {
  String* copy = new String(p_text);
  reset();
  m_text = copy;
  m_shared = FALSE;
}

void TextBoxText::share(String* p_text) {
  // The new reference is taken before the old one goes: p_text may be the text held.
  if (p_text != nullptr) {
    p_text->addRef();
  }
  reset();
  m_text = p_text;
  m_shared = p_text != nullptr ? TRUE : FALSE;
}

void TextBoxText::reset() {
  String* text = m_text;
  m_text = nullptr;
  if (text != nullptr) {
    if (!m_shared) {
      zeroBytes(*text);
    }
    text->release();
  }
  m_shared = FALSE;
}

bool_t FieldTextBoxText::write(ISerializer* p_serializer, const String& p_key, const TextBoxText& p_value, Converter,
                               RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                               bool_t& p_flag) {
  const String* value = (p_value.get() != nullptr && !p_value.isShared() && !p_value.m_withheld) ? p_value.get() : nullptr;
  if (p_structurePass) {
    return p_serializer->writeHeaderSinglePointerStringVariable(p_key, value, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSinglePointerStringVariable(p_key, value, p_role == RecordFieldRoleEnum::ATTRIBUTE, nullptr);
}

bool_t FieldTextBoxText::read(IDeserializer* p_deserializer, const String& p_key, TextBoxText& p_value, Converter) {
  bool_t found = FALSE;
  String* value = nullptr;
  bool_t read = p_deserializer->readSinglePointerStringVariable(p_key, found, value, nullptr);
  if (read && value != nullptr && value->getLength() > MAX_TEXT_BYTES) {
    ZOR_LOG(LogLevelEnum::WARN, FALSE, "TextBoxWidget: a text of more than 16 MiB");
    read = FALSE;
  } else if (read && value != nullptr) {
    p_value.own(*value);
  }
  if (value != nullptr) {
    zeroBytes(*value);
    delete value;
  }
  return read;
}

// ---- The level ----

template <typename T>
bool_t TextBoxWidgetLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  if (!std::isfinite(m_minRange) || !std::isfinite(m_maxRange) || !std::isfinite(m_multiple) ||
      !std::isfinite(m_textFont.m_size)) {
    ZOR_LOG(LogLevelEnum::WARN, FALSE, "TextBoxWidget: a range, multiple or font size that is not a finite number");
    return FALSE;
  }
  applyNumericFormat();
  return TRUE;
}

template <typename T>
bool_t TextBoxWidgetLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                   bool_t p_structurePass, bool_t& p_flag) {
  m_text.m_withheld = isSecret();
  return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag);
}

namespace {

// p_position within p_text, on the first byte of a character and never between the CR and the LF
// of a pair.
uint32_t settlePosition(const String* p_text, uint32_t p_position) {
  if (p_text == nullptr) {
    return 0;
  }
  const uint32_t length = static_cast<uint32_t>(p_text->getLength());
  uint32_t position = p_position < length ? p_position : length;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p_text->getData());
  for (int step = 0; step < 3 && position > 0 && position < length && (bytes[position] & 0xC0u) == 0x80u; ++step) {
    --position;
  }
  if (position > 0 && position < length && bytes[position - 1] == '\r' && bytes[position] == '\n') {
    --position;
  }
  return position;
}

}  // namespace

template <typename T>
void TextBoxWidgetLevel<T>::clampPositions() {
  m_cursorPosition = settlePosition(m_text.get(), m_cursorPosition);
  m_selectionStart = settlePosition(m_text.get(), m_selectionStart);
  m_selectionEnd = settlePosition(m_text.get(), m_selectionEnd);
}

template <typename T>
void TextBoxWidgetLevel<T>::applyNumericFormat() {
  String* text = m_text.get();
  if (m_behavior != TextBoxWidgetBehaviorEnum::NUMERIC || text == nullptr || text->getLength() == 0 ||
      *text == String("NONE") || *text == String("MAX")) {
    return;
  }
  double value = zor_convertStringToDouble(text->getData());
  // The quotient is truncated as a double: a tiny multiple would overflow any integer type. A
  // multiple of 0 or below leaves the number unrounded.
  if (m_multiple > 0.0) {
    const double quotient = value / m_multiple;
    double count = std::trunc(quotient);
    if (quotient - count > 0.5) {
      count += 1.0;
    }
    value = m_multiple * count;
  }
  if (std::isnan(value)) {
    value = m_minRange;
  }
  value = value < m_maxRange ? value : m_maxRange;
  value = m_minRange > value ? m_minRange : value;
  String number;
  zor_convertDoubleToString(value, number);
  String formatted = m_metricText.getLength() != 0 ? String::newFormatted("%s %s", number.getData(), m_metricText.getData())
                                                   : number;
  if (!m_text.isShared()) {
    zeroBytes(*text);
  }
  *text = formatted;
  m_cursorPosition = settlePosition(text, m_cursorPosition);
  m_selectionStart = m_cursorPosition;
  m_selectionEnd = m_cursorPosition;
}

template <typename T>
void TextBoxWidgetLevel<T>::resetView() {
  m_skipPosition = Vector2<uint32_t>(0, 0);
  m_caret = TextBoxCaretGeometry<T>();
  m_solvedRect = Rect<T>();
  m_solvedTransform = Matrix3x3<T>();
  m_maxTextWidth = 0;
  m_screenLines = 0;
  m_totalLines = 0;
}

// ---- Object services ----

namespace {

struct TextBoxPathKeys {
  String m_text{"text"};
  String m_editable{"editable"};
  String m_border{"border"};
  String m_minRange{"minRange"};
  String m_maxRange{"maxRange"};
  String m_multiple{"multiple"};
  String m_metricText{"metricText"};
  String m_textures{"Textures"};
};

const TextBoxPathKeys& pathKeys() {
  static const TextBoxPathKeys* const s_keys = new TextBoxPathKeys();
  return *s_keys;
}

}  // namespace

template <typename T>
void TextBoxWidget<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  zor_collectImageGUID(this->getLevel().m_backgroundImageID.m_guid, p_out);
}

template <typename T>
void TextBoxWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  zor_replaceImageGUID(this->getLevel().m_backgroundImageID.m_guid, p_map);
}

template <typename T>
VariableReference* TextBoxWidget<T>::getVariableReferenceByPath(const String& p_path) {
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  if (root == pathKeys().m_text) {
    return rest.getLength() == 0 ? new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, this->getLevel().m_text.get())
                                 : nullptr;
  }
  if (root == pathKeys().m_editable) {
    return rest.getLength() == 0 ? new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &this->getLevel().m_editable)
                                 : nullptr;
  }
  return Helper::getVariableReferenceByPath(p_path);
}

template <typename T>
bool_t TextBoxWidget<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  if (p_value != nullptr) {
    ITextBoxWidget<T>* self = top();
    const VariableTypeEnum type = p_value->getType();
    if (root == pathKeys().m_border && type == VariableTypeEnum::ZOR_VARIABLE_INT32) {
      self->setBorder(static_cast<BorderTypeEnum>(p_value->getValueInt32()));
      return TRUE;
    }
    if (type == VariableTypeEnum::ZOR_VARIABLE_DOUBLE) {
      if (root == pathKeys().m_minRange) {
        self->setMinRange(p_value->getValueDouble());
        return TRUE;
      }
      if (root == pathKeys().m_maxRange) {
        self->setMaxRange(p_value->getValueDouble());
        return TRUE;
      }
      if (root == pathKeys().m_multiple) {
        self->setMultiple(p_value->getValueDouble());
        return TRUE;
      }
    }
    if (root == pathKeys().m_metricText && type == VariableTypeEnum::ZOR_VARIABLE_STRING) {
      self->setMetricText(p_value->getValueString());
      return TRUE;
    }
  }
  return Helper::setVariableValueByPath(p_path, p_value);
}

template <typename T>
void TextBoxWidget<T>::setCursorDrawn(bool_t p_drawn) {
  this->getLevel().m_cursorDrawn = p_drawn;
  ITextBoxWidget<T>* self = top();
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueBool(String("Cursor_Draw"), p_drawn);
  }
}

template struct TextBoxWidgetLevel<float>;
template struct TextBoxWidgetLevel<double>;
template class TextBoxWidget<float>;
template class TextBoxWidget<double>;

}  // namespace zor
