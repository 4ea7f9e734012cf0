// A peer's page, read by a reader restricted to the page's own class: a canvas's element tree with
// its elements' attributes and animations and a view item tree with children and cells read whole, as the lists
// and arrays that hold them name the classes of their items, and a foreign class among the
// children, attributes, animation entries, nodes or cells is refused by its GUID before anything of it is built,
// failing the read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/base/guid.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_cuboid_element_3d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_animation_action.h"
#include "zor_common/project/i_animation_node.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/project_test_support.h"
#include "zor_project/element/element_test_support.h"

namespace zor_peer_page_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;

constexpr GUID_t COUNTED_GUID = zor_makeGUID("3c1f9b52-7a0e-4d68-b2c4-58e9a1d7f0b3");

// Every CountedObject made since the counter was last cleared.
int g_countedMade = 0;

struct CountedLevel {
  ZOR_CLASS_IDENTITY("CountedObject", COUNTED_GUID)
  CountedLevel() { ++g_countedMade; }
  void init_This() {}
  void release_This() {}
  void copy_This(const CountedLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class CountedObject : public ObjectLevelT<CountedObject, ObjectT<IObject>, CountedLevel> {
 public:
  IObject* clone() const override { return new CountedObject(); }
};

class PeerPageTest : public zor_project_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    zor_addObjectAllocator<CountedObject>();
    g_countedMade = 0;
  }
};

struct Read {
  IObject* m_object = nullptr;
  bool_t m_read = FALSE;
  std::string m_refused;
  std::string m_log;
};

// p_bytes read as the object entry "root", restricted to p_class at the root when p_class is not
// null; the object is the caller's.
Read readPage(const char* p_deserializer, const std::string& p_bytes, const GUID_t* p_class) {
  Read result;
  IDeserializer* deserializer = dynamic_cast<IDeserializer*>(zor_createObjectFromName(String(p_deserializer)));
  EXPECT_NE(deserializer, nullptr);
  const AllowedClasses allowed = {p_class, 1};
  if (p_class != nullptr) {
    EXPECT_TRUE(zor_setDeserializerAllowedClasses(deserializer, &allowed));
  }
  result.m_log = captureStdout([&] {
    bool_t found = FALSE;
    result.m_read = deserializer->begin(p_bytes.data(), p_bytes.size()) &&
                    deserializer->readSingleObject<IObject>(String("root"), found, &result.m_object, String());
    deserializer->end();
  });
  GUID_t refused = GUID_t();
  if (zor_getDeserializerRefusedClass(deserializer, refused)) {
    result.m_refused = String::newFromGUID(refused).getData();
  }
  deserializer->release();
  if (!result.m_read && result.m_object != nullptr) {
    result.m_object->release();
    result.m_object = nullptr;
  }
  return result;
}

std::string guidText(const GUID_t& p_guid) { return String::newFromGUID(p_guid).getData(); }

// p_text with its p_nth (from 0) p_from replaced by p_to; a missing one fails the test.
std::string replacedAt(std::string p_text, const std::string& p_from, const std::string& p_to, size_t p_nth) {
  size_t at = p_text.find(p_from);
  for (size_t i = 0; i < p_nth && at != std::string::npos; ++i) {
    at = p_text.find(p_from, at + p_from.size());
  }
  EXPECT_NE(at, std::string::npos) << p_from << " #" << p_nth << " in " << p_text;
  if (at != std::string::npos) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

// The entry of p_className with p_guid, the p_nth of that class in the document, renamed to another
// class; in XML and JSON the class name and the GUID of an entry are written side by side.
std::string withEntryOfClass(const std::string& p_text, const std::string& p_className, const GUID_t& p_guid,
                             size_t p_nth, const std::string& p_newName, const GUID_t& p_newGUID) {
  return replacedAt(replacedAt(p_text, p_className, p_newName, p_nth), guidText(p_guid), guidText(p_newGUID), p_nth);
}

size_t childCount(const ITreeNodeListOfObjects* p_node) {
  return p_node != nullptr && p_node->getNodes() != nullptr ? p_node->getNodes()->getSize() : 0;
}

template <typename I>
I* firstChild(const ITreeNodeListOfObjects* p_node) {
  return childCount(p_node) != 0 ? dynamic_cast<I*>(*p_node->getNodes()->beginConst()) : nullptr;
}

// p_object read back by a peer's reader restricted to p_rootClass, in every format: it reads,
// refuses nothing, passes p_check (on what was read, as I) and writes the same bytes again.
template <typename I, typename C>
void expectAPeerReadsItWhole(IObject* p_object, const GUID_t& p_rootClass, C p_check) {
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, p_object);
    const Read read = readPage(format.m_deserializer, bytes, &p_rootClass);
    ASSERT_TRUE(read.m_read) << read.m_log;
    EXPECT_EQ(read.m_refused, "");
    I* object = dynamic_cast<I*>(read.m_object);
    ASSERT_NE(object, nullptr);
    p_check(object);
    EXPECT_EQ(writeDocument(format.m_serializer, object), bytes);
    read.m_object->release();
  }
}

