/*
 * Makes a list of fresh device candidates, walks a preference list over it and hands back the
 * first acceptable one, carrying a reference the caller must release. Both choosers follow one
 * order: createCandidates, a default type list when none is given, chooseFrom, then release of the
 * candidate list. The GPU chooser adds the shader compiler probe and can hand over to the software
 * chooser, which starts again with a list of its own. Nothing is kept between calls.
 */
#include "zor_graphics/device/graphics_device_selection.h"

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

// The capability a GPU candidate must report as 1 when the caller asks for the check.
constexpr uint32_t GPU_RENDERING_CAPABILITY = 9;

// A plain cast, so the tables can hold a type by its number; nothing checks that the number is an
// enumerator. The software table uses it too.
constexpr GraphicsDeviceTypeEnum gpuType(int32_t p_value) { return static_cast<GraphicsDeviceTypeEnum>(p_value); }

constexpr GraphicsDeviceTypeEnum DEFAULT_GPU_TYPES[] = {GraphicsDeviceTypeEnum::VULKAN, GraphicsDeviceTypeEnum::OPENGL,
                                                        gpuType(2), gpuType(4), gpuType(5), gpuType(6), gpuType(7),
                                                        gpuType(8), gpuType(9)};
constexpr GraphicsDeviceTypeEnum DEFAULT_SOFTWARE_TYPES[] = {GraphicsDeviceTypeEnum::CAIRO, gpuType(11), gpuType(12),
                                                             gpuType(13), gpuType(14)};

// One instance of every registered device class, then one default device. The parent query
// leaves out the parent class itself, whose GUID the default device carries, so type 0 would
// otherwise never be found.
IListOfObjects* createCandidates() {
  IListOfObjects* candidates = zor_createObjectsFromParentGUID(ZOR_GRAPHICS_DEVICE_CLASS_GUID);
  // A null list is what makes both choosers log a warning and return null. An empty list is not
  // null and still gets the default device.
  if (candidates == nullptr) {
    return nullptr;
  }
  IGraphicsDevice* defaultDevice = zor_createObject<IGraphicsDevice>();
  if (defaultDevice != nullptr) {
    candidates->pushBack(defaultDevice);
    // Gives up the creation reference. The list's own then keeps the device, so releasing the list
    // frees it unless chooseFrom took another.
    defaultDevice->release();
  }
  return candidates;
}

// A device that does not list the capability fails just as one that lists another value does: an
// entry 9 with 1 passes, 9 with 2 or no entry 9 fails.
bool_t reportsGPURendering(const IGraphicsDevice* p_device) {
  HashMap<uint32_t, uint32_t> capabilities;
  p_device->getCapabilities(capabilities);
  for (auto it = capabilities.beginConst(); it != capabilities.endConst(); ++it) {
    if (it->m_first == GPU_RENDERING_CAPABILITY && it->m_second == 1) {
      return TRUE;
    }
  }
  return FALSE;
}

// The Vulkan device compiles its shaders at run time; the probe only proves the compiler exists.
bool_t shaderCompilerAvailable() {
  // Asked again for each Vulkan candidate that gets this far; the answer is not kept.
  IObject* compiler = zor_createObjectFromName(String("ShadercCompiler"));
  if (compiler == nullptr) {
    return FALSE;
  }
  compiler->release();
  return TRUE;
}

