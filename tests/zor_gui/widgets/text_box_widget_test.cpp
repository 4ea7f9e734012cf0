// The text box: its defaults and identity in both instances, its document in the four formats (a
// secret text never written, a shared text written as absent, absent enumerations read as 0,
// numbers that are not finite refused), copy of owned and shared texts, the zeroing of a replaced
// text, path access, the editing operations as a table of edit scripts, and the numeric
// normalisation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zor_common/os/time.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_core/every_class_checks.h"
#include "zor_common/wrappers/w_text_box_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/text_box_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_text_box_test {

using namespace zor;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

// Each test gets the shared widget setup of GuiTest; the one thing this fixture adds is the
// undoing of a clock that a test may have installed.
class TextBoxTest : public GuiTest {
 protected:
  void TearDown() override {
    // The time source is global to the process, so a test that installs movedClock would leave
    // later tests on a frozen time. Null goes back in before the base teardown, and this runs also
    // when an ASSERT has ended the test early.
    zor_setCurrentTimeSource(nullptr);
    GuiTest::TearDown();
  }
};

// The time movedClock reports. It keeps its value from one test to the next, so a test that
// installs the clock sets this before the first edit whose time it checks.
int64_t s_now = 0;
int64_t movedClock() { return s_now; }

// The caller owns the reference it gets and has to release it. The null check is an EXPECT because
// a function that returns a value cannot use ASSERT; a null is reported and still handed back.
template <typename T = float>
ITextBoxWidget<T>* newBox() {
  ITextBoxWidget<T>* box = zor_createObject<ITextBoxWidget<T>>();
  EXPECT_NE(box, nullptr);
  return box;
}

// Reaches the caret's drawing state, which the widget's public interface gives only as a reserved
// object. The cast yields null if that object is not a caret state for the same T, which the
// identity test checks for both instances.
template <typename T>
TextBoxCaretState<T>* caretOf(ITextBoxWidget<T>* p_box) {
  return dynamic_cast<TextBoxCaretState<T>*>(p_box->getTextBoxWidgetReserved());
}

// Tells a box without a text object, "(none)", from one whose text is empty, "". The document
// tests need that difference, as a text that was not written has to read back as null.
std::string textOf(const ITextBoxWidget<float>* p_box) {
  return p_box->getText() != nullptr ? text(*p_box->getText()) : std::string("(none)");
}

using zor_gui_test::load;

