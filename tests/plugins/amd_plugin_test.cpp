// The AMD plug-in loaded into a test host over the stub AMF runtime: the constants its entry points
// answer, the runtime opening with its version and trace routing, the refusals that leave nothing
// loaded, the inert decoder, and the guard over a shared texture's device.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "amd_class_guids.h"
#include "amd_plugin_support.h"
#include "zor_common/application/version.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_plugins_test::amfStub;

// Fixture for the tests below, which judge the plug-in from outside: by what its entry points
// return, what it logs, what the stub recorded, and the two probes here. SetUp has already opened
// the plug-in and reset the stub but has not initialized the plug-in, so each test decides when,
// and under which script, that happens.
class AmdPlugin : public zor_plugins_test::AmdPluginHostTest {
 protected:
  // Both exported pointers must be set to count as loaded. dataSymbol gives null for a symbol it
  // cannot find, so a missing symbol reads as not loaded too.
  bool runtimeLoaded() const {
    return dataSymbol<amf::AMFFactory*>("lib_zor_amfFactory") != nullptr &&
           dataSymbol<amf::AMFInit_Fn>("zor_lib_AMFInit") != nullptr;
  }
  // Asks the object factory for the class by name, since a registered class can be created and an
  // unregistered one gives null. After the release the pointer is only compared with null, not
  // followed.
  bool decoderRegistered() const {
    IObject* decoder = zor_createObjectFromName(String("AMFFrameDecoder"));
    if (decoder != nullptr) {
      decoder->release();
    }
    return decoder != nullptr;
  }
};

TEST_F(AmdPlugin, AnswersThePlugInsConstants) {
  const struct {
    const char* entryPoint;
    const char* text;
  } texts[] = {
      {"zor_plugin_getName", "AMD"},
      {"zor_plugin_getLongName", "AMD Plugin Module v1.6.0 (Orvantis Framework)"},
      {"zor_plugin_getGUID", "5745d0d6-b58d-4b6d-8dd1-d5ea141c10f4"},
      {"zor_plugin_getDescription", "Plugin Module for supporting AMD graphics cards"},
      {"zor_plugin_getNamespace", "ZOR"},
      {"zor_plugin_getDependenciesComponentModules", "common, core, picture, libVulkan"},
      {"zor_plugin_getDependenciesPluginModules", ""},
  };
  for (const auto& expected : texts) {
    auto getter = entry<const char* (*)()>(expected.entryPoint);
    ASSERT_NE(getter, nullptr) << expected.entryPoint;
    EXPECT_STREQ(getter(), expected.text) << expected.entryPoint;
  }
  // The number packs the v1.6.0 of the long name: major 1 at bit 40 (0x10000000000), minor 6 at
  // bit 16 (0x60000) and patch 0 in the lowest bits.
  EXPECT_EQ(entry<uint64_t (*)()>("zor_plugin_getVersion")(), 0x10000060000u);
  EXPECT_EQ(entry<void* (*)(const char*)>("zor_plugin_getProcAddress")("enumPublicObjects"), nullptr);
}

