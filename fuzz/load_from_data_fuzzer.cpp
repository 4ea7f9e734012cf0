// zor_loadFromData over any bytes in every format (the binary ones inside their container, the
// text ones as plain text): the container's checks, the header, the object and the placeholders a trusted loader follows (compressed nested documents; deferred
// files resolve below a directory that does not exist, so none is read). A loaded object must be
// whole: saved again and loaded back, it saves to the same bytes.
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/string.h"

namespace {

using zor::Array;
using zor::IObject;
using zor::String;

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

Array<unsigned char> save(IObject* p_object, const char* p_format) {
  Array<unsigned char> bytes;
  ZOR_FUZZ_CHECK(zor_saveToData(p_object, bytes, String(p_format), FALSE, String("/nonexistent-fuzz-directory/")));
  return bytes;
}

bool sameBytes(const Array<unsigned char>& p_left, const Array<unsigned char>& p_right) {
  return std::vector<unsigned char>(p_left.getData(), p_left.getData() + p_left.getSize()) ==
         std::vector<unsigned char>(p_right.getData(), p_right.getData() + p_right.getSize());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  Array<unsigned char> data;
  data.pushBackRange(p_data, p_size);
  const String directory("/nonexistent-fuzz-directory/");
  for (const char* format : FORMATS) {
    IObject* object = zor_loadFromData(data, String(format), directory);
    if (object == nullptr) {
      continue;
    }
    const Array<unsigned char> first = save(object, format);
    object->release();
    IObject* reloaded = zor_loadFromData(first, String(format), directory);
    ZOR_FUZZ_CHECK(reloaded != nullptr);
    ZOR_FUZZ_CHECK(sameBytes(save(reloaded, format), first));
    reloaded->release();
  }
  return 0;
}
