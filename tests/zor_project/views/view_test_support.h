// Shared by the view element tests: a 2D template that declares two variables, the references
// bound to it, the names of a set of variables in their order, the checks a value passes before
// it is stored, the values handed to an instance element, and the layout elements' fuzz seeds.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_project/element/element_test_support.h"

namespace zor_view_test {

inline std::vector<std::string> namesOf(const zor::AspectVariablesByName* p_variables) {
  std::vector<std::string> names;
  if (p_variables != nullptr) {
    for (auto it = p_variables->beginConst(); it != p_variables->endConst(); ++it) {
      names.push_back(it->m_first.getData());
    }
  }
  return names;
}

// Declares the variable p_name of type V in p_template.
template <typename V>
void declare(zor::ITemplate2D<float>* p_template, const char* p_name) {
  zor::VariableDescriptor* descriptor = zor_createVariableDescriptor<V>(
      zor::String(p_name), zor::VariableCategoryEnum(), FALSE, static_cast<const V*>(nullptr));
  EXPECT_TRUE(p_template->insertVariableDescriptor(descriptor));
  descriptor->release();
}

// A 2D template that declares "width" (float) and "tag" (String).
struct Look {
  Look() {
    m_template = zor_createObject<zor::ITemplate2D<float>>();
    declare<float>(m_template, "width");
    declare<zor::String>(m_template, "tag");
  }
  ~Look() { m_template->release(); }
  // p_object's template reference bound to the look and clean: an item's or a column's.
  template <typename O>
  void bind(O* p_object) const {
    p_object->getMutableAspectTemplate()->refObject(m_template, m_template->getGUID());
    p_object->getMutableAspectTemplate()->setDirty(FALSE);
  }
  void bindInstance(zor::IInstanceElement2D<float>* p_instance) const {
    p_instance->getMutableReference().refObject(m_template, m_template->getGUID());
    p_instance->getMutableReference().setDirty(FALSE);
  }
  zor::ITemplate2D<float>* m_template;
};

// A dirty item or column holding "width" and "tag" hands both, in their order, to p_instance.
template <typename O>
void expectBothValuesHandedOn(O* p_object, zor::IInstanceElement2D<float>* p_instance, const char* p_label) {
  p_object->setDirty(TRUE);
  EXPECT_TRUE(p_object->copyAspectVariablesToInstanceElement(p_instance)) << p_label;
  EXPECT_EQ(namesOf(p_instance->getAspectVariables(FALSE)), (std::vector<std::string>{"width", "tag"})) << p_label;
}

// An item's or a column's values are refused while its reference is unbound, dirty or bound to
// no template, and for a name the template does not declare or a value of another type; a value
// taken marks the object dirty, and a replaced one moves to the end.
template <typename O>
void expectValuesCheckedAgainstTheBoundTemplate(O* p_object) {
  using zor::String;
  Look look;
  EXPECT_FALSE(p_object->setAspectVariableValueFloat(String("width"), 1.0f)) << "unbound";
  p_object->getMutableAspectTemplate()->refObject(look.m_template, look.m_template->getGUID());
  EXPECT_FALSE(p_object->setAspectVariableValueFloat(String("width"), 1.0f)) << "dirty reference";
  zor::IObject* plain = zor_createObject<zor::IInstanceElement2D<float>>();
  p_object->getMutableAspectTemplate()->refObject(plain, zor::GUID_t());
  p_object->getMutableAspectTemplate()->setDirty(FALSE);
  EXPECT_FALSE(p_object->setAspectVariableValueFloat(String("width"), 1.0f)) << "no template";
  plain->release();
  look.bind(p_object);
  EXPECT_FALSE(p_object->setAspectVariableValueFloat(String("height"), 1.0f)) << "undeclared";
  EXPECT_FALSE(p_object->setAspectVariableValueInt32(String("tag"), 1)) << "other type";
  EXPECT_FALSE(p_object->setAspectVariableValueDouble(String("width"), 1.0)) << "other type";
  EXPECT_FALSE(p_object->setAspectVariableValue(String("tag"), nullptr));
  EXPECT_EQ(p_object->getAspectVariables(FALSE), nullptr);
  p_object->setDirty(FALSE);
  EXPECT_TRUE(p_object->setAspectVariableValueFloat(String("width"), 1.0f));
  EXPECT_TRUE(p_object->isDirty());
  EXPECT_TRUE(p_object->setAspectVariableValueString(String("tag"), String("a")));
  EXPECT_TRUE(p_object->setAspectVariableValueFloat(String("width"), 2.0f));
  EXPECT_EQ(namesOf(p_object->getAspectVariables(FALSE)), (std::vector<std::string>{"tag", "width"}));
}

// With ZOR_WRITE_LAYOUT_ELEMENT_SEEDS=<directory>, p_object's data files in the four formats,
// each followed by p_paths and their length byte, are seeds of the layout elements' fuzz target.
inline void writeLayoutElementSeeds(zor::IObject* p_object, const char* p_name, const std::string& p_paths) {
  const char* seeds = getenv("ZOR_WRITE_LAYOUT_ELEMENT_SEEDS");
  if (seeds == nullptr) {
    return;
  }
  for (const zor_element_test::ObjectFormat& format : zor_element_test::OBJECT_FORMATS) {
    zor::Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(p_object, data, zor::String(format.m_label), FALSE, zor::String()));
    std::string bytes(reinterpret_cast<const char*>(data.getData()), data.getSize());
    bytes += p_paths;
    bytes.push_back(static_cast<char>(p_paths.size()));
    const std::string path = std::string(seeds) + "/" + p_name + "." + format.m_label;
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    fclose(file);
  }
}

// The view items of p_list as "name/index", in order; "?" for an entry that is not one.
inline std::vector<std::string> itemsOf(zor::IListOfObjects* p_list) {
  std::vector<std::string> out;
  if (p_list != nullptr) {
    for (auto it = p_list->beginConst(); it != p_list->endConst(); ++it) {
      const zor::IViewItem<float>* item = dynamic_cast<const zor::IViewItem<float>*>(*it);
      out.push_back(item == nullptr ? "?" : std::string(item->getName().getData()) + "/" +
                                                std::to_string(item->getIndex()));
    }
  }
  return out;
}

}  // namespace zor_view_test
