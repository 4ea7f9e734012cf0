// Shared by the forwarding tests of wrappers that create their implementation by class GUID: a fake
// that answers that GUID, so the registry files it where the wrapper looks, a wrapper that shows
// the object it bound, and the test that binds a wrapper to its fake and walks its operation list.
#pragma once

#include <gtest/gtest.h>

#include "zor_common/base/guid.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_operations.h"

namespace zor_core_test {

// Stands for the class of class GUID G over the recording levels Base.
template <typename Base, const zor::GUID_t& G>
class GUIDRecordingFake : public Base {
 public:
  zor::IObject* clone() const override { return nullptr; }
  const zor::GUID_t& getClassGUID() const override { return G; }
  const zor::String& getClassName() const override {
    static const zor::String s_name("RecordingFake");
    return s_name;
  }
};

template <typename F>
zor::IObject* allocateFake() {
  return new F();
}

// A wrapper that shows its implementation object.
template <typename W>
class ShownWrapper : public W {
 public:
  zor::IObject* inner() const { return this->m_interfaceObject; }
};

// An application data with the core module started, where the fakes are registered.
class CoreStartedApplicationData : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

}  // namespace zor_core_test

// In fixture p_fixture: W<p_class> binds the fake p_fake registered under its class GUID, and every
// operation of p_list reaches it through the wrapper.
#define ZOR_BOUND_WRAPPER_FORWARDING_TEST(p_fixture, p_class, p_fake, p_list)                  \
  TEST_F(p_fixture, p_class) {                                                                 \
    typedef zor::I##p_class Interface;                                                         \
    typedef p_fake Fake;                                                                       \
    zor::IObject* sample = new Fake();                                                         \
    zor_registerObjectAllocator(m_appData, sample, &zor_core_test::allocateFake<Fake>);        \
    sample->release();                                                                         \
    auto* shown = new zor_core_test::ShownWrapper<zor::W##p_class>();                          \
    shown->initObjectInterface();                                                              \
    ASSERT_NE(dynamic_cast<Fake*>(shown->inner()), nullptr);                                   \
    Interface* wrapper = shown;                                                                \
    p_list(ZOR_EXPECT_OPERATION_FORWARDED)                                                     \
    shown->release();                                                                          \
  }