// p_text read by a peer's reader restricted to p_rootClass fails, p_refused refused by its GUID
// and nothing of a counted class built; the read's log.
std::string expectRefusedBeforeItIsBuilt(const ObjectFormat& p_format, const std::string& p_text, const GUID_t& p_rootClass,
                                  const GUID_t& p_refused) {
  g_countedMade = 0;
  const Read read = readPage(p_format.m_deserializer, p_text, &p_rootClass);
  EXPECT_FALSE(read.m_read);
  EXPECT_EQ(read.m_object, nullptr);
  EXPECT_EQ(g_countedMade, 0);
  EXPECT_EQ(read.m_refused, guidText(p_refused));
  return read.m_log;
}

// A float canvas whose root holds a text element and a plain element, the second holding one more.
ICanvas<float>* makePage() {
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  IElement2D<float>* root = canvas->getMutableRoot(FALSE);
  ITextElement2D<float>* label = zor_createObject<ITextElement2D<float>>();
  label->setName(String("label"));
  IElement2D<float>* panel = zor_createObject<IElement2D<float>>();
  panel->setName(String("panel"));
  IElement2D<float>* inner = zor_createObject<IElement2D<float>>();
  inner->setName(String("inner"));
  EXPECT_TRUE(root->pushBack(label));
  EXPECT_TRUE(root->pushBack(panel));
  EXPECT_TRUE(panel->pushBack(inner));
  inner->release();
  panel->release();
  label->release();
  return canvas;
}

TEST_F(PeerPageTest, APeersPageKeepsTheChildrenOfItsRootInEveryFormat) {
  ICanvas<float>* page = makePage();
  expectAPeerReadsItWhole<ICanvas<float>>(page, ZOR_CANVAS_CLASS_GUID, [](ICanvas<float>* p_canvas) {
    IElement2D<float>* root = p_canvas->getRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(childCount(root), 2u);
    ITextElement2D<float>* label = firstChild<ITextElement2D<float>>(root);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getName().getData()), "label");
  });
  page->release();
}

// A 3D element's children are held to the 3D element classes as a 2D element's are to the 2D ones.
TEST_F(PeerPageTest, A3DElementTreeKeepsItsChildrenAndRefusesA2DChild) {
  IElement3D<float>* root = zor_createObject<IElement3D<float>>();
  ICuboidElement3D<float>* box = zor_createObject<ICuboidElement3D<float>>();
  ASSERT_TRUE(root->pushBack(box));
  box->release();
  static const GUID_t s_element3D = ZOR_ELEMENT_3D_CLASS_GUID;
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, root);
    const Read read = readPage(format.m_deserializer, bytes, &s_element3D);
    ASSERT_TRUE(read.m_read) << read.m_log;
    EXPECT_EQ(childCount(dynamic_cast<IElement3D<float>*>(read.m_object)), 1u);
    EXPECT_NE(firstChild<ICuboidElement3D<float>>(dynamic_cast<IElement3D<float>*>(read.m_object)), nullptr);
    read.m_object->release();
    const std::string flat = withEntryOfClass(bytes, "CuboidElement3D{float}", ZOR_CUBOID_ELEMENT_3D_CLASS_GUID, 0,
                                              "Element2D{float}", ZOR_ELEMENT_2D_CLASS_GUID);
    expectRefusedBeforeItIsBuilt(format, flat, s_element3D, ZOR_ELEMENT_2D_CLASS_GUID);
  }
  root->release();
}

