// Classes written with the level helper: a two-level class over interfaces of the test's own,
// its identity, GUID chain, clearing, copying, serialization and companion all built from one
// traits line and the per-level steps.
#include "zor_core/object/object_level.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>

#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"

namespace {

using zor::bool_t;
using zor::GUID_t;
using zor::IObject;
using zor::String;
using zor_test::RecordingFormatEnum;

constexpr GUID_t SHAPE_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a51");
constexpr GUID_t POLYGON_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a52");

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

class IShape : public IObject {
 public:
  virtual int32_t getCorners() const = 0;
  virtual void setCorners(int32_t p_corners) = 0;
  virtual zor::ObjectReserved* getShapeReserved() const = 0;
};

class IPolygon : public IShape {
 public:
  virtual const String& getLabel() const = 0;
  virtual void setLabel(const String& p_label) = 0;
};

// Counts the release steps of all shape levels in the process, so a test sets it back to 0 right
// before the call it measures; polygons released earlier have added to it by then.
int g_shapeReleases = 0;

// The field starts at -1 while the init step sets 0, so an init step that did not run can be told
// from one that did. The release step leaves the corners alone and just counts itself.
struct ShapeLevel {
  ZOR_CLASS_IDENTITY("Shape", SHAPE_GUID)

  int32_t m_corners = -1;

  void init_This() { m_corners = 0; }
  void release_This() { ++g_shapeReleases; }
  void copy_This(const ShapeLevel& p_src) { m_corners = p_src.m_corners; }
  bool_t readSerialized_This(zor::IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt32Variable(String("corners"), found, m_corners, nullptr);
  }
  // Picks one of three outcomes. A structure pass writes the header alone; a call in neither pass,
  // to a serializer that is not binary, has nothing left to write and succeeds; the rest write the
  // value. With corners at 5, a text serializer gets corners=5 in the attribute pass and nothing
  // in the last one, while a binary one gets it there too. Without the middle case a text document
  // could carry the value twice.
  bool_t writeSerialized_This(zor::ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) {
    if (p_structurePass) {
      return p_serializer->writeHeaderSingleInt32Variable(String("corners"), m_corners, p_flag);
    }
    return !p_attributePass && !p_serializer->isBinary()
               ? TRUE
               : p_serializer->writeSingleInt32Variable(String("corners"), m_corners, FALSE, TRUE, nullptr);
  }
};

struct PolygonLevel {
  ZOR_CLASS_IDENTITY("Polygon", POLYGON_GUID)

  String m_label;

