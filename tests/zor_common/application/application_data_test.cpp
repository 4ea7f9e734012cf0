/*
 * Exercises the process-wide application data: its initial fields, its installation as the current
 * object, the directories it works out and creates, and the start and stop of the modules it
 * drives. Starting a module runs its prepared function once and keeps the outcome as state 1 or 2.
 * The test modules first start what they depend on and then put their own stop function at the
 * front of a shared list, which deinitialize walks from front to back. The installed object and
 * the g_ variables are shared by the whole process, so tests that install an object clear it again
 * and tests that use the variables set them first. Log lines go to standard output, where the
 * tests capture them.
 */
#include "zor_common/application/application_data.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/support/temporary_directory.h"
#include "zor_common/os/child_process.h"
#include "zor_common/os/process_info.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/version.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/zor_threading/thread_id.h"

namespace {

using zor::ApplicationData;
using zor::bool_t;
using zor::String;

// The test's own directory, with a trailing "/".
class TemporaryDirectory {
 public:
  std::string path() const { return m_directory.path() + "/"; }

 private:
  zor_test::TemporaryDirectory m_directory;
};

// The permission bits of a directory, or -1 when it is none.
int directoryMode(const std::string& p_path) {
  struct stat status;
  // The order matters: status is filled in only when stat succeeds, so the type test must come
  // second.
  if (stat(p_path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return -1;
  }
  // The mask keeps the set-user-ID, set-group-ID and sticky bits besides the nine permission bits,
  // so a comparison with 0700 also fails when one of those is set.
  return static_cast<int>(status.st_mode & 07777);
}

bool pathExists(const std::string& p_path) {
  struct stat status;
  // Unlike stat, lstat does not follow a symbolic link, so even a link that leads nowhere counts
  // as existing.
  return lstat(p_path.c_str(), &status) == 0;
}

// Copies by length instead of stopping at a zero byte, so stray bytes in a string would show up in
// a comparison.
std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

// Installs a fresh application data whose log lines go, in their full form, to standard output
// (where the tests capture them) instead of a log file; the log's own tests check the file.
class InstalledApplicationData : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    zor_setApplicationData(m_appData);
  }
  // Installing null destroys the current object, so there is no delete here and m_appData dangles
  // afterwards.
  void TearDown() override { zor_setApplicationData(nullptr); }

  // Borrowed: the installed slot owns the object. A test that installs another one destroys this
  // one and has to update the pointer, as the version test further down does.
  ApplicationData* m_appData = nullptr;
};

TEST(ApplicationDataConstruction, EveryFieldStartsAtItsInitialValue) {
  ApplicationData appData(TRUE, FALSE);
  EXPECT_EQ(appData.m_firstConstruction, TRUE);
  EXPECT_EQ(appData.m_useApplicationDirectory, FALSE);
  // This is version 1.5.0, the text the messages below print: the 1 stands at bit 40 and the 5 at
  // bit 16.
  EXPECT_EQ(appData.m_frameworkVersion, 0x10000050000ull);
  EXPECT_EQ(appData.m_logLevel, zor::LogLevelEnum::DEBUG);
  EXPECT_EQ(text(appData.m_logDirectory), "log/");
  EXPECT_EQ(appData.m_logRotation, FALSE);
  EXPECT_EQ(appData.m_logMaxNumOfFiles, 64u);
  EXPECT_EQ(appData.m_logRepeatCount, 0u);
  EXPECT_EQ(appData.m_logFileOpened, FALSE);
  EXPECT_EQ(appData.m_logLastSyncTime, 0);
  EXPECT_EQ(appData.m_logStream, nullptr);
  EXPECT_EQ(appData.m_pluginModulesHandler, nullptr);
  EXPECT_EQ(appData.m_userDataDirectory.getLength(), 0u);
  EXPECT_TRUE(appData.m_objectAllocatorsByName.isEmpty());
  EXPECT_TRUE(appData.m_deinitializeFunctions.isEmpty());
  EXPECT_EQ(appData.m_commonState, 0u);
  EXPECT_EQ(appData.m_remoteState, 0u);
  EXPECT_EQ(appData.m_coreInitializeFunction, nullptr);
  EXPECT_EQ(appData.m_remoteInitializeFunction, nullptr);
  EXPECT_EQ(appData.getPluginModules(TRUE), nullptr);

  // Seven tables of the sizes the modules fill, allocated and empty.
  ASSERT_NE(appData.m_core, nullptr);
  ASSERT_NE(appData.m_audio, nullptr);
  ASSERT_NE(appData.m_graphics, nullptr);
  ASSERT_NE(appData.m_gui, nullptr);
  ASSERT_NE(appData.m_project, nullptr);
  ASSERT_NE(appData.m_picture, nullptr);
  ASSERT_NE(appData.m_system, nullptr);
  // The sizes are pinned on purpose: adding or removing a table entry must be matched here.
  EXPECT_EQ(zor::CoreModuleFunctionTable::SLOT_COUNT, 124u);
  EXPECT_EQ(zor::AudioModuleFunctionTable::SLOT_COUNT, 4u);
  EXPECT_EQ(zor::GraphicsModuleFunctionTable::SLOT_COUNT, 71u);
  EXPECT_EQ(zor::GuiModuleFunctionTable::SLOT_COUNT, 70u);
  EXPECT_EQ(zor::ProjectModuleFunctionTable::SLOT_COUNT, 116u);
  EXPECT_EQ(zor::PictureModuleFunctionTable::SLOT_COUNT, 14u);
  EXPECT_EQ(zor::SystemModuleFunctionTable::SLOT_COUNT, 14u);
  // Only the core and project tables are walked entry by entry. The loop bounds repeat the sizes
  // checked above, so they have to change together.
  for (uint32_t slot = 0; slot < 124; ++slot) {
    EXPECT_EQ(appData.m_core->m_slots[slot], nullptr) << slot;
  }
  for (uint32_t slot = 0; slot < 116; ++slot) {
    EXPECT_EQ(appData.m_project->m_slots[slot], nullptr) << slot;
  }
}

