/*
 * Keeps two kinds of indexed lists, the descriptors of variables and the values of uniforms, and
 * copies, reads and writes them. Both levels work alike: the record fields come first, then the
 * list, which VariableEntries handles. A pointer given to a list hands over its reference, the
 * getters lend it without adding one, and a slot may be null. Pushing or setting an entry marks
 * the object dirty. Descriptors are added only at the end, while setting a uniform can stretch its
 * list up to the given index, below MAX_UNIFORM_COUNT.
 */
#include "zor_graphics/resources/uniform_buffers.h"

#include "zor_common/base/log.h"
#include "zor_graphics/resources/variable_entries.h"

namespace zor {

namespace {

const String& getDescriptorsKey() {
  static const String* const s_key = new String("descriptors");
  return *s_key;
}

const String& getUniformsKey() {
  static const String* const s_key = new String("uniforms");
  return *s_key;
}

// A descriptor's members are not bounded by the uniform buffers it may be paired with; the
// deserializer bounds the stated count by the bytes of the document.
constexpr uint32_t UNBOUNDED = 0xFFFFFFFFu;

}  // namespace

void UniformBufferDescriptorLevel::release_This() { VariableEntries<VariableDescriptor>::releaseAll(m_descriptors); }

// The entries are cloned and not shared, because each level releases its own entries in
// release_This.
void UniformBufferDescriptorLevel::copy_This(const UniformBufferDescriptorLevel& p_src) {
  RecordFieldTable::copy(*this, p_src);
  VariableEntries<VariableDescriptor>::appendClones(m_descriptors, p_src.m_descriptors);
}

// The order has to match writeSerialized_This. The chain stops at the first failure, so the list
// is not read when the fields fail.
bool_t UniformBufferDescriptorLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return RecordFieldTable::read(*this, p_deserializer) &&
         VariableEntries<VariableDescriptor>::read(p_deserializer, getDescriptorsKey(), UNBOUNDED, m_descriptors);
}

bool_t UniformBufferDescriptorLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                          bool_t p_structurePass, bool_t& p_flag) {
  return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag) &&
         VariableEntries<VariableDescriptor>::write(p_serializer, getDescriptorsKey(), m_descriptors, p_attributePass,
                                                    p_structurePass, p_flag);
}

// Takes over the caller's reference without adding one. Null is not rejected; getTotalTypeSize
// skips such a slot.
void UniformBufferDescriptor::pushBackDescriptor(VariableDescriptor* p_descriptor) {
  getLevel().m_descriptors.pushBack(p_descriptor);
  getTLIObject()->setDirty(TRUE);
}

// Replaces an existing slot only: with 3 descriptors, index 2 is accepted and index 3 returns
// FALSE with nothing changed. Adding goes through pushBackDescriptor.
bool_t UniformBufferDescriptor::setDescriptor(uint32_t p_index, VariableDescriptor* p_descriptor) {
  Array<VariableDescriptor*>& descriptors = getLevel().m_descriptors;
  if (p_index >= descriptors.getSize()) {
    return FALSE;
  }
  if (descriptors[p_index] != nullptr) {
    descriptors[p_index]->release();
  }
  descriptors[p_index] = p_descriptor;
  getTLIObject()->setDirty(TRUE);
  return TRUE;
}

VariableDescriptor* UniformBufferDescriptor::getDescriptor(uint32_t p_index) const {
  const Array<VariableDescriptor*>& descriptors = getLevel().m_descriptors;
  return p_index < descriptors.getSize() ? descriptors[p_index] : nullptr;
}

void UniformBufferDescriptor::clearDescriptors() { VariableEntries<VariableDescriptor>::releaseAll(getLevel().m_descriptors); }

// A plain sum of the entries' type sizes, worked out anew on each call, with no padding added
// between them. Null slots count as 0.
size_t UniformBufferDescriptor::getTotalTypeSize() const {
  const Array<VariableDescriptor*>& descriptors = getLevel().m_descriptors;
  size_t size = 0;
  for (size_t i = 0; i < descriptors.getSize(); ++i) {
    if (descriptors[i] != nullptr) {
      size += descriptors[i]->getTypeSize();
    }
  }
  return size;
}

void UniformBufferLevel::release_This() { VariableEntries<VariableValue>::releaseAll(m_uniforms); }

void UniformBufferLevel::copy_This(const UniformBufferLevel& p_src) {
  RecordFieldTable::copy(*this, p_src);
  VariableEntries<VariableValue>::appendClones(m_uniforms, p_src.m_uniforms);
}

// The list is read under the same limit that setUniform enforces, unlike the descriptors, which
// are read with UNBOUNDED.
bool_t UniformBufferLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return RecordFieldTable::read(*this, p_deserializer) &&
         VariableEntries<VariableValue>::read(p_deserializer, getUniformsKey(), IUniformBuffer::MAX_UNIFORM_COUNT,
                                              m_uniforms);
}

bool_t UniformBufferLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                bool_t p_structurePass, bool_t& p_flag) {
  return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag) &&
         VariableEntries<VariableValue>::write(p_serializer, getUniformsKey(), m_uniforms, p_attributePass,
                                               p_structurePass, p_flag);
}

// The reference to p_value is taken over in every case: stored on success, released on refusal, so
// the caller must not release it afterwards. Null is accepted and leaves the slot empty.
bool_t UniformBuffer::setUniform(uint32_t p_index, VariableValue* p_value) {
  if (p_index >= IUniformBuffer::MAX_UNIFORM_COUNT) {
    ZOR_LOG_WARN("Unable to set uniform %u: at most %u uniforms are accepted", p_index,
                 IUniformBuffer::MAX_UNIFORM_COUNT);
    if (p_value != nullptr) {
      p_value->release();
    }
    return FALSE;
  }
  Array<VariableValue*>& uniforms = getLevel().m_uniforms;
  if (p_index < uniforms.getSize()) {
    if (uniforms[p_index] != nullptr) {
      uniforms[p_index]->release();
    }
    uniforms[p_index] = p_value;
  } else {
    // Fills the gap with empty slots so that the value lands at its index: with 1 uniform stored
    // and index 3, slots 1 and 2 become null and the size grows to 4.
    while (uniforms.getSize() < p_index) {
      uniforms.pushBack(nullptr);
    }
    uniforms.pushBack(p_value);
  }
  getTLIObject()->setDirty(TRUE);
  return TRUE;
}

// Null means either an index past the end or an empty slot; the caller cannot tell the two apart.
VariableValue* UniformBuffer::getUniform(uint32_t p_index) const {
  const Array<VariableValue*>& uniforms = getLevel().m_uniforms;
  return p_index < uniforms.getSize() ? uniforms[p_index] : nullptr;
}

void UniformBuffer::clearUniforms() { VariableEntries<VariableValue>::releaseAll(getLevel().m_uniforms); }

}  // namespace zor