// A child of a class that is no element is built and then refused by an unrestricted reader (the
// read fails all the same); a peer's reader refuses it, and a 3D element among 2D children, by its
// GUID before building it.
TEST_F(PeerPageTest, AForeignClassAmongTheChildrenIsRefusedBeforeItIsBuilt) {
  ICanvas<float>* page = makePage();
  static const GUID_t s_canvas = ZOR_CANVAS_CLASS_GUID;
  struct Case {
    const char* m_className;
    GUID_t m_guid;
    bool m_counted;
  };
  const Case cases[] = {
      {"CountedObject", COUNTED_GUID, true},
      {"CuboidElement3D{float}", ZOR_CUBOID_ELEMENT_3D_CLASS_GUID, false},
  };
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    const std::string bytes = writeDocument(format.m_serializer, page);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(format.m_label) + " " + c.m_className);
      const std::string text = withEntryOfClass(bytes, "TextElement2D{float}", ZOR_TEXT_ELEMENT_2D_CLASS_GUID, 0,
                                                c.m_className, c.m_guid);
      if (c.m_counted) {
        g_countedMade = 0;
        EXPECT_FALSE(readPage(format.m_deserializer, text, nullptr).m_read);
        EXPECT_EQ(g_countedMade, 1);
      }
      const std::string log = expectRefusedBeforeItIsBuilt(format, text, s_canvas, c.m_guid);
      EXPECT_TRUE(contains(log, "class GUID " + guidText(c.m_guid) + " is not allowed here, refused before it is made"))
          << log;
    }
  }
  page->release();
}

// The page with a graphics attribute in the label's slot 1 and a physics attribute in its slot 0.
ICanvas<float>* makePageWithAttributes() {
  ICanvas<float>* canvas = makePage();
  ITextElement2D<float>* label = firstChild<ITextElement2D<float>>(canvas->getRoot());
  IGraphicsAttribute* graphics = zor_createObject<IGraphicsAttribute>();
  IPhysicsAttribute* physics = zor_createObject<IPhysicsAttribute>();
  label->setGraphicsAttribute(1, graphics);
  label->setPhysicsAttribute(0, physics);
  physics->release();
  graphics->release();
  return canvas;
}

TEST_F(PeerPageTest, APeersPageKeepsItsElementsAttributesAndRefusesAForeignOne) {
  ICanvas<float>* page = makePageWithAttributes();
  ITextElement2D<float>* original = firstChild<ITextElement2D<float>>(page->getRoot());
  ASSERT_NE(original->getGraphicsAttribute(1), nullptr);
  ASSERT_NE(original->getPhysicsAttribute(0), nullptr);
  static const GUID_t s_canvas = ZOR_CANVAS_CLASS_GUID;
  expectAPeerReadsItWhole<ICanvas<float>>(page, s_canvas, [](ICanvas<float>* p_canvas) {
    ITextElement2D<float>* label = firstChild<ITextElement2D<float>>(p_canvas->getRoot());
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getGraphicsAttribute(1), nullptr);
    EXPECT_NE(label->getPhysicsAttribute(0), nullptr);
  });
  // A class outside the kind's attributes, an attribute of another kind among them, and a
  // graphics attribute among the children.
  struct Case {
    const char* m_from;
    GUID_t m_fromGUID;
    const char* m_to;
    GUID_t m_toGUID;
  };
  const Case cases[] = {
      {"\"GraphicsAttribute\"", ZOR_GRAPHICS_ATTRIBUTE_CLASS_GUID, "\"CountedObject\"", COUNTED_GUID},
      {"\"PhysicsAttribute\"", ZOR_PHYSICS_ATTRIBUTE_CLASS_GUID, "\"AudioAttribute\"",
       ZOR_AUDIO_ATTRIBUTE_CLASS_GUID},
      {"TextElement2D{float}", ZOR_TEXT_ELEMENT_2D_CLASS_GUID, "GraphicsAttribute", ZOR_GRAPHICS_ATTRIBUTE_CLASS_GUID},
  };
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    const std::string bytes = writeDocument(format.m_serializer, page);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(format.m_label) + " " + c.m_to);
      const std::string text = withEntryOfClass(bytes, c.m_from, c.m_fromGUID, 0, c.m_to, c.m_toGUID);
      expectRefusedBeforeItIsBuilt(format, text, s_canvas, c.m_toGUID);
    }
  }
  page->release();
}

