// Shared by the generator's tests: a material built node by node and the device material the
// fill makes from it, the generator with the settings the GPU devices give it, and glslangValidator
// run on what it writes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/device_material_fill.h"
#include "zor_common/graphics/device/i_glsl_generator.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_graphics/materials/material.h"

namespace zor_glsl_test {

inline std::vector<std::string> linesOf(const std::string& p_text) {
  std::vector<std::string> out;
  std::istringstream in(p_text);
  for (std::string line; std::getline(in, line);) {
    out.push_back(line);
  }
  return out;
}

inline bool hasLine(const std::string& p_text, const std::string& p_line) {
  for (const std::string& line : linesOf(p_text)) {
    if (line == p_line) {
      return true;
    }
  }
  return false;
}

// Each line present as a whole line of the text, in the order given.
inline void expectLinesInOrder(const std::string& p_text, const std::vector<std::string>& p_expected,
                               const std::string& p_case) {
  const std::vector<std::string> lines = linesOf(p_text);
  size_t from = 0;
  for (const std::string& expected : p_expected) {
    size_t i = from;
    while (i < lines.size() && lines[i] != expected) {
      ++i;
    }
    EXPECT_LT(i, lines.size()) << p_case << ": missing, or out of order: \"" << expected << "\"";
    if (i < lines.size()) {
      from = i + 1;
    }
  }
}

// Whether glslangValidator runs at all, for a test to skip or fail as the tools rule says.
inline bool glslangValidatorRuns() { return std::system("glslangValidator --version > /dev/null 2>&1") == 0; }

// The two forms the devices compile the texts in: SPIR-V for Vulkan, and GLSL for OpenGL under the
// 4.3 compatibility profile.
enum class Dialect { VULKAN, OPENGL };

inline const char* dialectName(Dialect p_dialect) { return p_dialect == Dialect::VULKAN ? "Vulkan" : "OpenGL"; }

inline std::string replaceAll(std::string p_text, const std::string& p_from, const std::string& p_to) {
  for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

// A generated text as the OpenGL device hands it to the driver: its version line, the push
// constants as a uniform block of the stage's own name, and no member offsets.
inline std::string openGLForm(const std::string& p_shader, const char* p_extension) {
  const bool vertex = std::string(p_extension) == "vert";
  std::string text = replaceAll(p_shader, "#version 450", "#version 430 compatibility");
  text = replaceAll(text, "layout(push_constant) uniform PushConsts {",
                    vertex ? "layout(std140, binding = 12) uniform VertexPushConsts {"
                           : "layout(std140, binding = 13) uniform FragmentPushConsts {");
  for (size_t at = text.find("layout(offset = "); at != std::string::npos; at = text.find("layout(offset = ", at)) {
    const size_t end = text.find(") ", at);
    if (end == std::string::npos) {
      break;
    }
    text.erase(at, end + 2 - at);
  }
  return text;
}

struct Validation {
  int m_status = -1;
  std::string m_messages;
};

// glslangValidator on p_shader as it stands, its stage told by p_extension: to SPIR-V for Vulkan,
// checked as OpenGL GLSL otherwise. Safe to call from several threads at once.
inline Validation validate(const std::string& p_shader, const char* p_extension, Dialect p_dialect) {
  Validation result;
  char directory[] = "/tmp/zor_glsl_generator_XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    result.m_messages = "no temporary directory";
    return result;
  }
  const std::string source = std::string(directory) + "/shader." + p_extension;
  const std::string output = std::string(directory) + "/shader.spv";
  const std::string log = std::string(directory) + "/log.txt";
  std::ofstream(source) << p_shader;
  const std::string command = std::string("glslangValidator ") + (p_dialect == Dialect::VULKAN ? "-V -o " + output + " " : "") +
                              source + " > " + log + " 2>&1";
  result.m_status = std::system(command.c_str());
  std::ifstream in(log);
  result.m_messages.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(source.c_str());
  std::remove(output.c_str());
  std::remove(log.c_str());
  rmdir(directory);
  return result;
}

// glslangValidator compiles p_shader, a generated text of the stage p_extension tells, in the form
// the device of p_dialect gives it; the text and the messages come back on failure.
inline void expectCompiles(const std::string& p_shader, const char* p_extension, const std::string& p_case,
                           Dialect p_dialect = Dialect::VULKAN) {
  const std::string text = p_dialect == Dialect::VULKAN ? p_shader : openGLForm(p_shader, p_extension);
  const Validation validation = validate(text, p_extension, p_dialect);
  EXPECT_EQ(validation.m_status, 0) << p_case << " (" << p_extension << ", " << dialectName(p_dialect) << "):\n"
                                    << validation.m_messages << "\n"
                                    << text;
}

struct Settings {
  uint32_t m_uniformBuffers = 3;
  uint32_t m_storageBuffers = 3;
  uint32_t m_asTextures = 0;
  uint32_t m_masks = 1;
  uint32_t m_lightVolumes = 1;
};

// A reference to p_node by GUID, as a document holds it; the material binds it.
inline zor::ObjectInputGUIDReference referenceTo(zor::IObject* p_node) {
  return zor::ObjectInputGUIDReference(nullptr, p_node != nullptr ? p_node->getGUID() : zor::GUID_t(), 0);
}

// A material under construction and, once made, its device material and shaders.
class MaterialFixture {
 public:
  MaterialFixture() = default;
  MaterialFixture(const MaterialFixture&) = delete;
  MaterialFixture& operator=(const MaterialFixture&) = delete;
  ~MaterialFixture() {
    if (m_deviceMaterial != nullptr) {
      m_deviceMaterial->release();
    }
    m_material->release();
  }

