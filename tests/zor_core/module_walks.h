// The test machine that every module's test program runs over the module's class rows
// (reflection/class_guids_<module>.h), enabled by one line at global scope:
//
//   ZOR_TEST_MODULE_WALKS(Picture, ZOR_CLASS_GUID_ROWS_PICTURE, picture_walks_test::pictureUnderTest())
//
// where the third argument gives the module's start and the fillers of its classes (ModuleUnderTest
// below). The line makes:
// - Rows/<Name>WrapperForwarding.EveryOperationReachesTheInnerObject/<Row>, one case per row that
//   declares an interface with its wrapper (kinds CLASS, INTERFACE_ONLY, KEYED_12, KEYED_11,
//   BY_GUID, BASE, TEMPLATE_BY_NAME, TEMPLATE_CLASS): the recording fake of the interface, made
//   from its declaration, is put where the interface's traits line creates it (the slot of its module's table, or the registry under
//   its class GUID); zor_createObjectAs<I> gives that fake; the wrapper binds it once, a second
//   binding keeping it; and every operation of every interface of the chain up to IObject, called
//   through the wrapper, reaches the fake through its own slot with the same arguments and hands
//   back what the fake answered. The keyed families run with int keys; a class template runs in
//   every instance, one case each (<Row>_float, <Row>_double).
// - <Name>Walks.EveryClassPassesTheChecksOfEveryClass: every class that the module's initialise
//   function registers passes checkEveryClass (every_class_checks.h).
// - <Name>Walks.ForwardingVisitsExactlyTheInterfaceRows and
//   <Name>Walks.ClassesVisitedAreExactlyTheRowsThatRegisterOne: the interfaces the forwarding walk
//   visits are the rows that declare one, and the classes the every-class walk visits are the rows
//   that register one (a class filed under a row of another module only where that row registers
//   no class of its own), so a new row is covered with no test line and a row the walks miss fails.
// ZOR_TEST_INTERFACE_WALKS(Name, rows) makes the forwarding cases and their check alone, for a
// module whose classes are not built yet. ZOR_TEST_MODULE_WALKS_IN_PARTS (below) makes the same
// walks with the forwarding cases compiled in several sources.
//
// Every wrapper under src/ is included (every_wrapper.h, a list the test build makes from the
// source tree), so a row finds its interface and wrapper with no include of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "every_wrapper.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_core/wrapper_test_support.h"

namespace zor_core_test {

// ---- The forwarding walk ----

// Calls each operation of J's own list through the wrapper, seen as J.
template <typename J>
struct OperationWalk {
  J* m_wrapper;