  // Clearing has to run the release step first and this one after it: in the other order the
  // release step would overwrite the text set here.
  void init_This() { m_label = "untitled"; }
  void release_This() { m_label = ""; }
  void copy_This(const PolygonLevel& p_src) { m_label = p_src.m_label; }
  bool_t readSerialized_This(zor::IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleStringVariable(String("label"), found, m_label, nullptr);
  }
  bool_t writeSerialized_This(zor::ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) {
    if (p_structurePass) {
      return p_serializer->writeHeaderSingleStringVariable(String("label"), m_label, p_flag);
    }
    return !p_attributePass && !p_serializer->isBinary()
               ? TRUE
               : p_serializer->writeSingleStringVariable(String("label"), m_label, TRUE, nullptr);
  }
};

// The shape level over any interface derived from IShape, so the polygon level builds on it.
template <typename I>
class ShapeT : public zor::ObjectLevelT<ShapeT<I>, zor::ObjectT<I>, ShapeLevel> {
 public:
  // The base class depends on I, so its members are found only through this->. Polygon is no
  // template and calls getLevel directly.
  int32_t getCorners() const override { return this->getLevel().m_corners; }
  void setCorners(int32_t p_corners) override { this->getLevel().m_corners = p_corners; }
  // Called on a polygon, this still gives the shape level's companion, because the lookup starts
  // at ShapeT<I> and not at Polygon, whose own getLevelReserved gives the polygon level's.
  zor::ObjectReserved* getShapeReserved() const override { return this->getLevelReserved(); }
};

class Shape : public ShapeT<IShape> {
 public:
  // The helper was given ShapeT<IShape> as its class, not Shape, so the clone is made here to be
  // of the exact type. The copy starts with a counter of 0 and belongs to the caller.
  IObject* clone() const override {
    Shape* copy = new Shape();
    copy->copyUnsafe(this);
    return copy;
  }
};

class Polygon : public zor::ObjectLevelT<Polygon, ShapeT<IPolygon>, PolygonLevel> {
 public:
  const String& getLabel() const override { return getLevel().m_label; }
  void setLabel(const String& p_label) override { getLevel().m_label = p_label; }
  // Its clone is the helper's, of this class.
};

// Sets a value on each of the three levels: the corners on the shape's, the label on the polygon's
// and the deferred file on the root's, so a test can tell which levels a step reached. The caller
// owns the result and ends it with one release().
Polygon* makePolygon() {
  Polygon* polygon = new Polygon();
  polygon->setCorners(5);
  polygon->setLabel(String("pentagon"));
  polygon->setDeferredFile(String("shapes/pentagon.z2d"));
  return polygon;
}

TEST(ObjectLevelTest, IdentityAndTheGUIDChainEndAtObject) {
  Polygon* polygon = new Polygon();
  IPolygon* asInterface = polygon;
  EXPECT_EQ(static_cast<void*>(asInterface), static_cast<void*>(polygon));
  EXPECT_EQ(text(polygon->getClassName()), "Polygon");
  EXPECT_EQ(polygon->getClassGUID(), POLYGON_GUID);
  EXPECT_EQ(text(polygon->getClassTemplateTypeName()), "");
  EXPECT_EQ(polygon->getClassTemplateTypeEnum(), zor::VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(polygon->getClassTemplateTypeSize(), 0u);
  struct Case {
    GUID_t guid;
    bool found;
  };
  // The first three are the polygon's own level, its base and the root, and each hands out the
  // same pointer. The resource GUID is outside the chain, so it gives FALSE and null.
  for (const Case& c : {Case{POLYGON_GUID, true}, Case{SHAPE_GUID, true}, Case{ZOR_OBJECT_CLASS_GUID, true},
                        Case{ZOR_RESOURCE_CLASS_GUID, false}}) {
    EXPECT_EQ(polygon->findClassGUID(c.guid), c.found ? TRUE : FALSE);
    EXPECT_EQ(polygon->findInterfaceObjectByClassGUID(c.guid), c.found ? static_cast<IObject*>(polygon) : nullptr);
  }
  polygon->release();
}

TEST(ObjectLevelTest, NewAndClearedLevelsHoldTheirInitialValues) {
  Polygon* polygon = makePolygon();
  g_shapeReleases = 0;
  // Takes all three levels back to their start: corners go from 5 to 0, the label returns to its
  // initial text and the root level drops the deferred file.
  polygon->clear();
  EXPECT_EQ(g_shapeReleases, 1);
  EXPECT_EQ(polygon->getCorners(), 0);
  EXPECT_EQ(text(polygon->getLabel()), "untitled");
  EXPECT_EQ(polygon->getDeferredFile(), nullptr);
  g_shapeReleases = 0;
  polygon->release();
  // The destructor releases every level once.
  EXPECT_EQ(g_shapeReleases, 1);
}

TEST(ObjectLevelTest, CloneAndCopyTakeEveryLevel) {
  Polygon* polygon = makePolygon();
  // Read before cloning because the first getGUID assigns the identifier. Left for later, the
  // source and the clone would each be given one of their own.
  const GUID_t guid = polygon->getGUID();
  IObject* clone = polygon->clone();
  Polygon* copy = dynamic_cast<Polygon*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getCorners(), 5);
  EXPECT_EQ(text(copy->getLabel()), "pentagon");
  EXPECT_EQ(text(*copy->getDeferredFile()), "shapes/pentagon.z2d");
  EXPECT_EQ(copy->getGUID(), guid);
  EXPECT_EQ(copy->getRefCount(), 0u);

  // A source of the base class only is copied at the base class's level.
  Shape* square = new Shape();
  square->setCorners(4);
  copy->copy(square);
  EXPECT_EQ(copy->getCorners(), 4);
  EXPECT_EQ(text(copy->getLabel()), "pentagon");

  // The companion runs the class's steps for a wrapper: its own level, or every level.
  zor::ObjectReserved* companion = polygon->getLevelReserved();
  // Here copy_This reaches the base level as well: the corners, a shape field, change from 5 to 4.
  // The release_This and init_This calls stay on the polygon's level, so the label is reset and
  // the corners keep their 4.
  companion->copy_This(copy);
  EXPECT_EQ(polygon->getCorners(), 4);
  companion->release_This();
  companion->init_This();
  EXPECT_EQ(text(polygon->getLabel()), "untitled");
  EXPECT_EQ(polygon->getCorners(), 4);
  EXPECT_EQ(polygon->getShapeReserved(), static_cast<const ShapeT<IPolygon>*>(polygon)->getLevelReserved());

  square->release();
  clone->release();
  polygon->release();
}

TEST(ObjectLevelTest, ACopyFromAPlainObjectTakesTheRootLevelAndKeepsTheOthers) {
  Polygon* polygon = makePolygon();
  zor::Object* plain = new zor::Object();
  plain->setDeferredFile(String("plain.z2d"));
  plain->setDeferredFileReadOnly(TRUE);
  // Both entry points must accept a source that has just the root level. The corners and the label
  // stay because a plain object has nothing to give them.
  for (int through = 0; through < 2; ++through) {
    if (through == 0) {
      polygon->copy(plain);
    } else {
      polygon->copyUnsafe(plain);
    }
    EXPECT_EQ(polygon->getCorners(), 5) << through;
    EXPECT_EQ(text(polygon->getLabel()), "pentagon") << through;
    EXPECT_EQ(text(*polygon->getDeferredFile()), "plain.z2d") << through;
    EXPECT_EQ(polygon->isDeferredFileReadOnly(), TRUE) << through;
  }
  plain->release();
  polygon->release();
}

TEST(ObjectLevelTest, WritingAndReadingRunTheLevelsBaseFirst) {
  Polygon* polygon = makePolygon();
  polygon->getGUID();
  const std::string guid = text(String::newFromGUID(polygon->getGUID()));
  struct Case {
    RecordingFormatEnum format;
    std::vector<std::string> calls;
  };
  // The order guid, corners, label is root, shape, polygon. It matters most for the raw format,
  // and both formats must give each value once.
  const Case cases[] = {
      {RecordingFormatEnum::RAW,
       {"writeSingleStringVariable guid=" + guid + " attribute", "writeSingleInt32Variable corners=5 attribute",
        "writeSingleStringVariable label=pentagon attribute"}},
      // Attributes first, then nothing more for fields that are all attributes.
      {RecordingFormatEnum::TEXT,
       {"writeSingleStringVariable guid=" + guid + " attribute", "writeSingleInt32Variable corners=5 attribute",
        "writeSingleStringVariable label=pentagon attribute"}},
  };
  for (const Case& c : cases) {
    zor_test::RecordingSerializer serializer(c.format);
    bool_t flag = FALSE;
    ASSERT_EQ(polygon->writeSerialized(&serializer, FALSE, flag), TRUE);
    EXPECT_EQ(serializer.m_calls, c.calls);

    Polygon* read = new Polygon();
    zor_test::RecordingDeserializer deserializer(serializer.m_document, c.format);
    ASSERT_EQ(read->readSerialized(&deserializer), TRUE);
    EXPECT_EQ(read->getGUID(), polygon->getGUID());
    EXPECT_EQ(read->getCorners(), 5);
    EXPECT_EQ(text(read->getLabel()), "pentagon");
    read->release();
  }
  polygon->release();
}

// A class template's instance: its name and template identity come from its parameter.
constexpr GUID_t BOX_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a53");

// T decides the value and the template part of the identity, while the class GUID stays the same:
// Box<float> is named Box{float} and reports a type size of 4. The value takes no part in
// serialization; both steps report success without touching the stream.
template <typename T>
struct BoxLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Box", BOX_GUID, T)
  T m_value{};
  void init_This() { m_value = T(); }
  void release_This() {}
  void copy_This(const BoxLevel& p_src) { m_value = p_src.m_value; }
  bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(zor::ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

template <typename T>
class Box : public zor::ObjectLevelT<Box<T>, zor::ObjectT<IObject>, BoxLevel<T>> {
};

TEST(ObjectLevelTest, ATemplateInstanceNamesItsParameter) {
  struct Case {
    IObject* object;
    const char* name;
    const char* typeName;
    zor::VariableTypeEnum type;
    uint32_t size;
  };
  const Case cases[] = {
      {new Box<float>(), "Box{float}", "float", zor::VariableTypeEnum::ZOR_VARIABLE_FLOAT, 4},
      {new Box<double>(), "Box{double}", "double", zor::VariableTypeEnum::ZOR_VARIABLE_DOUBLE, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.object->getClassName()), c.name);
    EXPECT_EQ(text(c.object->getClassTemplateTypeName()), c.typeName);
    EXPECT_EQ(c.object->getClassTemplateTypeEnum(), c.type);
    EXPECT_EQ(c.object->getClassTemplateTypeSize(), c.size);
    // Every instance shares the family's class GUID.
    EXPECT_EQ(c.object->getClassGUID(), BOX_GUID);
    c.object->release();
  }
}

TEST(ObjectLevelDeathTest, TheCompanionRefusesASourceOfAnotherClass) {
  // The polygon's companion needs a source that is a polygon too. A plain object ends the process
  // here, where copy() would take the root level and go on. The statement runs in a child process,
  // so its objects need no release, and standard output is sent to standard error, where the
  // matcher looks.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Polygon* polygon = new Polygon();
        zor::Object* plain = new zor::Object();
        polygon->getLevelReserved()->copy_This(plain);
      },
      testing::KilledBySignal(SIGABRT), "assert\\(source != NULL\\)");
}

}  // namespace
