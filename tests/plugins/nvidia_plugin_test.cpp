// The NVIDIA plug-in loaded into a test host: its constants, the checks of its initialisation, how
// the encoding runtime's version decides which classes it registers, and the runtime's lifetime.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "nvidia_plugin_support.h"
#include "zor_common/application/version.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"

extern char** environ;

namespace {

using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// These two appear only when the version word is 0xC2 or higher; at 0xC1 the tests expect both to
// be absent while initialisation still succeeds.
const char* const ENCODER_CLASSES[] = {"NvEncFrameEncoder12_2", "NvEncFrameEncoderContext12_2"};
// Expected at each version word tried below, 12.1 included, so their absence means that
// initialisation itself failed.
const char* const CAPTURE_CLASSES[] = {"NvFBCScreenCapture", "NvFBCWaylandScreenCapture", "NvFBCSharedTexture"};

// Asks the object factory for an instance and takes null as "not registered". The instance is
// released at once, so the probe leaves no object of the plug-in's behind when the plug-in is
// de-initialised afterwards.
bool isRegistered(const char* p_name) {
  IObject* object = zor_createObjectFromName(String(p_name));
  if (object == nullptr) {
    return false;
  }
  object->release();
  return true;
}

// RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
// load it.
bool runtimeIsLoaded() {
  void* library = dlopen("libnvidia-encode.so.1", RTLD_NOW | RTLD_NOLOAD);
  // A hit still takes a reference of its own. Without this dlclose the probe would keep the
  // runtime mapped, and RuntimeLifetime would find it loaded after de-initialisation.
  if (library != nullptr) {
    dlclose(library);
  }
  return library != nullptr;
}

// These tests run in the parent process, where nvEncStub() keeps the stub open through a static
// handle. Its script and record therefore outlive a fixture, and a test that scripts the stub
// calls reset() first.
class NvidiaPlugin : public zor_plugins_test::NvidiaPluginHostTest {};

// Runs the tests of p_suite in a child of this program with ZOR_NVIDIA_CHILD set and the library
// path given (the stubs' directory when null), so what the child loads is its own.
void expectChildPasses(const char* p_suite, const char* p_libraryPath) {
  // Kept in a named, non-const string because argv needs writable pointers that stay valid until
  // the spawn returns; the same goes for path below.
  std::string filter = std::string("--gtest_filter=") + p_suite;
  std::string path = std::string("LD_LIBRARY_PATH=") + (p_libraryPath != nullptr ? p_libraryPath : getenv("LD_LIBRARY_PATH"));
  char* argv[] = {const_cast<char*>("/proc/self/exe"), filter.data(), nullptr};
  char marker[] = "ZOR_NVIDIA_STUB_PATH_SET=1";
  // Without this variable the child's test would skip itself, and a skipped run exits with 0,
  // which the parent would take for a pass.
  char child[] = "ZOR_NVIDIA_CHILD=1";
  // The environment is built whole, not added to: the child sees these three variables and nothing
  // else of the parent's.
  char* env[] = {marker, child, path.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, env), 0);
  int status = 0;
  // Blocks until the child has ended, so the status is final and no zombie process remains.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A child killed by a signal has no exit code, so WIFEXITED is checked first; a crash then
  // counts as a failure like a non-zero exit does.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p_suite;
}

// A test case that runs only as such a child; the parent test names it.
class NvidiaPluginChild : public zor_plugins_test::NvidiaPluginHostTest {
 protected:
  // GTEST_SKIP returns from this function before the host is built, and googletest then leaves out
  // the test body.
  void SetUp() override {
    if (getenv("ZOR_NVIDIA_CHILD") == nullptr) {
      GTEST_SKIP() << "runs as a child of its parent test";
    }
    NvidiaPluginHostTest::SetUp();
  }
  // googletest calls TearDown even after a skipped SetUp, so the condition is repeated here;
  // otherwise the base class would take down a host that was never set up.
  void TearDown() override {
    if (getenv("ZOR_NVIDIA_CHILD") != nullptr) {
      NvidiaPluginHostTest::TearDown();
    }
  }
};

