#include "zor_common/variant/variable_descriptor.h"

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/variant/variable_enum_converters.h"

namespace zor {

namespace {

#define ZOR_DESCRIPTOR_KEY(p_function, p_text) \
  const String& p_function() {                 \
    static const String s_key(p_text);         \
    return s_key;                              \
  }
ZOR_DESCRIPTOR_KEY(getNameKey, "name")
ZOR_DESCRIPTOR_KEY(getTypeKey, "type")
ZOR_DESCRIPTOR_KEY(getCategoryKey, "category")
ZOR_DESCRIPTOR_KEY(getTemporaryKey, "temporary")
ZOR_DESCRIPTOR_KEY(getPropagationPathsKey, "propagationPaths")
#undef ZOR_DESCRIPTOR_KEY

// The enumerations are stored as their low byte.
uint8_t lowByte(int32_t p_value) { return static_cast<uint8_t>(static_cast<uint32_t>(p_value) & 0xFFu); }

}  // namespace

VariableDescriptor::VariableDescriptor()
    : m_type(VariableTypeEnum::ZOR_VARIABLE_NONE),
      m_category(VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN),
      m_temporary(FALSE) {
  init_This();
}

VariableDescriptor::VariableDescriptor(VariableTypeEnum p_type, VariableCategoryEnum p_category, bool_t p_temporary)
    : VariableDescriptor() {
  using enum VariableTypeEnum;
  ZOR_ASSERT(p_type != ZOR_VARIABLE_NONE);
  m_type = p_type;
  m_category = p_category;
  m_temporary = p_temporary;
}

VariableDescriptor::~VariableDescriptor() { release_This(); }

VariableDescriptor* VariableDescriptor::clone() const {
  VariableDescriptor* copy = new VariableDescriptor();
  copy->copy_This(*this);
  return copy;
}

void VariableDescriptor::clear() {
  release_This();
  init_This();
}

void VariableDescriptor::init_This() {
  m_name.clear();
  m_type = VariableTypeEnum::ZOR_VARIABLE_NONE;
  m_category = VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN;
  m_temporary = FALSE;
}

void VariableDescriptor::release_This() {
  m_name.clear();
  m_propagationPaths.clear();
}

void VariableDescriptor::copy_This(const VariableDescriptor& p_src) {
  m_name = p_src.m_name;
  m_type = p_src.m_type;
  m_category = p_src.m_category;
  m_temporary = p_src.m_temporary;
  m_propagationPaths.clear();
  for (List<String>::const_iterator path = p_src.m_propagationPaths.beginConst();
       path != p_src.m_propagationPaths.endConst(); ++path) {
    m_propagationPaths.pushBack(*path);
  }
}

void VariableDescriptor::copyPathsTo(Array<String>& p_paths) const {
  for (List<String>::const_iterator path = m_propagationPaths.beginConst(); path != m_propagationPaths.endConst();
       ++path) {
    p_paths.pushBack(*path);
  }
}

bool_t VariableDescriptor::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t VariableDescriptor::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  if (!p_deserializer->readSingleStringVariable(getNameKey(), found, m_name, nullptr)) {
    return FALSE;
  }
  uint8_t type = 0;
  if (!p_deserializer->readSingleUInt8Variable(getTypeKey(), found, type, zor_convertVariableTypeEnum)) {
    return FALSE;
  }
  m_type = static_cast<VariableTypeEnum>(type);
  uint8_t category = 0;
  if (!p_deserializer->readSingleUInt8Variable(getCategoryKey(), found, category, zor_convertVariableCategoryEnum)) {
    return FALSE;
  }
  m_category = static_cast<VariableCategoryEnum>(category);
  if (!p_deserializer->readSingleBooleanVariable(getTemporaryKey(), found, m_temporary, nullptr)) {
    return FALSE;
  }
  Array<String> paths;
  if (!p_deserializer->readMultipleStringVariables(getPropagationPathsKey(), found, paths, nullptr)) {
    return FALSE;
  }
  for (size_t i = 0; i < paths.getSize(); ++i) {
    m_propagationPaths.pushBack(paths[i]);
  }
  return TRUE;
}

bool_t VariableDescriptor::writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_header, p_flag);
  });
}

bool_t VariableDescriptor::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                                                bool_t& p_flag) const {
  const uint8_t type = lowByte(static_cast<int32_t>(m_type));
  const uint8_t category = lowByte(static_cast<int32_t>(m_category));
  if (p_header) {
    Array<String> paths;
    copyPathsTo(paths);
    return (p_serializer->writeHeaderSingleStringVariable(getNameKey(), m_name, p_flag) &&
            p_serializer->writeHeaderSingleUInt8Variable(getTypeKey(), type, p_flag) &&
            p_serializer->writeHeaderSingleUInt8Variable(getCategoryKey(), category, p_flag) &&
            p_serializer->writeHeaderSingleBooleanVariable(getTemporaryKey(), m_temporary, p_flag) &&
            p_serializer->writeHeaderMultipleStringVariables(
                getPropagationPathsKey(), static_cast<uint32_t>(paths.getSize()), paths.getData(), p_flag))
               ? TRUE
               : FALSE;
  }
  // "name", "type" and "temporary" are attributes; "category" and the paths are elements, so that
  // XML writes them as child elements.
  if (p_serializer->isBinary() || p_attributePass) {
    if (!p_serializer->writeSingleStringVariable(getNameKey(), m_name, TRUE, nullptr)) {
      return FALSE;
    }
  }
  if (p_serializer->isBinary() || p_attributePass) {
    if (!p_serializer->writeSingleUInt8Variable(getTypeKey(), type, FALSE, TRUE, zor_convertVariableTypeEnum)) {
      return FALSE;
    }
  }
  if (p_serializer->isBinary() || !p_attributePass) {
    if (!p_serializer->writeSingleUInt8Variable(getCategoryKey(), category, FALSE, FALSE,
                                                zor_convertVariableCategoryEnum)) {
      return FALSE;
    }
  }
  if (p_serializer->isBinary() || p_attributePass) {
    if (!p_serializer->writeSingleBooleanVariable(getTemporaryKey(), m_temporary, TRUE, nullptr)) {
      return FALSE;
    }
  }
  // The paths belong to the second pass, whatever the format.
  if (p_attributePass) {
    return TRUE;
  }
  Array<String> paths;
  copyPathsTo(paths);
  return p_serializer->writeMultipleStringVariables(getPropagationPathsKey(), static_cast<uint32_t>(paths.getSize()),
                                                    paths.getData(), 1);
}

const String& VariableDescriptor::getName() const { return m_name; }

void VariableDescriptor::setName(const String& p_name) { m_name = p_name; }

VariableTypeEnum VariableDescriptor::getType() const { return m_type; }

size_t VariableDescriptor::getTypeSize() const { return zor_getVariableTypeSize(m_type); }

VariableCategoryEnum VariableDescriptor::getCategory() const { return m_category; }

bool_t VariableDescriptor::isTemporary() const { return m_temporary; }

void VariableDescriptor::setTemporary(bool_t p_temporary) { m_temporary = p_temporary; }

const List<String>& VariableDescriptor::getPropagationPaths() const { return m_propagationPaths; }

void VariableDescriptor::pushBackPropagationPath(const String& p_path) { m_propagationPaths.pushBack(p_path); }

void VariableDescriptor::clearPropagationPaths() { m_propagationPaths.clear(); }

const String& VariableDescriptor::getClassName() const { return zor_getNameAssociatedToType<VariableDescriptor>(); }

}  // namespace zor