  template <typename R, typename F, typename M>
  void visit(M p_member, const char* p_key) {
    OperationCaller<F>::template check<R>(m_wrapper, p_member, p_key);
  }
};

// Every operation of J's chain, the base interface's first.
template <typename J>
void walkChainOperations(J* p_wrapper) {
  if constexpr (!std::is_same_v<J, zor::IObject>) {
    typedef zor::InterfaceDeclaration<J> Declaration;
    walkChainOperations<typename Declaration::Base>(p_wrapper);
    OperationWalk<J> walk{p_wrapper};
    Declaration::visitOperations(walk);
  }
}

// A fake found by class GUID answers, as the class it stands for, with its type name, its class
// GUID and, for an instance of a class template, its template type name, so the registry files it
// there.
template <typename I>
class GUIDRecordingFake : public RecordingFake<I> {
 public:
  const zor::String& getClassName() const override { return zor_getNameAssociatedToType<I>(); }
  const zor::GUID_t& getClassGUID() const override { return zor::InterfaceTraits<I>::getClassGUID(); }
  const zor::String& getClassTemplateTypeName() const override {
    if constexpr (requires { zor::InterfaceTraits<I>::getTemplateTypeName(); }) {
      return zor::InterfaceTraits<I>::getTemplateTypeName();
    } else {
      return RecordingFake<I>::getClassTemplateTypeName();
    }
  }
};

template <typename I>
using WalkFake = std::conditional_t<zor::CreatedByClassGUID<I>, GUIDRecordingFake<I>, RecordingFake<I>>;

template <typename F>
zor::IObject* allocateWalkFake() {
  return new F();
}

// Puts the fake of I where I's traits line creates I from.
template <typename I>
void installWalkFake(zor::ApplicationData* p_appData) {
  typedef WalkFake<I> Fake;
  if constexpr (zor::CreatedByClassGUID<I>) {
    zor::IObject* sample = new Fake();
    zor_registerObjectAllocator(p_appData, sample, &allocateWalkFake<Fake>);
    sample->release();
  } else {
    zor_setInterfaceAllocator<I>(p_appData, &allocateAs<I, Fake>);
  }
}

template <typename I, typename W>
void expectWrapperForwards(zor::ApplicationData* p_appData) {
  typedef WalkFake<I> Fake;
  installWalkFake<I>(p_appData);
  I* created = zor_createObjectAs<I>();
  EXPECT_NE(dynamic_cast<Fake*>(created), nullptr) << "zor_createObjectAs";
  if (created != nullptr) {
    created->release();
  }
  auto* extended = new ExtendedWrapper<W>();
  I* inner = extended->inner();
  ASSERT_NE(dynamic_cast<Fake*>(inner), nullptr);
  // A second creation keeps the first inner object.
  extended->initObjectInterface();
  EXPECT_EQ(extended->inner(), inner);
  walkChainOperations<I>(extended);
  extended->release();
}

struct ForwardingCase {
  const char* m_row;
  // Null where the row's interface or wrapper is not declared: the row check names the row.
  void (*m_check)(zor::ApplicationData*);
};

template <typename T>
concept IsCompleteType = requires { sizeof(T); };

// Where the walk is compiled in parts (ZOR_TEST_FORWARDING_WALK_PART), IN_PART is false for the
// rows of the other parts: their case names the row and is not compiled here.
template <bool IN_PART, typename I, template <typename, typename> class W>
ForwardingCase forwardingCase(const char* p_row) {
  if constexpr (IN_PART && IsCompleteType<I>) {
    if constexpr (IsCompleteType<W<I, I>>) {
      return {p_row, &expectWrapperForwards<I, W<I, I>>};
    }
  }
  return {p_row, nullptr};
}

// The case of a keyed family, run with int keys.
template <bool IN_PART, typename I, typename W>
ForwardingCase keyedForwardingCase(const char* p_row) {
  if constexpr (IN_PART) {
    return {p_row, &expectWrapperForwards<I, W>};
  }
  return {p_row, nullptr};
}

// The case of instance T of a class template's row, named <row>_<T's type name>.
template <bool IN_PART, template <typename> class I, template <typename> class W, typename T>
ForwardingCase templateForwardingCase(const char* p_name) {
  if constexpr (IN_PART && IsCompleteType<I<T>>) {
    if constexpr (IsCompleteType<W<T>>) {
      return {p_name, &expectWrapperForwards<I<T>, W<T>>};
    }
  }
  return {p_name, nullptr};
}

// The same for a class template that a module table creates, whose wrapper levels, like every
// level that other classes derive from, take the interface handed out and the wrapped one.
template <bool IN_PART, template <typename> class I, template <typename, typename, typename> class W, typename T>
ForwardingCase templateLevelForwardingCase(const char* p_name) {
  if constexpr (IN_PART && IsCompleteType<I<T>>) {
    if constexpr (IsCompleteType<W<T, I<T>, I<T>>>) {
      return {p_name, &expectWrapperForwards<I<T>, W<T, I<T>, I<T>>>};
    }
  }
  return {p_name, nullptr};
}

// Part PART of PARTS of a walk's rows: the rows are dealt to the parts in turn, by their place in
// the expansion (ROW counts from BASE, the counter's value where the expansion starts).
template <int PART, int PARTS, int BASE>
struct WalkPart {
  static_assert(PARTS > 0 && PART >= 0 && PART < PARTS, "a part of the rows is one of their parts");
  template <int ROW>
  static constexpr bool HOLDS = (ROW - BASE - 1) % PARTS == PART;
};

// The forwarding cases of each part of a walk compiled in parts, by the walk's name, gathered
// while the test program starts.
inline std::map<std::string, std::map<int, std::vector<ForwardingCase>>>& forwardingParts() {
  static std::map<std::string, std::map<int, std::vector<ForwardingCase>>> s_parts;
  return s_parts;
}

inline bool addForwardingPart(const char* p_walk, int p_part, const std::vector<ForwardingCase>& p_cases) {
  forwardingParts()[p_walk][p_part] = p_cases;
  return true;
}

// The cases of every part of walk p_walk; a part that no source of the program compiles fails.
inline std::vector<ForwardingCase> casesOfEveryPart(const char* p_walk, int p_parts) {
  const std::map<int, std::vector<ForwardingCase>>& parts = forwardingParts()[p_walk];
  std::vector<ForwardingCase> cases;
  for (int part = 0; part < p_parts; ++part) {
    const auto found = parts.find(part);
    EXPECT_TRUE(found != parts.end()) << "part " << part << " of the walk " << p_walk << " is compiled by no source";
    if (found != parts.end()) {
      cases.insert(cases.end(), found->second.begin(), found->second.end());
    }
  }
  EXPECT_TRUE(parts.lower_bound(p_parts) == parts.end()) << "the walk " << p_walk << " has parts beyond its count";
  return cases;
}

// The cases the walk runs: the rows whose interface and wrapper it found.
inline std::vector<ForwardingCase> walkedCases(const std::vector<ForwardingCase>& p_cases) {
  std::vector<ForwardingCase> walked;
  for (const ForwardingCase& c : p_cases) {
    if (c.m_check != nullptr) {
      walked.push_back(c);
    }
  }
  return walked;
}

inline std::string forwardingCaseName(const testing::TestParamInfo<ForwardingCase>& p_info) {
  return p_info.param.m_row;
}

// A case shows as its row in the test's messages.
inline void PrintTo(const ForwardingCase& p_case, std::ostream* p_out) { *p_out << p_case.m_row; }

// ---- The every-class walk and the rows ----

// One start of a module, as a module starts its dependencies.
typedef zor::bool_t (*ModuleStart_FUNC)(zor::ApplicationData*);

// What a module's walks need of the module: the starts that run before its own (the modules it
// stands on, in order), its own start, and the fillers and placeholders of checkEveryClass.
struct ModuleUnderTest {
  std::vector<ModuleStart_FUNC> m_dependencies;
  ModuleStart_FUNC m_start;
  ClassFillers m_fillers;
  std::set<std::string> m_placeholders;
  // Rows whose classes later work builds: they register nothing yet, and one that does must leave
  // the list.
  std::set<std::string> m_notBuiltYet = {};
};

// One row of a module, as the row check reads it.
struct ModuleRow {
  const char* m_kind;
  const char* m_class;
  const char* m_text;
};

// The classes p_module's initialise function registers, its dependencies started first.
inline std::vector<RegisteredClass> registeredByModule(zor::ApplicationData* p_appData,
                                                       const ModuleUnderTest& p_module) {
  for (ModuleStart_FUNC start : p_module.m_dependencies) {
    EXPECT_TRUE(start(p_appData));
  }
  const std::vector<RegisteredClass> before = registeredClasses(p_appData);
  EXPECT_TRUE(p_module.m_start(p_appData));
  std::set<std::pair<std::string, std::string>> known;
  for (const RegisteredClass& c : before) {
    known.insert({zor::String::newFromGUID(c.m_guid).getData(), c.m_typeName});
  }
  std::vector<RegisteredClass> added;
  for (const RegisteredClass& c : registeredClasses(p_appData)) {
    if (known.count({zor::String::newFromGUID(c.m_guid).getData(), c.m_typeName}) == 0) {
      added.push_back(c);
    }
  }
  return added;
}

// The forwarding cases a row stands for: none, the row itself, or one per instance of a class
// template.
inline std::vector<std::string> rowForwardingCases(const ModuleRow& p_row) {
  const std::string kind = p_row.m_kind;
  if (kind == "TEMPLATE_BY_NAME" || kind == "TEMPLATE_CLASS") {
    std::vector<std::string> names;
#define ZOR_TEST_INSTANCE_CASE_NAME(p_class, p_type) names.push_back(p_class + std::string("_" #p_type));
    ZOR_FOR_EACH_TEMPLATE_INSTANCE(ZOR_TEST_INSTANCE_CASE_NAME, p_row.m_class)
#undef ZOR_TEST_INSTANCE_CASE_NAME
    return names;
  }
  if (kind == "CLASS" || kind == "INTERFACE_ONLY" || kind == "KEYED_12" || kind == "KEYED_11" || kind == "BY_GUID" ||
      kind == "BASE") {
    return {p_row.m_class};
  }
  return {};
}

inline bool rowRegistersClass(const std::string& p_kind) {
  return p_kind == "CLASS" || p_kind == "OBJECT_SLOT" || p_kind == "KEYED_12" || p_kind == "KEYED_11" ||
         p_kind == "BY_NAME" || p_kind == "BY_GUID" || p_kind == "TEMPLATE_BY_NAME" || p_kind == "TEMPLATE_CLASS";
}

inline std::string joined(const std::set<std::string>& p_names) {
  std::string text;
  for (const std::string& name : p_names) {
    text += (text.empty() ? "" : " ") + name;
  }
  return text;
}

// The interfaces walked are exactly the rows that declare one.
inline void expectInterfaceRowsWalked(const std::vector<ModuleRow>& p_rows, const std::vector<ForwardingCase>& p_cases) {
  std::set<std::string> walked;
  for (const ForwardingCase& c : walkedCases(p_cases)) {
    walked.insert(c.m_row);
  }
  std::set<std::string> missed;
  for (const ModuleRow& row : p_rows) {
    for (const std::string& name : rowForwardingCases(row)) {
      if (walked.erase(name) == 0) {
        missed.insert(name);
      }
    }
  }
  EXPECT_EQ(joined(missed), "") << "rows that declare an interface the forwarding walk did not visit";
  EXPECT_EQ(joined(walked), "") << "interfaces the forwarding walk visited that no row declares";
}

// The classes the module registers are exactly the rows that register one; a class filed under
// another row must be a row of the class-GUID table that no module registers as its own.
inline void expectRegisteringRowsVisited(const std::vector<ModuleRow>& p_rows,
                                         const std::vector<RegisteredClass>& p_registered,
                                         const std::set<std::string>& p_notBuiltYet = {}) {
  std::set<std::string> visited;
  for (const RegisteredClass& c : p_registered) {
    visited.insert(zor::String::newFromGUID(c.m_guid).getData());
  }
  std::set<std::string> missed;
  std::set<std::string> unregisteredRows;
  std::set<std::string> builtAfterAll;
  for (const ModuleRow& row : p_rows) {
    const std::string text = row.m_text;
    if (rowRegistersClass(row.m_kind) && p_notBuiltYet.count(row.m_class) != 0) {
      if (visited.erase(text) != 0) {
        builtAfterAll.insert(row.m_class);
      }
    } else if (rowRegistersClass(row.m_kind)) {
      if (visited.erase(text) == 0) {
        missed.insert(row.m_class);
      }
    } else if (!text.empty() && visited.count(text) != 0) {
      unregisteredRows.insert(row.m_class);
    }
  }
  EXPECT_EQ(joined(missed), "") << "rows that register a class the every-class walk did not visit";
  EXPECT_EQ(joined(unregisteredRows), "") << "rows that register no class whose class the module registers";
  EXPECT_EQ(joined(builtAfterAll), "") << "rows listed as not built yet whose class the module registers";
  size_t count = 0;
  const zor::ClassGUIDEntry* table = zor_getClassGUIDTable(&count);
  std::set<std::string> elsewhere = visited;
  for (size_t i = 0; i < count; ++i) {
    elsewhere.erase(table[i].m_text);
  }
  EXPECT_EQ(joined(elsewhere), "") << "classes the module registers under no row of the class-GUID table";
}

}  // namespace zor_core_test