// Records its own destruction, to see which objects zor_setApplicationData destroys.
class TracedApplicationData : public ApplicationData {
 public:
  explicit TracedApplicationData(bool* p_destroyed) : ApplicationData(TRUE, FALSE), m_destroyed(p_destroyed) {}
  // Replacement happens through a pointer to the base class, so this runs only because the base
  // destructor is virtual.
  ~TracedApplicationData() override { *m_destroyed = true; }

 private:
  // Points to a variable of the test, which must outlive the object.
  bool* m_destroyed;
};

TEST(ApplicationDataInstallation, InstallingTheSameObjectKeepsItAndAnotherReplacesAndDestroysIt) {
  bool firstDestroyed = false;
  bool secondDestroyed = false;
  TracedApplicationData* first = new TracedApplicationData(&firstDestroyed);
  TracedApplicationData* second = new TracedApplicationData(&secondDestroyed);
  // Relies on earlier tests having cleared the installed object.
  EXPECT_EQ(zor_getApplicationData(), nullptr);

  zor_setApplicationData(first);
  // Installing the current object again must not destroy it, or the slot would be left pointing to
  // freed memory.
  zor_setApplicationData(first);
  EXPECT_FALSE(firstDestroyed);
  EXPECT_EQ(zor_getApplicationData(), first);

  zor_setApplicationData(second);
  EXPECT_TRUE(firstDestroyed);
  EXPECT_EQ(zor_getApplicationData(), second);

  zor_setApplicationData(nullptr);
  EXPECT_TRUE(secondDestroyed);
  EXPECT_EQ(zor_getApplicationData(), nullptr);
}

// Ties a getter to the field it must read and to the warning it must give, so that one loop can
// cover them. The field is a pointer to member and is applied to whichever object the test uses.
struct DirectoryGetterCase {
  bool_t (*m_getter)(String&);
  String ApplicationData::*m_field;
  const char* m_message;
};

const DirectoryGetterCase DIRECTORY_GETTERS[] = {
    {zor_getExecutableDirectory, &ApplicationData::m_executableDirectory,
     "WARN : Application data is NULL, cannot get executable directory\n"},
    {zor_getApplicationDirectory, &ApplicationData::m_applicationDirectory,
     "WARN : Application data is NULL, cannot get application directory\n"},
    {zor_getLibrariesDirectory, &ApplicationData::m_librariesDirectory,
     "WARN : Application data is NULL, cannot get libraries directory\n"},
    {zor_getPluginsDirectory, &ApplicationData::m_pluginsDirectory,
     "WARN : Application data is NULL, cannot get plugins directory\n"},
    {zor_getResourcesDirectory, &ApplicationData::m_resourcesDirectory,
     "WARN : Application data is NULL, cannot get resources directory\n"},
    {zor_getUserDataDirectory, &ApplicationData::m_userDataDirectory,
     "WARN : Application data is NULL, cannot get user data directory\n"},
};

TEST(ApplicationDataDirectories, GettersWithoutApplicationDataWarnAndLeaveTheOutputAlone) {
  for (const DirectoryGetterCase& getter : DIRECTORY_GETTERS) {
    String out("unchanged");
    // With nothing installed, the line is in its short form, without the operation's signature, so
    // it can be compared as a whole.
    testing::internal::CaptureStdout();
    EXPECT_EQ(getter.m_getter(out), FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), getter.m_message);
    EXPECT_EQ(text(out), "unchanged");
  }
}

TEST_F(InstalledApplicationData, GettersCopyTheirOwnDirectory) {
  int index = 0;
  // All fields are written before any is read. The values /dir0/ to /dir5/ differ, so a getter
  // that returns a neighbour's directory is caught.
  for (const DirectoryGetterCase& getter : DIRECTORY_GETTERS) {
    m_appData->*getter.m_field = String::newFormatted("/dir%d/", index++);
  }
  // The numbering restarts so that the second loop expects the same values in the same order.
  index = 0;
  for (const DirectoryGetterCase& getter : DIRECTORY_GETTERS) {
    String out;
    EXPECT_EQ(getter.m_getter(out), TRUE);
    EXPECT_EQ(text(out), "/dir" + std::to_string(index++) + "/");
  }
}

TEST(ApplicationDataDirectories, EssentialDirectoriesAreTheExecutableDirectory) {
  ApplicationData appData(TRUE, FALSE);
  String processDirectory;
  ASSERT_TRUE(zor_getCurrentProcessDirectory(processDirectory));
  appData.prepareAndSetEssentialDirectories();
  EXPECT_EQ(text(appData.m_executableDirectory), text(processDirectory));
  EXPECT_EQ(text(appData.m_applicationDirectory), text(processDirectory));
  EXPECT_EQ(text(appData.m_librariesDirectory), text(processDirectory));
  EXPECT_EQ(text(appData.m_resourcesDirectory), text(processDirectory));
  EXPECT_EQ(text(appData.m_pluginsDirectory), text(processDirectory));
  // The user data directory is not one of the essential ones; it stays empty until its own prepare
  // call.
  EXPECT_EQ(appData.m_userDataDirectory.getLength(), 0u);
}