// The child of p_node named p_name, or null.
IElement2D<float>* childNamed(const ITreeNodeListOfObjects* p_node, const char* p_name) {
  if (childCount(p_node) == 0) {
    return nullptr;
  }
  for (IListOfObjects::const_iterator it = p_node->getNodes()->beginConst(); it != p_node->getNodes()->endConst();
       ++it) {
    IElement2D<float>* element = dynamic_cast<IElement2D<float>*>(*it);
    if (element != nullptr && std::string(element->getName().getData()) == p_name) {
      return element;
    }
  }
  return nullptr;
}

// The page with an animation on the panel: one action "walk" of one node.
ICanvas<float>* makePageWithAnimation() {
  ICanvas<float>* canvas = makePage();
  IElement2D<float>* panel = childNamed(canvas->getRoot(), "panel");
  EXPECT_NE(panel, nullptr);
  IAnimationNode<float>* node = zor_createObject<IAnimationNode<float>>();
  node->setNodeName(String("inner"));
  IAnimationAction<float>* action = zor_createObject<IAnimationAction<float>>();
  action->setName(String("walk"));
  action->getMutableNodes(FALSE)->pushBack(node);
  IAnimation<float>* animation = zor_createObject<IAnimation<float>>();
  EXPECT_TRUE(animation->getMutableActions(FALSE)->pushBack(String("walk"), action, nullptr));
  panel->setAnimation(animation);
  animation->release();
  action->release();
  node->release();
  return canvas;
}

TEST_F(PeerPageTest, APeersPageKeepsItsElementsAnimationAndRefusesAForeignEntryInIt) {
  ICanvas<float>* page = makePageWithAnimation();
  static const GUID_t s_canvas = ZOR_CANVAS_CLASS_GUID;
  expectAPeerReadsItWhole<ICanvas<float>>(page, s_canvas, [](ICanvas<float>* p_canvas) {
    IElement2D<float>* panel = childNamed(p_canvas->getRoot(), "panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getAnimation(), nullptr);
    ASSERT_NE(panel->getAnimation()->getActions(), nullptr);
    EXPECT_EQ(panel->getAnimation()->getActions()->getSize(), 1u);
    // The fields after the animation are read under the element's own set again.
    EXPECT_EQ(childCount(panel), 1u);
  });
  // The animation, its action and its node each in turn of a class outside what holds it.
  struct Case {
    const char* m_from;
    GUID_t m_fromGUID;
  };
  const Case cases[] = {
      {"\"Animation{float}\"", ZOR_ANIMATION_CLASS_GUID},
      {"\"AnimationAction{float}\"", ZOR_ANIMATION_ACTION_CLASS_GUID},
      {"\"AnimationNode{float}\"", ZOR_ANIMATION_NODE_CLASS_GUID},
  };
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    const std::string bytes = writeDocument(format.m_serializer, page);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(format.m_label) + " " + c.m_from);
      const std::string text = withEntryOfClass(bytes, c.m_from, c.m_fromGUID, 0, "\"CountedObject\"", COUNTED_GUID);
      expectRefusedBeforeItIsBuilt(format, text, s_canvas, COUNTED_GUID);
    }
  }
  page->release();
}

