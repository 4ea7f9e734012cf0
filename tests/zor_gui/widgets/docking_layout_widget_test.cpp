// The docking layout widget against a real look: a template whose separator and thickness
// variables are bound to a docking layout element, the look's root, by the paths the standard
// look uses, so what the widget writes is what the element then holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "zor_common/containers/allocator.h"
#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/wrappers/w_docking_layout_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/docking_layout_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_gui/widgets/window_widget_fillers.h"

namespace docking_layout_widget_test {

using zor::Array;
using zor::ExtPositionX;
using zor::ExtPositionY;
using zor::String;

// Wires a docking layout widget to a look, sets separators and thickness on the widget, and reads
// back what the look's root element then holds. DockingLook owns the widget, the template and the
// element, and its tests compare the widget's arrays with the element's. Other tests save and
// reload the widget, inspect its recorded serializer calls, and measure the memory a read asks
// for. The second namespace uses a recording look, so the writes themselves can be listed in
// order. The helper here numbers its separators: a count of 3 starting at 50 gives positions 50,
// 51 and 52.
template <typename T>
Array<ExtPositionY<T>> rows(int p_count, T p_first = T(10)) {
  Array<ExtPositionY<T>> separators;
  for (int i = 0; i < p_count; ++i) {
    // Every position in one array is different, so a separator that landed in the wrong slot
    // compares unequal to the one expected there.
    separators.pushBack(ExtPositionY<T>(p_first + T(i), static_cast<unsigned char>(i % 3)));
  }
  return separators;
}

// A docking layout widget wearing a look whose root is a docking layout element.
template <typename T = float>
class DockingLook {
 public:
  // Builds the look from the inside out: the element becomes the template's content, 33 variables
  // (16 horizontal, 16 vertical and the thickness) are bound to paths in it, and only then is the
  // widget given the template and the element.
  DockingLook() {
    m_widget = zor_createObject<zor::IDockingLayoutWidget<T>>();
    m_look = zor_createObject<zor::IDockingLayoutElement2D<T>>();
    m_template = zor_createObject<zor::ITemplate2D<T>>();
    m_template->setContent(m_look);
    char name[32];
    char path[32];
    for (int i = 1; i <= 16; ++i) {
      std::snprintf(name, sizeof(name), "HSeparator%d", i);
      // Variable names count from 1 and array paths from 0, so HSeparator1 drives hSeparators[0]
      // and HSeparator16 drives hSeparators[15].
      std::snprintf(path, sizeof(path), "hSeparators[%d]", i - 1);
      // The variables are float whatever T is, because the double widget hands its look floats
      // too.
      declare<ExtPositionY<float>>(name, path);
      std::snprintf(name, sizeof(name), "VSeparator%d", i);
      std::snprintf(path, sizeof(path), "vSeparators[%d]", i - 1);
      declare<ExtPositionX<float>>(name, path);
    }
    declare<float>("Thickness", "thickness");
    m_widget->getMutableReference().refObject(m_template, m_template->getGUID());
    // The reference is marked clean and the element is handed over directly as the unfolded
    // aspect, so the fixture itself supplies the look that the setters write to.
    m_widget->getMutableReference().setDirty(FALSE);
    m_widget->setUnfoldedAspect(m_look);
  }
  // Gives back the three objects the constructor created, starting with the widget because it
  // refers to the other two.
  ~DockingLook() {
    m_widget->release();
    m_template->release();
    m_look->release();
  }
  // A copy would hold the same three raw pointers and release them a second time.
  DockingLook(const DockingLook&) = delete;
  DockingLook& operator=(const DockingLook&) = delete;

  // The look's element as the widget unfolded it.
  zor::IDockingLayoutElement2D<T>* shown() const {
    // The cast yields null when the widget has no unfolded aspect or one of another type, so the
    // first test asserts on the result before using it.
    return dynamic_cast<zor::IDockingLayoutElement2D<T>*>(m_widget->getUnfoldedAspect());
  }

  zor::IDockingLayoutWidget<T>* m_widget = nullptr;

 private:
  // Adds one variable of type V to the template and binds it to a path in the look's element, so a
  // value written under the name arrives at that path. The descriptor is released here once the
  // template has taken it.
  template <typename V>
  void declare(const char* p_name, const char* p_path) {
    zor::VariableDescriptor* descriptor =
        zor_createVariableDescriptor<V>(String(p_name), zor::VariableCategoryEnum(), FALSE, static_cast<const V*>(nullptr));
    descriptor->pushBackPropagationPath(String(p_path));
    EXPECT_TRUE(m_template->insertVariableDescriptor(descriptor));
    descriptor->release();
  }

