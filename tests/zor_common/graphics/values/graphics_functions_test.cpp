// The four cross-module graphics functions: each reaches its entry of the graphics table with its
// arguments unchanged and hands back the answer, and without application data or with an empty
// entry it logs its own line and answers null or false.
#include "zor_common/graphics/values/graphics_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/support/fake_graphics_module.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/core_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::FakeGraphicsJournal;
using zor_graphics_test::getFakeGraphicsJournal;

class GraphicsFunctions : public zor_core_test::InstalledApplicationData {
 protected:
  // The base fixture has to run first, because the fake module is installed into the m_appData it
  // provides.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    zor_graphics_test::installFakeGraphicsModule(m_appData);
  }

  // Whether a writer could take the table's lock now.
  bool lockIsFree() {
    // A try doesn't block, so a lock left held by a function under test gives a failed expectation
    // instead of a hang. When it succeeds, the lock is given back at once and the probe changes
    // nothing.
    if (!m_appData->m_graphics->m_lock.tryWriteLock()) {
      return false;
    }
    m_appData->m_graphics->m_lock.unlock();
    return true;
  }
};

TEST_F(GraphicsFunctions, ArgumentsReachTheEntriesUnchangedAndTheirAnswersComeBack) {
  // This is a made-up address, not a device. The test just compares the pointer, which is enough
  // to show that the entry's answer comes back unaltered.
  IGraphicsDevice* device = reinterpret_cast<IGraphicsDevice*>(zor_graphics_test::getStandInAddress(39));
  getFakeGraphicsJournal().m_deviceResult = device;
  const GraphicsDeviceTypeEnum gpuTypes[] = {GraphicsDeviceTypeEnum::VULKAN, GraphicsDeviceTypeEnum::OPENGL};
  bool_t isSoftware = FALSE;
  // The two GPU calls pass opposite values for all three flags, and a null and a non-null pointer
  // for both the software types and the result flag. An argument that was dropped or replaced by a
  // constant would therefore show in one of the calls.
  EXPECT_EQ(zor_graphics_createGPUGraphicsDevice(FALSE, gpuTypes, 2, TRUE, FALSE, nullptr, 0, &isSoftware), device);
  EXPECT_EQ(zor_graphics_createGPUGraphicsDevice(TRUE, gpuTypes + 1, 1, FALSE, TRUE, gpuTypes, 1, nullptr), device);
  EXPECT_EQ(zor_graphics_createSoftwareGraphicsDevice(FALSE, nullptr, 0), device);

  // The journal keeps calls in the order they were made. The size is asserted before indexing, so
  // a missing call ends the test instead of reading past the vector.
  const std::vector<FakeGraphicsJournal::DeviceCall>& calls = getFakeGraphicsJournal().m_deviceCalls;
  ASSERT_EQ(calls.size(), 3u);
  // Slots 67 and 68 are the GPU and software device entries; 69 and 70, checked further down, are
  // the two path entries.
  EXPECT_EQ(calls[0].m_slot, 67u);
  EXPECT_EQ(calls[0].m_requireCapability, FALSE);
  // Pointers are compared, not the types behind them, so the wrapper must hand on the caller's
  // array itself and not a copy.
  EXPECT_EQ(calls[0].m_preferredTypes, gpuTypes);
  EXPECT_EQ(calls[0].m_preferredCount, 2u);
  EXPECT_EQ(calls[0].m_fallBackToSoftware, TRUE);
  EXPECT_EQ(calls[0].m_softwareRequireCapability, FALSE);
  EXPECT_EQ(calls[0].m_softwareTypes, nullptr);
  EXPECT_EQ(calls[0].m_softwareCount, 0u);
  EXPECT_EQ(calls[0].m_isSoftware, &isSoftware);
  EXPECT_EQ(calls[1].m_requireCapability, TRUE);
  EXPECT_EQ(calls[1].m_preferredTypes, gpuTypes + 1);
  EXPECT_EQ(calls[1].m_fallBackToSoftware, FALSE);
  EXPECT_EQ(calls[1].m_softwareRequireCapability, TRUE);
  EXPECT_EQ(calls[1].m_softwareTypes, gpuTypes);
  EXPECT_EQ(calls[1].m_softwareCount, 1u);
  EXPECT_EQ(calls[1].m_isSoftware, nullptr);
  // The software call has a shorter argument list, and the fake records it in the same fields as
  // the GPU call's preferred types.
  EXPECT_EQ(calls[2].m_slot, 68u);
  EXPECT_EQ(calls[2].m_preferredTypes, nullptr);
  EXPECT_EQ(calls[2].m_preferredCount, 0u);

  GPUPathData path;
  Array<GPUPathContourShaderData> contours;
  Array<GPUPathSegmentShaderData> segments;
  // Passed by reference and later compared by address, so a wrapper that copied the rectangle
  // would fail.
  const Rect<float> rect(1, 2, 3, 4);
  Shape2D<float>* shape = reinterpret_cast<Shape2D<float>*>(zor_graphics_test::getStandInAddress(70));
  // The journal's path result hasn't been changed yet, so this call expects TRUE; the next one
  // expects the FALSE set in between. Both answers are thus seen to pass through.
  EXPECT_TRUE(zor_graphics_buildGPUPathDataFromShape2D(shape, rect, path));
  getFakeGraphicsJournal().m_pathResult = FALSE;
  EXPECT_FALSE(zor_graphics_buildGPUPathShaderData(path, contours, segments));
  const std::vector<FakeGraphicsJournal::PathCall>& pathCalls = getFakeGraphicsJournal().m_pathCalls;
  ASSERT_EQ(pathCalls.size(), 2u);
  // The shape call was made first, so slot 70 comes before slot 69 here. In both records m_path is
  // the input, while m_first is an output: the path data for slot 70, the contour array for slot
  // 69.
  EXPECT_EQ(pathCalls[0].m_slot, 70u);
  EXPECT_EQ(pathCalls[0].m_path, shape);
  EXPECT_EQ(pathCalls[0].m_first, &path);
  EXPECT_EQ(pathCalls[0].m_rect, &rect);
  EXPECT_EQ(pathCalls[1].m_slot, 69u);
  EXPECT_EQ(pathCalls[1].m_path, &path);
  EXPECT_EQ(pathCalls[1].m_first, &contours);
  EXPECT_EQ(pathCalls[1].m_second, &segments);
  // Checked after five completed calls, so a lock kept by one of them would show here.
  EXPECT_TRUE(lockIsFree());
}