TEST_F(AmdPlugin, InitializeAsksTheRuntimeForVersion152AndRegistersTheClasses) {
  const std::string log = captureStdout([&] { EXPECT_EQ(initializePlugin(m_appData), 1); });
  // Here each part takes 16 bits: 0x0001, 0x0005, 0x0002 and 0x0000 read as 1.5.2.0. This is a
  // different packing from the plug-in's own version number.
  EXPECT_EQ(amfStub()->requestedVersion, 0x1000500020000u);
  EXPECT_TRUE(runtimeLoaded());
  // Below TRACE the runtime's tracing is left alone.
  EXPECT_EQ(amfStub()->count("Factory.GetTrace"), 0u);
  EXPECT_TRUE(amfStub()->traceCalls.empty());
  const struct {
    const char* name;
    zor::GUID_t guid;
  } classes[] = {
      {"AMFFrameDecoder", zor::ZOR_AMF_FRAME_DECODER_CLASS_GUID},
      {"AMFFrameDecoderContext", zor::ZOR_AMF_FRAME_DECODER_CONTEXT_CLASS_GUID},
      {"AMFFrameEncoder", zor::ZOR_AMF_FRAME_ENCODER_CLASS_GUID},
      {"AMFFrameEncoderContext", zor::ZOR_AMF_FRAME_ENCODER_CONTEXT_CLASS_GUID},
  };
  // Each class is made twice, and the checks cross over: the object made by name must report the
  // GUID, and the one made by GUID must report the name. A class registered under another's GUID
  // would therefore fail.
  for (const auto& c : classes) {
    IObject* byName = zor_createObjectFromName(String(c.name));
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(c.guid, String());
    ASSERT_NE(byName, nullptr) << c.name;
    ASSERT_NE(byGUID, nullptr) << c.name;
    EXPECT_TRUE(byName->getClassGUID() == c.guid) << c.name;
    EXPECT_STREQ(byGUID->getClassName().getData(), c.name);
    byName->release();
    byGUID->release();
  }
  // A second initialize answers 0 but must leave the running plug-in alone. The single recorded
  // AMFInit shows that it stopped before reaching the runtime again.
  const std::string again = captureStdout([&] { EXPECT_EQ(initializePlugin(m_appData), 0); });
  EXPECT_TRUE(contains(again, "Component module amd is already initialized")) << again;
  EXPECT_TRUE(runtimeLoaded());
  EXPECT_EQ(amfStub()->count("AMFInit"), 1u);
}

// Each refusal after the runtime was opened closes it again and registers nothing, so a later
// attempt starts from the beginning rather than finding the plug-in "already initialized".
TEST_F(AmdPlugin, ARefusingRuntimeLeavesNothingLoaded) {
  const struct {
    const char* what;
    // A pointer to member picks which scripted answer the loop below breaks, so one loop body
    // serves all three calls.
    amf::AMF_RESULT amf_stub::AmfStubControl::*result;
    zor::LogLevelEnum level;
    const char* message;
  } cases[] = {
      {"AMFInit", &amf_stub::AmfStubControl::initResult, zor::LogLevelEnum::DEBUG,
       "Unable to initialize AMF library with error:0x2A"},
      {"GetTrace", &amf_stub::AmfStubControl::getTraceResult, zor::LogLevelEnum::TRACE,
       "Unable to get AMF trace with error:0x2A"},
      {"GetDebug", &amf_stub::AmfStubControl::getDebugResult, zor::LogLevelEnum::TRACE,
       "Unable to get AMF debug with error:0x2A"},
  };
  for (const auto& c : cases) {
    // Every case needs a fresh host and a reset stub. The first TearDown closes what gtest set up
    // before the test body, later ones close the plug-in that the previous case's retry left
    // running, and gtest's own TearDown closes the last.
    TearDown();
    SetUp();
    // The level must be set before initializing, because the plug-in asks for the trace and debug
    // interfaces only at TRACE. At a lower level those two refusals would never be met.
    m_appData->setLogLevel(c.level);
    amfStub()->*c.result = 0x2A;
    const std::string log = captureStdout([&] { EXPECT_EQ(initializePlugin(m_appData), 0) << c.what; });
    EXPECT_TRUE(contains(log, c.message)) << c.what << "\n" << log;
    EXPECT_FALSE(runtimeLoaded()) << c.what;
    EXPECT_FALSE(decoderRegistered()) << c.what;
    // The retry runs in the same host without a deinitialize between. An answer of 1 therefore
    // proves that the failed attempt took back its own state.
    amfStub()->*c.result = amf::AMF_OK;
    const std::string retry = captureStdout([&] { EXPECT_EQ(initializePlugin(m_appData), 1) << c.what; });
    EXPECT_FALSE(contains(retry, "already initialized")) << c.what;
  }
}

TEST_F(AmdPlugin, WithoutTheVulkanModuleNothingIsOpened) {
  // Takes away the start function that SetUp registered. The zero AMFInit count below shows that
  // the dependency is checked before the runtime is opened, so there is nothing to undo.
  m_appData->m_libVulkanInitializeFunction = nullptr;
  const std::string log = captureStdout([&] { EXPECT_EQ(initializePlugin(m_appData), 0); });
  EXPECT_TRUE(contains(log, "Unable to initialize component module dependency: libVulkan")) << log;
  EXPECT_EQ(amfStub()->count("AMFInit"), 0u);
  EXPECT_FALSE(runtimeLoaded());
}

