/*
 * Fills a graphics function table with fakes and keeps one process-wide journal of the calls that
 * reach them. Installation resets the journal and then stores the entries. After that, a call
 * through slots 0 to 66 notes its slot and builds a recording fake, while a call through slots 67
 * to 70 notes its arguments and returns the answer held in the journal. A test therefore installs
 * first, sets the answers next, and reads the journal after the calls.
 */
#include "zor_common/support/fake_graphics_module.h"

#include <type_traits>

#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor_graphics_test {

namespace {

// The slot is a template argument because a factory takes no parameters that could tell it which
// slot it was called through.
template <typename I, uint32_t K>
I* createFake() {
  getFakeGraphicsJournal().m_createdSlots.push_back(K);
  return new Fake<I>();
}

// Pointers are noted as they came, without copying the type lists, so a test may look through them
// only while the caller's arrays live. Nothing is written through p_isSoftware.
IGraphicsDevice* recordDeviceCall(uint32_t p_slot, bool_t p_requireCapability,
                                  const GraphicsDeviceTypeEnum* p_preferredTypes, size_t p_preferredCount,
                                  bool_t p_fallBackToSoftware, bool_t p_softwareRequireCapability,
                                  const GraphicsDeviceTypeEnum* p_softwareTypes, size_t p_softwareCount,
                                  bool_t* p_isSoftware) {
  FakeGraphicsJournal& journal = getFakeGraphicsJournal();
  journal.m_deviceCalls.push_back({p_slot, p_requireCapability, p_preferredTypes, p_preferredCount,
                                   p_fallBackToSoftware, p_softwareRequireCapability, p_softwareTypes,
                                   p_softwareCount, p_isSoftware});
  return journal.m_deviceResult;
}

IGraphicsDevice* createGPUGraphicsDevice(bool_t p_requireCapability, const GraphicsDeviceTypeEnum* p_preferredTypes,
                                         size_t p_preferredCount, bool_t p_fallBackToSoftware,
                                         bool_t p_softwareRequireCapability,
                                         const GraphicsDeviceTypeEnum* p_softwareTypes, size_t p_softwareCount,
                                         bool_t* p_isSoftware) {
  return recordDeviceCall(67, p_requireCapability, p_preferredTypes, p_preferredCount, p_fallBackToSoftware,
                          p_softwareRequireCapability, p_softwareTypes, p_softwareCount, p_isSoftware);
}

IGraphicsDevice* createSoftwareGraphicsDevice(bool_t p_requireCapability,
                                              const GraphicsDeviceTypeEnum* p_preferredTypes,
                                              size_t p_preferredCount) {
  // This entry takes only three arguments, so the other fields are noted as zero and null; m_slot
  // tells such a record from one of slot 67.
  return recordDeviceCall(68, p_requireCapability, p_preferredTypes, p_preferredCount, 0, 0, nullptr, 0, nullptr);
}

bool_t buildGPUPathShaderData(const GPUPathData& p_path, Array<GPUPathContourShaderData>& p_contours,
                              Array<GPUPathSegmentShaderData>& p_segments) {
  FakeGraphicsJournal& journal = getFakeGraphicsJournal();
  // The outputs are noted by address and left unfilled, even when the answer is TRUE.
  journal.m_pathCalls.push_back({69, &p_path, &p_contours, &p_segments, nullptr});
  return journal.m_pathResult;
}

bool_t buildGPUPathDataFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_rect, GPUPathData& p_path) {
  FakeGraphicsJournal& journal = getFakeGraphicsJournal();
  // Here m_path holds the source shape and m_first the output path, unlike slot 69, where m_path
  // is the GPU path.
  journal.m_pathCalls.push_back({70, p_shape, &p_path, nullptr, &p_rect});
  return journal.m_pathResult;
}

// The entries have the exact types the stubs read them as.
static_assert(std::is_same_v<decltype(&createGPUGraphicsDevice), createGPUGraphicsDevice_FUNC>);
static_assert(std::is_same_v<decltype(&createSoftwareGraphicsDevice), createSoftwareGraphicsDevice_FUNC>);
static_assert(std::is_same_v<decltype(&buildGPUPathShaderData), buildGPUPathShaderData_FUNC>);
static_assert(std::is_same_v<decltype(&buildGPUPathDataFromShape2D), buildGPUPathDataFromShape2D_FUNC>);

}  // namespace

// p_slot must be below 71: slot 3 gives offset 192, and slot 70 gives 4480, the last 64 bytes of
// the 4544.
void* getStandInAddress(uint32_t p_slot) {
  alignas(64) static unsigned char s_addresses[71 * 64];
  return s_addresses + 64 * p_slot;
}

FakeGraphicsJournal& getFakeGraphicsJournal() {
  static FakeGraphicsJournal s_journal;
  return s_journal;
}

#define ZOR_FAKE_GRAPHICS_FACTORY_FAKE createFake
// The kind is pasted onto the factory prefix, so p_do(26, IMaterial, FAKE) stores
// createFake<IMaterial, 26> in m_slots[26]. The expansion needs a local named table.
#define ZOR_FAKE_GRAPHICS_STORE(p_slot, p_interface, p_kind)                                                 \
  table->m_slots[p_slot] =                                                                                   \
      reinterpret_cast<ModuleFunction_FUNC>(&ZOR_FAKE_GRAPHICS_FACTORY_##p_kind<p_interface, p_slot>);

void installFakeGraphicsModule(ApplicationData* p_appData) {
  // This also puts the answers back to a null device and TRUE, so answers set before installation
  // are lost.
  getFakeGraphicsJournal() = FakeGraphicsJournal();
  GraphicsModuleFunctionTable* table = p_appData->m_graphics;
  LockGuard<RWLock> guard(table->m_lock);
  ZOR_FAKE_GRAPHICS_SLOTS(ZOR_FAKE_GRAPHICS_STORE)
  table->m_slots[67] = reinterpret_cast<ModuleFunction_FUNC>(&createGPUGraphicsDevice);
  // The cast would hide a wrong signature, which is why the static assertions above compare the
  // types.
  table->m_slots[68] = reinterpret_cast<ModuleFunction_FUNC>(&createSoftwareGraphicsDevice);
  table->m_slots[69] = reinterpret_cast<ModuleFunction_FUNC>(&buildGPUPathShaderData);
  table->m_slots[70] = reinterpret_cast<ModuleFunction_FUNC>(&buildGPUPathDataFromShape2D);
}

#undef ZOR_FAKE_GRAPHICS_STORE

}  // namespace zor_graphics_test
