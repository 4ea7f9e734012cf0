// Any bytes read as a serialized difference map, in the zbf and raw data formats, with the map
// classes registered: a map that is accepted must be consistent (its block counts the ceiling
// divisions of its sizes and one byte a block), every block operation must stay inside it, and
// written again it reads back to the same bytes.
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_picture/diffmap/diffmap.h"

namespace {

using zor::Array;
using zor::IDiffmap;
using zor::IObject;
using zor::String;

const char* const FORMATS[] = {"zbf", "raw"};

Array<unsigned char> save(IObject* p_object, const char* p_format) {
  Array<unsigned char> bytes;
  ZOR_FUZZ_CHECK(zor_saveToData(p_object, bytes, String(p_format), FALSE, String()));
  return bytes;
}

bool sameBytes(const Array<unsigned char>& p_left, const Array<unsigned char>& p_right) {
  return std::vector<unsigned char>(p_left.getData(), p_left.getData() + p_left.getSize()) ==
         std::vector<unsigned char>(p_right.getData(), p_right.getData() + p_right.getSize());
}

void exercise(IDiffmap* p_map) {
  const uint64_t grid = static_cast<uint64_t>(p_map->getHBlocks()) * p_map->getVBlocks();
  ZOR_FUZZ_CHECK(p_map->getSize() == grid);
  if (grid != 0) {
    ZOR_FUZZ_CHECK(p_map->getHBlocks() == (p_map->getImageWidth() - 1) / p_map->getBlockWidth() + 1);
    ZOR_FUZZ_CHECK(p_map->getVBlocks() == (p_map->getImageHeight() - 1) / p_map->getBlockHeight() + 1);
  }
  const uint32_t flagged = p_map->getNumOfBlocks();
  ZOR_FUZZ_CHECK((flagged == 0) == (p_map->isEmpty() != FALSE));
  IDiffmap* slice = p_map->createSlice(1, 2);
  ZOR_FUZZ_CHECK(slice != nullptr && slice->getNumOfBlocks() <= 2);
  ZOR_FUZZ_CHECK(slice->drawDiffmap(p_map, 1) || grid == 0);
  slice->release();
  Array<zor::Rect<int>> rects;
  p_map->convertIntoRects(rects, 1);
  uint64_t covered = 0;
  for (size_t i = 0; i < rects.getSize(); ++i) {
    covered += static_cast<uint64_t>(rects[i].width) * rects[i].height;
  }
  ZOR_FUZZ_CHECK(covered == flagged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    zor_addObjectAllocator<zor::Diffmap>();
    return true;
  }();
  (void)s_registered;
  Array<unsigned char> data;
  data.pushBackRange(p_data, p_size);
  for (const char* format : FORMATS) {
    IObject* object = zor_loadFromData(data, String(format), String());
    if (object == nullptr) {
      continue;
    }
    IDiffmap* map = dynamic_cast<IDiffmap*>(object);
    if (map != nullptr) {
      exercise(map);
    }
    const Array<unsigned char> first = save(object, format);
    object->release();
    IObject* reloaded = zor_loadFromData(first, String(format), String());
    ZOR_FUZZ_CHECK(reloaded != nullptr);
    ZOR_FUZZ_CHECK(sameBytes(save(reloaded, format), first));
    reloaded->release();
  }
  return 0;
}