// The ModuleStart_FUNC of module p_module (core, picture, libOpenSSL ...).
#define ZOR_TEST_START_MODULE(p_module) \
  [](zor::ApplicationData* p_appData) { return ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, p_module); }

#define ZOR_TEST_MODULE_ROW(p_kind, p_class, p_constant, p_text) zor_core_test::ModuleRow{#p_kind, #p_class, p_text},

// The forwarding case of each row that declares an interface.
#define ZOR_TEST_FORWARDING_ROW(p_kind, p_class, p_constant, p_text) ZOR_TEST_FORWARDING_##p_kind(p_class)
#define ZOR_TEST_IN_WALK_PART zorWalkPart::HOLDS<__COUNTER__>
#define ZOR_TEST_FORWARDING_OF(p_class) \
  zor_core_test::forwardingCase<ZOR_TEST_IN_WALK_PART, zor::I##p_class, zor::W##p_class##T>(#p_class),
#define ZOR_TEST_FORWARDING_CLASS(p_class) ZOR_TEST_FORWARDING_OF(p_class)
#define ZOR_TEST_FORWARDING_INTERFACE_ONLY(p_class) ZOR_TEST_FORWARDING_OF(p_class)
#define ZOR_TEST_FORWARDING_BY_GUID(p_class) ZOR_TEST_FORWARDING_OF(p_class)
#define ZOR_TEST_FORWARDING_BASE(p_class) ZOR_TEST_FORWARDING_OF(p_class)
#define ZOR_TEST_FORWARDING_KEYED_12(p_class) \
  zor_core_test::keyedForwardingCase<ZOR_TEST_IN_WALK_PART, zor::I##p_class<int>, zor::W##p_class<int>>(#p_class),
