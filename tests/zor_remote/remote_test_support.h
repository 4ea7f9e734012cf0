// Shared by the remote module's tests: an installed application data with the remote module's
// initialise function stored (and run, for the fixture that needs the classes), and the exact
// documents of an object in each object format.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/remote_module.h"

namespace zor_remote_test {

// The remote module's initialise function stored, not run.
class RemoteApplicationData : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &zor::remoteInitialize;
  }
};

// The remote module initialised.
class RemoteModuleReady : public RemoteApplicationData {
 protected:
  void SetUp() override {
    RemoteApplicationData::SetUp();
    ASSERT_TRUE(m_appData->remoteInitialize());
  }
};

inline std::string documentOf(zor::IObject* p_object, const char* p_format) {
  zor::Array<unsigned char> out;
  if (!zor_saveToData(p_object, out, zor::String(p_format), FALSE, zor::String())) {
    return "(not saved)";
  }
  return std::string(reinterpret_cast<const char*>(out.getData()), out.getSize());
}

// A new object read from a document in p_format, or null.
inline zor::IObject* loadDocument(const std::string& p_document, const char* p_format) {
  zor::Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(p_document.data()), p_document.size());
  return zor_loadFromData(data, zor::String(p_format), zor::String());
}

template <typename I>
I* make(const char* p_typeName) {
  return zor_createObjectAs<I>(zor::String(p_typeName));
}

// The object read from p_document, seen as an I, or null; a loaded object of another class is
// released.
template <typename I>
I* loadAs(const std::string& p_document, const char* p_format) {
  zor::IObject* loaded = loadDocument(p_document, p_format);
  I* typed = dynamic_cast<I*>(loaded);
  if (typed == nullptr && loaded != nullptr) {
    loaded->release();
  }
  return typed;
}

// Two lower-case hexadecimal digits per byte.
inline std::string hexOf(const std::string& p_bytes) {
  static const char* const DIGITS = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : p_bytes) {
    hex += DIGITS[c >> 4];
    hex += DIGITS[c & 15];
  }
  return hex;
}

}  // namespace zor_remote_test
