// The container view's stored form: its keys in their order and passes, image GUIDs and
// enumerations as text, every format's round trip of the look and the lists, and the refusals of
// a document's lists (foreign or null entries, a tree too deep) and of values that are not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/core_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/views/view_test_support.h"
#include "zor_project/views/container_view_element.h"

namespace zor_container_view_serialization_test {

using namespace zor;
using namespace zor_element_test::document_names;
using zor_test::RecordingFormatEnum;

// The expected order of the stored keys, which the first test compares element by element. A key
// that is added, dropped or moved in the stored form needs the same change here. The two lists
// come first, then the margins and offset, the plain item look with its font, and five looks of
// five keys each (text colour, background colour, image GUID, sub-image, type). The layout limits
// and the two modes close it.
const char* const KEYS[] = {"columns",
                            "viewItems",
                            "marginLeft",
                            "marginRight",
                            "marginTop",
                            "marginBottom",
                            "offsetPosition",
                            "itemTextColor",
                            "itemTextFont",
                            "itemBackgroundColor",
                            "itemBackgroundImageGUID",
                            "itemBackgroundSubImageID",
                            "itemBackgroundType",
                            "itemOutOfFocusTextColor",
                            "itemOutOfFocusBackgroundColor",
                            "itemOutOfFocusBackgroundImageGUID",
                            "itemOutOfFocusBackgroundSubImageID",
                            "itemOutOfFocusBackgroundType",
                            "itemMouseOnTextColor",
                            "itemMouseOnBackgroundColor",
                            "itemMouseOnBackgroundImageGUID",
                            "itemMouseOnBackgroundSubImageID",
                            "itemMouseOnBackgroundType",
                            "itemSelectedTextColor",
                            "itemSelectedBackgroundColor",
                            "itemSelectedBackgroundImageGUID",
                            "itemSelectedBackgroundSubImageID",
                            "itemSelectedBackgroundType",
                            "itemSelectedOutOfFocusTextColor",
                            "itemSelectedOutOfFocusBackgroundColor",
                            "itemSelectedOutOfFocusBackgroundImageGUID",
                            "itemSelectedOutOfFocusBackgroundSubImageID",
                            "itemSelectedOutOfFocusBackgroundType",
                            "itemSelectedMouseOnTextColor",
                            "itemSelectedMouseOnBackgroundColor",
                            "itemSelectedMouseOnBackgroundImageGUID",
                            "itemSelectedMouseOnBackgroundSubImageID",
                            "itemSelectedMouseOnBackgroundType",
                            "marginNewline",
                            "maxHorizontalSpace",
                            "maxHeightInRows",
                            "irregularItems",
                            "viewMode",
                            "treeViewMode"};

// The name a recorded write or declaration gives its value, or "" for any other call.
std::string keyOf(const std::string& p_call) {
  // A recorded call is matched by its beginning only, so a call whose name goes on after one of
  // these words counts as well. The header forms are listed so that a declaration run can be
  // checked with the same helpers as a value run.
  static const char* const s_writes[] = {"writeSingle", "writeHeaderSingle", "beginWriteSingle",
                                         "writeHeaderVariable"};
  for (const char* write : s_writes) {
    if (p_call.rfind(write, 0) == 0) {
      const size_t space = p_call.find(' ');
      // A call recorded without a space has nothing after its name, so it carries no key.
      if (space == std::string::npos) {
        return std::string();
      }
      // The key runs from after the first space up to the next space or equals sign. In
      // "writeSingle viewMode=2" the space is at 11 and the sign at 20, so 20 - 11 - 1 = 8
      // characters are taken, "viewMode". With neither sign present the count becomes huge and
      // substr stops at the end of the string.
      return p_call.substr(space + 1, p_call.find_first_of(" =", space + 1) - space - 1);
    }
  }
  return std::string();
}

// The container's keys among the calls, in their order, each once for every run of them.
std::vector<std::string> containerKeys(const std::vector<std::string>& p_calls) {
  const std::set<std::string> keys(std::begin(KEYS), std::end(KEYS));
  std::vector<std::string> found;
  for (const std::string& call : p_calls) {
    const std::string key = keyOf(call);
    // Keys outside KEYS, such as those of other levels or of nested values, are skipped and do not
    // end a run. Only direct repeats are folded: a key that comes back after another container key
    // is listed twice, so a wrong order or a double write still fails the comparison.
    if (keys.count(key) != 0 && (found.empty() || found.back() != key)) {
      found.push_back(key);
    }
  }
  return found;
}

// The recorded value line of p_key, or "".
std::string valueLine(const zor_test::RecordingSerializer& p_serializer, const std::string& p_key) {
  for (const std::string& call : p_serializer.m_calls) {
    // Narrower than keyOf: only a call that writes a value is taken, so header declarations and
    // the opening of a nested value are passed over. The first match wins.
    if (call.rfind("writeSingle", 0) == 0 && keyOf(call) == p_key) {
      return call;
    }
  }
  return std::string();
}

// Reaches the concrete class's own level behind the interface, so that its fields can be compared
// as one record. The cast result is used at once, so p_element has to be a ContainerViewElement2D
// of the same number type.
template <typename T>
ContainerViewElement2DLevel<T>& levelOf(IContainerViewElement2D<T>* p_element) {
  return dynamic_cast<ContainerViewElement2D<T>*>(p_element)->getOwnLevel();
}

// Takes over the caller's reference to p_object. An object of another class is released here and
// null returned, so a test that stops at its null check leaves nothing behind. Null in gives null
// out.
template <typename T>
IContainerViewElement2D<T>* adoptContainer(IObject* p_object) {
  IContainerViewElement2D<T>* element = p_object != nullptr ? dynamic_cast<IContainerViewElement2D<T>*>(p_object) : nullptr;
  if (element == nullptr && p_object != nullptr) {
    p_object->release();
  }
  return element;
}

// The caller owns the returned item. The tests release it after pushing it into a list or a
// parent, which holds a reference of its own.
IViewItem<float>* makeItem(const char* p_name) {
  IViewItem<float>* item = zor_createObject<IViewItem<float>>();
  item->setName(String(p_name));
  return item;
}


// Adds nothing to the project fixture but gives these tests a suite name of their own.
class ContainerViewSerializationTest : public zor_project_test::ProjectTest {};

TEST_F(ContainerViewSerializationTest, TheFortyFourKeysComeInOrderInTheOneBinaryRunAndTheSecondTextRun) {
  IContainerViewElement2D<float>* element = zor_createObject<IContainerViewElement2D<float>>();
  // Asking for the mutable lists gives the element two lists of its own, still empty, so "columns"
  // and "viewItems" are written from lists that exist.
  element->getMutableColumns(FALSE);
  element->getMutableViewItems(FALSE);
  const std::vector<std::string> expected(std::begin(KEYS), std::end(KEYS));
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    SCOPED_TRACE(static_cast<int>(format));
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    // This writes the whole element, the levels beneath the container's included; containerKeys
    // filters the calls down to this level before the comparison.
    ASSERT_TRUE(element->writeSerialized(&serializer, FALSE, flag));
    EXPECT_EQ(containerKeys(serializer.m_calls), expected);
  }
  // The text formats' first run writes nothing of this level, the second all of it as elements.
  ContainerViewElement2DReserved<float>* companion = element->getContainerViewElement2DReserved();
  // From here the companion is called directly, so the single runs of this level can be told
  // apart. Both text runs go to the same recorder, whose calls add up: the check after the first
  // run has to find nothing, or the list after the second would not be that run's alone.
  zor_test::RecordingSerializer text(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_TRUE(companion->writeSerialized_This(&text, TRUE, FALSE, flag, FALSE));
  EXPECT_TRUE(containerKeys(text.m_calls).empty());
  ASSERT_TRUE(companion->writeSerialized_This(&text, FALSE, FALSE, flag, FALSE));
  EXPECT_EQ(containerKeys(text.m_calls), expected);
  // Each call is passed through containerKeys by itself, which tells whether it belongs to this
  // level. Only those calls are barred from being attributes; other calls may be.
  for (const std::string& call : text.m_calls) {
    EXPECT_FALSE(contains(call, " attribute") && !containerKeys({call}).empty()) << call;
  }
  // The header run declares every key too.
  zor_test::RecordingSerializer header(RecordingFormatEnum::ZBF);
  // The third argument asks for declarations instead of values. They are recorded under the
  // writeHeader names, which keyOf accepts, so the same expected list applies.
  ASSERT_TRUE(companion->writeSerialized_This(&header, FALSE, TRUE, flag, FALSE));
  EXPECT_EQ(containerKeys(header.m_calls), expected);
  element->release();
}

TEST_F(ContainerViewSerializationTest, ImageGUIDsAreLowerCaseTextAndEnumerationsTheirNamesOrTheirNumbers) {
  IContainerViewElement2D<float>* element = zor_createObject<IContainerViewElement2D<float>>();
  // All sixteen bytes differ and both halves of each byte differ too, so a swapped byte or a
  // swapped digit shows in the text. The letters A to F among them show the change to lower case.
  const uint8_t bytes[16] = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71,
                             0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9};
  GUID_t image = GUID_t();
  for (int i = 0; i < 16; ++i) {
    image.m_bytes[i] = bytes[i];
  }
  element->setItemSelectedBackgroundImageGUID(image);
  element->setViewMode(ViewModeEnum::ROWS_COLUMNS);
  element->setTreeViewMode(TreeViewModeEnum::INDENTATION);
  element->setItemMouseOnBackgroundType(BackgroundTypeEnum::COLOR_IMAGE);
  zor_test::RecordingSerializer text(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_TRUE(element->writeSerialized(&text, FALSE, flag));
  // The bytes appear in their stored order, in groups of 4, 2, 2, 2 and 6: 0A 1B 2C 3D becomes
  // "0a1b2c3d". The equals sign before and the space after pin both ends of the value, so extra
  // characters would fail.
  EXPECT_TRUE(contains(valueLine(text, "itemSelectedBackgroundImageGUID"), "=0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9 "))
      << valueLine(text, "itemSelectedBackgroundImageGUID");
  // A GUID that was never set is written as empty text, not as a row of zeros: the space follows
  // the equals sign directly. The loop over the formats below checks that it reads back as null.
  EXPECT_TRUE(contains(valueLine(text, "itemBackgroundImageGUID"), "itemBackgroundImageGUID= "))
      << valueLine(text, "itemBackgroundImageGUID");
  EXPECT_TRUE(contains(valueLine(text, "viewMode"), "viewMode=ROWS_COLUMNS")) << valueLine(text, "viewMode");
  EXPECT_TRUE(contains(valueLine(text, "treeViewMode"), "=INDENTATION")) << valueLine(text, "treeViewMode");
  EXPECT_TRUE(contains(valueLine(text, "itemMouseOnBackgroundType"), "=COLOR_IMAGE"));
  // The binary formats hold the number.
  zor_test::RecordingSerializer raw(RecordingFormatEnum::RAW);
  ASSERT_TRUE(element->writeSerialized(&raw, FALSE, flag));
  // ROWS_COLUMNS has the number 2, so renumbering the enumeration would change what stored binary
  // documents mean.
  EXPECT_TRUE(contains(valueLine(raw, "viewMode"), "viewMode=2")) << valueLine(raw, "viewMode");

  // A value without a name is written as its number and comes back in every format; in XML an
  // unknown name reads as 0.
  element->setViewMode(static_cast<ViewModeEnum>(7));
  const std::string xml = writeDocument("XmlSerializer", element);
  EXPECT_TRUE(contains(xml, "7")) << xml;
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    IContainerViewElement2D<float>* back =
        adoptContainer<float>(readDocument(format.m_deserializer, writeDocument(format.m_serializer, element)));
    ASSERT_NE(back, nullptr) << format.m_label;
    EXPECT_EQ(static_cast<int32_t>(back->getViewMode()), 7) << format.m_label;
    EXPECT_EQ(back->getTreeViewMode(), TreeViewModeEnum::INDENTATION) << format.m_label;
    EXPECT_TRUE(back->getItemSelectedBackgroundImageGUID() == image) << format.m_label;
    EXPECT_TRUE(back->getItemBackgroundImageGUID().isNull()) << format.m_label;
    back->release();
  }
  // A named mode is needed again, because the next step looks for its name in the XML text and
  // swaps it for one that does not exist.
  element->setViewMode(ViewModeEnum::ROWS_COLUMNS);
  std::string renamed = writeDocument("XmlSerializer", element);
  const size_t name = renamed.find("ROWS_COLUMNS");
  ASSERT_NE(name, std::string::npos) << renamed;
  // 12 is the length of "ROWS_COLUMNS", so exactly the name is replaced and the markup around it
  // stays whole.
  renamed.replace(name, 12, "SIDEWAYS");
  IContainerViewElement2D<float>* unknown = adoptContainer<float>(readDocument("XmlDeserializer", renamed));
  ASSERT_NE(unknown, nullptr);
  // ICONS is the mode numbered 0. It is neither the mode that was written nor the default, ROWS,
  // so this result shows that the unknown name was read as 0 and not skipped as if the key were
  // absent.
  EXPECT_EQ(unknown->getViewMode(), ViewModeEnum::ICONS);
  unknown->release();
  element->release();
}

