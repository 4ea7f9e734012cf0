// The MDI client, the progress bar and the table keep nothing beyond the widget: a document of one
// is a plain widget's document under another class, each answers its own class GUID and the
// widget's, never another's, and its references are the widget's.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/i_mdi_client_widget.h"
#include "zor_common/gui/i_progress_bar_widget.h"
#include "zor_common/gui/i_table_widget.h"
#include "zor_common/runtime/data_file.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/aspects/widget_seeds.h"

namespace plain_widget_classes_test {

using zor::String;

class PlainWidgetClassesTest : public zor_gui_test::GuiTest {};

// Works on its own copy of the text. The search goes on behind the inserted text, so a replacement
// that contains p_from is not replaced again and the loop ends. p_from must not be empty, as
// find() would then match at each position.
std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
  for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

TEST_F(PlainWidgetClassesTest, ADocumentIsAPlainWidgetsUnderItsOwnClass) {
  // m_guidText is the class GUID as the documents spell it and m_guid the same GUID for
  // findClassGUID(). m_otherGUID names a different class, which catches an object that answers for
  // more than itself and the widget.
  const struct {
    const char* m_class;
    const char* m_guidText;
    zor::GUID_t m_guid;
    zor::GUID_t m_otherGUID;
    const char* m_seed;  // the stem of its widget readers seeds, or null
  } cases[] = {
      {"MdiClientWidget{double}", "035bf6fb-2032-4aae-8a64-340a437d9d40", ZOR_MDI_CLIENT_WIDGET_CLASS_GUID, ZOR_PROGRESS_BAR_WIDGET_CLASS_GUID, nullptr},
      {"ProgressBarWidget{double}", "0b400897-0c9e-4788-8506-8bf1f51c32bc", ZOR_PROGRESS_BAR_WIDGET_CLASS_GUID, ZOR_MDI_CLIENT_WIDGET_CLASS_GUID, nullptr},
      {"TableWidget{double}", "c2ede656-2405-4198-8f12-bff97ca27553", ZOR_TABLE_WIDGET_CLASS_GUID, ZOR_SEPARATOR_WIDGET_CLASS_GUID, "table_double"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_class);
    // Created from the class name, as a loader would do it, so the name must be registered with
    // its "{double}" part.
    auto* widget = dynamic_cast<zor::IWidget<double>*>(zor_createObjectFromName(String(c.m_class)));
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->findClassGUID(c.m_guid));
    EXPECT_TRUE(widget->findClassGUID(ZOR_WIDGET_CLASS_GUID));
    EXPECT_FALSE(widget->findClassGUID(c.m_otherGUID));
    EXPECT_TRUE(widget->setFeedbackValue(String("PageIndex")));
    EXPECT_FALSE(widget->setFeedbackValue(String("Title_String")));
    zor::IWidget<double>* plain = zor_createObject<zor::IWidget<double>>();
    zor_gui_test::fillWidget<double>(plain);
    // Gives the widget the field values of the filled plain one. After this the two documents can
    // differ only by what the class itself adds.
    widget->copyUnsafe(plain);
    if (c.m_seed != nullptr) {
      zor_widget_test::writeWidgetSeeds(widget, c.m_seed);
    }
    zor::HashMultiSet<String, zor::GUID_t> references;
    widget->collectResourceGUIDReferences(TRUE, references);
    // The single reference is the popup menu template that the filler sets. A second one would
    // mean that the class collects something of its own.
    EXPECT_EQ(references.getSize(), 1u);
    EXPECT_TRUE(references.check(String("Templates"), plain->getPopupMenuBoxTemplateReference().getGUID()));
    for (const char* format : {"xml", "json"}) {
      const std::string own = zor_core_test::document(widget, format);
      const std::string base = zor_core_test::document(plain, format);
      // Swapping the class name and the GUID text for those of the plain widget must give its
      // document exactly, so an added, missing or reordered key fails. The full name is replaced,
      // "TableWidget{double}" becoming "Widget{double}".
      EXPECT_EQ(replaced(replaced(own, c.m_class, "Widget{double}"), c.m_guidText,
                         "2800dc9c-6e00-4831-b5bf-1d2e4e584357"),
                base)
          << format;
      zor::Array<unsigned char> bytes;
      ASSERT_TRUE(zor_saveToData(widget, bytes, String(format), FALSE, String()));
      zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
      ASSERT_NE(loaded, nullptr);
      // The loaded object must come back as its own class. A reader that built a plain widget
      // would lose no field, so checking the fields alone would not reveal it.
      EXPECT_EQ(std::string(loaded->getClassName().getData()), c.m_class);
      EXPECT_EQ(zor_core_test::document(loaded, format), own);
      loaded->release();
    }
    plain->release();
    widget->release();
  }
}

}  // namespace plain_widget_classes_test