  zor::IDockingLayoutElement2D<T>* m_look = nullptr;
  zor::ITemplate2D<T>* m_template = nullptr;
};

class DockingLayoutWidgetTest : public zor_gui_test::GuiTest {};

TEST_F(DockingLayoutWidgetTest, ANewLayoutShowsOnlyItsThickness) {
  DockingLook<> look;
  EXPECT_EQ(look.m_widget->getHSeparators().getSize(), 0u);
  EXPECT_EQ(look.m_widget->getThickness(), 0.0f);
  ASSERT_NE(look.shown(), nullptr);
  // The widget holds 0, so this 7 exists only in the look. Finding 0 after the update proves that
  // the thickness was written, not merely left alone.
  look.shown()->setThickness(7.0f);
  look.m_widget->updateUnfoldedAspect();
  EXPECT_EQ(look.shown()->getThickness(), 0.0f);
  EXPECT_EQ(look.shown()->getHSeparators().getSize(), 0u);
  EXPECT_EQ(look.shown()->getVSeparators().getSize(), 0u);
}

TEST_F(DockingLayoutWidgetTest, TwentySeparatorsAreKeptAndTheFirstSixteenShown) {
  DockingLook<> look;
  // All twenty stay in the widget with positions 10 to 29, but the look has variables for sixteen,
  // so its last slot holds position 25.
  look.m_widget->setHSeparators(rows<float>(20));
  ASSERT_EQ(look.m_widget->getHSeparators().getSize(), 20u);
  const Array<ExtPositionY<float>>& shown = look.shown()->getHSeparators();
  ASSERT_EQ(shown.getSize(), 16u);
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_TRUE(shown[i] == look.m_widget->getHSeparators()[i]) << i;
  }
  Array<ExtPositionX<float>> columns;
  // One column is enough to show that the vertical separators travel by their own variables and
  // leave the count of the horizontal ones out of it.
  columns.pushBack(ExtPositionX<float>(3.0f, 1));
  look.m_widget->setVSeparators(columns);
  ASSERT_EQ(look.shown()->getVSeparators().getSize(), 1u);
  EXPECT_TRUE(look.shown()->getVSeparators()[0] == columns[0]);
}

// The look binds fixed slots: fewer separators leave the slots above the count as they were.
TEST_F(DockingLayoutWidgetTest, FewerSeparatorsLeaveTheSlotsAboveTheCountAsShown) {
  DockingLook<> look;
  look.m_widget->setHSeparators(rows<float>(5, 10.0f));
  look.m_widget->setHSeparators(rows<float>(3, 50.0f));
  EXPECT_EQ(look.m_widget->getHSeparators().getSize(), 3u);
  const Array<ExtPositionY<float>>& shown = look.shown()->getHSeparators();
  // The first call filled five slots with 10 to 14. The second wrote 50, 51 and 52 into the first
  // three, so slots 3 and 4 still hold 13 and 14 although the widget now has three separators.
  ASSERT_EQ(shown.getSize(), 5u);
  EXPECT_EQ(shown[2].y, 52.0f);
  EXPECT_EQ(shown[3].y, 13.0f);
  EXPECT_EQ(shown[4].y, 14.0f);
}

