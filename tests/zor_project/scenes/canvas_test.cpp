// The canvas: its root made on first use and named "root", the draw list that the compositor fills
// (its references given back at every clear, its buffer kept from frame to frame and freed with
// the canvas's own release, never copied), the root written in the nested pass only, and page
// documents whose root is no 2D element of the canvas, or fails its own read, leaving no root.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/base64.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/runtime/core_module.h"
#include "zor_project/scenes/canvas.h"
#include "zor_project/scenes/scene_document_support.h"

namespace zor_canvas_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;
using zor_scene_document_test::cloneOf;
using zor_scene_document_test::readAs;
using zor_scene_document_test::replacedOnce;
using zor_test::RecordingFormatEnum;

class CanvasTest : public zor_project_test::ProjectTest {};

template <typename T>
IElement2D<T>* makeElement(const char* p_name) {
  IElement2D<T>* element = zor_createObject<IElement2D<T>>();
  EXPECT_NE(element, nullptr);
  element->setName(String(p_name));
  return element;
}

// What the compositor appends for one element: a record holding a reference to it and, when
// given, one to its parent.
template <typename T>
void appendRecord(UnfoldedCanvasMetadata<T>* p_unfolded, uint32_t p_type, IElement2D<T>* p_element,
                  IElement2D<T>* p_parent) {
  UnfoldedCanvasElementMetadata<T> record;
  record.m_type = p_type;
  record.m_element = p_element;
  p_element->addRef();
  record.m_parent = p_parent;
  if (p_parent != nullptr) {
    p_parent->addRef();
  }
  p_unfolded->m_unfoldedElements.pushBack(record);
}

// A frame of p_frame's records: a clip pair around the child's record, and the parent's record.
template <typename T>
void fillFrame(ICanvasReserved<T>* p_companion, IElement2D<T>* p_parent, IElement2D<T>* p_child) {
  UnfoldedCanvasMetadata<T>* unfolded = p_companion->getMutableUnfoldedCanvasMetadata();
  unfolded->m_rect = Rect<T>(1, 2, 300, 200);
  unfolded->m_transform.v[2] = 7;
  appendRecord<T>(unfolded, UnfoldedCanvasElementMetadata<T>::DRAW, p_parent, nullptr);
  appendRecord<T>(unfolded, UnfoldedCanvasElementMetadata<T>::BEGIN_CLIP, p_child, nullptr);
  appendRecord<T>(unfolded, UnfoldedCanvasElementMetadata<T>::DRAW, p_child, p_parent);
  appendRecord<T>(unfolded, UnfoldedCanvasElementMetadata<T>::END_CLIP, p_child, nullptr);
}

template <typename T>
void expectNoUnfoldedData(ICanvas<T>* p_canvas) {
  const UnfoldedCanvasMetadata<T>* unfolded = p_canvas->getCanvasReserved()->getUnfoldedCanvasMetadata();
  EXPECT_EQ(unfolded->m_unfoldedElements.getSize(), 0u);
  EXPECT_TRUE(unfolded->m_rect == Rect<T>(0, 0, 0, 0));
  EXPECT_TRUE(unfolded->m_transform == Matrix3x3<T>());
}

