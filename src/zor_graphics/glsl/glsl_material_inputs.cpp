/*
 * Turns a material's value inputs and uniform descriptor into GLSL declarations. A walk over the
 * nodes fills the conversion's m_collected, and three writers later walk that same map, so
 * collection has to come first for the outputs, assignments and inputs to appear. The uniform side
 * goes check, then write: names enter the text as they stand, so the block must be accepted before
 * it is written or its members are resolved. One helper decides which entries count as declared
 * for the check, the writer and the resolver alike, which keeps a reference from naming a member
 * the block lacks.
 */
#include "zor_graphics/glsl/glsl_material_inputs.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/math/color.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"

namespace zor {

template <typename T>
void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<T>& p_input,
                                                 const IVertexAttributesLayout* p_layout,
                                                 GLSLCollectedAttributes& p_collected) {
  // Inputs fed in another way have no attribute to carry, and without a layout there is nothing to
  // look the index up in, so both leave p_collected as it is.
  if (p_input.inputType != MaterialInputTypeEnum::VERTEX_ATTRIBUTE || p_layout == nullptr) {
    return;
  }
  const SortedMap<uint32_t, VertexAttributeInfo>& attributes = p_layout->getVertexAttributesDescriptors();
  if (!attributes.containsKey(p_input.inputIndex)) {
    ZOR_LOG_TRACE("MaterialInput: Skip missing vertex attribute[%u]", p_input.inputIndex);
    return;
  }
  // The index becomes the key from which the writers below derive both location and variable name:
  // attribute 3 ends up at location 19 as outMaterialInput3 and inMaterialInput3.
  p_collected.insert(p_input.inputIndex, attributes.find(p_input.inputIndex));
}

// The template's body is visible only in this file, so a caller elsewhere relies on these
// instantiations. A further value type needs a line here, or such a caller compiles against the
// header and then fails to link.
template void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<float>&, const IVertexAttributesLayout*,
                                                          GLSLCollectedAttributes&);
template void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<Vector2<float>>&,
                                                          const IVertexAttributesLayout*, GLSLCollectedAttributes&);
template void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<Vector3<float>>&,
                                                          const IVertexAttributesLayout*, GLSLCollectedAttributes&);
template void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<Vector4<float>>&,
                                                          const IVertexAttributesLayout*, GLSLCollectedAttributes&);
template void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<ColorRGB<float>>&,
                                                          const IVertexAttributesLayout*, GLSLCollectedAttributes&);
template void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<ColorRGBA<float>>&,
                                                          const IVertexAttributesLayout*, GLSLCollectedAttributes&);

void zor_collectGLSLMaterialInputs(const IHashMapOfObjects<GUID_t>* p_nodes, GLSLConversion& p_conversion) {
  if (p_nodes == nullptr) {
    return;
  }
  for (IHashMapOfObjects<GUID_t>::const_iterator it = p_nodes->beginConst(); it != p_nodes->endConst(); ++it) {
    // The generic lambda lets the visitor pick the MaterialInput type of each node. Its result is
    // dropped on purpose: a null node or one of another class calls nothing and the walk goes on.
    zor_visitGLSLValueNode(it->m_second, [&p_conversion](const auto& p_input, const char*) {
      zor_collectGLSLMaterialInputVertexAttribute(p_input, p_conversion.m_layout, p_conversion.m_collected);
    });
  }
}

namespace {

// The GLSL type under which the block declares p_entry, or null for an entry it leaves out.
const char* declaredTypeOf(const VariableDescriptor* p_entry) {
  if (p_entry == nullptr) {
    return nullptr;
  }
  const char* type = zor_getGLSLTypeName(p_entry->getType());
  // The word is compared by content, so it has to stay the exact one zor_getGLSLTypeName returns
  // for a type it has no name for.
  return std::strcmp(type, "unknown") == 0 ? nullptr : type;
}

}  // namespace