TEST_F(DockingLayoutWidgetTest, SkippingUnchangedValuesWritesOnlyWhatDiffers) {
  DockingLook<> look;
  look.m_widget->setHSeparators(rows<float>(2));
  look.m_widget->setThickness(4.0f);
  look.m_widget->beginSkipUnchanged();
  // Changing the element behind the widget's back leaves a marker: if the -1 survives a setter
  // call, that call wrote nothing. The comparison is therefore with the value the widget stores,
  // not with what the look shows.
  look.shown()->getMutableHSeparators()[0].y = -1.0f;
  look.shown()->setThickness(-1.0f);
  look.m_widget->setHSeparators(rows<float>(2));
  look.m_widget->setThickness(4.0f);
  EXPECT_EQ(look.shown()->getHSeparators()[0].y, -1.0f);
  EXPECT_EQ(look.shown()->getThickness(), -1.0f);

  Array<ExtPositionY<float>> anchorChanged = rows<float>(2);
  // Only the anchor of the second separator differs from what is stored, and that is enough to
  // count as a change. The first slot goes back from -1 to 10 as well, so a difference anywhere
  // rewrites the unchanged separators too.
  anchorChanged[1].yAnchor = 9;
  look.m_widget->setHSeparators(anchorChanged);
  EXPECT_EQ(look.shown()->getHSeparators()[0].y, 10.0f);
  EXPECT_EQ(look.shown()->getHSeparators()[1].yAnchor, 9u);
  // Going from two stored separators to three is also a change, and the element's array grows by
  // the new slot.
  look.m_widget->setHSeparators(rows<float>(3));
  EXPECT_EQ(look.shown()->getHSeparators().getSize(), 3u);
  (void)look.m_widget->endSkipUnchanged();
  // With skipping ended, setting the thickness the widget already holds writes it again, so the
  // marker is replaced by 4.
  look.shown()->setThickness(-1.0f);
  look.m_widget->setThickness(4.0f);
  EXPECT_EQ(look.shown()->getThickness(), 4.0f);
}

TEST_F(DockingLayoutWidgetTest, WhileLockedSettersOnlyStoreAndTheNextUpdateShowsAll) {
  DockingLook<> look;
  look.m_widget->lockAspectUpdate();
  look.m_widget->setHSeparators(rows<float>(2));
  look.m_widget->setThickness(3.0f);
  // An explicit update is held back by the lock just as the setters are, so the look still shows
  // no separators and a thickness of 0.
  look.m_widget->updateUnfoldedAspect();
  EXPECT_EQ(look.m_widget->getHSeparators().getSize(), 2u);
  EXPECT_EQ(look.shown()->getHSeparators().getSize(), 0u);
  EXPECT_EQ(look.shown()->getThickness(), 0.0f);
  // One lock was taken, so releasing it leaves a count of 0. Unlocking alone is not relied on to
  // refresh the look; the update below does that.
  EXPECT_EQ(look.m_widget->unlockAspectUpdate(), 0u);
  // Writing through the mutable reference bypasses the setter, so the look learns of the value at
  // the next update. Seeing 6 there and not the earlier 3 shows that the update reads the current
  // fields.
  look.m_widget->getMutableThickness() = 6.0f;
  look.m_widget->updateUnfoldedAspect();
  EXPECT_EQ(look.shown()->getHSeparators().getSize(), 2u);
  EXPECT_EQ(look.shown()->getThickness(), 6.0f);
}

TEST_F(DockingLayoutWidgetTest, ItsAspectVariablesAreNamedExactly) {
  // The names are case sensitive and the numbers run from 1 to 16, so 0 and 17 on either side of
  // the range are refused. PageIndex is not counted among this class's own variables.
  const struct {
    const char* m_name;
    bool m_own;
  } cases[] = {{"HSeparator1", true},   {"HSeparator16", true}, {"VSeparator1", true}, {"VSeparator16", true},
               {"Thickness", true},     {"HSeparator17", false}, {"HSeparator0", false}, {"thickness", false},
               {"hseparator1", false},  {"PageIndex", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(zor::DockingLayoutWidget<float>::isWidgetAspectVariable(String(c.m_name)) != FALSE, c.m_own) << c.m_name;
  }
  zor::IDockingLayoutWidget<float>* widget = zor_createObject<zor::IDockingLayoutWidget<float>>();
  // The instance method accepts PageIndex although the static check above turns it down, so it
  // answers for more than this class's own names.
  EXPECT_TRUE(widget->setFeedbackValue(String("PageIndex")));
  EXPECT_TRUE(widget->setFeedbackValue(String("VSeparator16")));
  EXPECT_FALSE(widget->setFeedbackValue(String("thickness")));
  widget->release();
}

TEST_F(DockingLayoutWidgetTest, TwentySeparatorsRoundTripInEveryFormat) {
  // The same format name must go to both the save and the load, since the bytes are read back in
  // the format they were written in.
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    zor::IDockingLayoutWidget<float>* widget = zor_createObject<zor::IDockingLayoutWidget<float>>();
    widget->setHSeparators(rows<float>(20));
    Array<ExtPositionX<float>> columns;
    // A negative fraction checks that sign and decimals survive, which the whole positive
    // positions of the rows would not show.
    columns.pushBack(ExtPositionX<float>(-2.5f, 4));
    widget->setVSeparators(columns);
    widget->setThickness(2.0f);
    Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(widget, bytes, String(format), FALSE, String()));
    zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
    ASSERT_NE(loaded, nullptr);
    auto* back = dynamic_cast<zor::IDockingLayoutWidget<float>*>(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(zor::FieldRecordArray<ExtPositionY<float>>::equal(back->getHSeparators(), widget->getHSeparators()));
    EXPECT_TRUE(zor::FieldRecordArray<ExtPositionX<float>>::equal(back->getVSeparators(), columns));
    EXPECT_EQ(back->getThickness(), 2.0f);
    // The cast pointer and the loaded one are the same object, so a single release covers both.
    loaded->release();
    widget->release();
  }
}

