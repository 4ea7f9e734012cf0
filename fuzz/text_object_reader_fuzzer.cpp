// XML and JSON documents read into objects the way data files are loaded (zor_loadFromData), with
// the core and the picture classes registered, so that every level of every class reads through
// the text-format deserializer. The input is read as a whole document in both formats, and as the
// object part after a valid file header of each, so that its bytes get past the header to the
// object reading. A loaded object must be whole: saved again and loaded back it saves to the same
// bytes, and its trip through the other text format brings back the same document.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/string.h"
#include "zor_picture/picture_module.h"

namespace {

using zor::Array;
using zor::IObject;
using zor::String;

const char* const FORMATS[] = {"xml", "json"};

// What the writers put before the object of a document.
const char* const HEADERS[] = {
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fileHeader format=\"xml\" version=\"100\">\n"
    "    <info> \"\" </info>\n</fileHeader>\n",
    "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n    \"info\":\"\"}, \n",
};

// Deferred files resolve below a directory that does not exist, so none is read.
const char* const DIRECTORY = "/nonexistent-fuzz-directory/";

Array<unsigned char> save(IObject* p_object, const char* p_format) {
  Array<unsigned char> bytes;
  ZOR_FUZZ_CHECK(zor_saveToData(p_object, bytes, String(p_format), FALSE, String(DIRECTORY)));
  return bytes;
}

bool sameBytes(const Array<unsigned char>& p_left, const Array<unsigned char>& p_right) {
  return std::vector<unsigned char>(p_left.getData(), p_left.getData() + p_left.getSize()) ==
         std::vector<unsigned char>(p_right.getData(), p_right.getData() + p_right.getSize());
}

// The document that p_object saves to in p_format, loaded back and saved again: the same bytes.
Array<unsigned char> saveWhole(IObject* p_object, const char* p_format) {
  const Array<unsigned char> first = save(p_object, p_format);
  IObject* reloaded = zor_loadFromData(first, String(p_format), String(DIRECTORY));
  ZOR_FUZZ_CHECK(reloaded != nullptr);
  if (reloaded != nullptr) {
    ZOR_FUZZ_CHECK(sameBytes(save(reloaded, p_format), first));
    reloaded->release();
  }
  return first;
}

void loadWhole(const Array<unsigned char>& p_data, size_t p_format) {
  IObject* object = zor_loadFromData(p_data, String(FORMATS[p_format]), String(DIRECTORY));
  if (object == nullptr) {
    return;
  }
  const Array<unsigned char> own = saveWhole(object, FORMATS[p_format]);
  const Array<unsigned char> other = saveWhole(object, FORMATS[1 - p_format]);
  object->release();
  IObject* crossed = zor_loadFromData(other, String(FORMATS[1 - p_format]), String(DIRECTORY));
  ZOR_FUZZ_CHECK(crossed != nullptr);
  if (crossed != nullptr) {
    ZOR_FUZZ_CHECK(sameBytes(save(crossed, FORMATS[p_format]), own));
    crossed->release();
  }
}

void installModules() {
  zor_installFuzzCoreModule();
  static const bool s_installed = [] {
    ZOR_FUZZ_CHECK(zor::pictureInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_installed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  installModules();
  for (size_t format = 0; format < 2; ++format) {
    Array<unsigned char> whole;
    whole.pushBackRange(p_data, p_size);
    loadWhole(whole, format);
    const std::string header(HEADERS[format]);
    Array<unsigned char> framed;
    framed.pushBackRange(reinterpret_cast<const unsigned char*>(header.data()), header.size());
    framed.pushBackRange(p_data, p_size);
    loadWhole(framed, format);
  }
  return 0;
}
