// Any bytes read as a zbf or XML document holding one 2D shape value or path command (the input's
// first byte chooses the class and instance, the second the format), as GUI pages, scenes and
// project documents hold them: a value that reads writes a document that reads again, and that
// second value writes the same bytes. The readers allocate only for items that are there and
// leave nothing behind when they fail.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_common/text/string.h"

namespace {

using zor::bool_t;
using zor::String;

const String& valueName() {
  static const String s_name("value");
  return s_name;
}

template <typename T>
bool readValue(const char* p_format, const uint8_t* p_data, size_t p_size, T& p_value) {
  zor::IDeserializer* reader = dynamic_cast<zor::IDeserializer*>(
      zor_createObjectFromName(String(p_format[0] == 'z' ? "ZbfDeserializer" : "XmlDeserializer")));
  ZOR_FUZZ_CHECK(reader != nullptr);
  bool_t found = FALSE;
  const bool read = reader->begin(p_data, p_size) &&
                    reader->readSingleStructureTypeVariable(valueName(), found, p_value, nullptr) && found;
  reader->end();
  reader->release();
  return read;
}

template <typename T>
std::string writeValue(const char* p_format, const T& p_value) {
  zor::ISerializer* writer = dynamic_cast<zor::ISerializer*>(
      zor_createObjectFromName(String(p_format[0] == 'z' ? "ZbfSerializer" : "XmlSerializer")));
  ZOR_FUZZ_CHECK(writer != nullptr);
  ZOR_FUZZ_CHECK(writer->begin());
  if (writer->isHeaderRequired()) {
    bool_t flag = FALSE;
    ZOR_FUZZ_CHECK(writer->beginWriteHeader());
    ZOR_FUZZ_CHECK(writer->writeHeaderSingleStructureTypeVariable(valueName(), &p_value, flag));
    writer->endWriteHeader();
  }
  ZOR_FUZZ_CHECK(writer->writeSingleStructureTypeVariable(valueName(), p_value));
  const std::string bytes(reinterpret_cast<const char*>(writer->getOutputData()), writer->getOutputDataSize());
  writer->end();
  writer->release();
  return bytes;
}

template <typename T>
void exercise(const char* p_format, const uint8_t* p_data, size_t p_size) {
  T value;
  if (!readValue(p_format, p_data, p_size, value)) {
    return;
  }
  const std::string first = writeValue(p_format, value);
  T again;
  ZOR_FUZZ_CHECK(readValue(p_format, reinterpret_cast<const uint8_t*>(first.data()), first.size(), again));
  ZOR_FUZZ_CHECK(writeValue(p_format, again) == first);
}

template <typename T>
void exerciseClass(unsigned int p_class, const char* p_format, const uint8_t* p_data, size_t p_size) {
  switch (p_class) {
    case 0:
      exercise<zor::Shape2D<T>>(p_format, p_data, p_size);
      break;
    case 1:
      exercise<zor::Rectangle<T>>(p_format, p_data, p_size);
      break;
    case 2:
      exercise<zor::RoundedRectangle<T>>(p_format, p_data, p_size);
      break;
    case 3:
      exercise<zor::Circle<T>>(p_format, p_data, p_size);
      break;
    case 4:
      exercise<zor::Ellipse<T>>(p_format, p_data, p_size);
      break;
    case 5:
      exercise<zor::Arc<T>>(p_format, p_data, p_size);
      break;
    case 6:
      exercise<zor::Polygon2D<T>>(p_format, p_data, p_size);
      break;
    case 7:
      exercise<zor::Spline2D<T>>(p_format, p_data, p_size);
      break;
    case 8:
      exercise<zor::ExtSpline2D<T>>(p_format, p_data, p_size);
      break;
    case 9:
      exercise<zor::Path2D<T>>(p_format, p_data, p_size);
      break;
    case 10:
      exercise<zor::Graph2D<T>>(p_format, p_data, p_size);
      break;
    case 11:
      exercise<zor::MoveToPath2DCommand<T>>(p_format, p_data, p_size);
      break;
    case 12:
      exercise<zor::LineToPath2DCommand<T>>(p_format, p_data, p_size);
      break;
    case 13:
      exercise<zor::CurveToPath2DCommand<T>>(p_format, p_data, p_size);
      break;
    case 14:
      exercise<zor::SmoothPath2DCommand<T>>(p_format, p_data, p_size);
      break;
    case 15:
      exercise<zor::QuadCurveToPath2DCommand<T>>(p_format, p_data, p_size);
      break;
    case 16:
      exercise<zor::QuadSmoothPath2DCommand<T>>(p_format, p_data, p_size);
      break;
    case 17:
      exercise<zor::ArcPath2DCommand<T>>(p_format, p_data, p_size);
      break;
    case 18:
      exercise<zor::ClosePath2DCommand<T>>(p_format, p_data, p_size);
      break;
    default:
      exercise<zor::Path2DCommand<T>>(p_format, p_data, p_size);
      break;
  }
}

}  // namespace

// Byte 0: the class (0 to 19) and, from 20 on, the double instance; byte 1: zbf when even, XML
// when odd.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size < 2) {
    return 0;
  }
  const unsigned int choice = p_data[0] % 40;
  const char* format = (p_data[1] & 1) == 0 ? "zbf" : "xml";
  if (choice < 20) {
    exerciseClass<float>(choice, format, p_data + 2, p_size - 2);
  } else {
    exerciseClass<double>(choice - 20, format, p_data + 2, p_size - 2);
  }
  return 0;
}