#define ZOR_TEST_FORWARDING_KEYED_11(p_class) ZOR_TEST_FORWARDING_KEYED_12(p_class)
#define ZOR_TEST_FORWARDING_OBJECT_SLOT(p_class)
#define ZOR_TEST_FORWARDING_BY_NAME(p_class)
#define ZOR_TEST_FORWARDING_INSTANCE(p_class, p_type) \
  zor_core_test::templateForwardingCase<ZOR_TEST_IN_WALK_PART, zor::I##p_class, zor::W##p_class, p_type>(#p_class "_" #p_type),
#define ZOR_TEST_FORWARDING_TEMPLATE_BY_NAME(p_class) ZOR_FOR_EACH_TEMPLATE_INSTANCE(ZOR_TEST_FORWARDING_INSTANCE, p_class)
#define ZOR_TEST_FORWARDING_GUID_ONLY(p_class)
#define ZOR_TEST_FORWARDING_LEVEL_INSTANCE(p_class, p_type) \
  zor_core_test::templateLevelForwardingCase<ZOR_TEST_IN_WALK_PART, zor::I##p_class, zor::W##p_class##T, p_type>( \
      #p_class "_" #p_type),
#define ZOR_TEST_FORWARDING_TEMPLATE_CLASS(p_class) \
  ZOR_FOR_EACH_TEMPLATE_INSTANCE(ZOR_TEST_FORWARDING_LEVEL_INSTANCE, p_class)
