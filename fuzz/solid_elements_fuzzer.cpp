// Any bytes read as a raw, zbf, XML or JSON document whose root is an animation node, action or
// animation, a shape element, one of the eight primitive solids, or an extrusion or lathe element,
// of either instance, with the project classes registered, by a reader restricted to those classes
// at the root (what they hold to the classes their readers name). No object of a class outside the
// set of the level being read is built, not even for a moment; the root is one of those classes;
// a solid's box has eight corners or none, and eight when no value decides it; and what reads
// writes a document that reads back into the same class and writes the same bytes (in XML and
// JSON when the document is well-formed UTF-8: the text readers take a malformed lead byte to
// cover the bytes after it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/project/i_extrusion_element_3d.h"
#include "zor_common/project/i_lathe_element_3d.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_project/project_module.h"

namespace zor_solid_elements_fuzzer {

// The classes a document's root may be.
const zor::GUID_t ROOTS[] = {
    ZOR_ANIMATION_NODE_CLASS_GUID,    ZOR_ANIMATION_ACTION_CLASS_GUID,    ZOR_ANIMATION_CLASS_GUID,
    ZOR_SHAPE_ELEMENT_3D_CLASS_GUID,  ZOR_CUBOID_ELEMENT_3D_CLASS_GUID,   ZOR_SPHERE_ELEMENT_3D_CLASS_GUID,
    ZOR_TORUS_ELEMENT_3D_CLASS_GUID,  ZOR_CAPSULE_ELEMENT_3D_CLASS_GUID,  ZOR_CYLINDER_ELEMENT_3D_CLASS_GUID,
    ZOR_CONE_ELEMENT_3D_CLASS_GUID,   ZOR_TUBE_ELEMENT_3D_CLASS_GUID,     ZOR_PLANE_ELEMENT_3D_CLASS_GUID,
    ZOR_EXTRUSION_ELEMENT_3D_CLASS_GUID, ZOR_LATHE_ELEMENT_3D_CLASS_GUID};
const zor::AllowedClasses ALLOWED = {ROOTS, sizeof(ROOTS) / sizeof(ROOTS[0])};

struct Format {
  const char* m_serializer;
  const char* m_deserializer;
  bool m_text;
};
const Format FORMATS[] = {{"RawSerializer", "RawDeserializer", false},
                          {"ZbfSerializer", "ZbfDeserializer", false},
                          {"XmlSerializer", "XmlDeserializer", true},
                          {"JsonSerializer", "JsonDeserializer", true}};

const zor::String& rootKey() {
  static const zor::String s_key("root");
  return s_key;
}

// The root of p_bytes read by a restricted reader, watched as it builds; null when it does not
// read.
zor::IObject* readRoot(const Format& p_format, const uint8_t* p_data, size_t p_size) {
  zor::IObject* created = zor_createObjectFromName(zor::String(p_format.m_deserializer));
  zor::IDeserializer* reader = created != nullptr ? dynamic_cast<zor::IDeserializer*>(created) : nullptr;
  ZOR_FUZZ_CHECK(reader != nullptr);
  ZOR_FUZZ_CHECK(zor_setDeserializerAllowedClasses(reader, &ALLOWED));
  zor::IObject* object = nullptr;
  {
    zor_fuzz::watchRegisteredAllocators();
    const zor_fuzz::ScopedConstructionWatch watch(reader);
    zor::bool_t found = FALSE;
    const bool read =
        reader->begin(p_data, p_size) && reader->readSingleObject<zor::IObject>(rootKey(), found, &object, zor::String());
    reader->end();
    zor_fuzz::checkNoRefusedClassWasBuilt();
    if (!read && object != nullptr) {
      object->release();
      object = nullptr;
    }
  }
  reader->release();
  return object;
}

std::string writeRoot(const Format& p_format, zor::IObject* p_object) {
  zor::IObject* created = zor_createObjectFromName(zor::String(p_format.m_serializer));
  zor::ISerializer* writer = created != nullptr ? dynamic_cast<zor::ISerializer*>(created) : nullptr;
  ZOR_FUZZ_CHECK(writer != nullptr);
  ZOR_FUZZ_CHECK(writer->begin());
  if (writer->isHeaderRequired()) {
    zor::bool_t flag = FALSE;
    ZOR_FUZZ_CHECK(writer->beginWriteHeader());
    ZOR_FUZZ_CHECK(writer->writeHeaderSingleObject<zor::IObject>(rootKey(), p_object, flag));
    writer->endWriteHeader();
  }
  ZOR_FUZZ_CHECK(writer->writeSingleObject<zor::IObject>(rootKey(), p_object));
  const std::string bytes(reinterpret_cast<const char*>(writer->getOutputData()), writer->getOutputDataSize());
  writer->end();
  writer->release();
  return bytes;
}

bool isRootClass(const zor::IObject* p_object) {
  for (const zor::GUID_t& guid : ROOTS) {
    if (p_object->getClassGUID() == guid) {
      return true;
    }
  }
  return false;
}

// A primitive solid has the corners of its value's box, or none without a value; the shape
// element, the extrusion and the lathe keep the box they have, with its eight corners.
template <typename T>
void checkBox(zor::IObject* p_object) {
  auto* shape = dynamic_cast<zor::IShapeElement3D<T>*>(p_object);
  if (shape == nullptr) {
    return;
  }
  shape->updateBoundingBoxPoints();
  const uint64_t corners = shape->getBoundingBoxPoints().getSize();
  ZOR_FUZZ_CHECK(corners == 0 || corners == 8);
  const bool keepsItsBox = p_object->getClassGUID() == ZOR_SHAPE_ELEMENT_3D_CLASS_GUID ||
                           dynamic_cast<zor::IExtrusionElement3D<T>*>(p_object) != nullptr ||
                           dynamic_cast<zor::ILatheElement3D<T>*>(p_object) != nullptr;
  if (keepsItsBox) {
    ZOR_FUZZ_CHECK(corners == 8);
  }
}

void checkFormat(const Format& p_format, const uint8_t* p_data, size_t p_size) {
  zor::IObject* object = readRoot(p_format, p_data, p_size);
  if (object == nullptr) {
    return;
  }
  ZOR_FUZZ_CHECK(isRootClass(object));
  checkBox<float>(object);
  checkBox<double>(object);
  const std::string first = writeRoot(p_format, object);
  std::vector<char32_t> codePoints;
  const bool exact = !p_format.m_text || decodeStrictUTF8(first, codePoints);
  zor::IObject* again = readRoot(p_format, reinterpret_cast<const uint8_t*>(first.data()), first.size());
  ZOR_FUZZ_CHECK(again != nullptr);
  if (again != nullptr) {
    ZOR_FUZZ_CHECK(again->getClassName() == object->getClassName());
    ZOR_FUZZ_CHECK(!exact || writeRoot(p_format, again) == first);
    again->release();
  }
  object->release();
}

}  // namespace zor_solid_elements_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_solid_elements_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  for (const Format& format : FORMATS) {
    checkFormat(format, p_data, p_size);
  }
  return 0;
}