template <typename T>
void expectTheRootIsMadeOnceNamedRootWithAReferencePerCall() {
  ICanvas<T>* canvas = zor_createObject<ICanvas<T>>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->getRoot(), nullptr);
  expectNoUnfoldedData(canvas);
  IElement2D<T>* root = canvas->getMutableRoot(TRUE);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(std::string(root->getName().getData()), "root");
  EXPECT_EQ(std::string(root->getClassName().getData()), std::string("Element2D{") + (sizeof(T) == 4 ? "float}" : "double}"));
  EXPECT_EQ(root->getRefCount(), 1u);
  EXPECT_EQ(canvas->getMutableRoot(TRUE), root);
  EXPECT_EQ(root->getRefCount(), 2u);
  EXPECT_EQ(canvas->getMutableRoot(FALSE), root);
  EXPECT_EQ(root->getRefCount(), 2u);
  EXPECT_EQ(canvas->getRoot(), root);
  // The name is given at creation only.
  root->setName(String("page"));
  EXPECT_EQ(std::string(canvas->getMutableRoot(FALSE)->getName().getData()), "page");
  // Clearing lets go of the canvas's reference: the caller's two stay.
  canvas->clear();
  EXPECT_EQ(canvas->getRoot(), nullptr);
  EXPECT_EQ(root->getRefCount(), 1u);
  root->release();
  root->release();
  EXPECT_EQ(std::string(canvas->getMutableRoot(FALSE)->getName().getData()), "root");
  canvas->release();
}

TEST_F(CanvasTest, TheRootIsMadeOnFirstUseNamedRootAndEveryCallAskingForAReferenceGivesOne) {
  expectTheRootIsMadeOnceNamedRootWithAReferencePerCall<float>();
  expectTheRootIsMadeOnceNamedRootWithAReferencePerCall<double>();
}

template <typename T>
void expectTheDrawListKeepsItsBufferPerFrameAndReleasesEveryReference() {
  ICanvas<T>* canvas = zor_createObject<ICanvas<T>>();
  ICanvasReserved<T>* companion = canvas->getCanvasReserved();
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->getUnfoldedCanvasMetadata(), companion->getMutableUnfoldedCanvasMetadata());
  IElement2D<T>* parent = makeElement<T>("panel");
  IElement2D<T>* child = makeElement<T>("button");
  fillFrame(companion, parent, child);
  EXPECT_EQ(parent->getRefCount(), 2u);
  EXPECT_EQ(child->getRefCount(), 3u);
  const Array<UnfoldedCanvasElementMetadata<T>>& records =
      companion->getUnfoldedCanvasMetadata()->m_unfoldedElements;
  const void* buffer = records.getData();
  const size_t capacity = records.getAllocatedSize();
  ASSERT_NE(buffer, nullptr);
  // The compositor's clear at the start of a frame: references back, buffer kept.
  companion->clearUnfoldedCanvasMetadata();
  EXPECT_EQ(parent->getRefCount(), 0u);
  EXPECT_EQ(child->getRefCount(), 0u);
  expectNoUnfoldedData(canvas);
  EXPECT_EQ(records.getData(), buffer);
  EXPECT_EQ(records.getAllocatedSize(), capacity);
  for (int frame = 0; frame < 3; ++frame) {
    fillFrame(companion, parent, child);
    EXPECT_EQ(records.getData(), buffer) << frame;
    companion->clearUnfoldedCanvasMetadata();
  }
  // The canvas's own release frees it.
  fillFrame(companion, parent, child);
  canvas->getMutableRoot(FALSE);
  canvas->clear();
  EXPECT_EQ(parent->getRefCount(), 0u);
  EXPECT_EQ(child->getRefCount(), 0u);
  expectNoUnfoldedData(canvas);
  EXPECT_EQ(records.getData(), nullptr);
  EXPECT_EQ(records.getAllocatedSize(), 0u);
  // And so does its destruction.
  fillFrame(companion, parent, child);
  canvas->release();
  EXPECT_EQ(parent->getRefCount(), 0u);
  EXPECT_EQ(child->getRefCount(), 0u);
  parent->release();
  child->release();
}

TEST_F(CanvasTest, TheCompositorsClearReleasesEveryRecordsReferencesAndKeepsTheBufferTheCanvasReleaseFreesIt) {
  expectTheDrawListKeepsItsBufferPerFrameAndReleasesEveryReference<float>();
  expectTheDrawListKeepsItsBufferPerFrameAndReleasesEveryReference<double>();
}