#define ZOR_TEST_FORWARDING_RESERVED_CLASS(p_class)
#define ZOR_TEST_FORWARDING_RESERVED_TEMPLATE(p_class)
#define ZOR_TEST_FORWARDING_FUNCTION(p_class)

// Declares, without defining, each row's interface and wrapper level, so that a row whose
// interface or wrapper the build does not see is reported by the row check rather than refused.
#define ZOR_TEST_DECLARE_ROW(p_kind, p_class, p_constant, p_text) ZOR_TEST_DECLARE_##p_kind(p_class)
#define ZOR_TEST_DECLARE_OF(p_class) \
  class I##p_class;                  \
  template <typename I, typename B>  \
  class W##p_class##T;
#define ZOR_TEST_DECLARE_CLASS(p_class) ZOR_TEST_DECLARE_OF(p_class)
#define ZOR_TEST_DECLARE_INTERFACE_ONLY(p_class) ZOR_TEST_DECLARE_OF(p_class)
#define ZOR_TEST_DECLARE_BY_GUID(p_class) ZOR_TEST_DECLARE_OF(p_class)
#define ZOR_TEST_DECLARE_BASE(p_class) ZOR_TEST_DECLARE_OF(p_class)
#define ZOR_TEST_DECLARE_KEYED_12(p_class)
#define ZOR_TEST_DECLARE_KEYED_11(p_class)
#define ZOR_TEST_DECLARE_OBJECT_SLOT(p_class)
#define ZOR_TEST_DECLARE_BY_NAME(p_class)
// A class template's wrapper may be an alias of its wrapper level (WWidget<T> of WWidgetT), which a
// declaration as a class would contradict: only its interface is declared.
#define ZOR_TEST_DECLARE_TEMPLATE_BY_NAME(p_class) \
  template <typename T>                            \
  class I##p_class;