// The structure table declares the separator arrays as arrays (253) of structures (254).
TEST_F(DockingLayoutWidgetTest, TheBinaryHeaderDeclaresTheSeparatorsAsArraysOfStructures) {
  zor::IDockingLayoutWidget<double>* widget = zor_createObject<zor::IDockingLayoutWidget<double>>();
  widget->setHSeparators(rows<double>(2));
  zor_test::RecordingSerializer recorder(zor_test::RecordingFormatEnum::ZBF);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(widget->writeSerialized(&recorder, TRUE, flag));
  std::string lines;
  // The calls are joined into one text so that a search finds an entry wherever it stands in the
  // sequence, and a failure prints the whole recording.
  for (const std::string& call : recorder.m_calls) {
    lines += call + "\n";
  }
  EXPECT_NE(lines.find("writeHeaderVariable hSeparators 253 254 ExtPositionY{double}"), std::string::npos) << lines;
  EXPECT_NE(lines.find("writeHeaderSingleDoubleVariable thickness"), std::string::npos) << lines;
  widget->release();
}

// The largest block asked of the framework allocator while it lives, seen by functions standing
// in the allocator's record.
class LargestBlock {
 public:
  // Saves the allocator's record before replacing its two functions. The replacements capture
  // nothing, so they reach the saved functions and the maximum through static members. Only one
  // instance may live at a time: a second would save the first one's replacements as the
  // originals, and they would then call themselves without end.
  LargestBlock() : m_allocator(zor::getAllocator()), m_saved(*m_allocator) {
    s_saved = m_saved;
    s_largest = 0;
    m_allocator->m_allocate = [](uint64_t p_size) {
      s_largest = std::max(s_largest, p_size);
      return s_saved.m_allocate(p_size);
    };
    m_allocator->m_reallocate = [](void* p_block, uint64_t p_size) {
      s_largest = std::max(s_largest, p_size);
      return s_saved.m_reallocate(p_block, p_size);
    };
  }
  // Restores the allocator even when a test leaves early. After an explicit stop this only writes
  // the same saved record again.
  ~LargestBlock() { stop(); }
  // Puts the original functions back and returns the largest single request in bytes, not the sum
  // of all requests.
  uint64_t stop() {
    *m_allocator = m_saved;
    return s_largest;
  }

 private:
  static inline zor::Allocator s_saved{};
  static inline uint64_t s_largest = 0;
  zor::Allocator* m_allocator;
  zor::Allocator m_saved;
};

// A stated count far beyond the separators present sizes nothing: the read ends where they do,
// keeping the three read, and no block asked for while reading comes near what the count states.
TEST_F(DockingLayoutWidgetTest, AStatedCountBeyondTheSeparatorsPresentAllocatesForThoseOnly) {
  zor::IDockingLayoutWidget<float>* source = zor_createObject<zor::IDockingLayoutWidget<float>>();
  source->setHSeparators(rows<float>(3));
  zor_test::RecordingSerializer recorder(zor_test::RecordingFormatEnum::RAW);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(source->writeSerialized(&recorder, FALSE, flag));
  bool stated = false;
  // Alters the recorded document in place: the count rises from 3 to 4294967295 while the three
  // recorded separators stay as they are.
  for (zor_test::RecordedEntry& entry : recorder.m_document.m_entries) {
    if (entry.m_name == "hSeparators") {
      EXPECT_EQ(entry.m_count, 3u);
      entry.m_count = 0xFFFFFFFFu;
      stated = true;
    }
  }
  // Without this, a renamed field would leave the document unaltered and the rest of the test
  // would no longer exercise the overstated count.
  ASSERT_TRUE(stated);
  zor::IDockingLayoutWidget<float>* target = zor_createObject<zor::IDockingLayoutWidget<float>>();
  zor_test::RecordingDeserializer replay(recorder.m_document, zor_test::RecordingFormatEnum::RAW);
  // Measuring starts only now, so blocks requested while building the source, the recording and
  // the replay are not counted.
  LargestBlock largest;
  // The read reports failure, yet the target keeps the separators it had read by then, as the
  // comparison further down requires.
  EXPECT_FALSE(target->readSerialized(&replay));
  const uint64_t requested = largest.stop();
  // A result of 0 would mean that the replaced functions were never called, and the upper limit
  // below would then hold without proving anything.
  EXPECT_GT(requested, 0u);
  // An array sized to the stated count would ask for 32 GiB; what the read asks for, first-use
  // tables included, stays far below a megabyte.
  EXPECT_LT(requested, uint64_t(1) << 20);
  EXPECT_TRUE(zor::FieldRecordArray<ExtPositionY<float>>::equal(target->getHSeparators(), source->getHSeparators()));
  target->release();
  source->release();
}