bool_t zor_resolveGLSLUniformInput(uint32_t p_index, const Array<VariableDescriptor*>* p_descriptors,
                                   const IUniformBufferDescriptor* p_descriptor, const char* p_nodeName,
                                   GLSLConversion& p_conversion, String& p_out) {
  // Only a declared entry has a name the text knows; anything else would be read undeclared.
  const VariableDescriptor* entry = p_descriptors != nullptr && p_descriptor != nullptr && p_index < p_descriptors->getSize()
                                        ? (*p_descriptors)[p_index]
                                        : nullptr;
  // A missing array or descriptor and an index past the end have all become a null entry by now,
  // so one test covers them and the undeclared types. With three entries, index 3 is the first to
  // be refused.
  if (declaredTypeOf(entry) == nullptr) {
    const String reason = String::newFormatted(
        "Material %s reads uniform entry %u, which the uniform block leaves out (missing, null or of a type GLSL "
        "lacks): no shaders are written",
        p_nodeName, p_index);
    p_conversion.refuse(reason.getData());
    return FALSE;
  }
  // "<instance>.length" is the length method of an array, whatever the block declares.
  if (entry->getName() == String("length")) {
    const String reason = String::newFormatted(
        "Material %s reads the uniform member \"length\", which GLSL takes for the length method: no shaders are "
        "written",
        p_nodeName);
    p_conversion.refuse(reason.getData());
    return FALSE;
  }
  // Assigned only after both refusals, so a failed call leaves p_out alone. An instance "params"
  // with a member "tint" gives "params.tint".
  p_out = p_descriptor->getName();
  p_out += ".";
  p_out += entry->getName();
  return TRUE;
}

void zor_writeGLSLMaterialInputOutputs(GLSLConversion& p_conversion, String& p_vertexShader) {
  for (GLSLCollectedAttributes::const_iterator it = p_conversion.m_collected.beginConst();
       it != p_conversion.m_collected.endConst(); ++it) {
    const char* type = zor_getGLSLTypeName(it->m_value.type);
    // zor_writeGLSLMaterialInputInputs makes the same test on the same type, so an output and its
    // input are written or left out together.
    if (std::strcmp(type, "unknown") == 0) {
      ZOR_LOG_TRACE("MaterialInput: Skip vertex attribute[%u] with unsupported type", it->m_key);
      continue;
    }
    // Widened: a key near the top of its range must not wrap onto a fixed location.
    p_vertexShader += String::newFormatted("layout (location = %llu) out %s outMaterialInput%u;\n",
                                           16ull + it->m_key, type, it->m_key);
  }
}

void zor_writeGLSLMaterialInputAssignments(GLSLConversion& p_conversion, String& p_vertexShader) {
  for (GLSLCollectedAttributes::const_iterator it = p_conversion.m_collected.beginConst();
       it != p_conversion.m_collected.endConst(); ++it) {
    const char* name = zor_getGLSLVertexAttributeName(it->m_value.format);
    if (std::strcmp(name, "unknown") == 0) {
      ZOR_LOG_TRACE("MaterialInput: Skip vertex attribute[%u] with unsupported format", it->m_key);
      continue;
    }
    // A key of 0 with the position format gives "outMaterialInput0 = inPosition;".
    p_vertexShader += String::newFormatted("    outMaterialInput%u = in%s;\n", it->m_key, name);
  }
  if (!p_conversion.m_collected.isEmpty()) {
    p_vertexShader += "\n";
  }
}

void zor_writeGLSLMaterialInputInputs(GLSLConversion& p_conversion, String& p_fragmentShader) {
  for (GLSLCollectedAttributes::const_iterator it = p_conversion.m_collected.beginConst();
       it != p_conversion.m_collected.endConst(); ++it) {
    const char* type = zor_getGLSLTypeName(it->m_value.type);
    if (std::strcmp(type, "unknown") != 0) {
      // The two stages use different names for the value, so the equal location is what joins
      // them: key 2 is written and read at location 18.
      p_fragmentShader += String::newFormatted("layout (location = %llu) in %s inMaterialInput%u;\n",
                                               16ull + it->m_key, type, it->m_key);
    }
  }
}