// The accepted candidate with a reference of the caller's, or null; the list is left to the
// caller, which releases it and with it every other candidate.
IGraphicsDevice* chooseFrom(IListOfObjects* p_candidates, bool_t p_checkCapabilities,
                            const GraphicsDeviceTypeEnum* p_types, size_t p_typesCount, bool_t p_probeVulkan) {
  // The types are the outer loop, so preference beats list order: with types Vulkan, OpenGL and
  // candidates OpenGL, Vulkan, the Vulkan device wins. A count of 0 returns null.
  for (size_t i = 0; i < p_typesCount; ++i) {
    for (auto it = p_candidates->begin(); it != p_candidates->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      IGraphicsDevice* candidate = dynamic_cast<IGraphicsDevice*>(*it);
      if (candidate == nullptr || !candidate->findClassGUID(ZOR_GRAPHICS_DEVICE_CLASS_GUID)) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IGraphicsDevice::getClassGUIDStatic())");
      }
      if (candidate->getGraphicsDeviceType() != p_types[i]) {
        continue;
      }
      // Taken before the checks, so each rejection below has to release it; the return hands it to
      // the caller.
      candidate->addRef();
      if (p_checkCapabilities && !reportsGPURendering(candidate)) {
        candidate->release();
        continue;
      }
      // Last of the checks, so the warning is logged just for a Vulkan device that passed the
      // others.
      if (p_probeVulkan && p_types[i] == GraphicsDeviceTypeEnum::VULKAN && !shaderCompilerAvailable()) {
        ZOR_LOG_WARN("Unable to create shaderc compiler for Vulkan graphics device. Unable to use this device");
        candidate->release();
        continue;
      }
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace

IGraphicsDevice* extern_createGPUGraphicsDevice(bool_t p_checkCapabilities, const GraphicsDeviceTypeEnum* p_types,
                                                size_t p_typesCount, bool_t p_fallbackToSoftware,
                                                bool_t p_softwareCheckCapabilities,
                                                const GraphicsDeviceTypeEnum* p_softwareTypes,
                                                size_t p_softwareTypesCount, bool_t* p_usedSoftware) {
  IListOfObjects* candidates = createCandidates();
  if (candidates == nullptr) {
    ZOR_LOG_WARN("Cannot create GPU graphics device. No graphics devices available");
    return nullptr;
  }
  // Replaces the caller's count as well. A list that is given with a count of 0 is not replaced
  // and matches nothing.
  if (p_types == nullptr) {
    p_types = DEFAULT_GPU_TYPES;
    p_typesCount = sizeof(DEFAULT_GPU_TYPES) / sizeof(DEFAULT_GPU_TYPES[0]);
  }
  IGraphicsDevice* chosen = chooseFrom(candidates, p_checkCapabilities, p_types, p_typesCount, TRUE);
  // The choice holds its own reference by now, and the rejected devices are let go before the
  // software chooser makes new ones.
  candidates->release();
  if (chosen == nullptr && p_fallbackToSoftware) {
    // Set before the software chooser has answered, so it stays TRUE even if that returns null.
    if (p_usedSoftware != nullptr) {
      *p_usedSoftware = TRUE;
    }
    return extern_createSoftwareGraphicsDevice(p_softwareCheckCapabilities, p_softwareTypes, p_softwareTypesCount);
  }
  // Reached with a null result too, when no GPU device fits and no fall-back was asked for.
  if (p_usedSoftware != nullptr) {
    *p_usedSoftware = FALSE;
  }
  return chosen;
}

IGraphicsDevice* extern_createSoftwareGraphicsDevice(bool_t p_checkCapabilities, const GraphicsDeviceTypeEnum* p_types,
                                                     size_t p_typesCount) {
  IListOfObjects* candidates = createCandidates();
  if (candidates == nullptr) {
    ZOR_LOG_WARN("Cannot create software graphics device. No graphics devices available");
    return nullptr;
  }
  // Also resolves a null software list passed on by the GPU chooser.
  if (p_types == nullptr) {
    p_types = DEFAULT_SOFTWARE_TYPES;
    p_typesCount = sizeof(DEFAULT_SOFTWARE_TYPES) / sizeof(DEFAULT_SOFTWARE_TYPES[0]);
  }
  // With the probe off, a caller's list that names Vulkan is matched without asking for the shader
  // compiler.
  IGraphicsDevice* chosen = chooseFrom(candidates, p_checkCapabilities, p_types, p_typesCount, FALSE);
  candidates->release();
  return chosen;
}

}  // namespace zor