TEST_F(CanvasTest, ACloneHasItsOwnRootCloneAndNoneOfTheUnfoldedData) {
  ICanvas<double>* canvas = zor_createObject<ICanvas<double>>();
  canvas->setName(String("login page"));
  IElement2D<double>* root = canvas->getMutableRoot(FALSE);
  IElement2D<double>* child = makeElement<double>("button");
  ASSERT_TRUE(root->pushBack(child));
  fillFrame(canvas->getCanvasReserved(), root, child);
  ICanvas<double>* copy = cloneOf<ICanvas<double>>(canvas);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::string(copy->getName().getData()), "login page");
  ASSERT_NE(copy->getRoot(), nullptr);
  EXPECT_NE(copy->getRoot(), root);
  EXPECT_EQ(std::string(copy->getRoot()->getName().getData()), "root");
  ASSERT_NE(copy->getRoot()->getNodes(), nullptr);
  ASSERT_EQ(copy->getRoot()->getNodes()->getSize(), 1u);
  EXPECT_NE(*copy->getRoot()->getNodes()->beginConst(), child);
  expectNoUnfoldedData(copy);
  EXPECT_EQ(canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements.getSize(), 4u);
  // A copy of a canvas without a root has none either, and drops the one it held.
  ICanvas<double>* empty = zor_createObject<ICanvas<double>>();
  copy->copy(empty);
  EXPECT_EQ(copy->getRoot(), nullptr);
  empty->release();
  copy->release();
  child->release();
  canvas->release();
}

// The calls that name "root".
std::vector<std::string> rootCalls(const zor_test::RecordingSerializer& p_serializer) {
  std::vector<std::string> calls;
  for (const std::string& call : p_serializer.m_calls) {
    if (contains(call, " root")) {
      calls.push_back(call);
    }
  }
  return calls;
}

TEST_F(CanvasTest, TheRootIsWrittenInTheNestedPassOfTextFormatsAndInTheOnePassOfBinaryOnes) {
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  canvas->setName(String("page"));
  canvas->getMutableRoot(FALSE);
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_TRUE(canvas->writeSerialized(&serializer, FALSE, flag));
    const std::vector<std::string> calls = rootCalls(serializer);
    ASSERT_EQ(calls.size(), 1u) << static_cast<int>(format);
    EXPECT_EQ(calls[0], std::string("beginWriteSingleObject root Element2D{float} ") +
                            String::newFromGUID(ZOR_ELEMENT_2D_CLASS_GUID).getData());
    // After the scene's name.
    size_t name = serializer.m_calls.size();
    size_t root = serializer.m_calls.size();
    for (size_t i = 0; i < serializer.m_calls.size(); ++i) {
      name = serializer.m_calls[i] == "writeSingleStringVariable name=page attribute" ? i : name;
      root = serializer.m_calls[i] == calls[0] ? i : root;
    }
    EXPECT_LT(name, root);
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    ICanvas<float>* back = zor_createObject<ICanvas<float>>();
    ASSERT_TRUE(back->readSerialized(&deserializer));
    ASSERT_NE(back->getRoot(), nullptr);
    EXPECT_EQ(std::string(back->getRoot()->getName().getData()), "root");
    back->release();
  }
  // The attributes pass of the canvas level alone writes nothing of the root.
  zor_test::RecordingSerializer text(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_TRUE(canvas->getCanvasReserved()->writeSerialized_This(&text, TRUE, FALSE, flag));
  EXPECT_TRUE(rootCalls(text).empty());
  ASSERT_TRUE(canvas->getCanvasReserved()->writeSerialized_This(&text, FALSE, FALSE, flag));
  EXPECT_EQ(rootCalls(text).size(), 1u);
  canvas->release();
}