TEST(ApplicationDataDirectories, UserDataDirectoryBelowAGivenBaseIsCreatedLevelByLevel) {
  TemporaryDirectory base;
  ApplicationData appData(TRUE, FALSE);
  // The umask removes permission bits from new directories: under a mask of 077 the expected 0755
  // would end up as 0700. It belongs to the whole process, so the old value is put back straight
  // after the call.
  const mode_t previousMask = umask(0);
  appData.prepareAndSetUserDataDirectory(String(base.path().c_str()), "A/B", "Viewer",
                                         zor::DirectoryPermissionTypeEnum::EVERYONE_READ);
  umask(previousMask);
  EXPECT_EQ(text(appData.m_userDataDirectory), base.path() + "A/B/Viewer/");
  // The name "A/B" stands for two levels, and each new level gets the requested permission, not
  // just the last.
  EXPECT_EQ(directoryMode(base.path() + "A"), 0755);
  EXPECT_EQ(directoryMode(base.path() + "A/B"), 0755);
  EXPECT_EQ(directoryMode(base.path() + "A/B/Viewer"), 0755);
}

TEST(ApplicationDataDirectories, BaseSlashesAreMadeCoherentAndAnEmptyApplicationIsTheProcessName) {
  TemporaryDirectory base;
  std::string backslashed = base.path();
  // Only the final slash of the base is turned into a backslash. The expected path has a forward
  // slash there again.
  backslashed.back() = '\\';
  String processName;
  ASSERT_TRUE(zor_getCurrentProcessName(processName));
  ApplicationData appData(TRUE, FALSE);
  appData.prepareAndSetUserDataDirectory(String(backslashed.c_str()), "", "",
                                         zor::DirectoryPermissionTypeEnum::OWNER_ONLY);
  // An empty organisation adds no level, while an empty application name is replaced by the
  // process name.
  EXPECT_EQ(text(appData.m_userDataDirectory), base.path() + text(processName) + "/");
  EXPECT_EQ(directoryMode(base.path() + text(processName)), 0700);
}

TEST(ApplicationDataDirectories, WithTheApplicationDirectoryFlagAnEmptyBaseMeansTheApplicationDirectory) {
  TemporaryDirectory application;
  ApplicationData appData(TRUE, TRUE);
  appData.m_applicationDirectory = application.path().c_str();

  // With the flag set and an empty base, the two names are ignored: the result is the application
  // directory itself, and no directory "A" appears.
  appData.prepareAndSetUserDataDirectory("", "A/B", "Viewer", zor::DirectoryPermissionTypeEnum::OWNER_ONLY);
  EXPECT_EQ(text(appData.m_userDataDirectory), application.path());
  EXPECT_FALSE(pathExists(application.path() + "A"));

  // The log directory follows the same rule but still adds its own last level, which is created
  // with owner-only permission.
  appData.prepareAndSetLogDirectory("", "A/B", "Viewer", zor::DirectoryPermissionTypeEnum::OWNER_ONLY);
  EXPECT_EQ(text(appData.m_logDirectory), application.path() + "log/");
  EXPECT_EQ(directoryMode(application.path() + "log"), 0700);
  EXPECT_FALSE(pathExists(application.path() + "A"));
}

TEST(ApplicationDataDirectories, LogDirectoryBelowAGivenBaseEndsInLog) {
  TemporaryDirectory base;
  // The flag is set here too, yet a base that is given takes precedence over it.
  ApplicationData appData(TRUE, TRUE);
  appData.prepareAndSetLogDirectory(String(base.path().c_str()), "A", "Viewer",
                                    zor::DirectoryPermissionTypeEnum::OWNER_ONLY);
  String logDirectory;
  appData.getLogDirectory(logDirectory);
  EXPECT_EQ(text(logDirectory), base.path() + "A/Viewer/log/");
  EXPECT_EQ(directoryMode(base.path() + "A/Viewer/log"), 0700);
}