TEST_F(AmdPlugin, AtTraceTheRuntimesTraceLinesReachTheLog) {
  m_appData->setLogLevel(zor::LogLevelEnum::TRACE);
  captureStdout([&] { ASSERT_EQ(initializePlugin(m_appData), 1); });
  const std::vector<std::string> expected = {
      "EnableWriter DebugOutput true",
      "SetWriterLevel DebugOutput 3",
      "SetGlobalLevel 3",
      "EnableWriter Console false",
      "RegisterWriter zor_amf_encoder_tracer_id true",
      "SetWriterLevel zor_amf_encoder_tracer_id 3",
  };
  // Comparing whole vectors fixes the order of the calls as well as their content, and an extra
  // call fails too.
  EXPECT_EQ(amfStub()->traceCalls, expected);
  ASSERT_NE(amfStub()->registeredWriter, nullptr);
  const std::string log = captureStdout([&] {
    // The test plays the runtime here and writes through the writer that the plug-in registered.
    // The text must arrive in the host's log at DEBUG with the writer's function signature, while
    // the scope argument is dropped.
    amfStub()->registeredWriter->Write(L"scope", L"encoder opened 1920x1080");
    amfStub()->registeredWriter->Flush();
  });
  EXPECT_TRUE(contains(log, "DEBUG")) << log;
  EXPECT_TRUE(contains(log, "virtual void ZORAMFTraceWriter::Write(const wchar_t*, const wchar_t*)")) << log;
  EXPECT_TRUE(contains(log, "encoder opened 1920x1080")) << log;
  EXPECT_FALSE(contains(log, "scope")) << log;
}

TEST_F(AmdPlugin, DeinitializeClosesTheRuntime) {
  captureStdout([&] { ASSERT_EQ(initializePlugin(m_appData), 1); });
  entry<void (*)()>("zor_plugin_deinitialize")();
  EXPECT_FALSE(runtimeLoaded());
  // An answer of 1 shows that deinitializing also cleared the "already initialized" state;
  // otherwise this call would answer 0.
  captureStdout([&] { EXPECT_EQ(initializePlugin(m_appData), 1); });
}

// The decoder is listed but offers nothing and decodes nothing.
TEST_F(AmdPlugin, TheDecoderRequestsAndDecodesNothing) {
  captureStdout([&] { ASSERT_EQ(initializePlugin(m_appData), 1); });
  // The cast gives null both for a class that was not registered and for one that is no frame
  // decoder, so the single check below covers both.
  auto* decoder = dynamic_cast<zor::IFrameDecoder*>(zor_createObjectFromName(String("AMFFrameDecoder")));
  ASSERT_NE(decoder, nullptr);
  EXPECT_STREQ(decoder->getLibName().getData(), "amf");
  EXPECT_EQ(decoder->getLibVersion(), zor_encodeVersion64(1, 4, 36));
  zor::List<zor::FrameCodecRequest*> requests;
  decoder->getCodecRequests(requests);
  // The second call shows that asking repeatedly does not add requests to the list either.
  decoder->getCodecRequests(requests);
  EXPECT_EQ(requests.getSize(), 0u);

  zor::IFrameDecoderContext* context = decoder->createFrameDecoderContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->getDecoder(), decoder);
  zor::IPackedFrameData* packed = zor_plugins_test::makePacked(16, 16, {0, 0, 0, 1, 0x65});
  // Three calls, but two warnings are expected, matching the two messages checked: the null packet
  // and the repeated initialize. The real packet gives null without a warning. The context arrives
  // from createFrameDecoderContext already initialized, which is why initialize is refused.
  std::string log = captureStdout([&] {
    EXPECT_EQ(context->decode(packed), nullptr);
    EXPECT_EQ(context->decode(nullptr), nullptr);
    EXPECT_FALSE(context->initialize(decoder));
  });
  EXPECT_TRUE(contains(log, "Cannot decode from NULL packedFrame")) << log;
  EXPECT_EQ(zor_plugins_test::countWarnings(log), 2u) << log;
  EXPECT_TRUE(contains(log, "Already initialized. Cannot initialize")) << log;
  packed->release();

  log = captureStdout([&] {
    EXPECT_TRUE(context->deinitialize());
    EXPECT_FALSE(context->deinitialize());
  });
  EXPECT_TRUE(contains(log, "Not initialized. Cannot deinitialize")) << log;
  // A decoder from another library tests the type check. The context had to be deinitialized
  // first, or the "already initialized" refusal would answer instead. The refused attempt must
  // leave the context free for the right decoder.
  auto* jpeg = dynamic_cast<zor::IFrameDecoder*>(zor_createObjectFromName(String("JpegFrameDecoder")));
  ASSERT_NE(jpeg, nullptr);
  log = captureStdout([&] { EXPECT_FALSE(context->initialize(jpeg)); });
  EXPECT_TRUE(contains(log, "Frame decoder is not amf. Cannot initialize")) << log;
  EXPECT_TRUE(context->initialize(decoder));
  jpeg->release();
  context->release();
  decoder->release();
}

