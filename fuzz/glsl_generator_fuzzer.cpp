// Any bytes read as a zbf, XML or JSON document of a material, bound and filled into a device
// material as a GPU device does, then given to the GLSL generator with the Vulkan device's
// settings and with the path and bone data read from textures as the OpenGL device does. The
// generator returns either way; a refusal leaves both texts as they were, and an accepted pair
// pastes only identifiers where the material names things: function nodes, shader-program main
// functions, and the uniform block's type, instance and members, which are also names neither
// GLSL nor the texts reserve, no member twice. glslangValidator compiles the vertex text of a
// sample of the accepted pairs, and the fragment text where the material has no nodes.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/device_material_fill.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_function_material_node.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_graphics/glsl/glsl_shader_text.h"
#include "zor_graphics/graphics_module.h"

namespace zor_glsl_generator_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};

bool isIdentifier(const std::string& p_name) { return zor_isGLSLIdentifier(zor::String(p_name.c_str())) != FALSE; }

std::vector<std::string> linesOf(const std::string& p_text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < p_text.size()) {
    size_t end = p_text.find('\n', from);
    if (end == std::string::npos) {
      end = p_text.size();
    }
    lines.push_back(p_text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

bool startsWith(const std::string& p_text, const std::string& p_prefix) {
  return p_text.compare(0, p_prefix.size(), p_prefix) == 0;
}

bool endsWith(const std::string& p_text, const std::string& p_suffix) {
  return p_text.size() >= p_suffix.size() && p_text.compare(p_text.size() - p_suffix.size(), p_suffix.size(), p_suffix) == 0;
}

// A name the uniform block declares at p_declaration: an identifier that neither GLSL nor the
// texts reserve there.
bool isDeclarable(const std::string& p_name, zor::GLSLDeclarationEnum p_declaration) {
  return isIdentifier(p_name) && zor_isGLSLReservedName(zor::String(p_name.c_str()), p_declaration) == FALSE;
}

// The names the fragment shader took from the material: the uniform block's type, members (each
// once) and instance (not the type's name), and the main functions that shader-program functions
// call.
void checkPastedNames(const std::string& p_fragment) {
  const std::vector<std::string> lines = linesOf(p_fragment);
  const std::string header = "layout(std140, binding = 2) uniform ";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (startsWith(lines[i], header)) {
      const std::string typeName = lines[i].substr(header.size());
      ZOR_FUZZ_CHECK(isDeclarable(typeName, zor::GLSLDeclarationEnum::TOP_LEVEL));
      std::set<std::string> members;
      size_t j = i + 2;
      for (; j < lines.size() && startsWith(lines[j], "    "); ++j) {
        const size_t blank = lines[j].rfind(' ');
        ZOR_FUZZ_CHECK(endsWith(lines[j], ";"));
        const std::string member = lines[j].substr(blank + 1, lines[j].size() - blank - 2);
        ZOR_FUZZ_CHECK(isDeclarable(member, zor::GLSLDeclarationEnum::BLOCK_MEMBER));
        ZOR_FUZZ_CHECK(members.insert(member).second);
      }
      ZOR_FUZZ_CHECK(j < lines.size() && startsWith(lines[j], "} ") && endsWith(lines[j], ";"));
      if (j < lines.size() && lines[j].size() > 3) {
        const std::string instance = lines[j].substr(2, lines[j].size() - 3);
        ZOR_FUZZ_CHECK(isDeclarable(instance, zor::GLSLDeclarationEnum::TOP_LEVEL) && instance != typeName);
      }
    }
    const std::string call = "        return ";
    if (startsWith(lines[i], call) && endsWith(lines[i], "(inUV, size);")) {
      ZOR_FUZZ_CHECK(isIdentifier(lines[i].substr(call.size(), lines[i].size() - call.size() - 13)));
    }
  }
}

// A directory of this process's own for the compiler's files, removed at its end.
struct CompileDirectory {
  CompileDirectory() {
    char name[] = "/tmp/zor_glsl_generator_fuzzer_XXXXXX";
    if (mkdtemp(name) != nullptr) {
      m_path = name;
    }
  }
  ~CompileDirectory() {
    if (!m_path.empty()) {
      rmdir(m_path.c_str());
    }
  }
  std::string m_path;
};

// Whether glslangValidator compiles p_text to SPIR-V as a shader of the stage p_stage names
// ("vert", "frag"); on a failure its messages and the text go to standard error.
bool compiles(const std::string& p_text, const char* p_stage) {
  static CompileDirectory s_directory;
  if (s_directory.m_path.empty()) {
    return true;
  }
  const std::string source = s_directory.m_path + "/shader." + p_stage;
  const std::string output = s_directory.m_path + "/shader.spv";
  const std::string log = s_directory.m_path + "/log.txt";
  std::ofstream(source) << p_text;
  const std::string command = "glslangValidator -V " + source + " -o " + output + " > " + log + " 2>&1";
  const int status = std::system(command.c_str());
  if (status != 0) {
    std::ifstream in(log);
    const std::string messages((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s shader does not compile:\n%s\n%s\n", p_stage, messages.c_str(), p_text.c_str());
  }
  std::remove(source.c_str());
  std::remove(output.c_str());
  std::remove(log.c_str());
  return status == 0;
}

// The fragment text holds what the material's nodes paste, which a material may give in any
// shape (code of its own, operands of mismatched types); without nodes, what is left of it comes
// from the layout, the settings and the uniform block, whose names the generator checks.
bool fragmentIsWithoutNodes(const zor::IMaterial* p_material) {
  const zor::IHashMapOfObjects<zor::GUID_t>* nodes = p_material->getNodes();
  return nodes == nullptr || nodes->beginConst() == nodes->endConst();
}

void generate(zor::IDeviceMaterial* p_deviceMaterial, const zor::IMaterial* p_material, uint32_t p_asTextures) {
  zor::IGLSLGenerator* generator = zor_createObject<zor::IGLSLGenerator>();
  ZOR_FUZZ_CHECK(generator != nullptr);
  if (generator == nullptr) {
    return;
  }
  generator->setStorageBindingBase(3);
  generator->setStorageBindingCount(3);
  generator->setStorageInTextures(p_asTextures);
  generator->setImageTextureMaskCount(1);
  generator->setLightVolumeTextureCount(1);
  zor::String vertex("kept");
  zor::String fragment("kept");
  const bool answer = generator->convertDeviceMaterialToShaders(p_deviceMaterial, vertex, fragment) != FALSE;
  generator->release();
  const std::string vertexText(vertex.getData(), vertex.getLength());
  const std::string fragmentText(fragment.getData(), fragment.getLength());
  if (!answer) {
    ZOR_FUZZ_CHECK(vertexText == "kept" && fragmentText == "kept");
    return;
  }
  ZOR_FUZZ_CHECK(startsWith(vertexText, "kept#version 450\n") && startsWith(fragmentText, "kept#version 450\n"));
  checkPastedNames(fragmentText.substr(4));
  // The compiler takes tens of milliseconds a text: a sample of what is accepted is compiled.
  static uint64_t s_accepted = 0;
  if (s_accepted++ % 8 == 0) {
    ZOR_FUZZ_CHECK(compiles(vertexText.substr(4), "vert"));
    if (fragmentIsWithoutNodes(p_material)) {
      ZOR_FUZZ_CHECK(compiles(fragmentText.substr(4), "frag"));
    }
  }
  // Every function node's name is checked before anything is written, reached or not.
  const zor::IHashMapOfObjects<zor::GUID_t>* nodes = p_material->getNodes();
  if (nodes != nullptr) {
    for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      const zor::IFunctionMaterialNode* function = dynamic_cast<const zor::IFunctionMaterialNode*>(it->m_second);
      if (function != nullptr) {
        ZOR_FUZZ_CHECK(zor_isGLSLIdentifier(function->getFunctionName()));
      }
    }
  }
}

void checkMaterial(zor::IMaterial* p_material, const char*) {
  p_material->relocateMaterialNodes();
  zor::IDeviceMaterial* deviceMaterial = zor_createObject<zor::IDeviceMaterial>();
  ZOR_FUZZ_CHECK(deviceMaterial != nullptr);
  if (deviceMaterial == nullptr) {
    return;
  }
  zor_fillDeviceMaterial(deviceMaterial, p_material, nullptr);
  deviceMaterial->setMaterial(p_material);
  generate(deviceMaterial, p_material, 0);
  generate(deviceMaterial, p_material, 1);
  deviceMaterial->release();
}

}  // namespace zor_glsl_generator_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_glsl_generator_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::graphicsInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzzForEachObjectFormat<zor::IMaterial>(p_data, p_size, FORMATS, checkMaterial);
  return 0;
}
