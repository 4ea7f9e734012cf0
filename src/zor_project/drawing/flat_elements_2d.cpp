// The flat drawing elements' records and the client area's paths.
#include "zor_project/drawing/flat_elements_2d.h"

#include "zor_common/project/project_value_paths.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"

namespace zor {

namespace {

// Supplies the record reading and writing of the flat elements' levels, and the path lookup that
// reaches the client area's run-time values. The same key objects serve both directions, so a
// stored record and its reader agree on the names. The write and read steps run in sequence and
// the first failure ends them, leaving whatever was read before it in place. The instantiations at
// the end emit the float and double code that the header's users link to.
constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

struct LineKeys {
  String m_skew{"skew"};
  String m_bezier{"bezier"};
  String m_cropRect{"cropRect"};
};

// The keys are made on the first call rather than at program start, which keeps them clear of the
// unspecified order in which globals of different files are constructed.
const LineKeys& lineKeys() {
  static const LineKeys s_keys;
  return s_keys;
}

}  // namespace

const String* RectElement2DKind::keys() {
  static const String s_keys[COUNT] = {String("cropRect")};
  return s_keys;
}

// Key i is stored for m_rects[i]. Reordering this list without the accessors in
// FramedRectElement2D would file each moved rectangle under another's name and misread the pages
// already stored.
const String* FramedRectElement2DKind::keys() {
  static const String s_keys[COUNT] = {String("cropRect"), String("overRect"), String("outerRect"),
                                       String("innerRect"), String("filledRect")};
  return s_keys;
}

template <typename T>
bool_t FlatRects<T>::write(ISerializer* p_serializer, const String* p_keys, const Rect<T>* p_rects, uint32_t p_count,
                           bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!RecordItems::writeNested(p_serializer, p_keys[i], p_rects[i], p_attributePass, p_structurePass, p_flag)) {
      return FALSE;
    }
  }
  return TRUE;
}

// Reads in place, with no rollback: if "innerRect" (i = 3) fails, the three rectangles before it
// have already been through the reader and "filledRect" is never looked at.
template <typename T>
bool_t FlatRects<T>::read(IDeserializer* p_deserializer, const String* p_keys, Rect<T>* p_rects, uint32_t p_count) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!RecordItems::readNested(p_deserializer, p_keys[i], p_rects[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

template <typename T>
bool_t LineElement2DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                   bool_t p_structurePass, bool_t& p_flag) const {
  const LineKeys& k = lineKeys();
  return RecordFields::writeDouble(p_serializer, k.m_skew, m_skew, CONTENT, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_bezier, m_bezier, CONTENT, p_attributePass, p_structurePass,
                                    p_flag) &&
         RecordItems::writeNested(p_serializer, k.m_cropRect, m_cropRect, p_attributePass, p_structurePass, p_flag);
}

template <typename T>
bool_t LineElement2DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  const LineKeys& k = lineKeys();
  return RecordFields::readDouble(p_deserializer, k.m_skew, m_skew) &&
         RecordFields::readBoolean(p_deserializer, k.m_bezier, m_bezier) &&
         RecordItems::readNested(p_deserializer, k.m_cropRect, m_cropRect);
}

template <typename T>
VariableReference* ClientAreaElement2D<T>::getVariableReferenceByPath(const String& p_path) {
  static const String s_offsetPosition("offsetPosition");
  // Parallel to the sizes array below: entry i names the member that sizes[i] points at. The names
  // are shared by all calls, while the pointers are rebuilt each time because they belong to this
  // element.
  static const String s_sizes[] = {String("containerSizeOnScreen"), String("maxUnderContainerSize"),
                                   String("maxOverContainerSize")};
  ClientAreaElement2DLevel<T>& level = this->getLevel();
  RectSize<T>* const sizes[] = {&level.m_containerSizeOnScreen, &level.m_maxUnderContainerSize,
                                &level.m_maxOverContainerSize};
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  if (root == s_offsetPosition) {
    return ProjectValuePaths::referNested(level.m_offsetPosition, rest);
  }
  for (size_t i = 0; i < sizeof(sizes) / sizeof(sizes[0]); ++i) {
    if (root == s_sizes[i]) {
      return ProjectValuePaths::referNested(*sizes[i], rest);
    }
  }
  // The whole path goes down, not the rest, because the base splits off the root again for itself.
  return Flat::getVariableReferenceByPath(p_path);
}

// The template bodies above are visible in this file alone, so another coordinate type would need
// its own lines here.
template struct FlatRects<float>;
template struct FlatRects<double>;
template struct LineElement2DLevel<float>;
template struct LineElement2DLevel<double>;
template struct RectsElement2DLevel<float, RectElement2DKind>;
template struct RectsElement2DLevel<double, RectElement2DKind>;
template struct RectsElement2DLevel<float, FramedRectElement2DKind>;
template struct RectsElement2DLevel<double, FramedRectElement2DKind>;
template struct ClientAreaElement2DLevel<float>;
template struct ClientAreaElement2DLevel<double>;
template class LineElement2D<float>;
template class LineElement2D<double>;
template class RectElement2D<float>;
template class RectElement2D<double>;
template class FramedRectElement2D<float>;
template class FramedRectElement2D<double>;
template class ClientAreaElement2D<float>;
template class ClientAreaElement2D<double>;

}  // namespace zor
