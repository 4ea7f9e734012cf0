// The system module's start-up: its classes in their order (the clipboard manager base not among
// them), the version rule, the fourteen entries of its table and the stubs that reach them, with
// and without the entries and the application data.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "zor_common/application/module_function_table.h"
#include "zor_common/application/version.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_audio_capture.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_functions.h"
#include "zor_picture/picture_module.h"
#include "zor_sample/sample_module.h"
#include "zor_system/system_module.h"
#include "zor_system/system_test_support.h"

namespace zor_system_module_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

class SystemModule : public zor_core_test::InstalledApplicationData {};

const char* const SYSTEM_CLASSES[] = {
    "AudioCapture",      "PulseAudioCapture",       "DisplayLayoutManager",     "ScreenData",
    "PointerCursorData", "ScreenCapture",           "SystemDisplay",            "Window",
    "X11SystemDisplay",  "X11Window",               "XlibClipboardManager",     "XlibDisplayLayoutManager",
    "XlibScreenCapture", "WaylandSystemDisplay",    "WaylandWindow",            "WaylandScreenCapture",
    "WaylandClipboardManager", "WaylandDisplayLayoutManager"};

struct GUIDRow {
  const char* m_name;
  GUID_t m_guid;
};
#define ZOR_SYSTEM_GUID_ENTRY(p_class, p_constant, p_text) {#p_class, ZOR_##p_constant##_CLASS_GUID},
#define ZOR_SYSTEM_GUID_ROW(p_kind, p_class, p_constant, p_text) \
  ZOR_CLASS_ROW_GUID_##p_kind(ZOR_SYSTEM_GUID_ENTRY, p_class, p_constant, p_text)
const GUIDRow SYSTEM_GUID_ROWS[] = {ZOR_CLASS_GUID_ROWS_SYSTEM(ZOR_SYSTEM_GUID_ROW){
    "AudioCapture", ZOR_AUDIO_CAPTURE_CLASS_GUID}};
#undef ZOR_SYSTEM_GUID_ROW
#undef ZOR_SYSTEM_GUID_ENTRY

TEST_F(SystemModule, RegistersItsEighteenClassesInOrderByNameAndByClassGUID) {
  // Its dependencies first, the sample module last among them, so that what follows is its own.
  m_appData->m_pictureInitializeFunction = &pictureInitialize;
  ASSERT_TRUE(m_appData->pictureInitialize());
  m_appData->m_sampleInitializeFunction = &sampleInitialize;
  ASSERT_TRUE(m_appData->sampleInitialize());
  const size_t before = m_appData->m_objectAllocatorsByName.getSize();
  const size_t beforeGUID = m_appData->m_objectAllocatorsByGUID.getSize();
  ASSERT_TRUE(systemInitialize(m_appData));
  ASSERT_EQ(m_appData->m_objectAllocatorsByName.getSize() - before, std::size(SYSTEM_CLASSES));
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize() - beforeGUID, std::size(SYSTEM_CLASSES));
  std::vector<std::string> registered;
  size_t index = 0;
  for (auto entry = m_appData->m_objectAllocatorsByName.beginConst();
       entry != m_appData->m_objectAllocatorsByName.endConst(); ++entry, ++index) {
    if (index >= before) {
      registered.push_back(entry->m_first.getData());
    }
  }
  EXPECT_EQ(registered, std::vector<std::string>(std::begin(SYSTEM_CLASSES), std::end(SYSTEM_CLASSES)));

  for (const GUIDRow& row : SYSTEM_GUID_ROWS) {
    SCOPED_TRACE(row.m_name);
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(row.m_guid, String());
    if (std::string(row.m_name) == "ClipboardManager") {
      EXPECT_EQ(byGUID, nullptr);
      EXPECT_EQ(zor_createObjectFromName(String("ClipboardManager")), nullptr);
      continue;
    }
    ASSERT_NE(byGUID, nullptr);
    EXPECT_EQ(byGUID->getClassName(), String(row.m_name));
    EXPECT_TRUE(byGUID->getClassGUID() == row.m_guid);
    // A clone is of the same class, stand-ins over a base class included.
    IObject* clone = byGUID->clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getClassName(), String(row.m_name));
    clone->release();
    byGUID->release();
  }
}

// The name of the class zor_createObjectAs<I> makes from I's traits line, or "(none)".
template <typename I>
std::string createdClass() {
  I* object = zor_createObjectAs<I>();
  if (object == nullptr) {
    return "(none)";
  }
  const std::string name = object->getClassName().getData();
  object->release();
  return name;
}

