// The walks' cached cast answers what the general cast answers, for every pair of class and target,
// whichever subobject the pointer designates and whatever the thread's table held before: a class
// seen before never lends its answer to another class, nor one subobject's to another's.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_common/object/cached_cast.h"

namespace cached_cast_test {

// Classes with several interfaces and two copies of one base: a Both reached through its Left's
// Base and through its Right's Base sits at two distances from the complete object.
struct Base {
  virtual ~Base() = default;
  int m_base = 0;
};
struct Left : Base {
  int m_left = 1;
};
struct Right : Base {
  int m_right = 2;
};
struct Other {
  virtual ~Other() = default;
  int m_other = 3;
};
struct Both : Left, Right, Other {
  int m_both = 4;
};
struct LeftOnly : Left {};
struct OtherAndRight : Other, Right {};
// Many classes of one shape, more than the table holds, so that they share and push out slots.
template <int N>
struct Numbered : Left, Other {
  int m_number = N;
};

// The source pointer of a case and the answer of each cast through the walks' cast and the
// general one.
struct Source {
  std::string m_name;
  Base* m_base;
  Other* m_other;
};

template <typename To, typename From>
void expectSameAnswer(From* p_from, const std::string& p_case) {
  EXPECT_EQ(zor::zor_cachedCast<To>(p_from), dynamic_cast<To*>(p_from)) << p_case;
  EXPECT_EQ(zor::zor_cachedCast<const To>(static_cast<const From*>(p_from)), dynamic_cast<const To*>(p_from))
      << p_case << " (const)";
}

template <typename From>
void expectEveryTarget(From* p_from, const std::string& p_case) {
  expectSameAnswer<Left>(p_from, p_case + " to Left");
  expectSameAnswer<Right>(p_from, p_case + " to Right");
  expectSameAnswer<Other>(p_from, p_case + " to Other");
  expectSameAnswer<Both>(p_from, p_case + " to Both");
  expectSameAnswer<LeftOnly>(p_from, p_case + " to LeftOnly");
  expectSameAnswer<OtherAndRight>(p_from, p_case + " to OtherAndRight");
}

template <int... N>
void addNumbered(std::vector<Base*>& p_objects, std::integer_sequence<int, N...>) {
  (p_objects.push_back(static_cast<Left*>(new Numbered<N>())), ...);
}

TEST(CachedCast, AnswersAsTheGeneralCastForEverySubobjectAndClass) {
  Both both;
  LeftOnly leftOnly;
  OtherAndRight otherAndRight;
  Right right;
  const std::vector<Source> sources = {
      {"Both through Left", static_cast<Left*>(&both), nullptr},
      {"Both through Right", static_cast<Right*>(&both), static_cast<Other*>(&both)},
      {"LeftOnly", &leftOnly, nullptr},
      {"OtherAndRight", static_cast<Right*>(&otherAndRight), static_cast<Other*>(&otherAndRight)},
      {"Right", &right, nullptr},
  };
  // Three rounds, each order differently: the first fills the table, the others answer from it,
  // with the two subobjects of Both and classes that are and are not Right taking turns.
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < sources.size(); ++i) {
      const Source& source = sources[round == 1 ? sources.size() - 1 - i : i];
      const std::string name = source.m_name + " round " + std::to_string(round);
      expectEveryTarget(source.m_base, name);
      if (source.m_other != nullptr) {
        expectEveryTarget(source.m_other, name + " from Other");
      }
    }
  }
  // The pointers themselves: each subobject of Both gives the one Right and the one Other.
  Base* throughLeft = static_cast<Left*>(&both);
  Base* throughRight = static_cast<Right*>(&both);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(zor::zor_cachedCast<Right>(throughLeft), static_cast<Right*>(&both));
    EXPECT_EQ(zor::zor_cachedCast<Left>(throughRight), static_cast<Left*>(&both));
    EXPECT_EQ(zor::zor_cachedCast<Other>(throughLeft), static_cast<Other*>(&both));
    EXPECT_EQ(zor::zor_cachedCast<Right>(static_cast<Base*>(&leftOnly)), nullptr);
  }
  EXPECT_EQ(zor::zor_cachedCast<Right>(static_cast<Base*>(nullptr)), nullptr);
}

TEST(CachedCast, ManyClassesSharingSlotsEachKeepTheirOwnAnswer) {
  std::vector<Base*> objects;
  addNumbered(objects, std::make_integer_sequence<int, 40>());
  Both both;
  objects.push_back(static_cast<Right*>(&both));
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < objects.size(); ++i) {
      Base* object = objects[(i * 7 + static_cast<size_t>(round)) % objects.size()];
      const std::string name = "object " + std::to_string(i) + " round " + std::to_string(round);
      expectSameAnswer<Other>(object, name);
      expectSameAnswer<Right>(object, name);
      expectSameAnswer<Left>(object, name);
    }
  }
  objects.pop_back();
  for (Base* object : objects) {
    delete object;
  }
}