TEST_F(DockingLayoutWidgetTest, AFileWithoutTheVerticalSeparatorsOrTheThicknessReadsThemEmpty) {
  zor::IDockingLayoutWidget<float>* source = zor_createObject<zor::IDockingLayoutWidget<float>>();
  source->setHSeparators(rows<float>(1));
  // The value is not 0, so a 0 after reloading can only mean that the removed field was read as
  // empty.
  source->setThickness(5.0f);
  zor::IObject* loaded = zor_gui_test::reloadXmlWithout(source, {"vSeparators", "thickness"});
  ASSERT_NE(loaded, nullptr);
  auto* back = dynamic_cast<zor::IDockingLayoutWidget<float>*>(loaded);
  EXPECT_EQ(back->getHSeparators().getSize(), 1u);
  EXPECT_EQ(back->getVSeparators().getSize(), 0u);
  EXPECT_EQ(back->getThickness(), 0.0f);
  loaded->release();
  source->release();
}

}  // namespace docking_layout_widget_test

namespace docking_layout_widget_look_test {

using Look = zor_gui_test::RecordingLook<zor::WDockingLayoutWidget<float>>;
typedef std::vector<std::string> Lines;

class DockingLayoutLookTest : public zor_gui_test::GuiTest {};

// Of this level, a new layout's update writes the thickness only, and twenty separators reach the
// look as its sixteen slots, each once.
TEST_F(DockingLayoutLookTest, OnlyTheSixteenShownSlotsAreWritten) {
  Look* look = new Look();
  // Drops the calls recorded while the look was being set up, so the list compared below starts
  // with the update's own writes.
  look->forget();
  look->updateUnfoldedAspect();
  EXPECT_EQ(look->writes(), (Lines{"UInt32 PageIndex=0", "Float Thickness=0"}));
  look->forget();
  look->setHSeparators(docking_layout_widget_test::rows<float>(20));
  Lines expected;
  for (int i = 1; i <= 16; ++i) {
    // Separator entries are recorded by type and name without a value, unlike the thickness above.
    // The value of the last slot is therefore checked separately.
    expected.push_back("ExtPositionYFloat HSeparator" + std::to_string(i));
  }
  EXPECT_EQ(look->writes(), expected);
  EXPECT_TRUE(look->value<zor::ExtPositionY<float>>("HSeparator16") == look->getHSeparators()[15]);
  look->release();
}

// The double instance keeps its doubles and hands the look the nearest floats.
TEST_F(DockingLayoutLookTest, TheDoubleInstanceWritesFloats) {
  auto* look = new zor_gui_test::RecordingLook<zor::WDockingLayoutWidget<double>>();
  zor::Array<zor::ExtPositionY<double>> separators;
  // 0.1 has no exact binary form and differs between float and double, so getting exactly the
  // double 0.1 back shows that the widget did not narrow its stored value. The 130 is above 127,
  // so an anchor passing through a signed byte would not come back the same.
  separators.pushBack(zor::ExtPositionY<double>(0.1, 130));
  look->setHSeparators(separators);
  look->setThickness(0.1);
  EXPECT_EQ(look->getHSeparators()[0].y, 0.1);
  EXPECT_TRUE(look->value<zor::ExtPositionY<float>>("HSeparator1") == zor::ExtPositionY<float>(0.1f, 130));
  EXPECT_EQ(look->value<float>("Thickness"), 0.1f);
  look->release();
}

}  // namespace docking_layout_widget_look_test