// Every system interface is created from its traits line by the class GUID of its row: the base
// class of each; the clipboard manager's base is made by no module, which the line says.
TEST_F(SystemModule, EachInterfaceIsCreatedByTheClassGUIDItsTraitsLineNames) {
  ASSERT_TRUE(systemInitialize(m_appData));
  EXPECT_EQ(createdClass<IAudioCapture>(), "AudioCapture");
  EXPECT_EQ(createdClass<IDisplayLayoutManager>(), "DisplayLayoutManager");
  EXPECT_EQ(createdClass<IPointerCursorData>(), "PointerCursorData");
  EXPECT_EQ(createdClass<IScreenCapture>(), "ScreenCapture");
  EXPECT_EQ(createdClass<IScreenData>(), "ScreenData");
  EXPECT_EQ(createdClass<ISystemDisplay>(), "SystemDisplay");
  EXPECT_EQ(createdClass<IWindow>(), "Window");
  const std::string log = captureStdout([&] { EXPECT_EQ(createdClass<IClipboardManager>(), "(none)"); });
  EXPECT_TRUE(contains(log, "Unable to create zor::IClipboardManager from class GUID 96145373-339f-4c3e-8490-9cf033aa4e6b: "
                            "no class is registered under it"))
      << log;
}

TEST_F(SystemModule, RefusesAnotherMinorVersionAndAMissingApplicationData) {
  std::string log = captureStdout([&] { EXPECT_FALSE(systemInitialize(nullptr)); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot initialize component module: system")) << log;
  m_appData->m_frameworkVersion = zor_getFrameworkVersion() + (uint64_t{1} << 16);
  log = captureStdout([&] { EXPECT_FALSE(systemInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "is incompatible with module framework version") &&
              contains(log, "Cannot initialize component module: system"))
      << log;
}

TEST_F(SystemModule, FillsItsTableAndTheEmptyEntriesTouchNothing) {
  ASSERT_TRUE(systemInitialize(m_appData));
  for (uint32_t slot = 0; slot < SystemModuleFunctionTable::SLOT_COUNT; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_NE(m_appData->m_system->m_slots[slot], nullptr);
  }
  EXPECT_EQ(SystemModuleFunctionTable::SLOT_COUNT, 14u);
  // The de-initialiser runs before those of the modules initialised earlier.
  EXPECT_EQ(m_appData->m_deinitializeFunctions.frontConst(), &systemDeinitialize);

  String path("kept");
  String directory("kept too");
  List<String> paths;
  paths.pushBack(String("one"));
  ColorRGBA<float> color(0.25f, 0.5f, 0.75f, 1.0f);
  FontDescription font(String("Mono"), 9.0f, TRUE, FALSE, FALSE, FALSE);
  Array<unsigned char> data;
  data.pushBack(7);
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(zor_system_openFileDialogBox(String("t"), String("*"), 1, path, directory, TRUE, TRUE));
    EXPECT_FALSE(zor_system_openMultiFileDialogBox(String("t"), String("*"), 1, paths, directory, TRUE, TRUE));
    EXPECT_FALSE(zor_system_saveFileDialogBox(String("t"), String("*"), 1, path, directory, TRUE, TRUE, TRUE));
    EXPECT_FALSE(zor_system_chooseColor(ColorRGBA<float>(), color));
    EXPECT_FALSE(zor_system_chooseFont(FontDescription(), font));
    EXPECT_FALSE(zor_system_getFontDataFromDescription(font, data));
    EXPECT_FALSE(zor_system_sendSAS(TRUE));
  });
  EXPECT_EQ(log, "");
  EXPECT_EQ(path, String("kept"));
  EXPECT_EQ(directory, String("kept too"));
  EXPECT_EQ(paths.getSize(), 1u);
  EXPECT_EQ(color.b, 0.75f);
  EXPECT_EQ(font.m_family, String("Mono"));
  EXPECT_EQ(data.getSize(), 1u);
}

TEST_F(SystemModule, AStubWithoutItsEntryOrWithoutApplicationDataLogsAndFails) {
  std::string log = captureStdout([&] {
    EXPECT_EQ(zor_system_startSystemDisplay(String(), FALSE), nullptr);
    EXPECT_FALSE(zor_system_sendSAS(FALSE));
    EXPECT_EQ(zor_system_convertGlyphToBitmap(nullptr, 65, 0), nullptr);
  });
  EXPECT_TRUE(contains(log, "WARN  common zor::ISystemDisplay* zor_system_startSystemDisplay(const zor::String&, "
                            "bool_t) - Function pointer startSystemDisplay is NULL, unable to execute. Return NULL"))
      << log;
  EXPECT_TRUE(contains(log, "Function pointer sendSAS is NULL, unable to execute. Return FALSE")) << log;
  EXPECT_TRUE(contains(log, "Function pointer convertGlyphToBitmap is NULL, unable to execute. Return FALSE")) << log;

  zor_setApplicationData(nullptr);
  log = captureStdout([&] { EXPECT_EQ(zor_system_startSystemDisplay(String(), FALSE), nullptr); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot execute call startSystemDisplay. Return FALSE")) << log;
}

}  // namespace zor_system_module_test
