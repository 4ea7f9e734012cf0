// The function field of log and assertion lines, for every function whose text the framework
// fixes: each row makes the real function log (or fail its assertion) and compares the field
// exactly. It lives with the core module's tests because its rows span both modules.
//
// g++ 12 prints the parameter types of a function relative to the function's own scope: a type
// nested in the function's class, or declared in the namespace of a free function, appears
// without that scope ("remove(iterator&)", "coreInitialize(ApplicationData*)"). The rows hold
// the texts this compiler gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/base/atomic.h"
#include "zor_common/containers/list.h"
#include "zor_common/containers/tree_node_array.h"
#include "zor_common/containers/tree_node_hash_map.h"
#include "zor_common/containers/tree_node_hash_multi_map.h"
#include "zor_common/containers/tree_node_list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_agent_description.h"
#include "zor_common/wrappers/w_lexer.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/runtime/core_module.h"

namespace {

using zor::String;
using zor::VariableReference;
using zor::VariableTypeEnum;
using zor::WrappedString;
using zor_core_test::captureStdout;

typedef void (*Callback)();
typedef zor::TreeNodeHashMap<WrappedString> MapNode;
typedef zor::TreeNodeHashMultiMap<WrappedString> MultiNode;

// The function field of each full log line: "<time> [<pid>:<tid>] <tag> <module> <function> - ".
std::vector<std::string> functionFields(const std::string& p_log) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (start < p_log.size()) {
    size_t end = p_log.find('\n', start);
    if (end == std::string::npos) {
      end = p_log.size();
    }
    const std::string line = p_log.substr(start, end - start);
    start = end + 1;
    const size_t bracket = line.find("] ");
    if (bracket == std::string::npos) {
      continue;
    }
    // The level tag is five characters wide.
    const size_t module = bracket + 2 + 5 + 1;
    const size_t function = line.find(' ', module) + 1;
    const size_t separator = line.find(" - ", function);
    if (function == 0 || separator == std::string::npos) {
      continue;
    }
    fields.push_back(line.substr(function, separator - function));
  }
  return fields;
}

std::string escapeRegex(const std::string& p_text) {
  std::string escaped;
  for (char c : p_text) {
    if (std::string(".^$|()[]{}*+?\\").find(c) != std::string::npos) {
      escaped += '\\';
    }
    escaped += c;
  }
  return escaped;
}

class FunctionTextTest : public zor_core_test::InstalledApplicationData {};

struct LogCase {
  std::string m_function;
  std::function<void()> m_trigger;
};

// Every change operation refuses a target of type 13, which no operation writes.
std::vector<LogCase> variableReferenceCases() {
  static unsigned char storage[64] = {};
  auto change = [](std::function<zor::bool_t(VariableReference*)> p_operation) {
    return [p_operation] {
      VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_VECTOR2_UINT32, storage);
      EXPECT_EQ(p_operation(reference), FALSE);
      reference->release();
    };
  };