// Tells whether another thread is kept out of the mutex. A recursive mutex lets its owner lock it
// again, so trying from the calling thread would succeed even while the lock is held. A successful
// try is undone at once, leaving the mutex as it was found.
bool heldElsewhere(zor::RecursiveMutex& p_mutex) {
  std::atomic<bool> taken{false};
  std::thread other([&] {
    if (p_mutex.tryLock()) {
      taken = true;
      p_mutex.unlock();
    }
  });
  other.join();
  return !taken;
}

TEST_F(AmdPlugin, OnlyAHandleThatNamesDeviceAndImageIsUsedAndOnlyALongOneLocks) {
  amf::AMFVulkanDevice device = {};
  amf::AMFVulkanSurface surface = {};
  zor::RecursiveMutex mutex;
  // The size says how much of the record counts. 48 bytes cover the basic fields and 8 more hold
  // the mutex pointer, so 56 is the first size that locks. At 55 the pointer is incomplete and the
  // handle is used without locking; at 47 even the basic part is cut.
  const struct {
    const char* what;
    uint32_t size;
    bool device, surface;
    bool usable, locks;
  } cases[] = {
      {"basic record", 48, true, true, true, false},
      {"record with its mutex", 56, true, true, true, true},
      {"longer record", 64, true, true, true, true},
      {"one byte short of a mutex", 55, true, true, true, false},
      {"too short", 47, true, true, false, false},
      {"no device", 48, false, true, false, false},
      {"no image", 48, true, false, false, false},
  };
  for (const auto& c : cases) {
    zor::AMFVulkanSharedHandle handle = {};
    handle.size = c.size;
    handle.device = c.device ? &device : nullptr;
    handle.surface = c.surface ? &surface : nullptr;
    // The mutex is filled in for every case, also where the size does not cover it. A guard that
    // ignored the size would then lock and be caught.
    handle.mutex = &mutex;
    EXPECT_EQ(zor::zor_getUsableAMFVulkanHandle(&handle) != nullptr, c.usable) << c.what;
    // The plain test texture would cut the record to 48 bytes and set its size to match, so no
    // case could ever lock. This one hands the record back whole.
    auto* texture = new zor_plugins_test::PassThroughTexture();
    texture->setSharedHandle(&handle);
    const uint32_t references = texture->getRefCount();
    {
      // The guard holds one texture reference until the block ends, whether or not the handle is
      // usable. Only the locking depends on the record. After the block both the reference and the
      // mutex must be given back.
      zor::AMFVulkanTextureLock lock(texture);
      EXPECT_EQ(texture->getRefCount(), references + 1) << c.what;
      EXPECT_EQ(heldElsewhere(mutex), c.locks) << c.what;
    }
    EXPECT_FALSE(heldElsewhere(mutex)) << c.what;
    EXPECT_EQ(texture->getRefCount(), references) << c.what;
    texture->release();
  }
}

}  // namespace