// An ordinary user's directories live below $XDG_CONFIG_HOME, else below $HOME/.config; the
// superuser's would be below /usr/share, so the check runs in a child that gave up root.
TEST(ApplicationDataDirectories, OrdinaryUserDirectoriesLiveBelowTheUserConfigurationDirectory) {
  TemporaryDirectory home;
  // The child runs under another user ID and could not create anything in a directory owned by the
  // test process. Giving a directory to another user needs root rights, so the test requires them.
  ASSERT_EQ(chown(home.path().c_str(), zor_test::UNPRIVILEGED_ID, zor_test::UNPRIVILEGED_ID), 0);
  const std::string root = home.path();
  // A failed check inside a child process would not reach the parent's test result, so the child
  // returns a different number for each failed step and the parent compares it with 0. Changes to
  // the umask and the environment stay in the child.
  const int status = zor_test::runAsUnprivilegedChild([&root]() {
    umask(0);
    const std::string config = root + "x";
    if (mkdir(config.c_str(), 0700) != 0) return 1;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ApplicationData appData(TRUE, FALSE);
    appData.prepareAndSetUserDataDirectory("", "A/B", "Viewer", zor::DirectoryPermissionTypeEnum::OWNER_ONLY);
    if (text(appData.m_userDataDirectory) != config + "/A/B/Viewer/") return 2;
    // Both levels of the organisation and the application level are checked, since an intermediate
    // directory with wider permissions would be easy to miss.
    if (directoryMode(config + "/A") != 0700 || directoryMode(config + "/A/B") != 0700 ||
        directoryMode(config + "/A/B/Viewer") != 0700) {
      return 3;
    }
    appData.prepareAndSetLogDirectory("", "A/B", "Viewer", zor::DirectoryPermissionTypeEnum::EVERYONE_WRITE);
    if (text(appData.m_logDirectory) != config + "/A/B/Viewer/log/") return 4;
    // Whatever permission the caller asks for, the log directory is private to the user.
    if (directoryMode(config + "/A/B/Viewer/log") != 0700) return 5;

    // Without this variable the lookup falls back to HOME, which the next steps prepare.
    unsetenv("XDG_CONFIG_HOME");
    if (mkdir((root + ".config").c_str(), 0700) != 0) return 8;
    // The root path ends in a slash, and HOME is set without it, as is usual. The expected path
    // then has exactly one slash before ".config".
    setenv("HOME", root.substr(0, root.size() - 1).c_str(), 1);
    ApplicationData homeData(TRUE, FALSE);
    homeData.prepareAndSetUserDataDirectory("", "", "Viewer", zor::DirectoryPermissionTypeEnum::OWNER_ONLY);
    if (text(homeData.m_userDataDirectory) != root + ".config/Viewer/") return 6;
    if (directoryMode(root + ".config/Viewer") != 0700) return 7;
    return 0;
  });
  EXPECT_EQ(status, 0);
}