TEST_F(CanvasTest, ACanvasWithoutARootWritesAnEmptyEntryAndReadsBackWithoutOneInEveryFormat) {
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  zor_test::RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_TRUE(canvas->writeSerialized(&serializer, FALSE, flag));
  // The pack's entry and the root's, both empty.
  ASSERT_FALSE(serializer.m_calls.empty());
  EXPECT_EQ(serializer.m_calls.back(), "writeNullObject");
  ASSERT_FALSE(serializer.m_document.m_entries.empty());
  EXPECT_EQ(serializer.m_document.m_entries.back().m_kind, "null");
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    ICanvas<float>* back = readAs<ICanvas<float>>(format.m_deserializer, writeDocument(format.m_serializer, canvas));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getRoot(), nullptr);
    EXPECT_EQ(std::string(back->getMutableRoot(FALSE)->getName().getData()), "root");
    back->release();
  }
  canvas->release();
}

// A page as the GUI holds one: a root of a panel, a text and a rectangle, the panel holding a
// framed rect.
template <typename T>
ICanvas<T>* makePage() {
  ICanvas<T>* canvas = zor_createObject<ICanvas<T>>();
  canvas->setName(String("login"));
  IElement2D<T>* root = canvas->getMutableRoot(FALSE);
  IElement2D<T>* panel = makeElement<T>("panel");
  IElement2D<T>* text = zor_createObject<ITextElement2D<T>>();
  IElement2D<T>* shape = zor_createObject<IRectangleElement2D<T>>();
  IElement2D<T>* frame = zor_createObject<IFramedRectElement2D<T>>();
  EXPECT_TRUE(root->pushBack(panel) && root->pushBack(text) && root->pushBack(shape) && panel->pushBack(frame));
  for (IElement2D<T>* element : {panel, text, shape, frame}) {
    element->release();
  }
  return canvas;
}

// With ZOR_WRITE_PAGE_DOCUMENT_SEEDS=<directory>, these pages are the seeds of the page documents'
// fuzz target.
void writeSeeds(IObject* p_page, const char* p_stem) {
  const char* seeds = getenv("ZOR_WRITE_PAGE_DOCUMENT_SEEDS");
  if (seeds == nullptr) {
    return;
  }
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(p_page, data, String(format), FALSE, String()));
    const std::string path = std::string(seeds) + "/" + p_stem + "." + format;
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
}

template <typename T>
void expectThePageRoundTrips(const char* p_stem) {
  ICanvas<T>* page = makePage<T>();
  writeSeeds(page, p_stem);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, page);
    ICanvas<T>* back = readAs<ICanvas<T>>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->getRoot(), nullptr);
    EXPECT_EQ(std::string(back->getName().getData()), "login");
    ASSERT_NE(back->getRoot()->getNodes(), nullptr);
    EXPECT_EQ(back->getRoot()->getNodes()->getSize(), 3u);
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
  page->release();
}

TEST_F(CanvasTest, APageOfDrawingElementsRoundTripsInEveryFormatAndInstance) {
  expectThePageRoundTrips<float>("page_float");
  expectThePageRoundTrips<double>("page_double");
}

// ---- Page documents that do not hold a canvas's root ----

// p_text read into p_canvas as the object entry "root" of an XML document; the log goes to p_log.
template <typename T>
bool_t readInto(ICanvas<T>* p_canvas, const char* p_deserializer, const std::string& p_bytes, std::string& p_log,
                const AllowedClasses* p_peerClasses = nullptr) {
  IDeserializer* deserializer = dynamic_cast<IDeserializer*>(zor_createObjectFromName(String(p_deserializer)));
  EXPECT_NE(deserializer, nullptr);
  if (p_peerClasses != nullptr) {
    EXPECT_TRUE(zor_setDeserializerAllowedClasses(deserializer, p_peerClasses));
  }
  bool_t found = FALSE;
  bool_t read = FALSE;
  EXPECT_TRUE(deserializer->begin(p_bytes.data(), p_bytes.size()));
  EXPECT_TRUE(deserializer->beginReadSingleObject(String("root"), found));
  p_log = captureStdout([&] { read = p_canvas->readSerialized(deserializer); });
  deserializer->endReadSingleObject();
  deserializer->end();
  deserializer->release();
  return read;
}