#define ZOR_CHANGE_ROW(p_name, p_parameters, p_argument)                                \
  LogCase {                                                                             \
    "virtual bool_t zor::VariableReference::" #p_name "(" p_parameters ")",             \
        change([](VariableReference* p_reference) { return p_reference->p_name(p_argument); }) \
  }
  return {
      ZOR_CHANGE_ROW(changeValueBool, "bool_t", TRUE),
      ZOR_CHANGE_ROW(changeValueUInt8, "uint8_t", 1),
      ZOR_CHANGE_ROW(changeValueInt8, "int8_t", 1),
      ZOR_CHANGE_ROW(changeValueUInt16, "uint16_t", 1),
      ZOR_CHANGE_ROW(changeValueInt16, "int16_t", 1),
      ZOR_CHANGE_ROW(changeValueUInt32, "uint32_t", 1),
      ZOR_CHANGE_ROW(changeValueInt32, "int32_t", 1),
      ZOR_CHANGE_ROW(changeValueUInt64, "uint64_t", 1),
      ZOR_CHANGE_ROW(changeValueInt64, "int64_t", 1),
      ZOR_CHANGE_ROW(changeValueFloat, "float", 1.0f),
      ZOR_CHANGE_ROW(changeValueDouble, "double", 1.0),
      ZOR_CHANGE_ROW(changeValueString, "const zor::String&", String("text")),
      ZOR_CHANGE_ROW(changeValueVector2Int32, "const zor::Vector2<int>&", zor::Vector2<int32_t>()),
      ZOR_CHANGE_ROW(changeValueVector2Int64, "const zor::Vector2<long int>&", zor::Vector2<int64_t>()),
      ZOR_CHANGE_ROW(changeValueVector2Float, "const zor::Vector2<float>&", zor::Vector2<float>()),
      ZOR_CHANGE_ROW(changeValueVector3Float, "const zor::Vector3<float>&", zor::Vector3<float>()),
      ZOR_CHANGE_ROW(changeValueVector4Float, "const zor::Vector4<float>&", zor::Vector4<float>()),
      ZOR_CHANGE_ROW(changeValueVector2Double, "const zor::Vector2<double>&", zor::Vector2<double>()),
      ZOR_CHANGE_ROW(changeValueVector3Double, "const zor::Vector3<double>&", zor::Vector3<double>()),
      ZOR_CHANGE_ROW(changeValueVector4Double, "const zor::Vector4<double>&", zor::Vector4<double>()),
      ZOR_CHANGE_ROW(changeValueMatrix3x3Float, "const zor::Matrix3x3<float>&", zor::Matrix3x3<float>()),
      ZOR_CHANGE_ROW(changeValueMatrix4x4Float, "const zor::Matrix4x4<float>&", zor::Matrix4x4<float>()),
      ZOR_CHANGE_ROW(changeValueMatrix3x3Double, "const zor::Matrix3x3<double>&", zor::Matrix3x3<double>()),
      ZOR_CHANGE_ROW(changeValueMatrix4x4Double, "const zor::Matrix4x4<double>&", zor::Matrix4x4<double>()),
      ZOR_CHANGE_ROW(changeValueExtPositionXFloat, "const zor::ExtPositionX<float>&", zor::ExtPositionX<float>()),
      ZOR_CHANGE_ROW(changeValueExtPositionXDouble, "const zor::ExtPositionX<double>&", zor::ExtPositionX<double>()),
      ZOR_CHANGE_ROW(changeValueExtPositionYFloat, "const zor::ExtPositionY<float>&", zor::ExtPositionY<float>()),
      ZOR_CHANGE_ROW(changeValueExtPositionYDouble, "const zor::ExtPositionY<double>&", zor::ExtPositionY<double>()),
      ZOR_CHANGE_ROW(changeValueExtPositionZFloat, "const zor::ExtPositionZ<float>&", zor::ExtPositionZ<float>()),
      ZOR_CHANGE_ROW(changeValueExtPositionZDouble, "const zor::ExtPositionZ<double>&", zor::ExtPositionZ<double>()),
      ZOR_CHANGE_ROW(changeValueExtDimensionWidthFloat, "const zor::ExtDimensionWidth<float>&",
                     zor::ExtDimensionWidth<float>()),
      ZOR_CHANGE_ROW(changeValueExtDimensionWidthDouble, "const zor::ExtDimensionWidth<double>&",
                     zor::ExtDimensionWidth<double>()),
      ZOR_CHANGE_ROW(changeValueExtDimensionHeightFloat, "const zor::ExtDimensionHeight<float>&",
                     zor::ExtDimensionHeight<float>()),
      ZOR_CHANGE_ROW(changeValueExtDimensionHeightDouble, "const zor::ExtDimensionHeight<double>&",
                     zor::ExtDimensionHeight<double>()),
      ZOR_CHANGE_ROW(changeValueExtDimensionDepthFloat, "const zor::ExtDimensionDepth<float>&",
                     zor::ExtDimensionDepth<float>()),
      ZOR_CHANGE_ROW(changeValueExtDimensionDepthDouble, "const zor::ExtDimensionDepth<double>&",
                     zor::ExtDimensionDepth<double>()),
      ZOR_CHANGE_ROW(changeValueExtVector2Int32, "const zor::ExtVector2<int>&", zor::ExtVector2<int32_t>()),
      ZOR_CHANGE_ROW(changeValueExtVector2Int64, "const zor::ExtVector2<long int>&", zor::ExtVector2<int64_t>()),
      ZOR_CHANGE_ROW(changeValueExtVector2Float, "const zor::ExtVector2<float>&", zor::ExtVector2<float>()),
      ZOR_CHANGE_ROW(changeValueExtVector3Float, "const zor::ExtVector3<float>&", zor::ExtVector3<float>()),
      ZOR_CHANGE_ROW(changeValueExtVector2Double, "const zor::ExtVector2<double>&", zor::ExtVector2<double>()),
      ZOR_CHANGE_ROW(changeValueExtVector3Double, "const zor::ExtVector3<double>&", zor::ExtVector3<double>()),
      ZOR_CHANGE_ROW(changeValueRectSizeInt32, "const zor::RectSize<int>&", zor::RectSize<int32_t>()),
      ZOR_CHANGE_ROW(changeValueRectSizeInt64, "const zor::RectSize<long int>&", zor::RectSize<int64_t>()),
      ZOR_CHANGE_ROW(changeValueRectSizeFloat, "const zor::RectSize<float>&", zor::RectSize<float>()),
      ZOR_CHANGE_ROW(changeValueRectSizeDouble, "const zor::RectSize<double>&", zor::RectSize<double>()),
      ZOR_CHANGE_ROW(changeValueRectInt32, "const zor::Rect<int>&", zor::Rect<int32_t>()),
      ZOR_CHANGE_ROW(changeValueRectInt64, "const zor::Rect<long int>&", zor::Rect<int64_t>()),
      ZOR_CHANGE_ROW(changeValueRectFloat, "const zor::Rect<float>&", zor::Rect<float>()),
      ZOR_CHANGE_ROW(changeValueRectDouble, "const zor::Rect<double>&", zor::Rect<double>()),
      ZOR_CHANGE_ROW(changeValueBoxSizeFloat, "const zor::BoxSize<float>&", zor::BoxSize<float>()),
      ZOR_CHANGE_ROW(changeValueBoxSizeDouble, "const zor::BoxSize<double>&", zor::BoxSize<double>()),
      ZOR_CHANGE_ROW(changeValueBoxFloat, "const zor::Box<float>&", zor::Box<float>()),
      ZOR_CHANGE_ROW(changeValueBoxDouble, "const zor::Box<double>&", zor::Box<double>()),
      ZOR_CHANGE_ROW(changeValueExtRectInt32, "const zor::ExtRect<int>&", zor::ExtRect<int32_t>()),
      ZOR_CHANGE_ROW(changeValueExtRectInt64, "const zor::ExtRect<long int>&", zor::ExtRect<int64_t>()),
      ZOR_CHANGE_ROW(changeValueExtRectFloat, "const zor::ExtRect<float>&", zor::ExtRect<float>()),
      ZOR_CHANGE_ROW(changeValueExtRectDouble, "const zor::ExtRect<double>&", zor::ExtRect<double>()),
      ZOR_CHANGE_ROW(changeValueExtBoxFloat, "const zor::ExtBox<float>&", zor::ExtBox<float>()),
      ZOR_CHANGE_ROW(changeValueExtBoxDouble, "const zor::ExtBox<double>&", zor::ExtBox<double>()),
      ZOR_CHANGE_ROW(changeValueColorRGBFloat, "const zor::ColorRGB<float>&", zor::ColorRGB<float>()),
      ZOR_CHANGE_ROW(changeValueColorRGBDouble, "const zor::ColorRGB<double>&", zor::ColorRGB<double>()),
      ZOR_CHANGE_ROW(changeValueColorRGBAFloat, "const zor::ColorRGBA<float>&", zor::ColorRGBA<float>()),
      ZOR_CHANGE_ROW(changeValueColorRGBADouble, "const zor::ColorRGBA<double>&", zor::ColorRGBA<double>()),
      ZOR_CHANGE_ROW(changeValueGUID, "const GUID_t&", GUID_t()),
      ZOR_CHANGE_ROW(changeValueStringReference, "zor::String*", nullptr),
      LogCase{"virtual bool_t zor::VariableReference::changeValueObjectReference(zor::IObject*, bool_t)",
              change([](VariableReference* p_reference) {
                return p_reference->changeValueObjectReference(nullptr, FALSE);
              })},
  };