// A fresh account has no configuration home: it is made owner-only, whatever the umask and the
// permission asked for the levels below, and so are the missing levels above a configured one.
TEST(ApplicationDataDirectories, AMissingUserConfigurationDirectoryIsMadePrivateWithTheLevelsBelowIt) {
  struct Case {
    const char* m_name;
    const char* m_configHome;  // below the temporary home; null: XDG_CONFIG_HOME unset
    const char* m_made;        // the configuration home, below the temporary home
  };
  const Case cases[] = {
      {"only HOME", nullptr, ".config"},
      {"XDG_CONFIG_HOME two levels deep", "a/b", "a/b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    TemporaryDirectory home;
    ASSERT_EQ(chown(home.path().c_str(), zor_test::UNPRIVILEGED_ID, zor_test::UNPRIVILEGED_ID), 0);
    const std::string root = home.path();
    // The case is captured by reference, which is fine because the parent waits here for the
    // child's status before the loop moves on.
    const int status = zor_test::runAsUnprivilegedChild([&root, &c]() {
      // With an empty mask the file system takes nothing away, so a mode of 0700 can only come
      // from the mode the code asks for.
      umask(0);
      setenv("HOME", root.substr(0, root.size() - 1).c_str(), 1);
      if (c.m_configHome != nullptr) {
        setenv("XDG_CONFIG_HOME", (root + c.m_configHome).c_str(), 1);
      } else {
        unsetenv("XDG_CONFIG_HOME");
      }
      const std::string made = root + c.m_made;
      ApplicationData appData(TRUE, FALSE);
      appData.prepareAndSetUserDataDirectory("", "A/B", "Viewer", zor::DirectoryPermissionTypeEnum::EVERYONE_READ);
      appData.prepareAndSetLogDirectory("", "A/B", "Viewer", zor::DirectoryPermissionTypeEnum::EVERYONE_WRITE);
      if (text(appData.m_userDataDirectory) != made + "/A/B/Viewer/") return 1;
      if (directoryMode(made) != 0700) return 2;
      // In the "a/b" case the level "a" is missing as well and must be just as private as the
      // configuration home below it.
      if (c.m_configHome != nullptr && directoryMode(root + "a") != 0700) return 3;
      // Below the configuration home the request counts again: reading for everyone gives 0755.
      // The log directory stays at 0700 although writing for everyone was asked for.
      if (directoryMode(made + "/A/B/Viewer") != 0755) return 4;
      if (directoryMode(made + "/A/B/Viewer/log") != 0700) return 5;
      return 0;
    });
    EXPECT_EQ(status, 0);
  }
}

// ---- Component modules ----

int g_initializeCalls = 0;
// Tests set this before each use, as it keeps the value an earlier test left behind.
bool_t g_initializeResult = TRUE;
ApplicationData* g_initializeArgument = nullptr;

// Records the call and returns the chosen outcome. It starts nothing itself, so the tests see only
// how the application data handles success and failure.
bool_t countingInitialize(ApplicationData* p_applicationData) {
  ++g_initializeCalls;
  g_initializeArgument = p_applicationData;
  return g_initializeResult;
}

// Three member pointers describe one module, so a single loop can call its operation, prepare its
// function and read its state on any object.
struct ModuleCase {
  bool_t (ApplicationData::*m_operation)();
  zor::ModuleInitialize_FUNC ApplicationData::*m_function;
  uint32_t ApplicationData::*m_state;
  const char* m_name;
};

// Builds three member names from one word: core becomes coreInitialize, m_coreInitializeFunction
// and m_coreState. The message text is passed separately because it does not follow the member
// names, as with libD3D11 and "lib module:D3D11".
#define ZOR_MODULE_CASE(p_module, p_name) \
  {&ApplicationData::p_module##Initialize, &ApplicationData::m_##p_module##InitializeFunction, \
   &ApplicationData::m_##p_module##State, p_name}

const ModuleCase MODULES[] = {
    ZOR_MODULE_CASE(core, "module:core"),
    ZOR_MODULE_CASE(geometry, "module:geometry"),
    ZOR_MODULE_CASE(picture, "module:picture"),
    ZOR_MODULE_CASE(sample, "module:sample"),
    ZOR_MODULE_CASE(system, "module:system"),
    ZOR_MODULE_CASE(project, "module:project"),
    ZOR_MODULE_CASE(engine, "module:engine"),
    ZOR_MODULE_CASE(audio, "module:audio"),
    ZOR_MODULE_CASE(graphics, "module:graphics"),
    ZOR_MODULE_CASE(physics, "module:physics"),
    ZOR_MODULE_CASE(libCairo, "lib module:cairo"),
    ZOR_MODULE_CASE(libD3D11, "lib module:D3D11"),
    ZOR_MODULE_CASE(libVulkan, "lib module:vulkan"),
    ZOR_MODULE_CASE(libOpenGL, "lib module:OpenGL"),
    ZOR_MODULE_CASE(libShaderc, "lib module:Shaderc"),
    ZOR_MODULE_CASE(libOpenAL, "lib module:OpenAL"),
    ZOR_MODULE_CASE(libOggVorbis, "lib module:OggVorbis"),
    ZOR_MODULE_CASE(libOpenSSL, "lib module:OpenSSL"),
    ZOR_MODULE_CASE(gui, "module:gui"),
    ZOR_MODULE_CASE(language, "module:language"),
    ZOR_MODULE_CASE(remote, "module:remote"),
};

#undef ZOR_MODULE_CASE

TEST(ApplicationDataModules, EachModuleNeedsItsPreparedFunctionAndKeepsItsFirstOutcome) {
  for (const ModuleCase& module : MODULES) {
    SCOPED_TRACE(module.m_name);
    ApplicationData appData(TRUE, FALSE);

    testing::internal::CaptureStdout();
    // Nothing has been prepared, so the call fails, but the state stays 0. It does not count as an
    // outcome, and the module can still be started once its function is set.
    EXPECT_EQ((appData.*module.m_operation)(), FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("WARN : Cannot initialize ") + module.m_name + " before prepare call\n");
    EXPECT_EQ(appData.*module.m_state, 0u);

    // Prepared: the function runs once, with this object; success sticks.
    g_initializeCalls = 0;
    g_initializeResult = TRUE;
    appData.*module.m_function = countingInitialize;
    EXPECT_EQ((appData.*module.m_operation)(), TRUE);
    // The second call answers from the stored state, which is why the counter below stays at 1.
    EXPECT_EQ((appData.*module.m_operation)(), TRUE);
    EXPECT_EQ(g_initializeCalls, 1);
    EXPECT_EQ(g_initializeArgument, &appData);
    EXPECT_EQ(appData.*module.m_state, 1u);

    // A failure sticks as well, until deinitialize.
    ApplicationData failing(TRUE, FALSE);
    g_initializeCalls = 0;
    g_initializeResult = FALSE;
    failing.*module.m_function = countingInitialize;
    EXPECT_EQ((failing.*module.m_operation)(), FALSE);
    // State 2 is remembered just like success: the function is not tried again, and the call keeps
    // returning FALSE.
    EXPECT_EQ((failing.*module.m_operation)(), FALSE);
    EXPECT_EQ(g_initializeCalls, 1);
    EXPECT_EQ(failing.*module.m_state, 2u);
    failing.deinitialize();
    // Deinitialize clears the function along with the state, so a module has to be prepared again
    // before it can start a second time.
    EXPECT_EQ(failing.*module.m_state, 0u);
    EXPECT_EQ(failing.*module.m_function, nullptr);
  }
}

TEST_F(InstalledApplicationData, BeforePrepareLineComesFromCommonWithTheOperationSignature) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(m_appData->remoteInitialize(), FALSE);
  const std::string line = testing::internal::GetCapturedStdout();
  // The test searches for the part from the closing bracket on and leaves open what stands before
  // it.
  EXPECT_NE(line.find("] WARN  common bool_t zor::ApplicationData::remoteInitialize() - Cannot initialize "
                      "module:remote before prepare call\n"),
            std::string::npos)
      << line;
  EXPECT_EQ(m_appData->m_remoteState, 0u);

  // Preparing afterwards is enough.
  g_initializeResult = TRUE;
  m_appData->m_remoteInitializeFunction = countingInitialize;
  EXPECT_EQ(m_appData->remoteInitialize(), TRUE);
  EXPECT_EQ(m_appData->m_remoteState, 1u);
}

TEST(CommonModule, InitializeInstallsRecordsTheMainThreadIgnoresBrokenPipesAndListsItsDeinitialize) {
  // The default handling is restored first, so that the ignored signal found below must be the
  // work of commonInitialize and not left over from an earlier test.
  signal(SIGPIPE, SIG_DFL);
  ApplicationData* appData = new ApplicationData(TRUE, FALSE);
  appData->m_logStream = stdout;
  appData->m_logFileOpened = TRUE;
  testing::internal::CaptureStdout();
  EXPECT_EQ(appData->commonInitialize(), TRUE);
  // The second call must have no further effect; the list below would otherwise hold two entries.
  EXPECT_EQ(appData->commonInitialize(), TRUE);
  // The log was pointed at standard output, so an empty capture proves that neither call logged
  // anything.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(appData->m_commonState, 1u);
  EXPECT_EQ(zor_getApplicationData(), appData);
  EXPECT_EQ(zor_getMainThreadId(), zor_getCurrentThreadId());
  struct sigaction action;
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &action), 0);
  EXPECT_EQ(action.sa_handler, SIG_IGN);
  ASSERT_EQ(appData->m_deinitializeFunctions.getSize(), 1u);
  EXPECT_EQ(appData->m_deinitializeFunctions.front(), &zor::commonDeinitialize);

  appData->deinitialize();
  EXPECT_EQ(appData->m_commonState, 0u);
  // Deinitialize left the object alive, as the line before still reads it. Clearing the slot is
  // what destroys it, since commonInitialize installed it.
  zor_setApplicationData(nullptr);
}