// Every stored value changed, an item tree and a column: each format reads back the same values
// and lists, and a second write gives the same bytes.
TEST_F(ContainerViewSerializationTest, EveryFormatReadsBackTheLookTheLimitsAndBothLists) {
  IContainerViewElement2D<double>* element = zor_createObject<IContainerViewElement2D<double>>();
  element->setMarginLeft(1.5);
  element->setMarginBottom(-2.0);
  element->setOffsetPosition(Vector2<double>(3.0, 4.0));
  element->setItemTextColor(ColorRGBA<float>(0.1f, 0.2f, 0.3f, 0.4f));
  // The font is changed in place through the mutable accessor; one number and one string inside it
  // cover the nested value.
  element->getMutableItemTextFont().m_size = 13.0f;
  element->getMutableItemTextFont().m_family = String("DejaVu Sans");
  GUID_t image = GUID_t();
  // Only the first and the last byte are set, so a GUID cut short or shifted at either end would
  // not compare equal.
  image.m_bytes[0] = 0x11;
  image.m_bytes[15] = 0x55;
  element->setItemOutOfFocusBackgroundImageGUID(image);
  element->setItemSelectedMouseOnBackgroundSubImageID(9);
  element->setItemSelectedOutOfFocusBackgroundType(BackgroundTypeEnum::IMAGE);
  element->setMarginNewline(TRUE);
  element->setMaxHorizontalSpace(300.0);
  element->setMaxHeightInRows(5);
  element->setIrregularItems(TRUE);
  element->setViewMode(ViewModeEnum::ICONS);
  element->setTreeViewMode(TreeViewModeEnum::EXPLORER);
  IListOfObjects* items = zor_createObject<IListOfObjects>();
  IViewItem<double>* parent = zor_createObject<IViewItem<double>>();
  parent->setName(String("A"));
  IViewItem<double>* child = zor_createObject<IViewItem<double>>();
  child->setName(String("A1"));
  ASSERT_TRUE(parent->pushBack(child));
  child->release();
  items->pushBack(parent);
  parent->release();
  // FALSE makes the list the element's own, which is what lets it be stored. The element keeps its
  // own reference, so the local one can be released straight after; the columns below follow the
  // same pattern.
  element->setViewItems(items, FALSE);
  items->release();
  IListOfObjects* columns = zor_createObject<IListOfObjects>();
  IViewColumn<double>* column = zor_createObject<IViewColumn<double>>();
  column->setName(String("Size"));
  columns->pushBack(column);
  column->release();
  element->setColumns(columns, FALSE);
  columns->release();
  zor_view_test::writeLayoutElementSeeds(element, "container", std::string("\nviewMode\nmarginLeft\nitemTextFont.size\nviewItems"));
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, element);
    IContainerViewElement2D<double>* back = adoptContainer<double>(readDocument(format.m_deserializer, bytes));
    ASSERT_NE(back, nullptr);
    // The field table compares the whole level at once, so the values set above need no check one
    // by one. The lists are then walked by hand, since their entries are objects with names and
    // children of their own.
    EXPECT_TRUE(RecordFieldTable::compare(levelOf(back), levelOf(element)));
    ASSERT_NE(back->getViewItems(), nullptr);
    ASSERT_EQ(back->getViewItems()->getSize(), 1u);
    // The cast also checks the number type: an item made for float would give null here.
    const IViewItem<double>* top = dynamic_cast<const IViewItem<double>*>(*back->getViewItems()->beginConst());
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->getName().getData(), "A");
    ASSERT_NE(top->getNodes(), nullptr);
    EXPECT_EQ(top->getNodes()->getSize(), 1u);
    ASSERT_NE(back->getColumns(), nullptr);
    const IViewColumn<double>* readColumn = dynamic_cast<const IViewColumn<double>*>(*back->getColumns()->beginConst());
    ASSERT_NE(readColumn, nullptr);
    EXPECT_STREQ(readColumn->getName().getData(), "Size");
    // Writing the object that was read has to give the same bytes, which also catches a difference
    // the field comparison does not look at.
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
  // A shared list is its owner's to store: it is written as absent.
  IListOfObjects* shared = zor_createObject<IListOfObjects>();
  // TRUE marks the list as shared, and it replaces the owned item list from above. The columns are
  // still the element's own, so they must come back while the view items read as null.
  element->setViewItems(shared, TRUE);
  IContainerViewElement2D<double>* back =
      adoptContainer<double>(readDocument("ZbfDeserializer", writeDocument("ZbfSerializer", element)));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getViewItems(), nullptr);
  ASSERT_NE(back->getColumns(), nullptr);
  back->release();
  shared->release();
  element->release();
}