#undef ZOR_CHANGE_ROW
}

template <typename T>
std::vector<LogCase> listCases(const char* p_type) {
  const std::string with = std::string(" [with T = ") + p_type + "]";
  return {
      {"void zor::List<T>::popFront()" + with, [] { zor::List<T>().popFront(); }},
      {"void zor::List<T>::popBack()" + with, [] { zor::List<T>().popBack(); }},
      // The end position names no element.
      {"void zor::List<T>::remove(iterator&)" + with,
       [] {
         zor::List<T> list;
         list.pushBack(T());
         typename zor::List<T>::iterator end = list.end();
         list.remove(end);
       }},
  };
}

TEST_F(FunctionTextTest, LoggedFunctionsCarryTheirFixedTexts) {
  std::vector<LogCase> cases = variableReferenceCases();
  for (std::vector<LogCase> more : {listCases<String>("zor::String"), listCases<Callback>("void (*)()"),
                                    listCases<zor::IObject*>("zor::IObject*")}) {
    cases.insert(cases.end(), more.begin(), more.end());
  }
  cases.push_back({"virtual bool_t zor::VariableValue::getValueBool() const", [] {
                     zor::VariableValue value(VariableTypeEnum::ZOR_VARIABLE_STRING);
                     EXPECT_EQ(value.getValueBool(), FALSE);
                   }});
  cases.push_back({"bool_t zor::coreInitialize(ApplicationData*)", [this] {
                     m_appData->m_commonState = zor::ZOR_MODULE_STATE_FAILED;
                     EXPECT_EQ(zor::coreInitialize(m_appData), FALSE);
                   }});
  for (const LogCase& row : cases) {
    SCOPED_TRACE(row.m_function);
    const std::string log = captureStdout(row.m_trigger);
    EXPECT_EQ(functionFields(log), std::vector<std::string>{row.m_function}) << log;
  }
}

