// Any bytes read as a raw, zbf, XML or JSON data file of a container view element or a docking
// layout element, float or double, with the project classes registered, then driven by paths.
// The input's last byte gives the length of a path text before it (one path a line); the bytes
// before that text are the document. What reads holds no separator array above the cap, and a
// container holds only view items in its item list and view columns in its column list; it
// writes a document that reads back into an element of the same kind (and, in raw and zbf, writes
// the same bytes again), and a container's item tree unfolds in finite time
// with every item listed at most once. Then each path is looked up and set on what was read: no
// separator array grows past the cap, and the element still writes a document that reads back.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_project/project_module.h"

namespace zor_layout_elements_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

struct Input {
  FuzzBytes m_document;
  std::vector<std::string> m_paths;
};

Input splitInput(const uint8_t* p_data, size_t p_size) {
  Input input;
  if (p_size == 0) {
    return input;
  }
  const size_t pathLength = p_data[p_size - 1] < p_size ? p_data[p_size - 1] : p_size - 1;
  const size_t documentEnd = p_size - 1 - pathLength;
  input.m_document.assign(p_data, p_data + documentEnd);
  std::string line;
  for (size_t i = documentEnd; i < p_size - 1; ++i) {
    if (p_data[i] == '\n') {
      input.m_paths.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(p_data[i]));
    }
  }
  input.m_paths.push_back(line);
  return input;
}

// ---- Docking layouts ----

template <typename T>
void checkSeparatorCap(const zor::IDockingLayoutElement2D<T>* p_layout) {
  ZOR_FUZZ_CHECK(p_layout->getHSeparators().getSize() <= zor::IDockingLayoutElement2D<T>::MAX_SEPARATORS);
  ZOR_FUZZ_CHECK(p_layout->getVSeparators().getSize() <= zor::IDockingLayoutElement2D<T>::MAX_SEPARATORS);
}

// Each path looked up (the reference, when given, designates storage of the element) and set
// with a value of every kind a separator path meets.
template <typename T>
void applyDockingPaths(zor::IDockingLayoutElement2D<T>* p_layout, const std::vector<std::string>& p_paths) {
  zor::VariableValue* values[] = {
      zor_createVariableValue(zor::String("y"), zor::ExtPositionY<T>(T(1), 0)),
      zor_createVariableValue(zor::String("x"), zor::ExtPositionX<T>(T(2), 0)),
      zor_createVariableValue(zor::String("t"), T(3)),
  };
  for (const std::string& path : p_paths) {
    const zor::String text(path.c_str());
    zor::VariableReference* reference = p_layout->getVariableReferenceByPath(text);
    if (reference != nullptr) {
      ZOR_FUZZ_CHECK(reference->getPointer() != nullptr);
      reference->release();
    }
    for (zor::VariableValue* value : values) {
      (void)p_layout->setVariableValue(text, value);
      checkSeparatorCap(p_layout);
    }
  }
  for (zor::VariableValue* value : values) {
    value->release();
  }
}

template <typename T>
void checkDocking(zor::IDockingLayoutElement2D<T>* p_layout, const char* p_format, const Input& p_input) {
  checkSeparatorCap(p_layout);
  const bool binary = std::string(p_format) == "raw" || std::string(p_format) == "zbf";
  zor_fuzzCheckObjectRoundTrip(p_layout, p_format, binary,
                               [p_layout](zor::IDockingLayoutElement2D<T>* p_again) {
                                 checkSeparatorCap(p_again);
                                 ZOR_FUZZ_CHECK(p_again->getHSeparators().getSize() ==
                                                p_layout->getHSeparators().getSize());
                                 ZOR_FUZZ_CHECK(p_again->getVSeparators().getSize() ==
                                                p_layout->getVSeparators().getSize());
                               });
  applyDockingPaths(p_layout, p_input.m_paths);
  zor_fuzzCheckObjectRoundTrip(p_layout, p_format, binary,
                               [](zor::IDockingLayoutElement2D<T>* p_again) { checkSeparatorCap(p_again); });
}

// ---- Container views ----