TEST(CommonModule, WithoutApplicationDataInitializeFailsAndDeinitializeWarns) {
  testing::internal::CaptureStdout();
  // With no object to use, initialize returns FALSE and deinitialize, which has no result, can
  // only warn. Neither may crash.
  EXPECT_EQ(zor::commonInitialize(nullptr), FALSE);
  zor::commonDeinitialize();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Application data is NULL, cannot initialize component module: common\n"
            "WARN : Application data is NULL, cannot deinitialize module: common\n");
}

struct VersionCase {
  uint64_t m_moduleVersion;
  bool_t m_compatible;
};

TEST(FrameworkVersion, MajorAndMinorMustMatchThePatchIsFree) {
  // A different minor version is refused in both directions, 1.4.0 as well as 1.6.0, while 1.5.7
  // passes against 1.5.0.
  const VersionCase cases[] = {
      {zor_encodeVersion64(1, 5, 0), TRUE},  {zor_encodeVersion64(1, 5, 7), TRUE},
      {zor_encodeVersion64(1, 6, 0), FALSE}, {zor_encodeVersion64(1, 4, 0), FALSE},
      {zor_encodeVersion64(2, 5, 0), FALSE}, {zor_encodeVersion64(0, 5, 0), FALSE},
  };
  for (const VersionCase& versionCase : cases) {
    EXPECT_EQ(zor_isFrameworkVersionCompatible(zor_getFrameworkVersion(), versionCase.m_moduleVersion),
              versionCase.m_compatible)
        << std::hex << versionCase.m_moduleVersion;
  }
}

TEST(FrameworkVersion, IncompatibleModulesAndPluginsAreRefusedWithTheirKind) {
  ApplicationData appData(TRUE, FALSE);
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_checkComponentModuleVersion(&appData, zor_encodeVersion64(1, 6, 0), "core", "f"), FALSE);
  EXPECT_EQ(zor_checkPluginModuleVersion(&appData, zor_encodeVersion64(2, 5, 1), "turbojpeg", "f"), FALSE);
  // The accepted plugin logs nothing: the captured text holds just the two lines of the refused
  // ones.
  EXPECT_EQ(zor_checkPluginModuleVersion(&appData, zor_encodeVersion64(1, 5, 7), "turbojpeg", "f"), TRUE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Application framework version:1.5.0 is incompatible with module framework version:1.6.0. "
            "Cannot initialize component module: core\n"
            "WARN : Application framework version:1.5.0 is incompatible with module framework version:2.5.1. "
            "Cannot initialize plugin module: turbojpeg\n");
}

// ---- A module driven through the module table, the way every real module is ----

std::vector<std::string> g_deinitialized;
// The version the test modules claim to be built for. The checks read it when a module starts, so
// a test has to change it before the initialize call.
uint64_t g_testModuleVersion = 0;

// A class with a fixed name and GUID that the test core module registers, so that objects can be
// created by interface and by name. Its base keeps a count of live objects.
class TestCoreClass : public zor_test::FactoryTestObject {
 public:
  TestCoreClass()
      : FactoryTestObject("TestCoreClass", zor_test::makeTestGUID("0a1c7e52-3f7a-4c10-9d2e-5b8f4a6c1d01"), "", nullptr) {}
};

void testCoreDeinitialize() { g_deinitialized.push_back("core"); }
void testGeometryDeinitialize() { g_deinitialized.push_back("geometry"); }

