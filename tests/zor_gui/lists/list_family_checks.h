// The check every list view class's tests make of the list item family: one entry of a class put
// into a holder's item list, the holder written as XML and read back, by the framework's loader
// (which checks only what it made) and by the widget file reader (which names the classes).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/gui_module.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/element/element_test_support.h"

namespace zor_gui_test {

struct ListFamilyCase {
  const char* m_holder;
  const char* m_entry;
  // Whether both readers take the document; what they take writes the same XML again.
  bool m_reads;
};

inline void expectListFamilyRead(const ListFamilyCase& p_case) {
  SCOPED_TRACE(std::string(p_case.m_entry) + " in " + p_case.m_holder);
  zor::IObject* made = zor_createObjectFromName(zor::String(p_case.m_holder));
  ASSERT_NE(made, nullptr);
  zor::IListOfObjects* list = nullptr;
  if (auto* single = dynamic_cast<zor::IListViewWidget<float>*>(made)) {
    list = single->getMutableListItems(FALSE);
  } else if (auto* twice = dynamic_cast<zor::IListViewWidget<double>*>(made)) {
    list = twice->getMutableListItems(FALSE);
  }
  ASSERT_NE(list, nullptr);
  zor::IObject* entry = zor_createObjectFromName(zor::String(p_case.m_entry));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(list->pushBack(entry));
  entry->release();
  zor::IObject* trusted = nullptr;
  (void)zor_core_test::captureStdout([&] { trusted = load(zor_core_test::xmlOf(made), "xml"); });
  const std::string root = zor_element_test::writeDocument("XmlSerializer", made);
  zor::IObject* untrusted = nullptr;
  (void)zor_core_test::captureStdout(
      [&] { untrusted = zor_element_test::readDocument("XmlDeserializer", root, &zor::zor_getWidgetFileClasses()); });
  for (zor::IObject* read : {trusted, untrusted}) {
    EXPECT_EQ(read != nullptr, p_case.m_reads);
    if (read != nullptr) {
      EXPECT_EQ(zor_core_test::xmlOf(read), zor_core_test::xmlOf(made));
      read->release();
    }
  }
  made->release();
}

}  // namespace zor_gui_test
