// What every registered class must do, run over whatever the installed application data has
// registered, so a new class is checked without a line of its own: made by its class name and by
// its class GUID and template type name, it reports that name and GUID; its clone is of its own
// C++ class and equal to it; a copy into a fresh instance is equal to it; a document of it in each
// object format loads back as an equal object of its class; and a copy from a plain Object takes
// the root level only, keeping every level above it. Two objects are equal when their XML
// documents are. With ZOR_WRITE_TEXT_OBJECT_SEEDS=<directory> the XML and JSON documents of the
// round trip are written there, as the seeds of the text object reader's fuzz target
// (fuzz/corpus/text_object_reader/ keeps them).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"

namespace zor_core_test {

struct RegisteredClass {
  std::string m_name;
  zor::GUID_t m_guid;
  std::string m_typeName;
};

// Every class registered under a GUID and type name, with the name of the class it makes.
inline std::vector<RegisteredClass> registeredClasses(const zor::ApplicationData* p_appData) {
  std::vector<RegisteredClass> classes;
  for (auto it = p_appData->m_objectAllocatorsByGUID.beginConst(); it != p_appData->m_objectAllocatorsByGUID.endConst();
       ++it) {
    zor::IObject* sample = it->m_second();
    classes.push_back({sample->getClassName().getData(), it->m_first.m_first, it->m_first.m_second.getData()});
    sample->release();
  }
  return classes;
}

inline std::string document(zor::IObject* p_object, const char* p_format) {
  zor::Array<unsigned char> out;
  if (!zor_saveToData(p_object, out, zor::String(p_format), FALSE, zor::String())) {
    return "(not saved)";
  }
  return std::string(reinterpret_cast<const char*>(out.getData()), out.getSize());
}

inline std::string xmlOf(zor::IObject* p_object) { return document(p_object, "xml"); }

// Sets fields of some classes away from their initial values, so that the checks of those classes
// see a lost level; every other class is checked as it is made.
typedef std::map<std::string, std::function<void(zor::IObject*)>> ClassFillers;

// Runs the checks on every class in p_classes, each failure naming its class and its check. The
// classes in p_placeholders stand for a file in a document and load as the file's object, so they
// skip the round trip.
inline void checkEveryClass(const std::vector<RegisteredClass>& p_classes, const std::set<std::string>& p_placeholders,
                            const ClassFillers& p_fillers = ClassFillers()) {
  const char* seedDirectory = getenv("ZOR_WRITE_TEXT_OBJECT_SEEDS");
  for (const RegisteredClass& c : p_classes) {
    SCOPED_TRACE(c.m_name);
    zor::IObject* byName = zor_createObjectFromName(zor::String(c.m_name.c_str()));
    zor::IObject* object = zor_createObjectFromGUIDAndTypeName(c.m_guid, zor::String(c.m_typeName.c_str()));
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(std::string(byName->getClassName().getData()), c.m_name);
    EXPECT_EQ(byName->getClassGUID(), c.m_guid);
    EXPECT_EQ(std::string(object->getClassTemplateTypeName().getData()), c.m_typeName);
    EXPECT_EQ(typeid(*byName), typeid(*object));
    byName->release();
    // A GUID of its own, so that copies and documents carry one.
    object->getGUID();
    const auto filler = p_fillers.find(c.m_name);
    if (filler != p_fillers.end()) {
      filler->second(object);
    }
    const std::string expected = xmlOf(object);

    zor::IObject* clone = object->clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(typeid(*clone), typeid(*object)) << "clone";
    EXPECT_EQ(xmlOf(clone), expected) << "clone";
    clone->release();

    zor::IObject* fresh = zor_createObjectFromName(zor::String(c.m_name.c_str()));
    fresh->copy(object);
    EXPECT_EQ(xmlOf(fresh), expected) << "copy";
    fresh->release();

    for (const char* format : {"raw", "zbf", "xml", "json"}) {
      if (p_placeholders.count(c.m_name) != 0) {
        break;
      }
      zor::Array<unsigned char> data;
      ASSERT_TRUE(zor_saveToData(object, data, zor::String(format), FALSE, zor::String())) << format;
      if (seedDirectory != nullptr && (format[0] == 'x' || format[0] == 'j')) {
        std::string name = c.m_name;
        for (char& character : name) {
          character = isalnum(static_cast<unsigned char>(character)) ? character : '_';
        }
        std::ofstream out(std::string(seedDirectory) + "/" + name + "_" + format, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.getData()), static_cast<std::streamsize>(data.getSize()));
        EXPECT_TRUE(out.good()) << format;
      }
      zor::IObject* loaded = zor_loadFromData(data, zor::String(format), zor::String());
      EXPECT_NE(loaded, nullptr) << format;
      if (loaded != nullptr) {
        EXPECT_EQ(typeid(*loaded), typeid(*object)) << format;
        EXPECT_EQ(xmlOf(loaded), expected) << format;
        loaded->release();
      }
    }

    zor::Object* plain = new zor::Object();
    plain->setDeferredFile(zor::String("plain.data"));
    object->copy(plain);
    ASSERT_NE(object->getDeferredFile(), nullptr) << "copy from Object";
    EXPECT_EQ(std::string(object->getDeferredFile()->getData()), "plain.data") << "copy from Object";
    // An object with a deferred file is saved as its placeholder.
    object->setDeferredFile(zor::String());
    EXPECT_EQ(xmlOf(object), expected) << "copy from Object";
    plain->release();
    object->release();
  }
}

}  // namespace zor_core_test