TEST_F(GraphicsFunctions, AnEmptyEntryWarnsWithItsOwnNameAndLeavesTheLockFree) {
  // Just these four entries are emptied. The table and the application data stay in place, so the
  // functions get as far as the entry itself.
  for (uint32_t slot = 67; slot <= 70; ++slot) {
    m_appData->m_graphics->m_slots[slot] = nullptr;
  }
  GPUPathData path;
  Array<GPUPathContourShaderData> contours;
  Array<GPUPathSegmentShaderData> segments;
  // The calls run inside the capture, and their printed output is returned once the lambda ends.
  // The local objects are captured by reference, so they must outlive it.
  const std::string log = captureStdout([&] {
    EXPECT_EQ(zor_graphics_createGPUGraphicsDevice(FALSE, nullptr, 0, FALSE, FALSE, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(zor_graphics_createSoftwareGraphicsDevice(FALSE, nullptr, 0), nullptr);
    EXPECT_FALSE(zor_graphics_buildGPUPathShaderData(path, contours, segments));
    EXPECT_FALSE(zor_graphics_buildGPUPathDataFromShape2D(nullptr, Rect<float>(), path));
  });
  // One message is pinned with its level, module and full signature. The other three are checked
  // from "Function pointer" on, which still tells the functions apart and fixes NULL or FALSE as
  // the stated answer.
  EXPECT_TRUE(contains(log, "WARN  common zor::IGraphicsDevice* zor_graphics_createGPUGraphicsDevice(bool_t, "
                            "const zor::GraphicsDeviceTypeEnum*, size_t, bool_t, bool_t, "
                            "const zor::GraphicsDeviceTypeEnum*, size_t, bool_t*) - Function pointer "
                            "createGPUGraphicsDevice is NULL, unable to execute. Return NULL"))
      << log;
  EXPECT_TRUE(contains(log, "Function pointer createSoftwareGraphicsDevice is NULL, unable to execute. Return NULL"));
  EXPECT_TRUE(contains(log, "Function pointer buildGPUPathShaderData is NULL, unable to execute. Return FALSE"));
  EXPECT_TRUE(contains(log, "Function pointer buildGPUPathDataFromShape2D is NULL, unable to execute. Return FALSE"));
  EXPECT_TRUE(getFakeGraphicsJournal().m_deviceCalls.empty());
  // The early return for an empty entry has to release the lock as well.
  EXPECT_TRUE(lockIsFree());
}

TEST_F(GraphicsFunctions, WithoutApplicationDataEachFunctionWarnsWithItsOwnName) {
  // The installed pointer and the fixture's copy are both cleared. lockIsFree() dereferences that
  // copy, so it can't be used in this test.
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  GPUPathData path;
  Array<GPUPathContourShaderData> contours;
  Array<GPUPathSegmentShaderData> segments;
  const std::string log = captureStdout([&] {
    EXPECT_EQ(zor_graphics_createGPUGraphicsDevice(FALSE, nullptr, 0, FALSE, FALSE, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(zor_graphics_createSoftwareGraphicsDevice(FALSE, nullptr, 0), nullptr);
    EXPECT_FALSE(zor_graphics_buildGPUPathShaderData(path, contours, segments));
    EXPECT_FALSE(zor_graphics_buildGPUPathDataFromShape2D(nullptr, Rect<float>(), path));
  });
  // Compared as a whole: four lines in call order and nothing else on standard output. This
  // message differs from the one for an empty entry, with "WARN :" in front and no signature.
  EXPECT_EQ(log,
            "WARN : Application data is NULL, cannot execute call createGPUGraphicsDevice. Return NULL\n"
            "WARN : Application data is NULL, cannot execute call createSoftwareGraphicsDevice. Return NULL\n"
            "WARN : Application data is NULL, cannot execute call buildGPUPathShaderData. Return FALSE\n"
            "WARN : Application data is NULL, cannot execute call buildGPUPathDataFromShape2D. Return FALSE\n");
  // The fake's journal can still be read without application data, and it shows that no entry was
  // reached.
  EXPECT_TRUE(getFakeGraphicsJournal().m_deviceCalls.empty());
  EXPECT_TRUE(getFakeGraphicsJournal().m_pathCalls.empty());
}

}  // namespace