// A document that lacks keys gives the defaults, the enumerations' ones among them.
TEST_F(ContainerViewSerializationTest, KeysADocumentLacksKeepTheirDefaults) {
  IContainerViewElement2D<float>* element = zor_createObject<IContainerViewElement2D<float>>();
  // These three values differ from the defaults expected below, ROWS, COLOR and 65536, so a
  // default after the read cannot be the written value.
  element->setViewMode(ViewModeEnum::ICONS);
  element->setItemBackgroundType(BackgroundTypeEnum::NONE);
  element->setMaxHorizontalSpace(5.0f);
  // The text form, whose keys are looked up by name (the binary ones are read in order).
  for (RecordingFormatEnum format : {RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_TRUE(element->writeSerialized(&serializer, FALSE, flag));
    for (const char* key : {"viewMode", "itemBackgroundType", "maxHorizontalSpace", "itemSelectedBackgroundColor"}) {
      // remove has to report success; a misspelled key would otherwise leave the document complete
      // and the test would check nothing.
      EXPECT_TRUE(serializer.m_document.remove(key)) << key;
    }
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    // The target is a fresh object that already holds its defaults. The read must succeed without
    // the four keys and leave those fields alone.
    IContainerViewElement2D<float>* back = zor_createObject<IContainerViewElement2D<float>>();
    ASSERT_TRUE(back->readSerialized(&deserializer));
    EXPECT_EQ(back->getViewMode(), ViewModeEnum::ROWS);
    EXPECT_EQ(back->getItemBackgroundType(), BackgroundTypeEnum::COLOR);
    EXPECT_EQ(back->getMaxHorizontalSpace(), 65536.0f);
    // The default selected background is 153, 201 and 239 out of 255: 201 / 255 = 0.7882353 and
    // 239 / 255 = 0.9372549.
    EXPECT_TRUE(back->getItemSelectedBackgroundColor() == ColorRGBA<float>(0.6f, 0.7882353f, 0.9372549f, 1));
    back->release();
  }
  element->release();
}

TEST_F(ContainerViewSerializationTest, MarginsLimitsAndOffsetsThatAreNotFiniteKeepTheirDefaults) {
  IContainerViewElement2D<float>* element = zor_createObject<IContainerViewElement2D<float>>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  element->setMarginLeft(nan);
  element->setMarginTop(-inf);
  // A finite value between the others shows that only the bad fields fall back and that the read
  // goes on after them.
  element->setMarginRight(2.0f);
  element->setMaxHorizontalSpace(inf);
  // One bad component is enough: the x of 1.0 is given up with the y, and the whole vector returns
  // to its default.
  element->setOffsetPosition(Vector2<float>(1.0f, nan));
  // The binary formats carry the values as they are and their read keeps the defaults; the text
  // ones cannot spell them, so the defaults are written in their place. Each says so with a WARN
  // (a repeated WARN line is logged once, so the first format of each pair shows them).
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IContainerViewElement2D<float>* back = nullptr;
    const std::string log = captureStdout([&] {
      const std::string bytes = writeDocument(format.m_serializer, element);
      back = adoptContainer<float>(readDocument(format.m_deserializer, bytes));
    });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getMarginLeft(), 0.0f);
    EXPECT_EQ(back->getMarginTop(), 0.0f);
    EXPECT_EQ(back->getMarginRight(), 2.0f);
    EXPECT_EQ(back->getMaxHorizontalSpace(), 65536.0f);
    EXPECT_TRUE(back->getOffsetPosition() == Vector2<float>());
    const std::string label(format.m_label);
    // The values are checked for every format, the messages only for "raw" and "xml". Those two
    // therefore have to stay ahead of the other format of their pair in OBJECT_FORMATS.
    for (const char* key : {"marginLeft", "marginTop", "maxHorizontalSpace", "offsetPosition"}) {
      if (label == "raw") {
        EXPECT_TRUE(contains(log, std::string("The stored ") + key + " is not finite, its default is kept")) << log;
      } else if (label == "xml") {
        EXPECT_TRUE(contains(log, std::string("The ") + key +
                                      " is not finite, which this format cannot store: its default is written"))
            << log;
      }
    }
    back->release();
  }
  element->release();
}