template <typename T>
void checkContainerLists(const zor::IContainerViewElement2D<T>* p_container) {
  const zor::IListOfObjects* columns = p_container->getColumns();
  for (auto it = columns != nullptr ? columns->beginConst() : zor::IListOfObjects::const_iterator();
       columns != nullptr && it != columns->endConst(); ++it) {
    ZOR_FUZZ_CHECK(*it != nullptr && dynamic_cast<const zor::IViewColumn<T>*>(*it) != nullptr);
  }
  const zor::IListOfObjects* items = p_container->getViewItems();
  for (auto it = items != nullptr ? items->beginConst() : zor::IListOfObjects::const_iterator();
       items != nullptr && it != items->endConst(); ++it) {
    ZOR_FUZZ_CHECK(*it != nullptr && dynamic_cast<const zor::IViewItem<T>*>(*it) != nullptr);
  }
}

// The unfolded list, in both tree modes that descend, names no item twice.
template <typename T>
void checkUnfolding(zor::IContainerViewElement2D<T>* p_container) {
  const zor::TreeViewModeEnum kept = p_container->getTreeViewMode();
  for (zor::TreeViewModeEnum mode : {kept, zor::TreeViewModeEnum::INDENTATION}) {
    p_container->setTreeViewMode(mode);
    uint32_t level = 0;
    p_container->unfoldViewItems(nullptr, level);
    const zor::IArrayOfObjects* unfolded = p_container->getUnfoldedViewItems(FALSE);
    std::set<const zor::IObject*> seen;
    for (uint64_t i = 0; unfolded != nullptr && i < unfolded->getSize(); ++i) {
      ZOR_FUZZ_CHECK(seen.insert(unfolded->getData()[i]).second);
    }
  }
  p_container->setTreeViewMode(kept);
}

template <typename T>
void applyContainerPaths(zor::IContainerViewElement2D<T>* p_container, const std::vector<std::string>& p_paths) {
  zor::VariableValue* values[] = {
      zor_createVariableValue(zor::String("n"), T(5)),
      zor_createVariableValue(zor::String("u"), uint32_t(7)),
      zor_createVariableValue(zor::String("s"), zor::String("text")),
  };
  for (const std::string& path : p_paths) {
    const zor::String text(path.c_str());
    zor::VariableReference* reference = p_container->getVariableReferenceByPath(text);
    if (reference != nullptr) {
      reference->release();
    }
    for (zor::VariableValue* value : values) {
      (void)p_container->setVariableValue(text, value);
    }
  }
  for (zor::VariableValue* value : values) {
    value->release();
  }
}

template <typename T>
void checkContainer(zor::IContainerViewElement2D<T>* p_container, const char* p_format, const Input& p_input) {
  checkContainerLists(p_container);
  const bool binary = std::string(p_format) == "raw" || std::string(p_format) == "zbf";
  // Text formats keep a string's bytes only when they are well-formed UTF-8; names deep in the
  // item tree are not looked at, so text documents are compared by what reads back.
  zor_fuzzCheckObjectRoundTrip(p_container, p_format, binary, [](zor::IContainerViewElement2D<T>* p_again) {
    checkContainerLists(p_again);
  });
  checkUnfolding(p_container);
  applyContainerPaths(p_container, p_input.m_paths);
  checkUnfolding(p_container);
}

}  // namespace zor_layout_elements_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_layout_elements_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  const Input input = splitInput(p_data, p_size);
  const uint8_t* document = input.m_document.data();
  const size_t size = input.m_document.size();
  zor_fuzzForEachObjectFormat<zor::IDockingLayoutElement2D<float>>(
      document, size, FORMATS,
      [&input](zor::IDockingLayoutElement2D<float>* p_layout, const char* p_format) {
        checkDocking(p_layout, p_format, input);
      });
  zor_fuzzForEachObjectFormat<zor::IDockingLayoutElement2D<double>>(
      document, size, FORMATS,
      [&input](zor::IDockingLayoutElement2D<double>* p_layout, const char* p_format) {
        checkDocking(p_layout, p_format, input);
      });
  zor_fuzzForEachObjectFormat<zor::IContainerViewElement2D<float>>(
      document, size, FORMATS,
      [&input](zor::IContainerViewElement2D<float>* p_container, const char* p_format) {
        checkContainer(p_container, p_format, input);
      });
  zor_fuzzForEachObjectFormat<zor::IContainerViewElement2D<double>>(
      document, size, FORMATS,
      [&input](zor::IContainerViewElement2D<double>* p_container, const char* p_format) {
        checkContainer(p_container, p_format, input);
      });
  return 0;
}
