// The pattern of the further wrapper levels, on an interface of the test's own: a level template
// over the interface that derives from the level below, creation by that interface through its
// module slot, and the derived level's own operations in the slots after IObject's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>

#include "../object/minimal_object.h"
#include "zor_common/support/log_test_support.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object.h"

namespace zor {

// A module of the test's own, whose one-slot table the test holds: the gadget takes no slot of a
// real module.
// No class of the test has a class GUID of its own.
struct GadgetTestClassGUIDs;
struct GadgetTestModuleFunctionTable : ModuleFunctionTable<1> {};

struct GadgetTestModule {
  enum class Slot : uint32_t { GADGET = 0 };
  typedef GadgetTestModuleFunctionTable Table;
  static Table* getTable(ApplicationData*) {
    static Table s_table;
    return &s_table;
  }
  static const char* getTableAssertion() { return "gadgetTable != NULL"; }
};

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGadget, "Gadget", GadgetTest, GADGET)

namespace zor {

class IGadget : public IObject {
 public:
  ~IGadget() override = 0;
  virtual int32_t turn(int32_t p_times) = 0;
  virtual const String& getLabel() const = 0;
};

inline IGadget::~IGadget() {}

// The wrapper level of IGadget, as every further level is written.
template <typename I, typename B = I>
class WGadgetT : public WObjectT<I, B> {
 public:
  int32_t turn(int32_t p_times) override { return this->m_interfaceObject->turn(p_times); }
  const String& getLabel() const override { return this->m_interfaceObject->getLabel(); }
};

typedef WGadgetT<IGadget> WGadget;

}  // namespace zor

namespace {

using zor::IGadget;
using zor::IObject;
using zor::String;

int g_gadgetsDestroyed = 0;

// A gadget implementation: it answers turn and getLabel; the rest is the plain test object.
class Gadget : public zor_test::MinimalObjectT<IGadget> {
 public:
  ~Gadget() override { ++g_gadgetsDestroyed; }
  int32_t turn(int32_t p_times) override { return p_times * 3; }
  const String& getLabel() const override { return m_className; }
};

IGadget* allocateGadget() { return new Gadget(); }

// A class of another module that extends the gadget.
class FancyGadget : public zor::WGadget {
 public:
  FancyGadget() { initObjectInterface(); }
  Gadget* inner() const { return static_cast<Gadget*>(m_interfaceObject); }
};

class WObjectLayersTest : public zor_test::InstalledLogFixture {
 protected:
  void SetUp() override {
    zor_test::InstalledLogFixture::SetUp();
    g_gadgetsDestroyed = 0;
    // The gadget's table lives as long as the process: every case starts without an allocator,
    // whichever case ran before it.
    zor_setInterfaceAllocator<IGadget>(m_applicationData, nullptr);
  }
};

TEST_F(WObjectLayersTest, ALevelCreatesItsInnerObjectByItsOwnInterfaceAndForwardsToIt) {
  zor_setInterfaceAllocator<IGadget>(m_applicationData, &allocateGadget);
  FancyGadget* fancy = new FancyGadget();
  ASSERT_NE(fancy->inner(), nullptr);
  EXPECT_EQ(fancy->inner()->m_tli, static_cast<IObject*>(fancy));

  // Used only as its interface, as every caller does.
  IGadget* gadget = fancy;
  EXPECT_EQ(gadget->turn(5), 15);
  EXPECT_EQ(&gadget->getLabel(), &fancy->inner()->m_className);
  EXPECT_EQ(gadget->getTLIObject(), static_cast<IObject*>(fancy));
  EXPECT_EQ(gadget->getRefCount(), 0u);
  gadget->release();
  EXPECT_EQ(g_gadgetsDestroyed, 1);
}

#if defined(__x86_64__) || defined(__aarch64__)
template <typename M>
size_t slotOf(M p_member) {
  uintptr_t words[2];
  memcpy(words, &p_member, sizeof(words));
  return (words[0] - 1) / sizeof(void*);
}

TEST(WObjectLayersLayoutTest, AnInterfacesOwnOperationsFollowIObjectsInTheWrapperToo) {
  EXPECT_EQ(slotOf(&IGadget::turn), 43u);
  EXPECT_EQ(slotOf(&IGadget::getLabel), 44u);
  EXPECT_EQ(slotOf(&zor::WGadget::turn), 43u);
  EXPECT_EQ(slotOf(&zor::WGadget::getLabel), 44u);
  EXPECT_EQ(slotOf(&zor::WGadget::getObjectReserved), slotOf(&IObject::getObjectReserved));
}
#endif

TEST_F(WObjectLayersTest, ALevelWithoutAllocatorIsAnAssertionNamingItsInterface) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        new FancyGadget();
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(interfaceGadget != NULL\\)");
}

}  // namespace