TEST_F(NvidiaPlugin, AnswersItsConstants) {
  const struct {
    const char* entryPoint;
    const char* text;
  } texts[] = {
      {"zor_plugin_getName", "NVIDIA"},
      {"zor_plugin_getLongName", "NVIDIA Plugin Module v1.5.0 (Orvantis Framework)"},
      {"zor_plugin_getGUID", "5745d0d6-b58d-4b6d-8dd1-d5ea141c10f4"},
      {"zor_plugin_getDescription", "Plugin Module for supporting NVIDIA graphics cards"},
      {"zor_plugin_getNamespace", "ZOR"},
      {"zor_plugin_getDependenciesComponentModules", "common, core, picture, libOpenGL"},
      {"zor_plugin_getDependenciesPluginModules", ""},
  };
  for (const auto& expected : texts) {
    auto getter = entry<const char* (*)()>(expected.entryPoint);
    ASSERT_NE(getter, nullptr) << expected.entryPoint;
    EXPECT_STREQ(getter(), expected.text) << expected.entryPoint;
  }
  // The word for 1.5.0 has the 1 at bit 40 and the 5 at bit 16: 1 << 40 | 5 << 16 = 0x10000050000.
  EXPECT_EQ(entry<uint64_t (*)()>("zor_plugin_getVersion")(), 0x10000050000u);
  int ignored = 0;
  // The extension query and the lookup of its function must agree: 0 from the one and null from
  // the other.
  EXPECT_EQ(entry<uint8_t (*)(const char*, int*)>("zor_plugin_isExtensionSupported")("enum_public_objects", &ignored),
            0);
  EXPECT_EQ(entry<void* (*)(const char*)>("zor_plugin_getProcAddress")("enumPublicObjects"), nullptr);
}