// A failed assertion logs through the installed log, here standard error, and ends the process.
struct AssertionCase {
  const char* m_function;
  const char* m_condition;
  void (*m_trigger)();
};

template <typename NODE>
void pushNullBack() {
  NODE node;
  node.pushBack(WrappedString("k", 1), nullptr);
}

template <typename NODE>
void pushNullFront() {
  NODE node;
  node.pushFront(WrappedString("k", 1), nullptr);
}

// A node whose one child slot, under the key "k", holds null.
MapNode* mapWithNullChild() {
  MapNode* node = new MapNode();
  MapNode* child = new MapNode();
  node->pushBack(WrappedString("k", 1), child);
  child->release();
  node->getNodes()->find(WrappedString("k", 1))->m_second = nullptr;
  return node;
}

MultiNode* multiMapWithNullChild() {
  MultiNode* node = new MultiNode();
  MultiNode* child = new MultiNode();
  node->pushBack(WrappedString("k", 1), child);
  child->release();
  (*node->findVectorOfNodes(WrappedString("k", 1)))[0] = nullptr;
  return node;
}

zor::TreeNodeList* listWithNullChild() {
  zor::TreeNodeList* node = new zor::TreeNodeList();
  zor::TreeNodeList* child = new zor::TreeNodeList();
  node->pushBack(child);
  child->release();
  node->getNodes()->front() = nullptr;
  return node;
}

// A class of another module over the root wrapper that never creates its inner object.
class BareWrapper : public zor::WObject {};

// A class of another module over a wrapper level, as the level is meant to be used.
template <typename W>
class CoreLevelUser : public W {
 public:
  CoreLevelUser() { this->initObjectInterface(); }
};

// A wrapper level's copy of a missing source, once the core's classes can be created.
template <typename W>
void copyNullInto() {
  if (zor_getApplicationData()->coreInitialize()) {
    (new CoreLevelUser<W>())->copy_Backwards(nullptr);
  }
}

