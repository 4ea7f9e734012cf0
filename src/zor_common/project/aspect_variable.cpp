#include "zor_common/project/aspect_variable.h"

#include "zor_common/base/log.h"
#include "zor_common/reflection/variable_types.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

struct AspectVariableKeys {
  String m_name{"name"};
  String m_value{"value"};
  String m_valueType{"VariableValue"};
  String m_none;
};

const AspectVariableKeys& keys() {
  static const AspectVariableKeys s_keys;
  return s_keys;
}

}  // namespace

void AspectVariable::init_This() {
  m_descriptor = nullptr;
  m_value = nullptr;
}

void AspectVariable::release_This() {
  m_name.clear();
  if (m_descriptor != nullptr) {
    m_descriptor->release();
    m_descriptor = nullptr;
  }
  if (m_value != nullptr) {
    m_value->release();
    m_value = nullptr;
  }
}

void AspectVariable::copy_This(const AspectVariable& p_other) {
  m_name = p_other.m_name;
  setDescriptor(p_other.m_descriptor);
  if (p_other.m_value != nullptr) {
    m_value = p_other.m_value->clone();
  }
}

const String& AspectVariable::getClassName() const { return zor_getNameAssociatedToType<AspectVariable>(); }

VariableReference* AspectVariable::getVariableReferenceByPath(const String& p_path) {
  if (p_path == keys().m_name) {
    return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &m_name);
  }
  return nullptr;
}

bool_t AspectVariable::setDescriptor(VariableDescriptor* p_descriptor) {
  // addRef before release: p_descriptor may be the current one.
  if (p_descriptor != nullptr) {
    p_descriptor->addRef();
  }
  if (m_descriptor != nullptr) {
    m_descriptor->release();
  }
  m_descriptor = p_descriptor;
  return TRUE;
}

bool_t AspectVariable::setValue(VariableValue* p_value) {
  if (m_descriptor == nullptr || p_value == nullptr || p_value->getType() != m_descriptor->getType()) {
    return FALSE;
  }
  if (p_value == m_value) {
    return TRUE;
  }
  if (m_value != nullptr) {
    m_value->release();
  }
  m_value = p_value;
  return TRUE;
}

bool_t AspectVariable::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  if (!p_deserializer->readSingleStringVariable(keys().m_name, found, m_name, nullptr)) {
    return FALSE;
  }
  String typeName;
  if (!p_deserializer->beginReadUnknownSingleVariable(keys().m_value, typeName)) {
    return FALSE;
  }
  if (typeName.getLength() == 0) {
    if (m_value != nullptr) {
      m_value->release();
      m_value = nullptr;
    }
    return TRUE;
  }
  if (typeName != keys().m_valueType) {
    ZOR_LOG_WARN("Entry value of aspect variable %s holds type %s, not VariableValue: read refused",
                 zor_escapeLogText(m_name).getData(), zor_escapeLogText(typeName).getData());
    p_deserializer->endReadSingleVariable();
    return FALSE;
  }
  if (m_value != nullptr) {
    m_value->release();
  }
  m_value = new VariableValue();
  if (!m_value->readSerialized(p_deserializer)) {
    return FALSE;
  }
  p_deserializer->endReadSingleVariable();
  return TRUE;
}

bool_t AspectVariable::writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) -> bool_t {
    return writeSerialized_This(p_serializer, p_attributePass, p_header, p_flag);
  });
}

bool_t AspectVariable::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                                            bool_t& p_flag) const {
  if (!RecordFields::writeString(p_serializer, keys().m_name, m_name, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                 p_header, p_flag)) {
    return FALSE;
  }
  if (p_header) {
    return p_serializer->writeHeaderSingleStructureTypeVariable<VariableValue>(keys().m_value, m_value, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  if (m_value == nullptr) {
    // The binary form writes an empty value in its place, so the fields after it stay where its
    // reader looks for them; the text forms leave it out.
    if (!p_serializer->isBinary()) {
      return TRUE;
    }
    if (!p_serializer->beginWriteUnknownSingleVariable(keys().m_value, keys().m_none, FALSE)) {
      return FALSE;
    }
    p_serializer->endWriteSingleVariable();
    return TRUE;
  }
  if (!p_serializer->beginWriteUnknownSingleVariable(keys().m_value, keys().m_valueType, FALSE)) {
    return FALSE;
  }
  bool_t flag = FALSE;
  const bool_t written = m_value->writeSerialized(p_serializer, FALSE, flag);
  p_serializer->endWriteSingleVariable();
  return written;
}

}  // namespace zor
