// Every system wrapper forwards every operation of its interface's list: called through the
// wrapper, each reaches the same operation of the inner object, created by the wrapped class's
// GUID, with the same arguments (the truth values' eight bits included), and its result comes back.
// The inner objects are recording fakes made from the same lists and registered under the GUIDs.
#include <gtest/gtest.h>

#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_audio_capture.h"
#include "zor_common/wrappers/w_clipboard_manager.h"
#include "zor_common/wrappers/w_display_layout_manager.h"
#include "zor_common/wrappers/w_pointer_cursor_data.h"
#include "zor_common/wrappers/w_screen_capture.h"
#include "zor_common/wrappers/w_screen_data.h"
#include "zor_common/wrappers/w_system_display.h"
#include "zor_common/wrappers/w_window.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_core/wrapper_test_support.h"

namespace zor_wrappers_forward_test {

using namespace zor;
using namespace zor_core_test;

class SystemWrappersForward : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

#define ZOR_SYSTEM_FORWARDING_TEST(p_case, p_classGUID, p_list)                                   \
  ZOR_RECORDING_LEVEL(p_case##Recording, I##p_case, p_list)                                       \
  class p_case##Fake : public Finished<p_case##Recording<ObjectT<I##p_case>>> {                   \
   public:                                                                                        \
    const String& getClassName() const override {                                                 \
      static const String s_name(#p_case);                                                        \
      return s_name;                                                                              \
    }                                                                                             \
    const GUID_t& getClassGUID() const override { return p_classGUID; }                           \
  };                                                                                              \
  TEST_F(SystemWrappersForward, p_case) {                                                         \
    typedef I##p_case Interface;                                                                  \
    using iterator [[maybe_unused]] = IteratorsOf<Interface>::iterator;                           \
    using const_iterator [[maybe_unused]] = IteratorsOf<Interface>::const_iterator;               \
    zor_addObjectAllocator<p_case##Fake>();                                                       \
    auto* extended = new ExtendedWrapper<W##p_case>();                                            \
    ASSERT_NE(dynamic_cast<p_case##Fake*>(extended->inner()), nullptr);                           \
    /* A second creation keeps the first inner object. */                                        \
    auto* inner = extended->inner();                                                              \
    extended->initObjectInterface();                                                              \
    EXPECT_EQ(extended->inner(), inner);                                                          \
    Interface* wrapper = extended;                                                                \
    p_list(ZOR_EXPECT_OPERATION_FORWARDED)                                                        \
    extended->release();                                                                          \
  }

ZOR_SYSTEM_FORWARDING_TEST(SystemDisplay, ZOR_SYSTEM_DISPLAY_CLASS_GUID, ZOR_SYSTEM_DISPLAY_OPERATIONS)
ZOR_SYSTEM_FORWARDING_TEST(Window, ZOR_WINDOW_CLASS_GUID, ZOR_WINDOW_OPERATIONS)
ZOR_SYSTEM_FORWARDING_TEST(ScreenCapture, ZOR_SCREEN_CAPTURE_CLASS_GUID, ZOR_SCREEN_CAPTURE_OPERATIONS)
ZOR_SYSTEM_FORWARDING_TEST(ScreenData, ZOR_SCREEN_DATA_CLASS_GUID, ZOR_SCREEN_DATA_OPERATIONS)
ZOR_SYSTEM_FORWARDING_TEST(PointerCursorData, ZOR_POINTER_CURSOR_DATA_CLASS_GUID, ZOR_POINTER_CURSOR_DATA_OPERATIONS)
ZOR_SYSTEM_FORWARDING_TEST(ClipboardManager, ZOR_CLIPBOARD_MANAGER_CLASS_GUID, ZOR_CLIPBOARD_MANAGER_OPERATIONS)
ZOR_SYSTEM_FORWARDING_TEST(DisplayLayoutManager, ZOR_DISPLAY_LAYOUT_MANAGER_CLASS_GUID,
                           ZOR_DISPLAY_LAYOUT_MANAGER_OPERATIONS)
ZOR_SYSTEM_FORWARDING_TEST(AudioCapture, ZOR_AUDIO_CAPTURE_CLASS_GUID, ZOR_AUDIO_CAPTURE_OPERATIONS)

}  // namespace zor_wrappers_forward_test