// The order is part of the contract. The version is checked before anything is touched, then the
// object is installed, because zor_addObjectAllocator takes no object and has to find the
// installed one. The common module starts next, and only then does this module register its own
// entries.
bool_t testCoreInitialize(ApplicationData* p_applicationData) {
  if (p_applicationData == nullptr ||
      !zor_checkComponentModuleVersion(p_applicationData, g_testModuleVersion, "core", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_applicationData);
  if (!p_applicationData->commonInitialize()) {
    return FALSE;
  }
  // Added at the front, ahead of the entries of the modules this one depends on. Walking the list
  // from the front then stops dependents before their dependencies.
  p_applicationData->m_deinitializeFunctions.pushFront(testCoreDeinitialize);
  zor_setInterfaceAllocator<zor::IObject>(p_applicationData, &zor_interfaceAllocator<zor::IObject, TestCoreClass>);
  zor_addObjectAllocator<TestCoreClass>();
  return TRUE;
}

// Starts core through the application data instead of calling its function directly, so a core
// that is already running is not started twice and a core failure is passed on as FALSE.
bool_t testGeometryInitialize(ApplicationData* p_applicationData) {
  if (p_applicationData == nullptr ||
      !zor_checkComponentModuleVersion(p_applicationData, g_testModuleVersion, "geometry", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_applicationData);
  if (!p_applicationData->coreInitialize()) {
    return FALSE;
  }
  p_applicationData->m_deinitializeFunctions.pushFront(testGeometryDeinitialize);
  return TRUE;
}

class ModuleTable : public InstalledApplicationData {
 protected:
  // The base fixture has to run first, as it creates and installs the object. The globals are
  // reset because other tests share them.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    g_deinitialized.clear();
    g_testModuleVersion = zor_getFrameworkVersion();
  }
};

TEST_F(ModuleTable, ModulesInitialiseTheirDependenciesAndDeinitialiseInReverseOrder) {
  m_appData->m_coreInitializeFunction = testCoreInitialize;
  m_appData->m_geometryInitializeFunction = testGeometryInitialize;
  ASSERT_EQ(m_appData->commonInitialize(), TRUE);
  // Core has not been started at this point; geometry starts it. The explicit call that follows
  // only finds it done and adds no further entry to the list.
  ASSERT_EQ(m_appData->geometryInitialize(), TRUE);
  EXPECT_EQ(m_appData->coreInitialize(), TRUE);
  EXPECT_EQ(m_appData->m_coreState, 1u);
  EXPECT_EQ(m_appData->m_geometryState, 1u);
  // From the front the list holds geometry, core and common.
  EXPECT_EQ(m_appData->m_deinitializeFunctions.getSize(), 3u);

  zor::IObject* byInterface = zor_createObject<zor::IObject>();
  ASSERT_NE(byInterface, nullptr);
  EXPECT_EQ(text(byInterface->getClassName()), "TestCoreClass");
  zor_releaseObject(byInterface);
  zor::IObject* byName = zor_createObjectFromName("TestCoreClass");
  ASSERT_NE(byName, nullptr);
  zor_releaseObject(byName);

  // Entries that deinitialize must keep or drop.
  // The common module registered "lz4" and "zip" already.
  m_appData->m_compressCallbacks.pushBack("test", new zor::List<zor::compressData_FUNC>(), nullptr);
  m_appData->m_serializerFileFormats.pushBack("zgp", "zbf", nullptr);
  // The key pairs a class GUID with a format name. The entry is added so that the checks after
  // deinitialize can see it dropped.
  m_appData->m_importFromDataCallbacks.pushBack(zor::Pair<zor::GUID_t, String>(zor::GUID_t{}, "bmp"),
                                                new zor::List<zor::importFromData_FUNC>(), nullptr);
  m_appData->m_variableAllocators.pushBack("TestVariable", &zor_unknownVariableAllocator<int>, nullptr);

  m_appData->deinitialize();
  // Only the two test modules record their names, so the common module's stop function, last in
  // the list, does not show up here.
  EXPECT_EQ(g_deinitialized, (std::vector<std::string>{"geometry", "core"}));
  EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty());
  EXPECT_EQ(m_appData->m_commonState, 0u);
  EXPECT_EQ(m_appData->m_coreState, 0u);
  EXPECT_EQ(m_appData->m_geometryState, 0u);
  EXPECT_EQ(m_appData->m_coreInitializeFunction, nullptr);
  EXPECT_EQ(m_appData->m_geometryInitializeFunction, nullptr);
  EXPECT_TRUE(m_appData->m_objectAllocatorsByName.isEmpty());
  EXPECT_TRUE(m_appData->m_objectAllocatorsByGUID.isEmpty());
  EXPECT_TRUE(m_appData->m_variableAllocators.isEmpty());
  EXPECT_TRUE(m_appData->m_importFromDataCallbacks.isEmpty());
  // The two entries of the common module and the "test" entry added above are kept, 2 + 1 = 3. The
  // file formats below are kept too, while allocators and import callbacks are dropped.
  EXPECT_EQ(m_appData->m_compressCallbacks.getSize(), 3u);
  EXPECT_EQ(m_appData->m_serializerFileFormats.getSize(), 1u);
  // Creation by name fails because the name table was emptied; creation by interface goes through
  // the module table and still works, as the next lines show.
  EXPECT_EQ(zor_createObjectFromName("TestCoreClass"), nullptr);

  // The tables keep their slots.
  byInterface = zor_createObject<zor::IObject>();
  ASSERT_NE(byInterface, nullptr);
  zor_releaseObject(byInterface);
  // The three objects created in this test have been released, so none may remain alive.
  EXPECT_EQ(zor_test::FactoryTestObject::getLiveCount().load(), 0);
}

TEST_F(ModuleTable, ADependencyThatWasNotPreparedFailsTheDependentModule) {
  m_appData->m_geometryInitializeFunction = testGeometryInitialize;
  testing::internal::CaptureStdout();
  // Geometry's function runs, asks for core, and gets FALSE because no core function was set.
  EXPECT_EQ(m_appData->geometryInitialize(), FALSE);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "WARN  common bool_t zor::ApplicationData::coreInitialize() - Cannot initialize module:core "
                "before prepare call\n"),
            std::string::npos);
  // Core never ran, so it stays at 0 and can still be prepared. Geometry did run and failed, so it
  // is at 2 and keeps refusing.
  EXPECT_EQ(m_appData->m_coreState, 0u);
  EXPECT_EQ(m_appData->m_geometryState, 2u);
  EXPECT_EQ(m_appData->geometryInitialize(), FALSE);
}

