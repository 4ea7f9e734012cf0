/*
 * Exercises the registry that finds import and export callbacks by class GUID and format name, for
 * bytes in memory and for files. Stub callbacks write what they were handed into the global
 * g_received and answer with a fake pointer or TRUE, so a test can see which registration ran and
 * with which arguments. The registrations live in an ApplicationData that the fixture creates for
 * each test and clears from the process afterwards. The test outside the fixture runs with no
 * application data installed and checks the printed warnings instead.
 */
#include "zor_common/runtime/import_export_registry.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <functional>
#include <string>

#include "zor_common/os/process_info.h"
#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/common_module.h"

namespace import_export_registry_test {

using zor::ApplicationData;
using zor::Array;
using zor::bool_t;
using zor::GUID_t;
using zor::IDataFormatInfo;
using zor::IObject;
using zor::String;
using zor::VariableTypeEnum;

// Both GUIDs serve as lookup keys. Callbacks are added under PICTURE_GUID alone, so SOUND_GUID
// stands for a class that has none.
constexpr GUID_t PICTURE_GUID = zor_makeGUID("0d6b4c1e-5a3f-4b2e-9c8d-7e6f5a4b3c2d");
constexpr GUID_t SOUND_GUID = zor_makeGUID("1e7c5d2f-6b4a-4c3f-8d9e-8f7a6b5c4d3e");

// Copies by explicit length, so the result does not depend on a terminator or stop at an embedded
// null character.
std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

// Tries the exclusive lock without waiting. When called from inside a callback, a failure means
// the lock is still held around the call, and a callback that registers something itself would
// then block. Application data must be installed, since the pointer is used unchecked.
bool callbacksLockIsFree() {
  ApplicationData* appData = zor_getApplicationData();
  if (!appData->m_callbacksLock.tryWriteLock()) {
    return false;
  }
  // The probe must give the lock back, or the next registration or dispatch would wait on it.
  appData->m_callbacksLock.unlock();
  return true;
}

// What the last callback received; the callbacks answer with a marker of which one ran.
struct Received {
  // Zero means that no callback ran; the stubs are instantiated with numbers from 1 up.
  int m_which = 0;
  VariableTypeEnum m_type = VariableTypeEnum::ZOR_VARIABLE_NONE;
  // Address of the byte array, input or output, compared for identity. The file forms leave it
  // null.
  const void* m_data = nullptr;
  // Path and format are kept as copies, because the strings passed to a callback need not outlive
  // the call.
  std::string m_path;
  std::string m_format;
  const void* m_info = nullptr;
  IObject* m_object = nullptr;
  bool m_lockWasFree = false;
};
Received g_received;

// Distinct non-null markers that are never dereferenced.
IObject* marker(int p_which) { return reinterpret_cast<IObject*>(static_cast<uintptr_t>(0x1000 * p_which)); }

// Each WHICH yields a separate function with its own address, so two of them can be registered
// under one key and told apart: importFromData<2> returns marker(2), the address 0x2000.
template <int WHICH>
IObject* importFromData(VariableTypeEnum p_type, const Array<unsigned char>& p_data, const String& p_format,
                        IDataFormatInfo* p_info) {
  // The values follow the field order of Received, so reordering its fields means changing all
  // four stubs. The lock is probed here because the dispatcher's call is still in progress at this
  // point.
  g_received = {WHICH, p_type, &p_data, "", text(p_format), p_info, nullptr, callbacksLockIsFree()};
  return marker(WHICH);
}

// An export can answer only TRUE or FALSE, so the test has to read m_which to learn which instance
// ran.
template <int WHICH>
bool_t exportToData(IObject* p_object, Array<unsigned char>& p_output, const String& p_format,
                    const IDataFormatInfo* p_info) {
  g_received = {WHICH, VariableTypeEnum::ZOR_VARIABLE_NONE, &p_output, "", text(p_format), p_info, p_object,
                callbacksLockIsFree()};
  return TRUE;
}

// Records the path as it arrives, after the dispatcher has resolved it. The stub opens no file, so
// the paths in the tests need not exist.
template <int WHICH>
IObject* importFromFile(VariableTypeEnum p_type, const String& p_path, const String& p_format,
                        IDataFormatInfo* p_info) {
  g_received = {WHICH, p_type, nullptr, text(p_path), text(p_format), p_info, nullptr, callbacksLockIsFree()};
  return marker(WHICH);
}

template <int WHICH>
bool_t exportToFile(IObject* p_object, const String& p_path, const String& p_format, const IDataFormatInfo* p_info) {
  g_received = {WHICH, VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr, text(p_path), text(p_format), p_info, p_object,
                callbacksLockIsFree()};
  return TRUE;
}

class ImportExportRegistry : public testing::Test {
 protected:
  void SetUp() override {
    // The record is a global and would otherwise carry the previous test's call into this one.
    g_received = Received();
    m_appData = new ApplicationData(TRUE, FALSE);
    // Log lines go to standard output so that CaptureStdout can show whether a lookup logged
    // anything. The stream is supplied ready for use, hence the flag set by hand below.
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    // A fatal failure here makes gtest skip the test body, which would otherwise work on a half
    // prepared registry.
    ASSERT_EQ(m_appData->commonInitialize(), TRUE);
    String cwd;
    ASSERT_TRUE(zor_getCurrentWorkingDirectory(cwd));
    m_cwd = text(cwd);
  }
  void TearDown() override {
    // Deinitialization comes first, while the data is still installed. Clearing the pointer
    // afterwards is what lets the test without application data pass its first assertion.
    m_appData->deinitialize();
    zor_setApplicationData(nullptr);
  }