  // p_node joins the node map, which keeps it; the fixture's pointer stays usable.
  template <typename T>
  T* add(T* p_node) {
    EXPECT_TRUE(m_material->getMutableNodes(FALSE)->pushBack(p_node->getGUID(), p_node, nullptr));
    p_node->release();
    return p_node;
  }
  void baseColor(zor::IObject* p_node) {
    zor::IBaseColorMaterialStage* stage = m_material->getMutableBaseColorStage(FALSE);
    stage->setInput(referenceTo(p_node));
    stage->setEnabled(TRUE);
  }
  zor::ILightingMaterialStage* lighting() {
    zor::ILightingMaterialStage* stage = m_material->getMutableLightingStage(FALSE);
    stage->setEnabled(TRUE);
    return stage;
  }
  void attribute(zor::VertexAttributeFormatEnum p_format, zor::VariableTypeEnum p_type) {
    m_material->getMutableVertexAttributesLayout(FALSE)->insertVertexAttribute(
        p_format, p_type, static_cast<uint32_t>(p_format), 1);
  }
  // POSITION, TEXCOORD1 and TEXCOORD2: what a 2D drawing feeds.
  void plainLayout() {
    attribute(zor::VertexAttributeFormatEnum::POSITION, zor::VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT);
    attribute(zor::VertexAttributeFormatEnum::TEXCOORD1, zor::VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT);
    attribute(zor::VertexAttributeFormatEnum::TEXCOORD2, zor::VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT);
  }

  // Binds the references, fills the device material as the devices do, and runs the generator
  // with p_settings; the texts are those of a true answer, empty otherwise.
  bool generate(const Settings& p_settings = Settings()) {
    m_material->relocateMaterialNodes();
    if (m_deviceMaterial == nullptr) {
      m_deviceMaterial = zor_createObject<zor::IDeviceMaterial>();
      m_deviceMaterial->setMaterial(m_material);
    }
    zor_fillDeviceMaterial(m_deviceMaterial, m_material, nullptr);
    return run(p_settings, m_deviceMaterial);
  }
  bool run(const Settings& p_settings, zor::IDeviceMaterial* p_deviceMaterial) {
    zor::IGLSLGenerator* generator = zor_createObject<zor::IGLSLGenerator>();
    EXPECT_NE(generator, nullptr);
    if (generator == nullptr) {
      return false;
    }
    generator->setStorageBindingBase(p_settings.m_uniformBuffers);
    generator->setStorageBindingCount(p_settings.m_storageBuffers);
    generator->setStorageInTextures(p_settings.m_asTextures);
    generator->setImageTextureMaskCount(p_settings.m_masks);
    generator->setLightVolumeTextureCount(p_settings.m_lightVolumes);
    zor::String vertex;
    zor::String fragment;
    const bool answer = generator->convertDeviceMaterialToShaders(p_deviceMaterial, vertex, fragment) != FALSE;
    generator->release();
    m_vertex.assign(vertex.getData() != nullptr ? vertex.getData() : "", vertex.getLength());
    m_fragment.assign(fragment.getData() != nullptr ? fragment.getData() : "", fragment.getLength());
    return answer;
  }

  zor::Material* m_material = new zor::Material();
  zor::IDeviceMaterial* m_deviceMaterial = nullptr;
  std::string m_vertex;
  std::string m_fragment;
};

}  // namespace zor_glsl_test