TEST_F(ModuleTable, AModuleOfAnotherMinorVersionRefusesBeforeRegisteringAnything) {
  g_testModuleVersion = zor_encodeVersion64(1, 6, 0);
  m_appData->m_coreInitializeFunction = testCoreInitialize;
  testing::internal::CaptureStdout();
  EXPECT_EQ(m_appData->coreInitialize(), FALSE);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                " WARN  core bool_t {anonymous}::testCoreInitialize(zor::ApplicationData*) - Application "
                "framework version:1.5.0 is incompatible with module framework version:1.6.0. Cannot initialize "
                "component module: core\n"),
            std::string::npos);
  // The refusal comes from the module's own function, so it counts as a failed start and not as an
  // unprepared one.
  EXPECT_EQ(m_appData->m_coreState, 2u);
  EXPECT_TRUE(m_appData->m_objectAllocatorsByName.isEmpty());
  EXPECT_EQ(m_appData->m_core->m_slots[0], nullptr);
  // The list is empty, so not even the common module was started: the version check comes before
  // that call.
  EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty());

  // A different patch level is accepted. The module installs the object it is given, which
  // replaces (and destroys) the fixture's.
  ApplicationData* patched = new ApplicationData(TRUE, FALSE);
  patched->m_logStream = stdout;
  patched->m_logFileOpened = TRUE;
  g_testModuleVersion = zor_encodeVersion64(1, 5, 7);
  patched->m_coreInitializeFunction = testCoreInitialize;
  EXPECT_EQ(patched->coreInitialize(), TRUE);
  EXPECT_EQ(zor_getApplicationData(), patched);
  // The old pointer is dangling now, and the fixture's object is the new one. TearDown destroys it
  // through the installed slot.
  m_appData = patched;
  m_appData->deinitialize();
}

void noDeinitialize() {}

// Without application data the assertion line goes to standard output; death tests read the
// child's standard error.
void sendStandardOutputToStandardError() {
  // Text still waiting in the buffer has to go to the old target first; after dup2 it would be
  // written to standard error and mix with the expected message.
  fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

// A valid entry stands before the null one, so the walk has to get past it to reach the assertion.
// The pattern is a regular expression, hence the escaped parentheses and star. The child must end
// by SIGABRT, not by a normal exit.
TEST(ApplicationDataDeathTest, AnEmptyDeinitialiseEntryIsAnAssertion) {
  EXPECT_EXIT(
      {
        sendStandardOutputToStandardError();
        ApplicationData appData(TRUE, FALSE);
        appData.m_deinitializeFunctions.pushBack(noDeinitialize);
        appData.m_deinitializeFunctions.pushBack(nullptr);
        appData.deinitialize();
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(\\*it != NULL\\)");
}

// A key whose callback list is null is treated as a broken table and ends the process instead of
// being skipped.
TEST(ApplicationDataDeathTest, AnImportCallbackEntryWithoutItsListIsAnAssertion) {
  EXPECT_EXIT(
      {
        sendStandardOutputToStandardError();
        ApplicationData appData(TRUE, FALSE);
        appData.m_importFromFileCallbacks.pushBack(zor::Pair<zor::GUID_t, String>(zor::GUID_t{}, "bmp"), nullptr,
                                                   nullptr);
        appData.deinitialize();
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(it1->m_second != NULL\\)");
}

TEST(ApplicationDataDeinitialize, ClosesAndUnlocksTheLogFileButNeverStandardOutput) {
  TemporaryDirectory directory;
  const std::string path = directory.path() + "viewer.log";
  ApplicationData appData(TRUE, FALSE);
  appData.m_logStream = fopen(path.c_str(), "wb");
  ASSERT_NE(appData.m_logStream, nullptr);
  // A shared lock, taken without waiting so that the test cannot hang.
  ASSERT_EQ(flock(fileno(appData.m_logStream), LOCK_SH | LOCK_NB), 0);
  // The lock was taken by the test, so the flag has to be set by hand to match it; deinitialize
  // must leave it FALSE.
  appData.m_logLockHeld = TRUE;
  // This short text normally stays in the stream's buffer, so finding it in the file later shows
  // that closing wrote it out.
  fputs("pending", appData.m_logStream);

  appData.deinitialize();
  EXPECT_EQ(appData.m_logStream, nullptr);
  EXPECT_EQ(appData.m_logLockHeld, FALSE);
  // Flushed, and no lock remains: another descriptor gets the exclusive lock at once.
  const int other = open(path.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  // An exclusive lock conflicts with a shared lock held through another open of the same file, so
  // this succeeds only when the first lock is gone.
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  char content[16] = {};
  // Seven is the length of "pending". The buffer was zeroed, so the text is terminated for the
  // string comparison.
  EXPECT_EQ(read(other, content, sizeof(content)), 7);
  EXPECT_STREQ(content, "pending");
  close(other);

  ApplicationData onStandardOutput(TRUE, FALSE);
  onStandardOutput.m_logStream = stdout;
  onStandardOutput.deinitialize();
  EXPECT_EQ(onStandardOutput.m_logStream, nullptr);
  // Asking for the flags of a closed descriptor returns -1, so any other result shows that
  // standard output is still open. Closing it would silence the tests that run afterwards.
  EXPECT_NE(fcntl(fileno(stdout), F_GETFD), -1);
}

}  // namespace