IViewItem<float>* makeItem(const char* p_name, uint32_t p_index, const char* p_column = "") {
  IViewItem<float>* item = zor_createObject<IViewItem<float>>();
  EXPECT_NE(item, nullptr);
  item->setName(String(p_name));
  item->setIndex(p_index);
  item->setColumn(String(p_column));
  return item;
}

// An item whose two children Row/0 and Row/1 each have a cell, the second also a child of its own.
IViewItem<float>* makeItemTree() {
  IViewItem<float>* top = makeItem("table", 0);
  for (uint32_t i = 0; i < 2; ++i) {
    IViewItem<float>* row = makeItem("Row", i);
    IViewItem<float>* cell = makeItem("size", i, "Size");
    EXPECT_TRUE(row->getMutableCells(FALSE)->pushBack(cell->getColumn(), cell, nullptr));
    cell->release();
    if (i == 1) {
      IViewItem<float>* detail = makeItem("Detail", 7);
      EXPECT_TRUE(row->pushBack(detail));
      detail->release();
    }
    EXPECT_TRUE(top->pushBack(row));
    row->release();
  }
  return top;
}

TEST_F(PeerPageTest, AnItemTreeWithNodesAndCellsReadsUnderTheRestrictionInEveryFormat) {
  IViewItem<float>* tree = makeItemTree();
  expectAPeerReadsItWhole<IViewItem<float>>(tree, ZOR_VIEW_ITEM_CLASS_GUID, [](IViewItem<float>* p_item) {
    ASSERT_EQ(childCount(p_item), 2u);
    IViewItem<float>* second = p_item->findByNameAndIndex(String("Row"), 1, FALSE);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->getCells(), nullptr);
    EXPECT_EQ(second->getCells()->getSize(), 1u);
    EXPECT_NE(p_item->findByNameAndIndex(String("Detail"), 7, TRUE), nullptr);
  });
  tree->release();
}

// The first item entry after the top one is the first child (a node), the last one the second
// child's cell: a foreign class in either place is refused before it is built.
TEST_F(PeerPageTest, AForeignClassAmongTheNodesOrCellsIsRefusedBeforeItIsBuilt) {
  IViewItem<float>* tree = makeItemTree();
  static const GUID_t s_item = ZOR_VIEW_ITEM_CLASS_GUID;
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    const std::string bytes = writeDocument(format.m_serializer, tree);
    size_t items = 0;
    const std::string itemClass = "ViewItem{float}";
    for (size_t at = bytes.find(itemClass); at != std::string::npos; at = bytes.find(itemClass, at + 1)) {
      ++items;
    }
    ASSERT_EQ(items, 6u) << bytes;
    for (size_t nth : {size_t(1), items - 1}) {
      SCOPED_TRACE(std::string(format.m_label) + " entry " + std::to_string(nth));
      const std::string text =
          withEntryOfClass(bytes, "ViewItem{float}", ZOR_VIEW_ITEM_CLASS_GUID, nth, "CountedObject", COUNTED_GUID);
      expectRefusedBeforeItIsBuilt(format, text, s_item, COUNTED_GUID);
    }
  }
  tree->release();
}

// A look as the gui builds one: a 2D template whose content is a multi-aspect element drawing a
// frame for each of its two aspects, each frame holding a label.
ITemplate2D<float>* makeLook() {
  ITemplate2D<float>* look = zor_createObject<ITemplate2D<float>>();
  IMultiAspectElement2D<float>* content = zor_createObject<IMultiAspectElement2D<float>>();
  content->setName(String("ButtonContent"));
  for (const char* action : {"Normal", "MouseOn"}) {
    IElement2D<float>* frame = zor_createObject<IElement2D<float>>();
    frame->setName(String(action));
    ITextElement2D<float>* label = zor_createObject<ITextElement2D<float>>();
    label->setName(String("label"));
    EXPECT_TRUE(frame->pushBack(label));
    EXPECT_TRUE(content->pushBack(frame));
    IElementAspect* aspect = zor_createObject<IElementAspect>();
    aspect->setAction(String(action));
    aspect->pushBackElementLayer(frame->getGUID());
    EXPECT_TRUE(content->pushBackAspect(aspect));
    aspect->release();
    label->release();
    frame->release();
  }
  look->setContent(content);
  content->release();
  return look;
}