bool_t zor_acceptGLSLMaterialUniformBlock(GLSLConversion& p_conversion) {
  const IUniformBufferDescriptor* descriptor = p_conversion.m_material->getUniformBufferDescriptor();
  if (descriptor == nullptr) {
    return TRUE;
  }
  const Array<VariableDescriptor*>& entries = descriptor->getDescriptors();
  // Holds declared members only. An entry that is left out never reaches the text, so it may
  // repeat a name without a clash.
  HashSet<String> members;
  for (uint64_t i = 0; i < entries.getSize(); ++i) {
    const VariableDescriptor* entry = entries[i];
    if (declaredTypeOf(entry) == nullptr) {
      continue;
    }
    // Members are reached through the instance name, so the milder member rule applies: a member
    // may be called "color" or "time", but not "vec3".
    if (!p_conversion.acceptDeclaredName(entry->getName(), "uniform member name", GLSLDeclarationEnum::BLOCK_MEMBER)) {
      return FALSE;
    }
    // Null without the name present: the set could not take it.
    String* present = nullptr;
    if (!members.pushBack(entry->getName(), &present)) {
      const String reason =
          present != nullptr
              ? String::newFormatted("Material uniform block declares the member \"%s\" twice: no shaders are written",
                                     entry->getName().getData())
              : String("Material uniform block members cannot be compared: no shaders are written");
      p_conversion.refuse(reason.getData());
      return FALSE;
    }
  }
  // A block of entries none of which is declared writes no block, but its names are the
  // material's as much as a declared block's.
  if (entries.isEmpty()) {
    return TRUE;
  }
  // The first refused name ends the test, so the instance name is looked at only once the type
  // name has passed.
  if (!p_conversion.acceptDeclaredName(descriptor->getTypeName(), "uniform buffer typeName",
                                       GLSLDeclarationEnum::TOP_LEVEL) ||
      !p_conversion.acceptDeclaredName(descriptor->getName(), "uniform buffer name", GLSLDeclarationEnum::TOP_LEVEL)) {
    return FALSE;
  }
  // A block's instance may not take the block's own name.
  if (descriptor->getTypeName() == descriptor->getName()) {
    const String reason = String::newFormatted(
        "Material uniform block has \"%s\" as its type name and its instance name: no shaders are written",
        descriptor->getName().getData());
    p_conversion.refuse(reason.getData());
    return FALSE;
  }
  return TRUE;
}

void zor_writeGLSLMaterialUniformBlock(GLSLConversion& p_conversion, String& p_fragmentShader) {
  const IUniformBufferDescriptor* descriptor = p_conversion.m_material->getUniformBufferDescriptor();
  if (descriptor == nullptr) {
    return;
  }
  const Array<VariableDescriptor*>& entries = descriptor->getDescriptors();
  // The block is opened at the first declared entry and not before, because GLSL allows no block
  // without members. If every entry is skipped, nothing is written at all.
  bool_t written = FALSE;
  for (uint64_t i = 0; i < entries.getSize(); ++i) {
    const VariableDescriptor* entry = entries[i];
    const char* type = declaredTypeOf(entry);
    if (type == nullptr) {
      // declaredTypeOf gives null for a null entry too, so the two cases are told apart here just
      // for the trace.
      if (entry == nullptr) {
        ZOR_LOG_TRACE("Skip null uniform descriptor[%llu]", static_cast<unsigned long long>(i));
      } else {
        ZOR_LOG_TRACE("No valid shader compatible variable type for value[%llu]", static_cast<unsigned long long>(i));
      }
      continue;
    }
    if (!written) {
      p_fragmentShader +=
          String::newFormatted("layout(std140, binding = 2) uniform %s\n{\n", descriptor->getTypeName().getData());
      written = TRUE;
    }
    p_fragmentShader += String::newFormatted("    %s %s;\n", type, entry->getName().getData());
  }
  if (written) {
    // Closes the block with the instance name that zor_resolveGLSLUniformInput puts before each
    // member.
    p_fragmentShader += String::newFormatted("} %s;\n\n", descriptor->getName().getData());
  }
}

}  // namespace zor