// The document of a float canvas whose root is p_className, a document the root class's
// class name and GUID replaced by another's.
std::string withRootOfClass(const std::string& p_xml, const std::string& p_className, const GUID_t& p_classGUID) {
  std::string text = replacedOnce(p_xml, "className=\"Element2D{float}\"", "className=\"" + p_className + "\"");
  return replacedOnce(text, String::newFromGUID(ZOR_ELEMENT_2D_CLASS_GUID).getData(),
                      String::newFromGUID(p_classGUID).getData());
}

// Each project class, as a canvas document reads it under a restriction to the canvas class: only
// a 2D element class is made (an object of another class would count against the restriction and
// fail the read before anything is built), and the canvas keeps it as its root.
TEST_F(CanvasTest, UnderARestrictionOnlyThe2DElementClassesOfTheProjectAreMadeAsTheRoot) {
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  canvas->getMutableRoot(FALSE);
  const std::string xml = writeDocument("XmlSerializer", canvas);
  canvas->release();
  static const GUID_t s_canvasClass = ZOR_CANVAS_CLASS_GUID;
  const AllowedClasses peer = {&s_canvasClass, 1};
  struct Row {
    const char* m_name;
    const GUID_t* m_guid;
    bool m_template;
  };
#define CANVAS_TEST_ROW(p_kind, p_class, p_constant, p_text) \
  {#p_class, &ZOR_##p_constant##_CLASS_GUID, std::string(#p_kind).find("TEMPLATE") != std::string::npos},
  const Row rows[] = {ZOR_CLASS_GUID_ROWS_PROJECT(CANVAS_TEST_ROW)};
#undef CANVAS_TEST_ROW
  uint32_t accepted = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_name);
    const String typeName(row.m_template ? "float" : "");
    IObject* sample = zor_createObjectFromGUIDAndTypeName(*row.m_guid, typeName);
    if (sample == nullptr) {
      continue;
    }
    const bool element = dynamic_cast<IElement2D<float>*>(sample) != nullptr;
    sample->release();
    const std::string className = std::string(row.m_name) + (row.m_template ? "{float}" : "");
    ICanvas<float>* target = zor_createObject<ICanvas<float>>();
    std::string log;
    const bool_t read = readInto(target, "XmlDeserializer", withRootOfClass(xml, className, *row.m_guid), log, &peer);
    EXPECT_EQ(read != 0, element) << log;
    if (element) {
      ++accepted;
      ASSERT_NE(target->getRoot(), nullptr);
      EXPECT_EQ(std::string(target->getRoot()->getClassName().getData()), className);
    } else {
      EXPECT_EQ(target->getRoot(), nullptr);
      EXPECT_TRUE(contains(log, "class GUID " + std::string(String::newFromGUID(*row.m_guid).getData()) +
                                    " is not allowed here, refused before it is made"))
          << log;
    }
    target->release();
  }
  // The element, instance, multi-aspect, container view and 13 drawing classes.
  EXPECT_EQ(accepted, 17u);
}

// p_bytes with every p_from replaced by p_to (of the same length, so binary documents stay whole);
// none at all fails the test.
std::string replacedEverywhere(std::string p_bytes, const std::string& p_from, const std::string& p_to) {
  EXPECT_EQ(p_from.size(), p_to.size());
  size_t count = 0;
  for (size_t at = p_bytes.find(p_from); at != std::string::npos; at = p_bytes.find(p_from, at + p_to.size())) {
    p_bytes.replace(at, p_from.size(), p_to);
    ++count;
  }
  EXPECT_NE(count, 0u) << p_from;
  return p_bytes;
}

// The binary formats keep a string in base 64 and a GUID as its 16 bytes, most significant first.
std::string binaryName(const std::string& p_name) {
  String encoded;
  zor_encodeStringBase64(String(p_name.c_str()), encoded);
  return encoded.getData();
}