TEST(CachedCast, ThreadsKeepTablesOfTheirOwn) {
  Both both;
  Base* throughRight = static_cast<Right*>(&both);
  ASSERT_EQ(zor::zor_cachedCast<Other>(throughRight), static_cast<Other*>(&both));
  LeftOnly leftOnly;
  Other* answered = &both;
  Right* right = &both;
  std::thread other([&] {
    answered = zor::zor_cachedCast<Other>(static_cast<Base*>(&leftOnly));
    right = zor::zor_cachedCast<Right>(throughRight);
  });
  other.join();
  EXPECT_EQ(answered, nullptr);
  EXPECT_EQ(right, static_cast<Right*>(&both));
  EXPECT_EQ(zor::zor_cachedCast<Other>(throughRight), static_cast<Other*>(&both));
}

// A class check refuses the cast for the classes it rejects, and is asked only when the cast runs:
// an object of a class seen before gets the kept answer without it.
TEST(CachedCast, AClassCheckIsAskedOncePerClassAndItsNoHolds) {
  int asked = 0;
  auto onlyBoth = [&asked](Base* p_object) {
    ++asked;
    return typeid(*p_object) == typeid(Both);
  };
  Both both;
  Both second;
  LeftOnly leftOnly;
  Base* throughLeft = static_cast<Left*>(&both);
  EXPECT_EQ(zor::zor_cachedCast<Other>(throughLeft, onlyBoth), static_cast<Other*>(&both));
  EXPECT_EQ(zor::zor_cachedCast<Other>(static_cast<Base*>(static_cast<Left*>(&second)), onlyBoth),
            static_cast<Other*>(&second));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(zor::zor_cachedCast<Left>(static_cast<Base*>(&leftOnly), [](Base*) { return false; }), nullptr);
  EXPECT_EQ(zor::zor_cachedCast<Left>(static_cast<Base*>(&leftOnly)), static_cast<Left*>(&leftOnly));
}

// The classes the walks meet: the project module's 2D elements of both number types, seen as
// objects, cast to the interfaces the walks ask for.
class CachedCastOfElements : public zor_core_test::InstalledApplicationData {
 public:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::engineInitialize(m_appData));
  }
};

template <typename To>
void expectSameAnswerForObjects(const std::vector<std::pair<std::string, zor::IObject*>>& p_objects,
                                const char* p_target) {
  for (int round = 0; round < 2; ++round) {
    for (const auto& object : p_objects) {
      EXPECT_EQ(zor::zor_cachedCast<To>(object.second), dynamic_cast<To*>(object.second))
          << object.first << " to " << p_target << " round " << round;
    }
  }
}

TEST_F(CachedCastOfElements, ProjectElementsAnswerAsTheGeneralCast) {
  std::vector<std::pair<std::string, zor::IObject*>> objects = {
      {"Element2D<float>", zor_createObject<zor::IElement2D<float>>()},
      {"Element2D<double>", zor_createObject<zor::IElement2D<double>>()},
      {"RectElement2D<float>", zor_createObject<zor::IRectElement2D<float>>()},
      {"TextElement2D<float>", zor_createObject<zor::ITextElement2D<float>>()},
      {"TextElement2D<double>", zor_createObject<zor::ITextElement2D<double>>()},
      {"InstanceElement2D<float>", zor_createObject<zor::IInstanceElement2D<float>>()},
      {"MultiAspectElement2D<float>", zor_createObject<zor::IMultiAspectElement2D<float>>()},
      {"ContainerViewElement2D<float>", zor_createObject<zor::IContainerViewElement2D<float>>()},
      {"ClientAreaElement2D<float>", zor_createObject<zor::IClientAreaElement2D<float>>()},
      {"DockingLayoutElement2D<float>", zor_createObject<zor::IDockingLayoutElement2D<float>>()},
  };
  for (const auto& object : objects) {
    ASSERT_NE(object.second, nullptr) << object.first;
  }
  expectSameAnswerForObjects<zor::IElement2D<float>>(objects, "IElement2D<float>");
  expectSameAnswerForObjects<zor::IElement2D<double>>(objects, "IElement2D<double>");
  expectSameAnswerForObjects<zor::IInstanceElement2D<float>>(objects, "IInstanceElement2D<float>");
  expectSameAnswerForObjects<zor::IMultiAspectElement2D<float>>(objects, "IMultiAspectElement2D<float>");
  expectSameAnswerForObjects<zor::ITextElement2D<float>>(objects, "ITextElement2D<float>");
  expectSameAnswerForObjects<zor::IRectElement2D<float>>(objects, "IRectElement2D<float>");
  // An element reached as an element answers for its other interfaces too.
  zor::IElement2D<float>* text = dynamic_cast<zor::IElement2D<float>*>(objects[3].second);
  ASSERT_NE(text, nullptr);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(zor::zor_cachedCast<zor::ITextElement2D<float>>(text), dynamic_cast<zor::ITextElement2D<float>*>(text));
    EXPECT_EQ(zor::zor_cachedCast<zor::IInstanceElement2D<float>>(text), nullptr);
  }
  for (const auto& object : objects) {
    object.second->release();
  }
}

}  // namespace cached_cast_test