// A template names what its content may be, an element of its own kind, as an element names its
// children; the content's own readers name what it holds in turn (a multi-aspect element its
// aspects), so a peer's look reads whole in every format.
TEST_F(PeerPageTest, APeersLookKeepsItsContentWithItsFramesAndAspectsInEveryFormat) {
  ITemplate2D<float>* look = makeLook();
  expectAPeerReadsItWhole<ITemplate2D<float>>(look, ZOR_TEMPLATE_2D_CLASS_GUID, [](ITemplate2D<float>* p_look) {
    IMultiAspectElement2D<float>* content = dynamic_cast<IMultiAspectElement2D<float>*>(p_look->getContent(FALSE));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->isTemplateSource());
    ASSERT_EQ(childCount(content), 2u);
    EXPECT_EQ(childCount(firstChild<IElement2D<float>>(content)), 1u);
    ASSERT_NE(content->getCurrentAspect(), nullptr);
    // Selected on a clone: the look read is written again as it came.
    IMultiAspectElement2D<float>* other = dynamic_cast<IMultiAspectElement2D<float>*>(content->clone());
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->setSelectedAspectAction(String("MouseOn")));
    other->release();
  });
  zor_widget_test::writeWidgetSeeds(look, "look_template2d");
  look->release();
  IElement3D<float>* solid = zor_createObject<IElement3D<float>>();
  ICuboidElement3D<float>* box = zor_createObject<ICuboidElement3D<float>>();
  ASSERT_TRUE(solid->pushBack(box));
  box->release();
  ITemplate3D<float>* look3D = zor_createObject<ITemplate3D<float>>();
  look3D->setContent(solid);
  solid->release();
  expectAPeerReadsItWhole<ITemplate3D<float>>(look3D, ZOR_TEMPLATE_3D_CLASS_GUID, [](ITemplate3D<float>* p_look) {
    EXPECT_NE(firstChild<ICuboidElement3D<float>>(dynamic_cast<IElement3D<float>*>(p_look->getContent(FALSE))),
              nullptr);
  });
  look3D->release();
}

// The content itself, a label in one of its frames, an aspect, or a 3D element where the 2D
// template holds a 2D one: each is refused by its GUID before it is built, failing the read.
TEST_F(PeerPageTest, AForeignClassInALooksContentIsRefusedBeforeItIsBuilt) {
  ITemplate2D<float>* look = makeLook();
  static const GUID_t s_template = ZOR_TEMPLATE_2D_CLASS_GUID;
  struct Case {
    const char* m_className;
    GUID_t m_classGUID;
    const char* m_newName;
    GUID_t m_newGUID;
  };
  const Case cases[] = {
      {"MultiAspectElement2D{float}", ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID, "CountedObject", COUNTED_GUID},
      {"MultiAspectElement2D{float}", ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID, "Element3D{float}",
       ZOR_ELEMENT_3D_CLASS_GUID},
      {"ElementAspect", ZOR_ELEMENT_ASPECT_CLASS_GUID, "CountedObject", COUNTED_GUID},
      {"TextElement2D{float}", ZOR_TEXT_ELEMENT_2D_CLASS_GUID, "CountedObject", COUNTED_GUID},
  };
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    const std::string bytes = writeDocument(format.m_serializer, look);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(format.m_label) + " " + c.m_className + " as " + c.m_newName);
      const std::string text = withEntryOfClass(bytes, c.m_className, c.m_classGUID, 0, c.m_newName, c.m_newGUID);
      expectRefusedBeforeItIsBuilt(format, text, s_template, c.m_newGUID);
    }
  }
  look->release();
}

}  // namespace zor_peer_page_test