std::string binaryGUID(const GUID_t& p_guid) {
  const std::string text = String::newFromGUID(p_guid).getData();
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '-') {
      bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
      ++i;
    }
  }
  return bytes;
}

// A data file from disk makes the class it names: one of another kind, or a 2D element of the
// other instance, is refused by its class and released, and the page does not load; read by a
// peer's restricted reader the first is refused before it is made.
TEST_F(CanvasTest, APageWhoseRootIsNoElementOfTheCanvasFailsInEveryFormatAndKeepsNothing) {
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  canvas->getMutableRoot(FALSE);
  static const GUID_t s_canvasClass = ZOR_CANVAS_CLASS_GUID;
  const AllowedClasses peer = {&s_canvasClass, 1};
  struct Case {
    const char* m_className;
    GUID_t m_classGUID;
    // The binary documents change only in place: a name as long as the element's.
    bool m_textOnly;
  };
  const Case cases[] = {
      {"Animation{float}", ZOR_ANIMATION_CLASS_GUID, false},
      {"Element2D{double}", ZOR_ELEMENT_2D_CLASS_GUID, true},
  };
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    const std::string bytes = writeDocument(format.m_serializer, canvas);
    const bool binary = std::string(format.m_label) == "raw" || std::string(format.m_label) == "zbf";
    for (const Case& c : cases) {
      if (binary && c.m_textOnly) {
        continue;
      }
      SCOPED_TRACE(std::string(format.m_label) + " " + c.m_className);
      std::string text = bytes;
      if (c.m_textOnly) {
        text = replacedOnce(bytes, "Element2D{float}", c.m_className);
      } else if (binary) {
        text = replacedEverywhere(replacedEverywhere(text, binaryName("Element2D{float}"), binaryName(c.m_className)),
                                  binaryGUID(ZOR_ELEMENT_2D_CLASS_GUID), binaryGUID(c.m_classGUID));
      } else {
        text = replacedEverywhere(replacedEverywhere(text, "Element2D{float}", c.m_className),
                                  String::newFromGUID(ZOR_ELEMENT_2D_CLASS_GUID).getData(),
                                  String::newFromGUID(c.m_classGUID).getData());
      }
      std::string log;
      ICanvas<float>* target = zor_createObject<ICanvas<float>>();
      target->getMutableRoot(FALSE);
      EXPECT_FALSE(readInto(target, format.m_deserializer, text, log));
      EXPECT_EQ(target->getRoot(), nullptr);
      // Raw has no keys: there the foreign class's own read fails on the element's bytes first.
      EXPECT_TRUE(std::string(format.m_label) == "raw" ||
                  contains(log, std::string("Root of class ") + c.m_className +
                                    " is no 2D element of this canvas, refused"))
          << log;
      EXPECT_EQ(readAs<ICanvas<float>>(format.m_deserializer, text), nullptr);
      if (!c.m_textOnly) {
        target->getMutableRoot(FALSE);
        EXPECT_FALSE(readInto(target, format.m_deserializer, text, log, &peer));
        EXPECT_EQ(target->getRoot(), nullptr);
        EXPECT_TRUE(contains(log, "class GUID " + std::string(String::newFromGUID(c.m_classGUID).getData()) +
                                      " is not allowed here, refused before it is made"))
            << log;
      }
      target->release();
    }
  }
  canvas->release();
}