const AssertionCase ASSERTION_CASES[] = {
    {"virtual zor::WObject::~WObject()", "m_interfaceObject != NULL", [] { (new BareWrapper())->release(); }},
    {"virtual void zor::TreeNodeList::pushBack(zor::TreeNodeList*)", "p_node != NULL",
     [] { zor::TreeNodeList().pushBack(nullptr); }},
    {"virtual void zor::TreeNodeList::pushFront(zor::TreeNodeList*)", "p_node != NULL",
     [] { zor::TreeNodeList().pushFront(nullptr); }},
    {"virtual void zor::TreeNodeList::clearNodes()", "*it != NULL", [] { listWithNullChild()->clearNodes(); }},
    {"void zor::TreeNodeList::release_This()", "*it != NULL", [] { listWithNullChild()->release_This(); }},
    {"virtual void zor::TreeNodeArray::pushBack(zor::TreeNodeArray*)", "p_node != NULL",
     [] { zor::TreeNodeArray().pushBack(nullptr); }},
    {"void zor::TreeNodeHashMap<K>::pushFront(const K&, zor::TreeNodeHashMap<K>*) [with K = zor::WrappedString]",
     "p_node != NULL", &pushNullFront<MapNode>},
    {"void zor::TreeNodeHashMap<K>::pushBack(const K&, zor::TreeNodeHashMap<K>*) [with K = zor::WrappedString]",
     "p_node != NULL", &pushNullBack<MapNode>},
    {"void zor::TreeNodeHashMap<K>::clearNodes() [with K = zor::WrappedString]", "it->m_second != NULL",
     [] { mapWithNullChild()->clearNodes(); }},
    {"void zor::TreeNodeHashMap<K>::release_This() [with K = zor::WrappedString]", "it->m_second != NULL",
     [] { mapWithNullChild()->release_This(); }},
    {"void zor::TreeNodeHashMap<K>::copy_This(const zor::TreeNodeHashMap<K>&) [with K = zor::WrappedString]",
     "it->m_second != NULL", [] { MapNode().copy_This(*mapWithNullChild()); }},
    {"zor::Array<zor::TreeNodeHashMultiMap<K>*>* zor::TreeNodeHashMultiMap<K>::pushFront(const K&, "
     "zor::TreeNodeHashMultiMap<K>*) [with K = zor::WrappedString]",
     "p_node != NULL", &pushNullFront<MultiNode>},
    {"zor::Array<zor::TreeNodeHashMultiMap<K>*>* zor::TreeNodeHashMultiMap<K>::pushBack(const K&, "
     "zor::TreeNodeHashMultiMap<K>*) [with K = zor::WrappedString]",
     "p_node != NULL", &pushNullBack<MultiNode>},
    {"void zor::TreeNodeHashMultiMap<K>::clearNodes() [with K = zor::WrappedString]", "curNode != NULL",
     [] { multiMapWithNullChild()->clearNodes(); }},
    {"void zor::TreeNodeHashMultiMap<K>::release_This() [with K = zor::WrappedString]", "curNode != NULL",
     [] { multiMapWithNullChild()->release_This(); }},
    {"void zor::TreeNodeHashMultiMap<K>::copy_This(const zor::TreeNodeHashMultiMap<K>&) [with K = "
     "zor::WrappedString]",
     "srcNode != NULL", [] { MultiNode().copy_This(*multiMapWithNullChild()); }},
    {"void zor::WAgentDescriptionT<I, B>::copy_Backwards(const zor::WAgentDescriptionT<I, B>*) [with I = "
     "zor::IAgentDescription; B = zor::IAgentDescription]",
     "p_src != NULL", &copyNullInto<zor::WAgentDescription>},
    {"void zor::WLexerT<I, B>::copy_Backwards(const zor::WLexerT<I, B>*) [with I = zor::ILexer; B = zor::ILexer]",
     "p_src != NULL", &copyNullInto<zor::WLexer>},
    {"zor::VariableValue::VariableValue(zor::VariableTypeEnum)", "p_type != ZOR_VARIABLE_NONE",
     [] { zor::VariableValue value(VariableTypeEnum::ZOR_VARIABLE_NONE); }},
};

TEST_F(FunctionTextTest, FailedAssertionsCarryTheirFixedTexts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const AssertionCase& row : ASSERTION_CASES) {
    SCOPED_TRACE(row.m_function);
    const std::string line = std::string(" ") + escapeRegex(row.m_function) + " - " +
                             escapeRegex(std::string("assert(") + row.m_condition + ")") + "\n";
    EXPECT_DEATH(
        {
          m_appData->m_logStream = stderr;
          row.m_trigger();
        },
        "ERROR [a-z]+" + line);
  }
}

// The counter cell of every reference-counted value comes from the C heap, and its failure is the
// C library's assertion: "<program>: <file>:<line>: <function>: Assertion `<condition>' failed."
// Every cell allocation of the dying child fails; the first is that of a new string's counter.
void* failingCellAllocate(size_t) {
  return nullptr;
}

const AssertionCase C_ASSERTION_CASES[] = {
    {"zor::Atomic<unsigned int>::Atomic(uint32_t)", "m_value != __null",
     [] {
       zor::detail::g_atomicCellAllocate = &failingCellAllocate;
       String text;
     }},
};

TEST(FunctionTextCTest, FailedCLibraryAssertionsCarryTheirFixedTexts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const AssertionCase& row : C_ASSERTION_CASES) {
    SCOPED_TRACE(row.m_function);
    EXPECT_DEATH(row.m_trigger(), ":[0-9]+: " + escapeRegex(row.m_function) + ": Assertion `" +
                                      escapeRegex(row.m_condition) + "' failed\\.\n");
  }
}

}  // namespace