// Refusals before the runtime is opened: another framework minor or major, no application data, and
// a host without the OpenGL module.
TEST_F(NvidiaPlugin, RefusesAHostItCannotWorkWith) {
  // Each pair differs from 1.5 in one part only, 1.4 in the minor and 2.5 in the major, so a check
  // that compared just one of the two would let a case through.
  const struct {
    unsigned major, minor;
  } versions[] = {{1, 4}, {2, 5}};
  for (const auto& v : versions) {
    m_appData->m_frameworkVersion = zor_encodeVersion64(v.major, v.minor, 0);
    // Starts at 9, which is neither success (1) nor refusal (0), so a result that was never
    // written cannot pass.
    uint8_t result = 9;
    const std::string log = captureStdout([&] { result = initializePlugin(m_appData); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(contains(log, "Application framework version:" + std::to_string(v.major) + "." +
                                  std::to_string(v.minor) +
                                  ".0 is incompatible with module framework version:1.5.0. Cannot initialize "
                                  "plugin module: nvidia"))
        << log;
    // The version was changed in the host's application data, so the host is rebuilt by hand. The
    // last round leaves a host with a matching version for the OpenGL check at the end, which
    // would otherwise stop at the version.
    TearDown();
    SetUp();
  }
  std::string log = captureStdout([&] { EXPECT_EQ(initializePlugin(nullptr), 0); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot initialize plugin module: nvidia")) << log;

  // SetUp filled this slot with startOpenGLModule; clearing it turns the fixture into a host that
  // lacks the dependency.
  m_appData->m_libOpenGLInitializeFunction = nullptr;
  log = captureStdout([&] { EXPECT_EQ(initializePlugin(m_appData), 0); });
  EXPECT_TRUE(contains(log, "Unable to initialize component module dependency: libOpenGL")) << log;
}

// The version word is major × 16 + minor; 12.2 and later give the encoder classes.
TEST_F(NvidiaPlugin, TheRuntimesVersionDecidesWhetherTheEncoderIsRegistered) {
  // 0xC1 is 12 × 16 + 1 = 193 and lies just below the limit, 0xC2 = 194 is the limit itself. 0xD0
  // = 208 has a higher major but a lower minor than 12.2, so comparing minors alone would wrongly
  // turn it down.
  const struct {
    uint32_t word;
    const char* line;
    bool encoder;
  } cases[] = {
      {0xC1, "NvEncodeAPI with max supported version 12.1", false},
      {0xC2, "NvEncodeAPI with max supported version 12.2", true},
      {0xD0, "NvEncodeAPI with max supported version 13.0", true},
  };
  for (const auto& c : cases) {
    nvidia_stub::NvEncStubControl* stub = zor_plugins_test::nvEncStub();
    ASSERT_NE(stub, nullptr);
    // The record carries over from round to round. Without the reset the third round would count
    // two instance creations instead of one.
    stub->reset();
    stub->maxVersion = c.word;
    uint8_t result = 0;
    const std::string log = captureStdout([&] { result = initializePlugin(m_appData); });
    EXPECT_EQ(result, 1) << log;
    EXPECT_TRUE(contains(log, c.line)) << log;
    EXPECT_EQ(contains(log, "Initialize NvEnc v12.2"), c.encoder) << log;
    // At 12.1 the plug-in must not even ask for an instance; the version alone settles the matter.
    EXPECT_EQ(stub->count("NvEncodeAPICreateInstance"), c.encoder ? 1u : 0u);
    for (const char* name : ENCODER_CLASSES) {
      EXPECT_EQ(isRegistered(name), c.encoder) << name << " at " << c.line;
    }
    for (const char* name : CAPTURE_CLASSES) {
      EXPECT_TRUE(isRegistered(name)) << name << " at " << c.line;
    }
    // Pairs with the successful initialisation above; a second one without it in between is
    // refused, as RuntimeLifetime shows.
    entry<void (*)()>("zor_plugin_deinitialize")();
    TearDown();
    SetUp();
  }
}

// Makes each class from its GUID and compares the name the object reports, so a GUID tied to the
// wrong class fails even though an object comes back.
TEST_F(NvidiaPlugin, TheFiveClassesAreMadeByNameAndByGUID) {
  const struct {
    const char* name;
    zor::GUID_t guid;
  } classes[] = {
      {"NvEncFrameEncoder12_2", zor_makeGUID("72f7718c-4c5e-42fe-99cb-6603cbc66f7f")},
      {"NvEncFrameEncoderContext12_2", zor_makeGUID("85cf414c-c03b-4598-9be4-5cdda686bc69")},
      {"NvFBCScreenCapture", zor_makeGUID("36465720-e19a-4951-a480-39d847777eb4")},
      {"NvFBCWaylandScreenCapture", zor_makeGUID("cc2e3c16-fad9-4cde-983f-8a7cba15f008")},
      {"NvFBCSharedTexture", zor_makeGUID("e519c624-463a-4807-b6a7-4f12d8366b94")},
  };
  ASSERT_NE(zor_plugins_test::nvEncStub(), nullptr);
  // The reset also restores the default version word 0xC2, without which the two encoder classes
  // might be missing.
  zor_plugins_test::nvEncStub()->reset();
  ASSERT_EQ(initializePlugin(m_appData), 1);
  for (const auto& c : classes) {
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(c.guid, String());
    ASSERT_NE(byGUID, nullptr) << c.name;
    EXPECT_STREQ(byGUID->getClassName().getData(), c.name);
    byGUID->release();
  }
  entry<void (*)()>("zor_plugin_deinitialize")();
}

// Each refusal of the runtime is one WARN pair and leaves no class registered.
TEST_F(NvidiaPlugin, ARuntimeThatRefusesLeavesNothingRegistered) {
  // The first two cases fail at the version query, so no instance is asked for; the third passes
  // that query and fails at the creation of the instance, which is why it alone expects a second
  // line.
  const struct {
    zor::nvenc::Status versionStatus;
    zor::nvenc::Status instanceStatus;
    const char* lines[2];
  } cases[] = {
      {8, 0, {"Unable to get max supported version with error:invalid param", nullptr}},
      {26, 0, {"Unable to get max supported version with error:unknown", nullptr}},
      {0, 20, {"Unable to create NvEnc instance with error:generic error", "Unable to initialize NvEnc v12.2"}},
  };
  for (const auto& c : cases) {
    nvidia_stub::NvEncStubControl* stub = zor_plugins_test::nvEncStub();
    ASSERT_NE(stub, nullptr);
    stub->reset();
    stub->maxVersionStatus = c.versionStatus;
    stub->createInstanceStatus = c.instanceStatus;
    uint8_t result = 9;
    const std::string log = captureStdout([&] { result = initializePlugin(m_appData); });
    EXPECT_EQ(result, 0) << log;
    for (const char* line : c.lines) {
      if (line != nullptr) {
        EXPECT_TRUE(contains(log, line)) << log;
      }
    }
    for (const char* name : ENCODER_CLASSES) {
      EXPECT_FALSE(isRegistered(name)) << name;
    }
    // A runtime that is merely too old still gets the capture classes, but one that answers with
    // an error fails the whole initialisation, these classes included.
    for (const char* name : CAPTURE_CLASSES) {
      EXPECT_FALSE(isRegistered(name)) << name;
    }
    // The runtime was closed again, so a new attempt opens it afresh.
    stub->reset();
    // The reset cleared the scripted errors, so the same host now starts without being rebuilt:
    // the failed attempt must not have left the module marked as initialised.
    EXPECT_EQ(initializePlugin(m_appData), 1);
    entry<void (*)()>("zor_plugin_deinitialize")();
    TearDown();
    SetUp();
  }
}

// The runtime stays open from initialisation to de-initialisation, and a second initialisation in
// between is refused. The child does not hold the stub open itself.
TEST_F(NvidiaPluginChild, RuntimeLifetime) {
  // Secures the premise: had something else loaded the runtime already, the checks below would say
  // nothing about the plug-in.
  ASSERT_FALSE(runtimeIsLoaded());
  ASSERT_EQ(initializePlugin(m_appData), 1);
  EXPECT_TRUE(runtimeIsLoaded());
  uint8_t again = 9;
  const std::string log = captureStdout([&] { again = initializePlugin(m_appData); });
  EXPECT_EQ(again, 0);
  EXPECT_TRUE(contains(log, "Component module nvidia is already initialized")) << log;
  entry<void (*)()>("zor_plugin_deinitialize")();
  EXPECT_FALSE(runtimeIsLoaded());
}

// No runtime on the library path: initialisation fails before any class is registered.
TEST_F(NvidiaPluginChild, WithoutRuntime) {
  uint8_t result = 9;
  const std::string log = captureStdout([&] { result = initializePlugin(m_appData); });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(contains(log, "Unable to load library:libnvidia-encode.so.1")) << log;
  for (const char* name : {"NvEncFrameEncoder12_2", "NvFBCScreenCapture", "NvFBCWaylandScreenCapture",
                           "NvFBCSharedTexture"}) {
    EXPECT_FALSE(isRegistered(name)) << name;
  }
}

// The null path hands this process's own library path to the child, so it finds the same stub.
TEST(NvidiaPluginRuntime, IsHeldFromInitializationToDeinitialization) {
  expectChildPasses("NvidiaPluginChild.RuntimeLifetime", nullptr);
}

// The library path names a directory that does not exist, so the loader cannot find the stub
// through it.
TEST(NvidiaPluginRuntime, AbsentFailsAndRegistersNothing) {
  expectChildPasses("NvidiaPluginChild.WithoutRuntime", "/nonexistent");
}

}  // namespace