#define ZOR_TEST_DECLARE_GUID_ONLY(p_class)
#define ZOR_TEST_DECLARE_TEMPLATE_CLASS(p_class)      \
  template <typename T>                               \
  class I##p_class;                                   \
  template <typename T, typename I, typename B>       \
  class W##p_class##T;
#define ZOR_TEST_DECLARE_RESERVED_CLASS(p_class)
#define ZOR_TEST_DECLARE_RESERVED_TEMPLATE(p_class)
#define ZOR_TEST_DECLARE_FUNCTION(p_class)

// The pieces of the walks' lines below.
#define ZOR_TEST_DECLARE_ROWS(p_rows) \
  namespace zor {                     \
  p_rows(ZOR_TEST_DECLARE_ROW)        \
  }
#define ZOR_TEST_ROWS_OF(p_name, p_rows)                                                       \
  const std::vector<zor_core_test::ModuleRow>& p_name##Rows() {                                \
    static const std::vector<zor_core_test::ModuleRow> s_rows = {p_rows(ZOR_TEST_MODULE_ROW)}; \
    return s_rows;                                                                             \
  }
#define ZOR_TEST_FORWARDING_CASES(p_name, p_rows, p_part, p_parts)                                      \
  const std::vector<zor_core_test::ForwardingCase>& p_name##ForwardingCases() {                         \
    using zorWalkPart [[maybe_unused]] = zor_core_test::WalkPart<p_part, p_parts, __COUNTER__>;         \
    static const std::vector<zor_core_test::ForwardingCase> s_cases = {p_rows(ZOR_TEST_FORWARDING_ROW)}; \
    return s_cases;                                                                                     \
  }
#define ZOR_TEST_FORWARDING_SUITE(p_suite, p_cases)                                                               \
  class p_suite : public zor_core_test::InstalledApplicationData,                                                 \
                  public testing::WithParamInterface<zor_core_test::ForwardingCase> {                            \
   protected:                                                                                                     \
    void SetUp() override {                                                                                       \
      InstalledApplicationData::SetUp();                                                                          \
      ASSERT_TRUE(m_appData->coreInitialize());                                                                   \
    }                                                                                                             \
  };                                                                                                              \
  TEST_P(p_suite, EveryOperationReachesTheInnerObject) { GetParam().m_check(m_appData); }                        \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(p_suite);                                                        \
  INSTANTIATE_TEST_SUITE_P(Rows, p_suite, testing::ValuesIn(zor_core_test::walkedCases(p_cases)),                \
                           zor_core_test::forwardingCaseName);