// A root whose own read fails (here a child that is no element) is given back whole: the canvas
// has no root, and nothing of the partly read tree stays.
TEST_F(CanvasTest, ARootThatFailsItsOwnReadIsReleasedAndTheCanvasHasNone) {
  ICanvas<double>* canvas = zor_createObject<ICanvas<double>>();
  IElement2D<double>* root = canvas->getMutableRoot(FALSE);
  IElement2D<double>* child = makeElement<double>("button");
  ASSERT_TRUE(root->pushBack(child));
  child->release();
  ITreeNodeListOfObjects* plainNode = zor_createObject<ITreeNodeListOfObjects>();
  ASSERT_TRUE(child->pushBack(plainNode));
  plainNode->release();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, canvas);
    ICanvas<double>* target = zor_createObject<ICanvas<double>>();
    target->getMutableRoot(FALSE);
    std::string log;
    EXPECT_FALSE(readInto(target, format.m_deserializer, bytes, log));
    EXPECT_EQ(target->getRoot(), nullptr);
    target->release();
  }
  canvas->release();
}

template <typename T>
bool holds(const List<T>& p_items, const T& p_item) {
  for (auto it = p_items.beginConst(); it != p_items.endConst(); ++it) {
    if (*it == p_item) {
      return true;
    }
  }
  return false;
}

TEST_F(CanvasTest, TheGUIDWalksGoOnIntoTheRootOnly) {
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  const GUID_t own = canvas->getGUID();
  List<GUID_t> alone;
  canvas->collectGUIDsWhereAvailable(TRUE, alone);
  EXPECT_TRUE(holds(alone, own));
  IElement2D<float>* root = canvas->getMutableRoot(FALSE);
  const GUID_t rootGUID = root->getGUID();
  IElement2D<float>* child = makeElement<float>("button");
  ASSERT_TRUE(root->pushBack(child));
  fillFrame(canvas->getCanvasReserved(), root, child);
  IElement2D<float>* drawnOnly = makeElement<float>("drawn");
  const GUID_t drawnGUID = drawnOnly->getGUID();
  appendRecord<float>(canvas->getCanvasReserved()->getMutableUnfoldedCanvasMetadata(),
                      UnfoldedCanvasElementMetadata<float>::DRAW, drawnOnly, nullptr);
  List<GUID_t> guids;
  canvas->collectGUIDsWhereAvailable(TRUE, guids);
  EXPECT_TRUE(holds(guids, own));
  EXPECT_TRUE(holds(guids, rootGUID));
  EXPECT_FALSE(holds(guids, drawnGUID));
  HashMap<GUID_t, GUID_t> renewed;
  const GUID_t fresh = zor_makeGUID("00000000-0000-4000-8000-0000000000bb");
  renewed.pushBack(rootGUID, fresh, nullptr);
  renewed.pushBack(drawnGUID, fresh, nullptr);
  canvas->replaceGUIDsWhereAvailable(TRUE, renewed);
  EXPECT_TRUE(root->getGUID() == fresh);
  EXPECT_TRUE(drawnOnly->getGUID() == drawnGUID);
  drawnOnly->release();
  child->release();
  canvas->release();
}

#ifndef NDEBUG
// The draw list belongs to the thread that owns the scene: another thread reaching it is a failed
// assertion, as is a canvas whose root cannot be made.
TEST_F(CanvasTest, TheDrawListOnASecondThreadIsAFailedAssertion) {
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  canvas->getCanvasReserved()->clearUnfoldedCanvasMetadata();
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::thread other([&] { canvas->getCanvasReserved()->getMutableUnfoldedCanvasMetadata(); });
        other.join();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(\\(m_unfoldedSequence\\)\\.isCalledOnValidSequence\\(\\)\\)");
  canvas->release();
}
#endif

TEST(CanvasDeathTest, ARootThatCannotBeMadeEndsTheProcess) {
  EXPECT_DEATH(
      {
        ApplicationData* appData = new ApplicationData(TRUE, FALSE);
        appData->m_logStream = stderr;
        appData->m_logFileOpened = TRUE;
        zor_setApplicationData(appData);
        coreInitialize(appData);
        Canvas<float>* canvas = new Canvas<float>();
        canvas->getMutableRoot(FALSE);
      },
      "getMutableRoot.*m_root != NULL");
}

}  // namespace zor_canvas_test