// A list entry of another class or a null entry fails the whole read; under a peer's reader the
// foreign class is refused before it is made.
TEST_F(ContainerViewSerializationTest, ForeignOrNullEntriesFailTheRead) {
  // One bad list for each row. m_fill puts the bad entry into an empty container; the lambdas
  // capture nothing, so they convert to a plain function pointer. A null m_warning means that only
  // the refusal is checked, not its message.
  struct Case {
    const char* m_label;
    void (*m_fill)(IContainerViewElement2D<float>*);
    const char* m_warning;
  };
  const Case cases[] = {
      {"element among the items",
       [](IContainerViewElement2D<float>* p_element) {
         IObject* foreign = zor_createObject<IElement2D<float>>();
         p_element->getMutableViewItems(FALSE)->pushBack(foreign);
         foreign->release();
       },
       "is not of the class this entry holds"},
      {"item among the columns",
       [](IContainerViewElement2D<float>* p_element) {
         IViewItem<float>* item = makeItem("x");
         p_element->getMutableColumns(FALSE)->pushBack(item);
         item->release();
       },
       "is not of the class this entry holds"},
      {"double item in a float container",
       [](IContainerViewElement2D<float>* p_element) {
         // The same kind of item made for another number type is a different class, so it is
         // refused like any foreign object.
         IObject* item = zor_createObject<IViewItem<double>>();
         p_element->getMutableViewItems(FALSE)->pushBack(item);
         item->release();
       },
       nullptr},
      {"null item",
       [](IContainerViewElement2D<float>* p_element) { p_element->getMutableViewItems(FALSE)->pushBack(nullptr); },
       "is null, read refused"},
  };
  for (const Case& c : cases) {
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      SCOPED_TRACE(std::string(c.m_label) + " " + format.m_label);
      IContainerViewElement2D<float>* element = zor_createObject<IContainerViewElement2D<float>>();
      c.m_fill(element);
      const std::string bytes = writeDocument(format.m_serializer, element);
      element->release();
      // The pointer starts as a value that is not null, so the check for null passes only if the
      // reader really returned null. It is never dereferenced.
      IObject* back = reinterpret_cast<IObject*>(1);
      const std::string log = captureStdout([&] { back = readDocument(format.m_deserializer, bytes); });
      EXPECT_EQ(back, nullptr);
      // A repeated WARN line is logged once.
      EXPECT_TRUE(c.m_warning == nullptr || &format != &OBJECT_FORMATS[0] || contains(log, c.m_warning)) << log;
      // A peer's reader refuses the foreign classes by GUID, before they are made.
      static const GUID_t s_container = ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID;
      // The list names the container's class alone. The classes of the entries are not in it, yet
      // the sound lists at the end of this test are read with the same list, so items and columns
      // of the right class need no place in it.
      static const AllowedClasses s_allowed = {&s_container, 1};
      IObject* peer = reinterpret_cast<IObject*>(1);
      const std::string peerLog = captureStdout([&] { peer = readDocument(format.m_deserializer, bytes, &s_allowed); });
      EXPECT_EQ(peer, nullptr);
      // Only these two rows have the message checked; the other two need only come back null. The
      // labels are compared as strings, so renaming a row in the table without changing this line
      // would silently drop its check.
      if (std::string(c.m_label) == "element among the items" || std::string(c.m_label) == "item among the columns") {
        EXPECT_TRUE(contains(peerLog, "is not allowed here, refused before it is made")) << peerLog;
      }
    }
  }
  // Sound lists read, under a peer's reader too.
  IContainerViewElement2D<float>* element = zor_createObject<IContainerViewElement2D<float>>();
  IViewItem<float>* top = makeItem("A");
  IViewItem<float>* child = makeItem("A1");
  ASSERT_TRUE(top->pushBack(child));
  child->release();
  element->getMutableViewItems(FALSE)->pushBack(top);
  top->release();
  IViewColumn<float>* column = zor_createObject<IViewColumn<float>>();
  element->getMutableColumns(FALSE)->pushBack(column);
  column->release();
  static const GUID_t s_container = ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID;
  static const AllowedClasses s_allowed = {&s_container, 1};
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, element);
    // Each document is read twice, first without a class list and then with one that holds only
    // the container's class. Both must give the full lists, so the restriction does not turn away
    // sound entries.
    for (const AllowedClasses* allowed : {static_cast<const AllowedClasses*>(nullptr), &s_allowed}) {
      IContainerViewElement2D<float>* back = adoptContainer<float>(readDocument(format.m_deserializer, bytes, allowed));
      ASSERT_NE(back, nullptr);
      ASSERT_NE(back->getColumns(), nullptr);
      EXPECT_EQ(back->getColumns()->getSize(), 1u);
      ASSERT_NE(back->getViewItems(), nullptr);
      EXPECT_EQ(back->getViewItems()->getSize(), 1u);
      back->release();
    }
  }
  element->release();
}

