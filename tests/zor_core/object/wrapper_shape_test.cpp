// The shape of a class of another module that extends the core root object and is handed out as
// an interface of its own, and of one further level over it: each wraps its base's interface,
// created through the core table, and adds its own operations after IObject's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "zor_common/wrappers/w_object.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/wrapper_test_support.h"

namespace zor {

// A module of the test's own, whose one-slot table the test holds: the greeter takes no slot of a
// real module.
// No class of the test has a class GUID of its own.
struct GreeterTestClassGUIDs;
struct GreeterTestModuleFunctionTable : ModuleFunctionTable<1> {};

struct GreeterTestModule {
  enum class Slot : uint32_t { GREETER = 0 };
  typedef GreeterTestModuleFunctionTable Table;
  static Table* getTable(ApplicationData*) {
    static Table s_table;
    return &s_table;
  }
  static const char* getTableAssertion() { return "greeterTable != NULL"; }
};

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGreeter, "Greeter", GreeterTest, GREETER)

namespace zor {

// Handed out by a class that builds on the root object.
class IGreeter : public IObject {
 public:
  ~IGreeter() override = 0;
  virtual const char* greet() const = 0;
  virtual int32_t getCount() const = 0;
  virtual void setCount(int32_t p_count) = 0;
};

inline IGreeter::~IGreeter() {}

class ILoudGreeter : public IGreeter {
 public:
  ~ILoudGreeter() override = 0;
  virtual const char* shout() const = 0;
};

inline ILoudGreeter::~ILoudGreeter() {}

// The wrapper level of IGreeter, for classes that extend the greeter.
template <typename I, typename B = I>
class WGreeterT : public WObjectT<I, B> {
 public:
  const char* greet() const override { return this->m_interfaceObject->greet(); }
  int32_t getCount() const override { return this->m_interfaceObject->getCount(); }
  void setCount(int32_t p_count) override { this->m_interfaceObject->setCount(p_count); }
};

}  // namespace zor

namespace {

using zor::IGreeter;
using zor::ILoudGreeter;
using zor::IObject;

int g_greetersDestroyed = 0;

// The greeter of one module: a wrapper over the core root object, handed out as IGreeter.
class Greeter : public zor::WObjectT<IGreeter, IObject> {
 public:
  Greeter() { initObjectInterface(); }
  ~Greeter() override { ++g_greetersDestroyed; }
  const char* greet() const override { return "hello"; }
  int32_t getCount() const override { return m_count; }
  void setCount(int32_t p_count) override { m_count = p_count; }
  IObject* inner() const { return m_interfaceObject; }

 private:
  int32_t m_count = 0;
};

IGreeter* allocateGreeter() { return new Greeter(); }

// A class of a further module over the greeter, handed out as ILoudGreeter.
class LoudGreeter : public zor::WGreeterT<ILoudGreeter, IGreeter> {
 public:
  LoudGreeter() { initObjectInterface(); }
  const char* shout() const override { return "HELLO"; }
  Greeter* inner() const { return dynamic_cast<Greeter*>(m_interfaceObject); }
};

#if defined(__x86_64__) || defined(__aarch64__)
using zor_core_test::slotOf;

TEST(WrapperShapeLayoutTest, OwnOperationsFollowIObjectsAtEveryLevel) {
  EXPECT_EQ(slotOf(&IGreeter::greet), 43u);
  EXPECT_EQ(slotOf(&IGreeter::setCount), 45u);
  EXPECT_EQ(slotOf(&ILoudGreeter::shout), 46u);
  EXPECT_EQ(slotOf(&LoudGreeter::greet), 43u);
  EXPECT_EQ(slotOf(&LoudGreeter::shout), 46u);
  EXPECT_EQ(slotOf(&Greeter::getObjectReserved), slotOf(&IObject::getObjectReserved));
}
#endif

class WrapperShapeTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_setInterfaceAllocator<IGreeter>(m_appData, &allocateGreeter);
    g_greetersDestroyed = 0;
  }
};

TEST_F(WrapperShapeTest, AClassHandedOutAsItsOwnInterfaceWrapsTheRootObject) {
  IGreeter* greeter = new Greeter();
  Greeter* impl = static_cast<Greeter*>(greeter);
  ASSERT_NE(impl->inner(), nullptr);
  EXPECT_EQ(std::string(impl->inner()->getClassName().getData()), "Object");
  EXPECT_EQ(impl->inner()->getTLIObject(), static_cast<IObject*>(greeter));
  EXPECT_STREQ(greeter->greet(), "hello");
  greeter->setCount(2);
  EXPECT_EQ(greeter->getCount(), 2);
  // The root operations reach the core object inside.
  EXPECT_EQ(greeter->getClassGUID(), ZOR_OBJECT_CLASS_GUID);
  EXPECT_EQ(greeter->getTLIObject(), static_cast<IObject*>(greeter));
  greeter->release();
  EXPECT_EQ(g_greetersDestroyed, 1);
}

TEST_F(WrapperShapeTest, AFurtherLevelWrapsTheLevelBelowThroughItsInterface) {
  LoudGreeter* loud = new LoudGreeter();
  ASSERT_NE(loud->inner(), nullptr);
  ILoudGreeter* asInterface = loud;
  EXPECT_STREQ(asInterface->shout(), "HELLO");
  EXPECT_STREQ(asInterface->greet(), "hello");
  asInterface->setCount(7);
  EXPECT_EQ(loud->inner()->getCount(), 7);
  // Every level below makes the outermost object its TLI object.
  EXPECT_EQ(asInterface->getTLIObject(), static_cast<IObject*>(loud));
  EXPECT_EQ(loud->inner()->inner()->getTLIObject(), static_cast<IObject*>(loud));

  // Copying between two such objects reaches the root level at the bottom of each.
  loud->setDeferredFile(zor::String("loud.txt"));
  const zor::GUID_t guid = loud->getGUID();
  LoudGreeter* other = new LoudGreeter();
  other->copy(loud);
  EXPECT_EQ(other->getGUID(), guid);
  ASSERT_NE(other->getDeferredFile(), nullptr);
  EXPECT_EQ(std::string(other->getDeferredFile()->getData()), "loud.txt");

  other->release();
  asInterface->release();
  EXPECT_EQ(g_greetersDestroyed, 2);
}

}  // namespace