  ApplicationData* m_appData = nullptr;
  // Expected paths are built as m_cwd + "images/a.jpg", so this text has to end with a separator.
  std::string m_cwd;
};

// The first callback is added for "bmp" and "png", the second for "png" alone. A lookup of "png"
// therefore reaches 2, the newer one, while "bmp" still reaches 1.
TEST_F(ImportExportRegistry, TheNewestCallbackOfTheClassAndNameIsCalledWithTheArgumentsUnchanged) {
  zor_addImportFromDataCallback(PICTURE_GUID, "bmp, png", &importFromData<1>);
  zor_addImportFromDataCallback(PICTURE_GUID, "png", &importFromData<2>);
  zor_addExportToDataCallback(PICTURE_GUID, "bmp, png", &exportToData<1>);
  zor_addExportToDataCallback(PICTURE_GUID, "png", &exportToData<2>);
  const Array<unsigned char> data;
  Array<unsigned char> output;
  // An invented non-null address: it is compared and not dereferenced, and a dispatcher that
  // dropped the argument would show up as null.
  const IDataFormatInfo* info = reinterpret_cast<const IDataFormatInfo*>(0x40);

  EXPECT_EQ(zor_importFromData(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, data, "png",
                               const_cast<IDataFormatInfo*>(info)),
            marker(2));
  EXPECT_EQ(g_received.m_type, VariableTypeEnum::ZOR_VARIABLE_INT32);
  EXPECT_EQ(g_received.m_data, &data);
  EXPECT_EQ(g_received.m_format, "png");
  EXPECT_EQ(g_received.m_info, info);
  EXPECT_TRUE(g_received.m_lockWasFree);
  EXPECT_EQ(zor_importFromData(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, data, "bmp", nullptr), marker(1));

  EXPECT_TRUE(zor_exportToData(PICTURE_GUID, marker(7), output, "png", info));
  EXPECT_EQ(g_received.m_which, 2);
  EXPECT_EQ(g_received.m_object, marker(7));
  EXPECT_EQ(g_received.m_data, &output);
  EXPECT_EQ(g_received.m_info, info);
  EXPECT_TRUE(g_received.m_lockWasFree);

  // The class GUID is part of the key: another class, or an unknown name, reaches nothing and logs
  // nothing.
  testing::internal::CaptureStdout();
  // The calls above left m_which at 2, so it must be cleared before a 0 can prove that nothing
  // ran.
  g_received = Received();
  EXPECT_EQ(zor_importFromData(SOUND_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, data, "png", nullptr), nullptr);
  EXPECT_FALSE(zor_exportToData(SOUND_GUID, marker(7), output, "png", nullptr));
  EXPECT_EQ(zor_importFromData(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, data, "gif", nullptr), nullptr);
  // The blank after a comma is dropped when a list is registered, but a name given for lookup is
  // taken as it stands, so " png" finds nothing.
  EXPECT_FALSE(zor_exportToData(PICTURE_GUID, marker(7), output, " png", nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(g_received.m_which, 0);
  // Looks into the table itself: the key holds both registrations, which shows that the newer
  // callback is added to the older one and does not replace it.
  auto list = m_appData->m_importFromDataCallbacks.find(zor::Pair<GUID_t, String>(PICTURE_GUID, "png"));
  ASSERT_NE(list, m_appData->m_importFromDataCallbacks.end());
  EXPECT_EQ(list->m_second->getSize(), 2u);
}

TEST_F(ImportExportRegistry, TheFileFormsResolveTheirPathAndTakeTheFormatFromItsExtension) {
  zor_addImportFromFileCallback(PICTURE_GUID, "bmp, jpg", &importFromFile<1>);
  zor_addExportToFileCallback(PICTURE_GUID, "bmp, jpg", &exportToFile<1>);
  struct FileCase {
    const char* m_path;
    const char* m_format;
    std::string m_expectedPath;
    const char* m_expectedFormat;
  };
  // An empty format is taken from the extension, and backslashes become slashes. In the third row
  // the given "jpg" wins over ".png", which has no callback. In the last row the text after the
  // final dot counts, giving "jpg" and not "e.jpg".
  const FileCase cases[] = {
      {"images/a.jpg", "", m_cwd + "images/a.jpg", "jpg"},
      {"images\\b.bmp", "", m_cwd + "images/b.bmp", "bmp"},
      {"/abs/c.png", "jpg", "/abs/c.png", "jpg"},
      {"/abs/d.e.jpg", "", "/abs/d.e.jpg", "jpg"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.m_path);
    g_received = Received();
    EXPECT_EQ(zor_importFromFile(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_STRING, c.m_path, c.m_format, nullptr), marker(1));
    EXPECT_EQ(g_received.m_type, VariableTypeEnum::ZOR_VARIABLE_STRING);
    EXPECT_EQ(g_received.m_path, c.m_expectedPath);
    EXPECT_EQ(g_received.m_format, c.m_expectedFormat);
    EXPECT_TRUE(g_received.m_lockWasFree);
    g_received = Received();
    EXPECT_TRUE(zor_exportToFile(PICTURE_GUID, marker(3), c.m_path, c.m_format, nullptr));
    EXPECT_EQ(g_received.m_object, marker(3));
    EXPECT_EQ(g_received.m_path, c.m_expectedPath);
    EXPECT_EQ(g_received.m_format, c.m_expectedFormat);
  }
  // Another class, and a dot in a directory name that is no extension, reach nothing.
  g_received = Received();
  EXPECT_EQ(zor_importFromFile(SOUND_GUID, VariableTypeEnum::ZOR_VARIABLE_STRING, "a.jpg", "", nullptr), nullptr);
  EXPECT_EQ(zor_importFromFile(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_STRING, "x.jpg/file", "", nullptr), nullptr);
  EXPECT_FALSE(zor_exportToFile(SOUND_GUID, marker(3), "a.jpg", "", nullptr));
  EXPECT_EQ(g_received.m_which, 0);
}

// Registration accepts a null pointer without complaint; the assertion fires when a dispatcher is
// about to use it.
TEST_F(ImportExportRegistry, ANullCallbackFailsTheAssertion) {
  zor_addImportFromDataCallback(PICTURE_GUID, "png", nullptr);
  zor_addExportToDataCallback(PICTURE_GUID, "png", nullptr);
  zor_addImportFromFileCallback(PICTURE_GUID, "png", nullptr);
  zor_addExportToFileCallback(PICTURE_GUID, "png", nullptr);
  Array<unsigned char> data;
  // The line names the dispatcher itself, whatever does the work behind it.
  struct DeathCase {
    // A std::function is needed because the calls capture the local data by reference, which a
    // plain function pointer cannot do.
    std::function<void()> m_call;
    const char* m_function;
    const char* m_condition;
  };
  // The function texts are regular expressions, hence the escaped stars and parentheses. The file
  // rows give no format, so "png" must first be derived from "a.png" before the null callback is
  // met.
  const DeathCase cases[] = {
      {[&] { zor_importFromData(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, data, "png", nullptr); },
       "zor::IObject\\* zor_importFromData\\(const GUID_t&, zor::VariableTypeEnum, const zor::Array<unsigned char>&, "
       "const zor::String&, zor::IDataFormatInfo\\*\\)",
       "importFromDataCallback != NULL"},
      {[&] { zor_exportToData(PICTURE_GUID, nullptr, data, "png", nullptr); },
       "bool_t zor_exportToData\\(const GUID_t&, zor::IObject\\*, zor::Array<unsigned char>&, const zor::String&, "
       "const zor::IDataFormatInfo\\*\\)",
       "exportToDataCallback != NULL"},
      {[&] { zor_importFromFile(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, "a.png", "", nullptr); },
       "zor::IObject\\* zor_importFromFile\\(const GUID_t&, zor::VariableTypeEnum, const zor::String&, "
       "const zor::String&, zor::IDataFormatInfo\\*\\)",
       "importFromFileCallback != NULL"},
      {[&] { zor_exportToFile(PICTURE_GUID, nullptr, "a.png", "", nullptr); },
       "bool_t zor_exportToFile\\(const GUID_t&, zor::IObject\\*, const zor::String&, const zor::String&, "
       "const zor::IDataFormatInfo\\*\\)",
       "exportToFileCallback != NULL"},
  };
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.m_condition);
    // The statement runs in a child process, so neither the abort nor the changed stream affects
    // this one. The log goes to stderr there because that is the output gtest matches against the
    // expression.
    EXPECT_EXIT(
        {
          m_appData->m_logStream = stderr;
          c.m_call();
        },
        testing::KilledBySignal(SIGABRT),
        std::string("ERROR common ") + c.m_function + " - assert\\(" + c.m_condition + "\\)");
  }
}

TEST(ImportExportRegistryWithoutApplicationData, EveryOperationWarnsAndDoesNothing) {
  // Stops the test if an earlier one left its application data installed, since no warning would
  // then be printed.
  ASSERT_EQ(zor_getApplicationData(), nullptr);
  Array<unsigned char> data;
  testing::internal::CaptureStdout();
  zor_addImportFromDataCallback(PICTURE_GUID, "bmp, jpg", &importFromData<1>);
  zor_addExportToDataCallback(PICTURE_GUID, "png", &exportToData<1>);
  zor_addImportFromFileCallback(PICTURE_GUID, "qoi", &importFromFile<1>);
  zor_addExportToFileCallback(PICTURE_GUID, "tga", &exportToFile<1>);
  EXPECT_EQ(zor_importFromData(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, data, "bmp", nullptr), nullptr);
  EXPECT_FALSE(zor_exportToData(PICTURE_GUID, nullptr, data, "png", nullptr));
  EXPECT_EQ(zor_importFromFile(PICTURE_GUID, VariableTypeEnum::ZOR_VARIABLE_INT32, "/p/a.qoi", "qoi", nullptr), nullptr);
  EXPECT_FALSE(zor_exportToFile(PICTURE_GUID, nullptr, "/p/b.tga", "", nullptr));
  // The lines come in call order, four registrations and then four dispatches. The last one has
  // two blanks after "format": the empty argument is printed as given, with no extension taken
  // from "/p/b.tga".
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Application data is NULL, cannot add loadFromData callback for formats: bmp, jpg\n"
            "WARN : Application data is NULL, cannot add saveToData callback for formats: png\n"
            "WARN : Application data is NULL, cannot add loadFromFile callback for formats: qoi\n"
            "WARN : Application data is NULL, cannot add SaveToFile callback for formats: tga\n"
            "WARN : Application data is NULL, cannot import file format bmp from data\n"
            "WARN : Application data is NULL, cannot export file format png to data\n"
            "WARN : Application data is NULL, cannot import file format qoi from file /p/a.qoi\n"
            "WARN : Application data is NULL, cannot export file format  to file /p/b.tga\n");
  EXPECT_EQ(g_received.m_which, 0);
}

}  // namespace import_export_registry_test
