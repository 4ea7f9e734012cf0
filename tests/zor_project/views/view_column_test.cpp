// View columns: the setters' dirty rules, values checked against the bound template, their order,
// the values handed to an instance element, and values read from a document before binding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/views/view_test_support.h"

namespace zor_view_column_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;
using zor_view_test::declare;
using zor_view_test::expectBothValuesHandedOn;
using zor_view_test::expectValuesCheckedAgainstTheBoundTemplate;
using zor_view_test::Look;
using zor_view_test::namesOf;

// Takes float view columns from plain setters to template-checked values that are saved, read back
// and handed to an instance element. The value tests share one order: bind a column to a template
// with its reference marked clean, set values, write and read the document, bind the new column,
// then set one more value. That last set is the moment when the values read earlier are matched
// with the template. The fixture adds nothing to ProjectTest, and the checks shared with other
// view tests come from zor_view_test.
class ViewColumnTest : public zor_project_test::ProjectTest {};

TEST_F(ViewColumnTest, ANameOrWidthSetterComparesFirstAndTheFlagSettersMarkEveryCall) {
  IViewColumn<float>* column = zor_createObject<IViewColumn<float>>();
  // These defaults are what the "same" and "unchanged" cases below set again, so a changed default
  // needs a changed table.
  EXPECT_STREQ(column->getName().getData(), "Unnamed");
  EXPECT_EQ(column->getWidth(), 200.0f);
  EXPECT_TRUE(column->isVisible());
  EXPECT_FALSE(column->isHidden());
  struct Case {
    const char* m_what;
    void (*m_set)(IViewColumn<float>*);
    bool m_dirty;
  };
  // The cases run in order on one column, so the same-width case must come before NaN replaces
  // 200. NaN never equals itself, so a setter that compares first sees a change each time, even
  // when NaN is already stored.
  const Case cases[] = {
      {"same name", [](IViewColumn<float>* c) { c->setName(String("Unnamed")); }, false},
      {"other name", [](IViewColumn<float>* c) { c->setName(String("Size")); }, true},
      {"same width", [](IViewColumn<float>* c) { c->setWidth(200.0f); }, false},
      {"NaN width", [](IViewColumn<float>* c) { c->setWidth(std::numeric_limits<float>::quiet_NaN()); }, true},
      {"NaN again", [](IViewColumn<float>* c) { c->setWidth(std::numeric_limits<float>::quiet_NaN()); }, true},
      {"visible unchanged", [](IViewColumn<float>* c) { c->setVisible(TRUE); }, true},
      {"hidden unchanged", [](IViewColumn<float>* c) { c->setHidden(FALSE); }, true},
  };
  for (const Case& c : cases) {
    // Cleared before each case, so the flag seen afterwards comes from that one setter.
    column->setDirty(FALSE);
    c.m_set(column);
    EXPECT_EQ(column->isDirty() != FALSE, c.m_dirty) << c.m_what;
  }
  // The last width set was NaN, which an equality check could not confirm.
  EXPECT_TRUE(std::isnan(column->getWidth()));
  column->release();
}

TEST_F(ViewColumnTest, AValueIsRefusedWithoutACleanBoundTemplateDeclaringItsNameAndType) {
  IViewColumn<float>* column = zor_createObject<IViewColumn<float>>();
  // The shared check only borrows the column; releasing it stays with this test.
  expectValuesCheckedAgainstTheBoundTemplate(column);
  column->release();
}

// A column saved with two values and read back holds both in every format, before any template
// is bound; after binding the values reach an instance element, and a value the template does
// not declare is dropped then.
TEST_F(ViewColumnTest, ValuesReadBeforeBindingAreKeptAndReachTheInstanceAfterBinding) {
  Look look;
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    IViewColumn<float>* column = zor_createObject<IViewColumn<float>>();
    // Binding comes first because a value is refused without a clean bound template.
    look.bind(column);
    ASSERT_TRUE(column->setAspectVariableValueFloat(String("width"), 3.0f));
    ASSERT_TRUE(column->setAspectVariableValueString(String("tag"), String("t")));
    IObject* object = readDocument(format.m_deserializer, writeDocument(format.m_serializer, column));
    // The first column is gone before the checks, so the values found next belong to the column
    // that was read.
    column->release();
    IViewColumn<float>* back = object != nullptr ? dynamic_cast<IViewColumn<float>*>(object) : nullptr;
    ASSERT_NE(back, nullptr) << format.m_label;
    // No template is bound to this column yet. The names must still come back in the order they
    // were set.
    EXPECT_EQ(namesOf(back->getAspectVariables(FALSE)), (std::vector<std::string>{"width", "tag"})) << format.m_label;

    // A saved copy before binding keeps both too.
    IObject* again = readDocument(format.m_deserializer, writeDocument(format.m_serializer, back));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(namesOf(dynamic_cast<IViewColumn<float>*>(again)->getAspectVariables(FALSE)),
              (std::vector<std::string>{"width", "tag"}))
        << format.m_label;
    again->release();

    look.bind(back);
    IInstanceElement2D<float>* instance = zor_createObject<IInstanceElement2D<float>>();
    look.bindInstance(instance);
    // Binding happens at the next value set; the read values then carry the template's descriptors.
    EXPECT_TRUE(back->setAspectVariableValueString(String("tag"), String("u")));
    expectBothValuesHandedOn(back, instance, format.m_label);
    instance->release();
    // Drops the one reference returned by the read, as back and object are the same column.
    back->release();
  }
}

TEST_F(ViewColumnTest, AReadValueTheBoundTemplateDoesNotDeclareIsDroppedAtBinding) {
  Look look;
  ITemplate2D<float>* wide = zor_createObject<ITemplate2D<float>>();
  // This template shares only "width" with the look: it adds "extra" and has no "tag".
  declare<float>(wide, "extra");
  declare<float>(wide, "width");
  IViewColumn<float>* column = zor_createObject<IViewColumn<float>>();
  column->getMutableAspectTemplate()->refObject(wide, wide->getGUID());
  // The reference has to be clean before the two sets below, or they would be refused.
  column->getMutableAspectTemplate()->setDirty(FALSE);
  ASSERT_TRUE(column->setAspectVariableValueFloat(String("extra"), 1.0f));
  ASSERT_TRUE(column->setAspectVariableValueFloat(String("width"), 2.0f));
  IObject* object = readDocument("XmlDeserializer", writeDocument("XmlSerializer", column));
  column->release();
  wide->release();
  IViewColumn<float>* back = dynamic_cast<IViewColumn<float>*>(object);
  // Covers a failed read as well, since dynamic_cast of a null pointer gives null.
  ASSERT_NE(back, nullptr);
  look.bind(back);
  // The column holds "extra" and "width" from the document. This set triggers the match with the
  // look: "extra" is dropped, "width" stays, and "tag" is added after it.
  EXPECT_TRUE(back->setAspectVariableValueString(String("tag"), String("t")));
  EXPECT_EQ(namesOf(back->getAspectVariables(FALSE)), (std::vector<std::string>{"width", "tag"}));
  back->release();
}

}  // namespace zor_view_column_test
