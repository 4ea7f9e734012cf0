// Any bytes read as a zbf, XML or JSON data file of one of the 13 2D drawing element classes
// (the shape element and its seven kinds, the line, rect, client area, framed rect and text), in
// either instance, with the project classes registered; a zbf file's checksum is renewed first.
// A drawing element that reads keeps no attribute array longer than its kind's slots, holds a
// shape value of its own kind and coordinate type only, no segment count above the readers' limit
// and an indentation that names a member; it writes a document that reads back into the same
// class with the same shape and writes the same bytes (in XML and JSON when that document is
// well-formed UTF-8: the text readers take a malformed lead byte to cover the bytes after it,
// which is the core readers' property, checked by their own targets). A path text from the input,
// against the element read, answers nothing or a reference that can be released, and setting a
// value by it answers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_generated.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/project/i_arc_element_2d.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_graph_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/project/i_spline_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_project/project_module.h"

namespace zor_drawing_element_readers_fuzzer {

const char* const BINARY_FORMATS[] = {"zbf"};
const char* const TEXT_FORMATS[] = {"xml", "json"};

// A zbf data file carries a checksum of its payload, which almost every change of the payload
// breaks: the input's payload gets a checksum of its own, so that a changed payload reaches the
// reader. Any other input stays as it is.
FuzzBytes renewChecksum(const uint8_t* p_data, size_t p_size) {
  static const FuzzBytes s_prefix = fuzz_generated::frameDataFile(fuzz_generated::Bytes(), true);
  constexpr size_t HEADER = 32;
  if (p_size < HEADER || !std::equal(s_prefix.begin(), s_prefix.begin() + 16, p_data)) {
    return FuzzBytes(p_data, p_data + p_size);
  }
  return fuzz_generated::frameDataFile(fuzz_generated::Bytes(p_data + HEADER, p_data + p_size), true);
}

// The readers refuse counts above this.
constexpr uint32_t MAX_SEGMENTS = 65536;

// The attribute slots a kind keeps.
struct Slots {
  uint32_t m_graphics;
  uint32_t m_physics;
};

// Whether p_bytes is well-formed UTF-8.
bool isWellFormedUTF8(const FuzzBytes& p_bytes) {
  const size_t length = p_bytes.size();
  for (size_t i = 0; i < length;) {
    const unsigned char lead = p_bytes[i];
    const size_t extra =
        lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    if (extra == 4 || i + extra >= length + (extra == 0 ? 1 : 0)) {
      return false;
    }
    for (size_t k = 1; k <= extra; ++k) {
      if ((p_bytes[i + k] & 0xC0) != 0x80) {
        return false;
      }
    }
    i += extra + 1;
  }
  return true;
}

// The held value is of exactly the kind's type (null is fine), as a text.
template <typename V>
std::string describeValue(const V* p_value) {
  if (p_value == nullptr) {
    return "-";
  }
  ZOR_FUZZ_CHECK(typeid(*p_value) == typeid(V));
  return "+";
}

std::string describeCount(uint32_t p_count) {
  ZOR_FUZZ_CHECK(p_count <= MAX_SEGMENTS);
  return std::to_string(p_count) + ",";
}

// The kind's own checks, and a text of what it holds that a second read must give again. False
// when p_element is no drawing element of T.
template <typename T>
bool describeKind(zor::IElement2D<T>* p_element, Slots& p_slots, std::string& p_out) {
  using namespace zor;
  p_slots = {2, 1};
  if (auto* e = dynamic_cast<IRectangleElement2D<T>*>(p_element)) {
    p_out = describeValue(e->getRoundedRectangle()) + describeCount(e->getWidthSegments()) +
            describeCount(e->getHeightSegments()) + describeCount(e->getFilletSegments());
  } else if (auto* c = dynamic_cast<ICircleElement2D<T>*>(p_element)) {
    p_out = describeValue(c->getCircle()) + describeCount(c->getSegments());
  } else if (auto* l = dynamic_cast<IEllipseElement2D<T>*>(p_element)) {
    p_out = describeValue(l->getEllipse()) + describeCount(l->getSegments());
  } else if (auto* a = dynamic_cast<IArcElement2D<T>*>(p_element)) {
    p_out = describeValue(a->getArc()) + describeCount(a->getSegments());
  } else if (auto* s = dynamic_cast<ISplineElement2D<T>*>(p_element)) {
    p_out = describeValue(s->getExtSpline2D()) + describeCount(s->getSegments());
  } else if (auto* p = dynamic_cast<IPathElement2D<T>*>(p_element)) {
    p_out = describeValue(p->getPath2D()) + describeCount(p->getSegments());
  } else if (auto* g = dynamic_cast<IGraphElement2D<T>*>(p_element)) {
    p_out = describeValue(g->getGraph2D()) + describeCount(g->getSegments());
  } else if (auto* shape = dynamic_cast<IShapeElement2D<T>*>(p_element)) {
    // Never read from a file.
    ZOR_FUZZ_CHECK(shape->getDevicePathBuffer(FALSE) == nullptr);
    p_out = "shape";
  } else if (auto* text = dynamic_cast<ITextElement2D<T>*>(p_element)) {
    p_slots = {4, 2};
    const int32_t indentation = static_cast<int32_t>(text->getIndentation());
    ZOR_FUZZ_CHECK(indentation >= 0 && indentation <= 3);
    ZOR_FUZZ_CHECK(text->getTextByRef() == nullptr);
    p_out = std::to_string(indentation);
  } else if (dynamic_cast<ILineElement2D<T>*>(p_element) != nullptr ||
             dynamic_cast<IRectElement2D<T>*>(p_element) != nullptr ||
             dynamic_cast<IFramedRectElement2D<T>*>(p_element) != nullptr) {
    // The client area is a rect.
    p_slots = {2, 2};
    p_out = "flat";
  } else {
    return false;
  }
  return true;
}

// No array beyond the kind's slots.
std::string describeSlots(zor::IElement* p_element, const Slots& p_slots) {
  zor::IArrayOfObjects* graphics = p_element->getGraphicsAttributes();
  zor::IArrayOfObjects* physics = p_element->getPhysicsAttributes();
  ZOR_FUZZ_CHECK(graphics == nullptr || graphics->getSize() <= p_slots.m_graphics);
  ZOR_FUZZ_CHECK(physics == nullptr || physics->getSize() <= p_slots.m_physics);
  std::string out = "|";
  for (uint32_t slot = 0; slot < 5; ++slot) {
    out += p_element->getGraphicsAttribute(slot) != nullptr ? "g" : ".";
    out += p_element->getPhysicsAttribute(slot) != nullptr ? "p" : ".";
  }
  return out;
}

// The roots the drawing elements answer themselves, which the input's text then continues.
const char* const PATH_ROOTS[] = {"",
                                  "graphicsAttributes[fill].",
                                  "graphicsAttributes[stroke].",
                                  "graphicsAttributes[cursor].",
                                  "graphicsAttributes[selection].",
                                  "font.",
                                  "page.",
                                  "cropRect.",
                                  "tempSolvedTransform.",
                                  "offsetPosition.",
                                  "containerSizeOnScreen.",
                                  "transform."};

void checkPath(zor::IElement* p_element, const uint8_t* p_data, size_t p_size) {
  size_t length = 0;
  while (length < p_size && length < 48 && p_data[length] != '\n') {
    ++length;
  }
  const std::string path = std::string(PATH_ROOTS[p_size % (sizeof(PATH_ROOTS) / sizeof(PATH_ROOTS[0]))]) +
                           std::string(reinterpret_cast<const char*>(p_data), length);
  const zor::String text(path.c_str());
  zor::VariableReference* reference = p_element->getVariableReferenceByPath(text);
  if (reference != nullptr) {
    (void)reference->getType();
    reference->release();
  }
  zor::VariableValue* value = zor_createVariableValue(zor::String("value"), uint32_t{1});
  (void)p_element->setVariableValueByPath(text, value);
  value->release();
}

template <typename T>
void checkElement(zor::IElement2D<T>* p_element, const char* p_format, const uint8_t* p_data, size_t p_size) {
  Slots slots = {0, 0};
  std::string kind;
  if (!describeKind(p_element, slots, kind)) {
    return;
  }
  const std::string shape = kind + describeSlots(p_element, slots);
  const bool binary = std::string(p_format) == "zbf";
  const bool exact = binary || isWellFormedUTF8(zor_fuzzSaveObject(p_element, p_format));
  zor_fuzzCheckObjectRoundTrip(p_element, p_format, exact, [&](zor::IElement2D<T>* p_again) {
    ZOR_FUZZ_CHECK(p_again->getClassGUID() == p_element->getClassGUID());
    Slots again = {0, 0};
    std::string kindAgain;
    ZOR_FUZZ_CHECK(describeKind(p_again, again, kindAgain));
    ZOR_FUZZ_CHECK(kindAgain + describeSlots(p_again, again) == shape);
  });
  checkPath(p_element, p_data, p_size);
}

}  // namespace zor_drawing_element_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_drawing_element_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  const FuzzBytes binary = renewChecksum(p_data, p_size);
  auto checkFloat = [&](zor::IElement2D<float>* p_element, const char* p_format) {
    checkElement(p_element, p_format, p_data, p_size);
  };
  auto checkDouble = [&](zor::IElement2D<double>* p_element, const char* p_format) {
    checkElement(p_element, p_format, p_data, p_size);
  };
  zor_fuzzForEachObjectFormat<zor::IElement2D<float>>(binary.data(), binary.size(), BINARY_FORMATS, checkFloat);
  zor_fuzzForEachObjectFormat<zor::IElement2D<double>>(binary.data(), binary.size(), BINARY_FORMATS, checkDouble);
  zor_fuzzForEachObjectFormat<zor::IElement2D<float>>(p_data, p_size, TEXT_FORMATS, checkFloat);
  zor_fuzzForEachObjectFormat<zor::IElement2D<double>>(p_data, p_size, TEXT_FORMATS, checkDouble);
  return 0;
}