// Called on a new box and again after clear(), so both have to end in the same state. A default
// changed in the widget has to be changed here, and also in the tests that take a default as their
// expected value, such as the -100 of the minimum range.
template <typename T>
void expectDefaults(ITextBoxWidget<T>* p_box) {
  EXPECT_EQ(p_box->getText(), nullptr);
  EXPECT_EQ(p_box->getBehavior(), TextBoxWidgetBehaviorEnum::SINGLELINE);
  EXPECT_EQ(p_box->getBorder(), BorderTypeEnum::NORMAL);
  EXPECT_EQ(p_box->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_EQ(p_box->getVPlacement(), VerticalPlacementEnum::CENTER);
  EXPECT_EQ(p_box->getEllipsisType(), TextEllipsisTypeEnum::RIGHT);
  EXPECT_EQ(p_box->getEllipsisLength(), 3u);
  EXPECT_EQ(text(p_box->getPasswordDisplayCharacter()), "*");
  EXPECT_EQ(p_box->getMinRange(), -100.0);
  EXPECT_EQ(p_box->getMaxRange(), 100.0);
  EXPECT_EQ(p_box->getMultiple(), 1.0);
  EXPECT_EQ(p_box->getMaxCharacters(), 0xFFFFFFFFu);
  EXPECT_EQ(p_box->getMarginMaxNewlines(), 0xFFFFFFFFu);
  EXPECT_TRUE(p_box->isEditable());
  EXPECT_TRUE(p_box->isHScroll() && p_box->isVScroll() && p_box->isMouseWheel());
  EXPECT_EQ(text(p_box->getTextFont().m_family), "Liberation Sans");
  EXPECT_EQ(p_box->getTextFont().m_size, 10.0f);
  EXPECT_EQ(p_box->getTextSelectionColor(), (ColorRGBA<float>(153.0f / 255, 201.0f / 255, 239.0f / 255, 1)));
  EXPECT_EQ(p_box->getTextSelectionOutOfFocusColor(), (ColorRGBA<float>(229.0f / 255, 235.0f / 255, 241.0f / 255, 1)));
  EXPECT_EQ(p_box->getBackgroundImageSubDataID(), 0xFFFFFFFEu);
}

// p_size is the size in bytes of T, 4 for float and 8 for double, and p_name carries the type in
// braces. Both instances share one class GUID, so name and size are what tell them apart here.
template <typename T>
void checkIdentityAndDefaults(const char* p_name, uint32_t p_size) {
  ITextBoxWidget<T>* box = newBox<T>();
  EXPECT_EQ(text(box->getClassName()), p_name);
  EXPECT_EQ(box->getClassGUID(), ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
  EXPECT_EQ(box->getClassTemplateTypeSize(), p_size);
  EXPECT_TRUE(box->findClassGUID(ZOR_WIDGET_CLASS_GUID));
  ASSERT_NE(caretOf(box), nullptr);
  expectDefaults(box);
  // Three fields are moved off their defaults so that clear() has something to undo: the text from
  // null, the behaviour from SINGLELINE and the minimum from -100. Without this the second check
  // would pass even if clear() did nothing.
  box->setText(String("host.example"));
  box->setBehavior(TextBoxWidgetBehaviorEnum::PIN);
  box->setMinRange(3.0);
  box->clear();
  expectDefaults(box);
  box->release();
}

TEST_F(TextBoxTest, BothInstancesStartAndClearToTheDefaults) {
  checkIdentityAndDefaults<float>("TextBoxWidget{float}", 4);
  checkIdentityAndDefaults<double>("TextBoxWidget{double}", 8);
}

// ---- Documents ----

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// Two secret behaviours are run beside MULTILINE, which serves as the control: the same text must
// come back there, so a format that lost every text could not pass. The other fields are set away
// from their defaults to show that leaving out the text costs no neighbouring key.
TEST_F(TextBoxTest, ASecretTextReachesNoFormatAndEveryOtherKeyComesBack) {
  for (TextBoxWidgetBehaviorEnum behavior : {TextBoxWidgetBehaviorEnum::PASSWORD, TextBoxWidgetBehaviorEnum::PIN,
                                             TextBoxWidgetBehaviorEnum::MULTILINE}) {
    for (const char* format : FORMATS) {
      SCOPED_TRACE(std::string(format) + " " + std::to_string(static_cast<int>(behavior)));
      ITextBoxWidget<float>* box = newBox();
      box->setBehavior(behavior);
      box->setText(String("secret"));
      box->setBorder(BorderTypeEnum::THIN);
      box->setMetricText(String("px"));
      box->setMaxRange(42.5);
      const std::string document = zor_core_test::document(box, format);
      // The binary formats may pack their bytes: there the read below tells what was written.
      const bool secret = behavior != TextBoxWidgetBehaviorEnum::MULTILINE;
      const bool textFormat = std::string(format) == "xml" || std::string(format) == "json";
      // A secret text is searched for in all four formats, a plain one only in xml and json. The
      // comparison works both ways: with PASSWORD the word has to be missing, with MULTILINE it
      // has to be found.
      if (secret || textFormat) {
        EXPECT_EQ(document.find("secret") == std::string::npos, secret);
      }
      IObject* loaded = load(document, format);
      ASSERT_NE(loaded, nullptr);
      auto* read = dynamic_cast<ITextBoxWidget<float>*>(loaded);
      ASSERT_NE(read, nullptr);
      // The read settles what the search cannot for packed bytes: a secret comes back as no text
      // object at all, not as an empty one.
      EXPECT_EQ(textOf(read), secret ? "(none)" : "secret");
      EXPECT_EQ(read->getBehavior(), behavior);
      EXPECT_EQ(read->getBorder(), BorderTypeEnum::THIN);
      EXPECT_EQ(text(read->getMetricText()), "px");
      EXPECT_EQ(read->getMaxRange(), 42.5);
      loaded->release();
      box->release();
    }
  }
}

// The test keeps its own reference to the string through all four formats, each with a new box. A
// text handed over by setTextObject belongs to someone else, so the document carries nothing of it
// and the loaded box has null.
TEST_F(TextBoxTest, ASharedTextIsWrittenAsAbsent) {
  String* shared = new String("by reference");
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    ITextBoxWidget<float>* box = newBox();
    box->setTextObject(shared);
    EXPECT_EQ(box->getText(), shared);
    const std::string document = zor_core_test::document(box, format);
    EXPECT_EQ(document.find("by reference"), std::string::npos);
    IObject* loaded = load(document, format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(dynamic_cast<ITextBoxWidget<float>*>(loaded)->getText(), nullptr);
    loaded->release();
    box->release();
  }
  // Four boxes have been released by now and the string still has its bytes. Zeroing is for texts
  // a box owns; doing it to a shared one would wipe the other holder's data.
  EXPECT_EQ(text(*shared), "by reference");
  shared->release();
}

// p_xml with the elements named in p_keys taken out.
std::string withoutKeys(const std::string& p_xml, std::initializer_list<const char*> p_keys) {
  std::string xml = p_xml;
  for (const char* key : p_keys) {
    // The match is on "<" and the key alone, so that a tag with attributes is found too. It takes
    // the first hit, so a key that begins a longer element name has to come before that element in
    // the document.
    const size_t start = xml.find(std::string("<") + key);
    EXPECT_NE(start, std::string::npos) << key << " in " << xml;
    // A missing key has already been reported by the EXPECT; going on would erase from an invalid
    // position.
    if (start == std::string::npos) {
      continue;
    }
    const size_t tagEnd = xml.find('>', start);
    const std::string close = std::string("</") + key + ">";
    // An element that closes itself ends at its own '>', any other at the end of its closing tag.
    // For "<a/>b" the start is 0 and tagEnd is 3, the character before it is '/', so the end is 4
    // and "b" is left.
    const size_t end = xml[tagEnd - 1] == '/' ? tagEnd + 1 : xml.find(close, start) + close.size();
    xml.erase(start, end - start);
  }
  return xml;
}

// For the background, border, vertical placement and ellipsis the value for zero differs from the
// default (NONE against COLOR, for example), so these lines show that an absent enumeration does
// not fall back to its default. The behaviour's zero is its default, SINGLELINE, so that line
// cannot tell the two apart.
TEST_F(TextBoxTest, AbsentEnumerationsReadAsZeroAndOtherAbsentKeysKeepTheDefaults) {
  ITextBoxWidget<float>* box = newBox();
  // With -5 in the box and its key removed, the -100 expected below can only come from the
  // reader's default, not from the value that was set.
  box->setMinRange(-5.0);
  const std::string xml = withoutKeys(zor_core_test::xmlOf(box), {"backgroundType", "border", "behavior", "indentation",
                                                                  "vPlacement", "ellipsisType", "minRange", "textColor"});
  IObject* loaded = load(xml, "xml");
  ASSERT_NE(loaded, nullptr) << xml;
  auto* read = dynamic_cast<ITextBoxWidget<float>*>(loaded);
  EXPECT_EQ(read->getBackgroundType(), BackgroundTypeEnum::NONE);
  EXPECT_EQ(read->getBorder(), BorderTypeEnum::NONE);
  EXPECT_EQ(read->getBehavior(), TextBoxWidgetBehaviorEnum::SINGLELINE);
  EXPECT_EQ(read->getIndentation(), TextIndentationEnum::LEFT);
  EXPECT_EQ(read->getVPlacement(), VerticalPlacementEnum::TOP);
  EXPECT_EQ(read->getEllipsisType(), TextEllipsisTypeEnum::LEFT);
  EXPECT_EQ(read->getMinRange(), -100.0);
  EXPECT_EQ(read->getTextColor(), (ColorRGBA<float>(0, 0, 0, 1)));
  EXPECT_EQ(read->getText(), nullptr);
  loaded->release();
  box->release();
}

// A format may refuse the number itself or read it as a finite one; a box with a number that is
// not finite never comes out of a read.
TEST_F(TextBoxTest, ARangeOrFontSizeThatIsNotFiniteNeverComesOutOfARead) {
  // One field at a time is made not finite, so that each has to be caught by itself. A box with
  // all four bad would pass even if the reader checked a single one.
  for (int field = 0; field < 4; ++field) {
    ITextBoxWidget<float>* box = newBox();
    switch (field) {
      case 0:
        box->setMinRange(NAN);
        break;
      case 1:
        box->setMaxRange(INFINITY);
        break;
      case 2:
        box->setMultiple(-INFINITY);
        break;
      default:
        box->getMutableTextFont().m_size = INFINITY;
    }
    for (const char* format : FORMATS) {
      SCOPED_TRACE(std::to_string(field) + " " + format);
      IObject* loaded = load(zor_core_test::document(box, format), format);
      // A refused read is a full pass for this format. The box itself is released after the loop
      // over the formats, so skipping ahead leaves nothing behind.
      if (loaded == nullptr) {
        continue;
      }
      auto* read = dynamic_cast<ITextBoxWidget<float>*>(loaded);
      EXPECT_TRUE(std::isfinite(read->getMinRange()) && std::isfinite(read->getMaxRange()) &&
                  std::isfinite(read->getMultiple()) && std::isfinite(read->getTextFont().m_size));
      loaded->release();
    }
    box->release();
  }
}

// A text of 16 MiB reads; one byte more fails the read, whatever the format holds.
TEST_F(TextBoxTest, ATextOverSixteenMebibytesFailsTheRead) {
  const size_t limit = FieldTextBoxText::MAX_TEXT_BYTES;
  // Both sides of the limit are tried, as a check that is off by one would fail exactly one of
  // them: the limit itself has to load with its full length, and one byte more has to give null.
  for (size_t length : {limit, limit + 1}) {
    ITextBoxWidget<float>* box = newBox();
    // The box keeps its default SINGLELINE behaviour and owns this text, so the text is written. A
    // secret or shared text would be left out and the oversized case would then load.
    box->setText(String(std::string(length, 'a')));
    for (const char* format : {"raw", "zbf"}) {
      SCOPED_TRACE(std::to_string(length) + " " + format);
      IObject* loaded = load(zor_core_test::document(box, format), format);
      if (length == limit) {
        ASSERT_NE(loaded, nullptr);
        auto* read = dynamic_cast<ITextBoxWidget<float>*>(loaded);
        ASSERT_NE(read->getText(), nullptr);
        EXPECT_EQ(read->getText()->getLength(), limit);
        loaded->release();
      } else {
        EXPECT_EQ(loaded, nullptr);
      }
    }
    box->release();
  }
}

// On a real instance element bound to a real template, the text node shows the box's own text
// object, not a copy of it, and a new text replaces it there.
TEST_F(TextBoxTest, TheTextReachesTheUnfoldedTextNodeByReference) {
  // The look is built by hand: one text node, and an aspect named "Normal" that lists the node by
  // GUID as its layer. The test releases its own node and aspect once they are in, and the lookup
  // further down relies on the look holding them.
  IMultiAspectElement2D<float>* look = zor_createObject<IMultiAspectElement2D<float>>();
  ITextElement2D<float>* node = zor_createObject<ITextElement2D<float>>();
  node->setName(String("TextBoxAspect_Text"));
  ASSERT_TRUE(look->pushBack(node));
  IElementAspect* aspect = zor_createObject<IElementAspect>();
  aspect->setAction(String("Normal"));
  aspect->pushBackElementLayer(node->getGUID());
  ASSERT_TRUE(look->pushBackAspect(aspect));
  aspect->release();
  node->release();
  ITemplate2D<float>* source = zor_createObject<ITemplate2D<float>>();
  source->setContent(look);
  // This descriptor is the link under test. It names the variable the box writes, Text_String, and
  // the path sends the value to the textByRef field of the nodes whose name starts with
  // TextBoxAspect_Text. Without it the write would have nowhere to go.
  VariableDescriptor* shown = zor_createVariableDescriptor<String*>(String("Text_String"), VariableCategoryEnum(),
                                                                    FALSE, static_cast<String* const*>(nullptr));
  shown->pushBackPropagationPath(String("nodes[TextBoxAspect_Text*].textByRef"));
  ASSERT_TRUE(source->insertVariableDescriptor(shown));
  shown->release();
  ITextBoxWidget<float>* box = newBox();
  // The box is tied to the template and given its unfolded look directly, with no unfolding step
  // in between. The template has to be linked as well as the look, since the descriptor with the
  // path lives in the template.
  box->getMutableReference().refObject(source, source->getGUID());
  box->getMutableReference().setDirty(FALSE);
  box->setUnfoldedAspect(look);
  // The node is looked up in the box's own unfolded look and not taken from the earlier pointer,
  // so the check is made on what the box really updates.
  auto* unfolded = dynamic_cast<ITextElement2D<float>*>(
      box->getUnfoldedAspect()->findByNameAndIndex(String("TextBoxAspect_Text"), IElement::ANY_INDEX, FALSE));
  ASSERT_NE(unfolded, nullptr);
  // Two values are used because the first alone would not show a stale pointer. After the second
  // setText the node has to point at the new text object; the pointers are compared first, then
  // the content.
  for (const char* value : {"host.example", "other.example"}) {
    SCOPED_TRACE(value);
    box->setText(String(value));
    box->updateUnfoldedAspect();
    ASSERT_NE(box->getText(), nullptr);
    ASSERT_EQ(unfolded->getTextByRef(), box->getText());
    EXPECT_EQ(text(*unfolded->getTextByRef()), value);
  }
  box->release();
  source->release();
  look->release();
}

// ---- Copies and the text's lifetime ----

TEST_F(TextBoxTest, ACopySharesASharedTextCopiesAnOwnedOneAndKeepsNoText) {
  // A new box has a null text, and its clone must keep null and not turn it into an empty string.
  ITextBoxWidget<float>* box = newBox();
  auto* copy = dynamic_cast<ITextBoxWidget<float>*>(box->clone());
  EXPECT_EQ(copy->getText(), nullptr);
  copy->release();

  String* shared = new String("shared");
  box->setTextObject(shared);
  copy = dynamic_cast<ITextBoxWidget<float>*>(box->clone());
  EXPECT_EQ(copy->getText(), shared);
  copy->release();

  // Setting a text replaces the shared one, and the box now owns its text. The clone needs an
  // object of its own, as each box zeroes the text it owns when it lets go of it.
  box->setText(String("owned"));
  // A clone keeps even a secret text; leaving it out is a rule of documents, not of copies in
  // memory.
  box->setBehavior(TextBoxWidgetBehaviorEnum::PASSWORD);
  copy = dynamic_cast<ITextBoxWidget<float>*>(box->clone());
  ASSERT_NE(copy->getText(), nullptr);
  EXPECT_NE(copy->getText(), box->getText());
  EXPECT_EQ(textOf(copy), "owned");
  copy->release();
  box->release();
  EXPECT_EQ(text(*shared), "shared");
  shared->release();
}

TEST_F(TextBoxTest, AnOwnedTextIsZeroedWhenReplacedOrReleased) {
  ITextBoxWidget<float>* box = newBox();
  box->setBehavior(TextBoxWidgetBehaviorEnum::PASSWORD);
  box->setText(String("hunter2"));
  String* old = box->getText();
  // The extra reference keeps the string object alive after the box drops it, so its bytes can
  // still be read. Without it the next lines would read freed memory.
  old->addRef();
  box->setText(String("next"));
  // The length stays 7, that of "hunter2", while each byte is zero. The string is built from
  // pointer and length because one built from the pointer alone would stop at the first zero and
  // come out empty.
  EXPECT_EQ(std::string(old->getData(), old->getLength()), std::string(7, '\0'));
  old->release();
  old = box->getText();
  old->addRef();
  // Here the box itself goes away, the second way a text is given up; the 4 bytes of "next" have
  // to be zeroed too.
  box->release();
  EXPECT_EQ(std::string(old->getData(), old->getLength()), std::string(4, '\0'));
  old->release();
}

TEST_F(TextBoxTest, PathsReachTheTextAndTheEditableFlagOnly) {
  ITextBoxWidget<float>* box = newBox();
  box->setText(String("abc"));
  // The reference returned for a path belongs to the caller and is released. A path that goes on
  // below the text or the editable flag gives null, so there is nothing to release for those.
  VariableReference* reference = box->getVariableReferenceByPath(String("text"));
  ASSERT_NE(reference, nullptr);
  reference->release();
  EXPECT_EQ(box->getVariableReferenceByPath(String("text.length")), nullptr);
  EXPECT_EQ(box->getVariableReferenceByPath(String("editable.x")), nullptr);
  VariableValue* asDouble = zor_createVariableValue<double>(String("multiple"), 2.5);
  EXPECT_TRUE(box->setVariableValueByPath(String("multiple"), asDouble));
  asDouble->release();
  EXPECT_EQ(box->getMultiple(), 2.5);
  // The minimum range is a double and is offered a float. The result of the call is left open;
  // what counts is that the field keeps its default of -100 and takes no converted 7.
  VariableValue* asFloat = zor_createVariableValue<float>(String("minRange"), 7.0f);
  (void)box->setVariableValueByPath(String("minRange"), asFloat);
  asFloat->release();
  EXPECT_EQ(box->getMinRange(), -100.0);
  box->release();
}

// ---- Editing ----

enum class Op { TYPE, TYPE16, PASTE, BACKSPACE, DEL, TAB, UNTAB, LEFT, RIGHT, SELECT };
// The operands depend on the operation: m_a is the character or UTF-16 unit for the typing steps
// and the selection start for SELECT, m_b is the selection end, and m_string is used by PASTE
// alone. The defaults let a step without operands be written as its operation only.
struct Step {
  Op m_op;
  uint32_t m_a = 0;
  uint32_t m_b = 0;
  const char* m_string = "";
};
// Caret and selection are counted in bytes of the UTF-8 text, not in characters, so "\xC3\xA9"
// moves them by 2. The first group is the state before the steps, the m_result fields the state
// after the last one.
struct EditScript {
  const char* m_name;
  std::string m_text;
  uint32_t m_caret;
  uint32_t m_selectionStart;
  uint32_t m_selectionEnd;
  std::vector<Step> m_steps;
  std::string m_result;
  uint32_t m_resultCaret;
  uint32_t m_resultStart;
  uint32_t m_resultEnd;
};

// Places the caret through the text box's own moves from position 0.
void placeCaret(ITextBoxWidget<float>* p_box, uint32_t p_caret) {
  // A move steps over a whole character or a CR LF pair, so "a\xC3\xA9" goes 0, 1, 3. The loop
  // ends when a move changes nothing, which a target past the text's end would otherwise turn into
  // an endless loop.
  while (p_box->getCursorPositionInBytes() < p_caret) {
    const uint32_t before = p_box->getCursorPositionInBytes();
    p_box->moveCursorRight();
    if (p_box->getCursorPositionInBytes() == before) {
      break;
    }
  }
}

// Maps each step to one call on the box, so that a script runs through the same public methods as
// real input. For deleteCharacter TRUE deletes forward and FALSE backward; for indent TRUE takes
// spaces away.
void run(ITextBoxWidget<float>* p_box, const Step& p_step) {
  switch (p_step.m_op) {
    case Op::TYPE:
      p_box->insertAsciiCharacter(static_cast<char>(p_step.m_a));
      break;
    case Op::TYPE16:
      p_box->insertUnicode16Character(static_cast<char16>(p_step.m_a));
      break;
    case Op::PASTE:
      p_box->insertString(String(p_step.m_string));
      break;
    case Op::BACKSPACE:
      p_box->deleteCharacter(FALSE);
      break;
    case Op::DEL:
      p_box->deleteCharacter(TRUE);
      break;
    case Op::TAB:
      p_box->indent(FALSE);
      break;
    case Op::UNTAB:
      p_box->indent(TRUE);
      break;
    case Op::LEFT:
      p_box->moveCursorLeft();
      break;
    case Op::RIGHT:
      p_box->moveCursorRight();
      break;
    case Op::SELECT:
      p_box->setTextSelectionStartPositionInBytes(p_step.m_a);
      p_box->setTextSelectionEndPositionInBytes(p_step.m_b);
      break;
  }
}

// Tabs go to the next multiple of 4 columns: at column 6 two spaces are added and the caret is at
// 8, at column 0 four. Shift tab goes back to the previous multiple, so column 6 loses two spaces.
// Over a selection, each line with content is indented by 4 and an empty one is left alone, so
// "ab\n\ncd" grows by 8 and the selection end moves from 6 to 14.
TEST_F(TextBoxTest, EditScripts) {
  // CR LF counts as one character for deleting and moving, and the caret never rests between the
  // two: a CR typed before a LF puts it at 3, behind both. Typing over bytes 1 to 4 of "xabc"
  // collapses the selection to 1 with the caret at 2. An empty selection does not follow the
  // caret, but is cut back to the text's length when the text gets shorter.
  const std::vector<EditScript> scripts = {
      {"typing into an empty text", "", 0, 0, 0, {{Op::TYPE, 'a'}}, "a", 1, 0, 0},
      {"typing over a selection", "xabc", 4, 1, 4, {{Op::TYPE, 'Z'}}, "xZ", 2, 1, 1},
      {"backspace after CR LF", "ab\r\ncd", 4, 4, 4, {{Op::BACKSPACE}}, "abcd", 2, 4, 4},
      {"delete on the CR of CR LF", "ab\r\ncd", 2, 2, 2, {{Op::DEL}}, "abcd", 2, 2, 2},
      {"delete at the end", "ab", 2, 2, 2, {{Op::DEL}}, "ab", 2, 2, 2},
      {"backspace at the start", "ab", 0, 0, 0, {{Op::BACKSPACE}}, "ab", 0, 0, 0},
      {"backspace over a two-byte character", "a\xC3\xA9", 3, 3, 3, {{Op::BACKSPACE}}, "a", 1, 1, 1},
      {"tab at column 6", "abcdef", 6, 6, 6, {{Op::TAB}}, "abcdef  ", 8, 6, 6},
      {"tab at column 0", "ab", 0, 0, 0, {{Op::TAB}}, "    ab", 4, 0, 0},
      {"shift tab at column 6", "ab    cd", 6, 6, 6, {{Op::UNTAB}}, "ab  cd", 4, 6, 6},
      {"shift tab at column 6 after spaces", "a     b", 6, 6, 6, {{Op::UNTAB}}, "a   b", 4, 5, 5},
      {"shift tab at column 4", "    ab", 4, 4, 4, {{Op::UNTAB}}, "ab", 0, 2, 2},
      {"shift tab at position 0", "    ab", 0, 0, 0, {{Op::UNTAB}}, "    ab", 0, 0, 0},
      {"U+00E9 from one unit", "", 0, 0, 0, {{Op::TYPE16, 0xE9}}, "\xC3\xA9", 2, 0, 0},
      {"U+20AC from one unit", "", 0, 0, 0, {{Op::TYPE16, 0x20AC}}, "\xE2\x82\xAC", 3, 0, 0},
      {"half of a surrogate pair", "a", 1, 1, 1, {{Op::TYPE16, 0xD83D}}, "a", 1, 1, 1},
      {"block indent over an empty LF line", "ab\n\ncd", 0, 0, 6, {{Op::TAB}}, "    ab\n\n    cd", 0, 0, 14},
      {"block indent over an empty CR LF line", "ab\r\n\r\ncd", 0, 0, 8, {{Op::TAB}}, "    ab\r\n\r\n    cd", 0, 0,
       16},
      {"block unindent", "    ab\n  cd\nef", 0, 0, 12, {{Op::UNTAB}}, "ab\ncd\nef", 0, 0, 5},
      {"a selection past the text", "abc", 0, 0, 0, {{Op::SELECT, 2, 999}, {Op::DEL}}, "ab", 2, 2, 2},
      {"arrows step over CR LF", "a\r\nb", 0, 0, 0, {{Op::RIGHT}, {Op::RIGHT}, {Op::LEFT}}, "a\r\nb", 1, 0, 0},
      {"a CR typed before a LF", "a\n", 1, 1, 1, {{Op::TYPE, '\r'}}, "a\r\n", 3, 1, 1},
      {"paste inside the text", "ad", 1, 1, 1, {{Op::PASTE, 0, 0, "bc"}}, "abcd", 3, 1, 1},
  };
  for (const EditScript& script : scripts) {
    SCOPED_TRACE(script.m_name);
    ITextBoxWidget<float>* box = newBox();
    box->setText(String(script.m_text));
    placeCaret(box, script.m_caret);
    // placeCaret can stop short of a position or step past one inside a character. A script with
    // such a start ends the test here, before its results could mislead.
    ASSERT_EQ(box->getCursorPositionInBytes(), script.m_caret);
    box->setTextSelectionStartPositionInBytes(script.m_selectionStart);
    box->setTextSelectionEndPositionInBytes(script.m_selectionEnd);
    for (const Step& step : script.m_steps) {
      run(box, step);
    }
    EXPECT_EQ(textOf(box), script.m_result);
    EXPECT_EQ(box->getCursorPositionInBytes(), script.m_resultCaret);
    EXPECT_EQ(box->getTextSelectionStartPositionInBytes(), script.m_resultStart);
    EXPECT_EQ(box->getTextSelectionEndPositionInBytes(), script.m_resultEnd);
    box->release();
  }
}

// No text object is different from an empty text: the first script types into "" and gets "a",
// while here the text is null and no edit may create one. Each call must also leave the caret at
// 0.
TEST_F(TextBoxTest, EditingWithoutATextDoesNothing) {
  ITextBoxWidget<float>* box = newBox();
  box->insertAsciiCharacter('a');
  box->insertString(String("abc"));
  box->deleteCharacter(FALSE);
  box->indent(FALSE);
  box->moveCursorRight();
  EXPECT_EQ(box->getText(), nullptr);
  EXPECT_EQ(box->getCursorPositionInBytes(), 0u);
  box->release();
}

TEST_F(TextBoxTest, AnEditRestartsTheCaretBlinkAtTheMovedTimeAndANewTextStopsIt) {
  // The clock goes in before the box exists, so no time read by the box comes from the real one
  // and the blink start can be compared exactly.
  zor_setCurrentTimeSource(&movedClock);
  s_now = 123456789;
  ITextBoxWidget<float>* box = newBox();
  box->setText(String("ab"));
  // Moving the caret is enough to restart the blink, with no change to the text: the caret is
  // drawn at once and its period counts from the current time. The setText below turns it off and
  // puts the start back to 0.
  box->moveCursorRight();
  TextBoxCaretState<float>* caret = caretOf(box);
  EXPECT_TRUE(caret->isCursorDraw());
  EXPECT_EQ(caret->getCursorBlinkStart(), 123456789);
  box->setText(String("cd"));
  EXPECT_FALSE(caret->isCursorDraw());
  EXPECT_EQ(caret->getCursorBlinkStart(), 0);
  box->release();
}

// ---- Numeric normalisation ----

TEST_F(TextBoxTest, ANumericTextIsRoundedToTheMultipleAndLimitedToTheRange) {
  struct Case {
    double m_min, m_max, m_multiple;
    const char* m_metric;
    const char* m_text;
    double m_expected;  // NAN: the text stays as it was
  };
  // Values go to the nearest multiple, then into the range: 3.26 / 0.5 is 6.52, so 7 steps give
  // 3.5, and 42 is cut to 10. Negative values round by distance too: -7.3 / 0.5 is -14.6, giving
  // -7.5. The tie 2.25, at 4.5 steps, ends at 2.0. A multiple of 1e-300 or -2 leaves 7.25
  // unrounded, and the words NONE and MAX stay as typed.
  const Case cases[] = {
      {0, 10, 0.5, "", "3.26", 3.5},     {0, 10, 0.5, "", "2.25", 2.0},     {0, 10, 0.5, "", "42", 10.0},
      {-100, 100, 1, "", "-3.7", -4.0},  {-100, 100, 1, "", "-3.2", -3.0},  {-10, 10, 0.5, "", "-7.3", -7.5},
      {-10, 10, 0.5, "", "-7.2", -7.0},  {-100, 100, 1, "", "NONE", NAN},   {-100, 100, 1, "", "MAX", NAN},
      {-100, 100, 1e-300, "", "7.25", 7.25}, {-100, 100, -2, "", "7.25", 7.25}, {-100, 100, 1, "px", "5", 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_text);
    ITextBoxWidget<float>* box = newBox();
    box->setBehavior(TextBoxWidgetBehaviorEnum::NUMERIC);
    box->setMinRange(c.m_min);
    box->setMaxRange(c.m_max);
    box->setMultiple(c.m_multiple);
    box->setMetricText(String(c.m_metric));
    // The text is set last because it is normalised as it is set; the behaviour, range, multiple
    // and metric have to be in place by then.
    box->setText(String(c.m_text));
    // NAN is unequal to itself, so the marker for an unchanged text has to be found with isnan.
    if (std::isnan(c.m_expected)) {
      EXPECT_EQ(textOf(box), c.m_text);
    } else {
      String number;
      // The expected text is made with the library's own conversion, so the test checks the value
      // and not how a number is spelled. A metric follows after one space: "5" with "px" becomes
      // "5 px".
      zor_convertDoubleToString(c.m_expected, number);
      const std::string expected = text(number) + (c.m_metric[0] != 0 ? std::string(" ") + c.m_metric : "");
      EXPECT_EQ(textOf(box), expected);
      EXPECT_EQ(box->getCursorPositionInBytes(), 0u);
    }
    box->release();
  }
}

// ---- The look ----

typedef zor_gui_test::RecordingLook<WTextBoxWidget<float>> RecordedBox;

// A variable that was never written gives "(none)", which matches neither "TRUE" nor "FALSE", so a
// missing write fails the checks that use this.
std::string writtenText(const RecordedBox* p_box, const char* p_name) {
  const zor_gui_test::LookCall* call = p_box->lastWrite(p_name);
  return call != nullptr ? call->m_text : std::string("(none)");
}

TEST_F(TextBoxTest, TheBehaviourGivesThePageType) {
  // Each pair is a behaviour's number and its page type. Behaviours 3 and 4 share page type 2, and
  // those without one of their own give 0. The behaviour is read back as well, to show that
  // falling back to 0 does not alter what the box stores.
  const std::pair<int, int32_t> cases[] = {{3, 2}, {4, 2}, {6, 3}, {1, 1}, {0, 0}, {2, 0}, {12, 0}, {13, 0}};
  for (const auto& [behavior, pageType] : cases) {
    SCOPED_TRACE(behavior);
    RecordedBox* box = new RecordedBox();
    box->setBehavior(static_cast<TextBoxWidgetBehaviorEnum>(behavior));
    EXPECT_EQ(box->value<int32_t>("PageType"), pageType);
    EXPECT_EQ(static_cast<int>(box->getBehavior()), behavior);
    box->release();
  }
}

TEST_F(TextBoxTest, EditsWriteTheSelectionAndTheCaretAndANewTextStopsTheBlink) {
  zor_setCurrentTimeSource(&movedClock);
  s_now = 777;
  RecordedBox* box = new RecordedBox();
  box->setText(String("xabc"));
  EXPECT_EQ(writtenText(box, "Cursor_Draw"), "FALSE");
  EXPECT_EQ(box->writeCount("Text_String"), 1u);
  box->setTextSelectionStartPositionInBytes(1);
  box->setTextSelectionEndPositionInBytes(4);
  EXPECT_EQ(box->value<uint32_t>("Text_Selection_EndPositionInBytes"), 4u);
  // Drops the writes recorded so far, so the values checked next have to come from the insert. The
  // selection start was already written as 1 before it and would otherwise pass unproved.
  box->forget();
  box->insertAsciiCharacter('Z');
  EXPECT_EQ(box->value<uint32_t>("Text_Selection_StartPositionInBytes"), 1u);
  EXPECT_EQ(box->value<uint32_t>("Text_Selection_EndPositionInBytes"), 1u);
  EXPECT_EQ(box->value<uint32_t>("Cursor_PositionInBytes"), 2u);
  EXPECT_EQ(writtenText(box, "Cursor_Draw"), "TRUE");
  EXPECT_EQ(caretOf<float>(box)->getCursorBlinkStart(), 777);
  box->setText(String("next"));
  EXPECT_EQ(writtenText(box, "Cursor_Draw"), "FALSE");
  EXPECT_EQ(caretOf<float>(box)->getCursorBlinkStart(), 0);
  box->release();
}

TEST_F(TextBoxTest, TheMeasurementsGiveTheScrollRangesAndLimitTheSkipPositions) {
  RecordedBox* box = new RecordedBox();
  // The measurements a drawn look would give are scripted: 200 wide for a text of 600, and 5 of 12
  // lines shown. They take effect at updateUnfoldedAspect, which therefore comes before any skip
  // position is set.
  box->scriptFeedback("Temp_SolvedRect", Rect<float>(0, 0, 200, 20));
  box->scriptFeedback("Temp_SolvedTransform", Matrix3x3<float>());
  box->scriptFeedback("Temp_MaxTextWidth", static_cast<uint32_t>(600));
  box->scriptFeedback("Temp_ScreenLines", static_cast<uint32_t>(5));
  box->scriptFeedback("Temp_TotalLines", static_cast<uint32_t>(12));
  box->updateUnfoldedAspect();
  box->setSkipPositionX(150, TRUE);
  EXPECT_EQ(box->getSkipPositionX(), 150u);
  // The last useful line offset is 12 - 5 = 7, so 10 is cut to 7. The horizontal 150 stands
  // because it is below 600 - 200 = 400.
  box->setSkipPositionY(10, TRUE);
  EXPECT_EQ(box->getSkipPositionY(), 7u);
  EXPECT_EQ(box->value<uint32_t>("SkipPosition_Y"), 7u);
  EXPECT_FLOAT_EQ(box->value<float>("VScrollBar_Max"), 7.0f);
  // The text shrinks under a box that is already scrolled: the range becomes 300 - 200 = 100, and
  // the update alone has to pull the position from 150 to 100 and write it to the look.
  box->scriptFeedback("Temp_MaxTextWidth", static_cast<uint32_t>(300));
  box->updateUnfoldedAspect();
  EXPECT_FLOAT_EQ(box->value<float>("HScrollBar_Max"), 100.0f);
  EXPECT_EQ(box->getSkipPositionX(), 100u);
  EXPECT_EQ(box->value<uint32_t>("SkipPosition_X"), 100u);
  EXPECT_EQ(writtenText(box, "HScrollBar_Enabled"), "TRUE");
  // Now the text fits both ways, 150 in 200 and 3 lines in 5, so the differences would be
  // negative. The positions go to 0 and both bars are disabled.
  box->scriptFeedback("Temp_MaxTextWidth", static_cast<uint32_t>(150));
  box->scriptFeedback("Temp_TotalLines", static_cast<uint32_t>(3));
  box->updateUnfoldedAspect();
  EXPECT_EQ(box->getSkipPositionX(), 0u);
  EXPECT_EQ(box->getSkipPositionY(), 0u);
  EXPECT_EQ(writtenText(box, "HScrollBar_Enabled"), "FALSE");
  EXPECT_EQ(writtenText(box, "VScrollBar_Enabled"), "FALSE");
  box->release();
}

TEST_F(TextBoxTest, WhileLockedTheUpdateSelectsOnlyTheBorder) {
  RecordedBox* box = new RecordedBox();
  // The look is made to refuse the borderless part, so asking for no border falls back to
  // "Normal". This gives a known selection that the change to "ThinBorder" can be told from.
  box->refusePart("NoBorder");
  box->setBorder(BorderTypeEnum::NONE);
  EXPECT_EQ(box->getSelectedAspectFeature(), String("Normal"));
  box->lockAspectUpdate();
  box->setTextColor(ColorRGBA<float>(1, 0, 0, 1));
  box->setBorder(BorderTypeEnum::THIN);
  box->forget();
  // While locked, the update may still choose the part for the new border but must not write any
  // text variable. The colour set under the lock is kept in the box all the same, as the last
  // check shows.
  box->updateUnfoldedAspect();
  for (const std::string& line : box->writes()) {
    EXPECT_EQ(line.find("Text_"), std::string::npos) << line;
  }
  EXPECT_EQ(box->getSelectedAspectFeature(), String("ThinBorder"));
  EXPECT_EQ(box->getTextColor(), (ColorRGBA<float>(1, 0, 0, 1)));
  box->release();
}

// The return value tells whether the box knows a variable name. Names of measurements, text,
// caret, scrolling and page are accepted, while Title_String has to be turned down, so a box that
// accepted everything would fail.
TEST_F(TextBoxTest, TheBoxTakesItsOwnVariableNamesAfterTheBase) {
  ITextBoxWidget<float>* box = newBox();
  for (const char* name : {"Temp_TotalLines", "Text_String", "Cursor_Draw", "SkipPosition_Y", "PageIndex"}) {
    EXPECT_TRUE(box->setFeedbackValue(String(name))) << name;
  }
  EXPECT_FALSE(box->setFeedbackValue(String("Title_String")));
  box->release();
}

}  // namespace zor_text_box_test