// A chain of view items p_levels deep.
IViewItem<float>* makeChain(int p_levels) {
  IViewItem<float>* top = makeItem("0");
  IViewItem<float>* last = top;
  for (int level = 1; level < p_levels; ++level) {
    IViewItem<float>* next = makeItem("n");
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(last->pushBack(next));
    next->release();
    last = next;
  }
  return top;
}

// The file formats bound how deep objects nest long before; a reader without that bound (the
// recording one) still meets the tree's own: 256 levels read, 257 are refused.
TEST_F(ContainerViewSerializationTest, AnItemTreeDeeperThan256LevelsIsRefused) {
  // Both sides of the limit are tried. The levels count the view items, the top one included, and
  // not the container that holds them.
  for (int levels : {256, 257}) {
    SCOPED_TRACE(levels);
    IContainerViewElement2D<float>* element = zor_createObject<IContainerViewElement2D<float>>();
    IViewItem<float>* chain = makeChain(levels);
    element->getMutableViewItems(FALSE)->pushBack(chain);
    chain->release();
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::RAW);
    bool_t flag = FALSE;
    ASSERT_TRUE(element->writeSerialized(&serializer, FALSE, flag));
    // The recorded document stands on its own, so the source element can go before the read
    // starts.
    element->release();
    zor_test::RecordingDeserializer deserializer(serializer.m_document, RecordingFormatEnum::RAW);
    IContainerViewElement2D<float>* back = zor_createObject<IContainerViewElement2D<float>>();
    bool_t read = FALSE;
    const std::string log = captureStdout([&] { read = back->readSerialized(&deserializer); });
    EXPECT_EQ(read != FALSE, levels == 256);
    // A refused read leaves the target without any view items; the levels that were within the
    // limit are not kept as a partial tree.
    EXPECT_EQ(back->getViewItems() != nullptr, levels == 256);
    EXPECT_EQ(contains(log, "The stored view items go deeper than 256 levels, read refused"), levels == 257) << log;
    back->release();
  }
}

}  // namespace zor_container_view_serialization_test