#define ZOR_TEST_MODULE_CLASS_WALKS(p_name, p_module)                                                               \
  namespace {                                                                                                      \
  TEST_F(p_name##Walks, EveryClassPassesTheChecksOfEveryClass) {                                                  \
    const zor_core_test::ModuleUnderTest module = p_module;                                                        \
    const std::vector<zor_core_test::RegisteredClass> classes = zor_core_test::registeredByModule(m_appData, module); \
    ASSERT_FALSE(classes.empty());                                                                                 \
    zor_core_test::checkEveryClass(classes, module.m_placeholders, module.m_fillers);                              \
  }                                                                                                                \
  TEST_F(p_name##Walks, ClassesVisitedAreExactlyTheRowsThatRegisterOne) {                                          \
    const zor_core_test::ModuleUnderTest module = p_module;                                                        \
    zor_core_test::expectRegisteringRowsVisited(p_name##Rows(), zor_core_test::registeredByModule(m_appData, module), \
                                               module.m_notBuiltYet);                                              \
  }                                                                                                                \
  }

#define ZOR_TEST_INTERFACE_WALKS(p_name, p_rows)                                               \
  ZOR_TEST_DECLARE_ROWS(p_rows)                                                                \
  namespace {                                                                                  \
  ZOR_TEST_ROWS_OF(p_name, p_rows)                                                             \
  ZOR_TEST_FORWARDING_CASES(p_name, p_rows, 0, 1)                                              \
  ZOR_TEST_FORWARDING_SUITE(p_name##WrapperForwarding, p_name##ForwardingCases())              \
  class p_name##Walks : public zor_core_test::InstalledApplicationData {};                     \
  TEST_F(p_name##Walks, ForwardingVisitsExactlyTheInterfaceRows) {                             \
    zor_core_test::expectInterfaceRowsWalked(p_name##Rows(), p_name##ForwardingCases());       \
  }                                                                                            \
  }

#define ZOR_TEST_MODULE_WALKS(p_name, p_rows, p_module) \
  ZOR_TEST_INTERFACE_WALKS(p_name, p_rows)              \
  ZOR_TEST_MODULE_CLASS_WALKS(p_name, p_module)

// A module with many interfaces compiles its forwarding walk in p_parts sources: one of them has
//
//   ZOR_TEST_MODULE_WALKS_IN_PARTS(Project, ZOR_CLASS_GUID_ROWS_PROJECT, <module>, 4)
//
// and each of the p_parts sources (unity_excluded.txt keeps them apart) one line
//
//   ZOR_TEST_FORWARDING_WALK_PART(Project, ZOR_CLASS_GUID_ROWS_PROJECT, <part>, 4)
//
// The cases are Rows/<Name>Part<part>WrapperForwarding..., and the check of the visited rows runs
// over every part's cases, failing for a part that no source compiles.
#define ZOR_TEST_FORWARDING_WALK_PART(p_name, p_rows, p_part, p_parts)                                 \
  ZOR_TEST_DECLARE_ROWS(p_rows)                                                                        \
  namespace {                                                                                          \
  ZOR_TEST_FORWARDING_CASES(p_name##Part##p_part, p_rows, p_part, p_parts)                             \
  [[maybe_unused]] const bool p_name##Part##p_part##Added =                                            \
      zor_core_test::addForwardingPart(#p_name, p_part, p_name##Part##p_part##ForwardingCases());      \
  ZOR_TEST_FORWARDING_SUITE(p_name##Part##p_part##WrapperForwarding, p_name##Part##p_part##ForwardingCases()) \
  }

#define ZOR_TEST_MODULE_WALKS_IN_PARTS(p_name, p_rows, p_module, p_parts)                                          \
  namespace {                                                                                                      \
  ZOR_TEST_ROWS_OF(p_name, p_rows)                                                                                 \
  class p_name##Walks : public zor_core_test::InstalledApplicationData {};                                         \
  TEST_F(p_name##Walks, ForwardingVisitsExactlyTheInterfaceRows) {                                                 \
    zor_core_test::expectInterfaceRowsWalked(p_name##Rows(), zor_core_test::casesOfEveryPart(#p_name, p_parts));  \
  }                                                                                                                \
  }                                                                                                                \
  ZOR_TEST_MODULE_CLASS_WALKS(p_name, p_module)
