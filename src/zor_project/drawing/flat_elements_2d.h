// The flat 2D drawing elements the widget looks are built from: a line across the element's
// rectangle with a skew and a bezier form, a rect with a crop rectangle, a client area (a rect
// whose content scrolls by an offset, with three sizes the compositor fills), and a framed rect
// of five rectangles. Each keeps fill and stroke at graphics slots 0 and 1, physics slots 0 and
// 1, and reaches fill and stroke by path; they store, copy and serialize, the engines draw.
//
// The client area keeps the rect level beneath it whole: its crop rectangle is written and read
// with the rect's key. Its own four values are copied, never stored.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/vector2.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_rect_element_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/drawing/drawing_element_2d_levels.h"
#include "zor_project/drawing/drawing_slots.h"
#include "zor_project/levels/value_kind_level.h"

namespace zor {

// Builds each flat element from a level struct, which holds the data with its init, release, copy,
// read and write steps, and a final class, which exposes that data through the element's
// interface. FlatElement2DT joins the two, answers fill and stroke paths itself and hands other
// paths to the drawing level beneath. The rect and the framed rect share one level template, told
// apart by a kind struct, and the client area stands on a whole RectElement2D. The classes are
// declared ahead because the levels and kinds name them before their definitions.
template <typename T>
class LineElement2D;
template <typename T>
class RectElement2D;
template <typename T>
class FramedRectElement2D;
template <typename T>
class ClientAreaElement2D;

// The paths of a flat element whose level is Level over wrapper W.
template <typename Derived, typename W, typename Level>
class FlatElement2DT : public DrawingLevelT<Derived, W, Level, DrawingElement2DCompanionOf,
                                            DrawingSlots::SHAPE_GRAPHICS, DrawingSlots::PHYSICS_0_1> {
  // The base depends on the template parameters, so its members are not found by plain name. This
  // typedef and the using lines below give the overrides a short way to reach it and its slot
  // constants.
  typedef DrawingLevelT<Derived, W, Level, DrawingElement2DCompanionOf, DrawingSlots::SHAPE_GRAPHICS,
                        DrawingSlots::PHYSICS_0_1>
      Drawing;

 public:
  using Drawing::GRAPHICS_SLOTS;
  using Drawing::PHYSICS_SLOTS;

  // With two graphics slots, "graphicsAttributes[stroke].<rest>" gives slot 1 and is answered by
  // that attribute, while "graphicsAttributes[cursor]" lies outside the first two, gives
  // UINT32_MAX and goes on to the drawing level. A named but empty slot gives null at once and
  // does not fall through.
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    String rest;
    const uint32_t slot = DrawingSlots::findPathSlot(p_path, GRAPHICS_SLOTS, rest);
    if (slot != UINT32_MAX) {
      return DrawingSlots::referAttribute(this, GRAPHICS_SLOTS, slot, rest);
    }
    return Drawing::getVariableReferenceByPath(p_path);
  }
  // Routes paths exactly as the reference lookup does, and the two should stay in step, or a path
  // could be referred to but not set. Here an empty slot is logged and gives FALSE.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override {
    String rest;
    const uint32_t slot = DrawingSlots::findPathSlot(p_path, GRAPHICS_SLOTS, rest);
    if (slot != UINT32_MAX) {
      return DrawingSlots::setAttributeValue(this, GRAPHICS_SLOTS, slot, rest, p_value);
    }
    return Drawing::setVariableValueByPath(p_path, p_value);
  }
};

// The steps of flat levels that do not depend on T's level, compiled once per T.
template <typename T>
struct FlatRects {
  // p_keys and p_rects run in parallel and must each hold at least p_count entries. The passes and
  // p_flag are handed unchanged to the nested writer of each rectangle.
  static bool_t write(ISerializer* p_serializer, const String* p_keys, const Rect<T>* p_rects, uint32_t p_count,
                      bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // An absent key keeps its rectangle.
  static bool_t read(IDeserializer* p_deserializer, const String* p_keys, Rect<T>* p_rects, uint32_t p_count);
};

// The line's own data. Resetting it is split in two: init_This sets the skew and the bezier flag,
// release_This empties the crop rectangle, so a level returns to its starting state only after
// both.
template <typename T>
struct LineElement2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("LineElement2D", ZOR_LINE_ELEMENT_2D_CLASS_GUID, T)
  typedef LineElement2D<T> Class;

  LineElement2DLevel() = default;
  // Construction and assignment from another level are blocked, so duplicating one has to go
  // through copy_This.
  LineElement2DLevel(const LineElement2DLevel&) = delete;
  LineElement2DLevel& operator=(const LineElement2DLevel&) = delete;

  // Repeats the member initializers below, so a reused level starts with the same 100.0 and FALSE
  // as a new one. Change a default in both places.
  void init_This() {
    m_skew = 100.0;
    m_bezier = FALSE;
  }
  void release_This() { m_cropRect.clear(); }
  void copy_This(const LineElement2DLevel& p_src) {
    m_skew = p_src.m_skew;
    m_bezier = p_src.m_bezier;
    m_cropRect = p_src.m_cropRect;
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // A double in both instances.
  double m_skew = 100.0;
  bool_t m_bezier = FALSE;
  Rect<T> m_cropRect;
};

// A level of N plain rectangles under the keys K gives (the rect's one, the framed rect's five).
template <typename T, typename K>
struct RectsElement2DLevel : KindLevelIdentity<T, K> {
  // One constant sizes the array and bounds the copy and record loops, so they cannot drift apart.
  // K::keys() must give this many names.
  static constexpr uint32_t COUNT = K::COUNT;
  // Leads from the kind back to its element: RectElement2DKind with float gives
  // RectElement2D<float>.
  typedef typename K::template Class<T> Class;

  RectsElement2DLevel() = default;
  RectsElement2DLevel(const RectsElement2DLevel&) = delete;
  RectsElement2DLevel& operator=(const RectsElement2DLevel&) = delete;

  // The rectangles have no defaults to set here; emptying them is the work of release_This.
  void init_This() {}
  void release_This() {
    for (Rect<T>& rect : m_rects) {
      rect.clear();
    }
  }
  void copy_This(const RectsElement2DLevel& p_src) {
    for (uint32_t i = 0; i < COUNT; ++i) {
      m_rects[i] = p_src.m_rects[i];
    }
  }
  // Reads over the present rectangles, so with a framed rect record that holds only "cropRect" the
  // other four stay as they were before the read.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return FlatRects<T>::read(p_deserializer, K::keys(), m_rects, COUNT);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return FlatRects<T>::write(p_serializer, K::keys(), m_rects, COUNT, p_attributePass, p_structurePass, p_flag);
  }

  // For the framed rect the indices are crop 0, over 1, outer 2, inner 3 and filled 4.
  Rect<T> m_rects[COUNT];
};

// A kind carries the compile-time facts that turn the shared level into one element. COUNT also
// sizes the key array, so a surplus key fails to compile, but a forgotten one compiles and leaves
// a default-constructed String as the key.
struct RectElement2DKind {
  template <typename U>
  using Class = RectElement2D<U>;
  static constexpr const char* NAME = "RectElement2D";
  static constexpr uint32_t COUNT = 1;
  static const GUID_t& classGUID() { return ZOR_RECT_ELEMENT_2D_CLASS_GUID; }
  // Gives a static array of COUNT names, which the caller must not free.
  static const String* keys();
};

// The same contract with five rectangles. A sixth would need COUNT, a name in keys() and the
// element's accessors for index 5 changed together.
struct FramedRectElement2DKind {
  template <typename U>
  using Class = FramedRectElement2D<U>;
  static constexpr const char* NAME = "FramedRectElement2D";
  static constexpr uint32_t COUNT = 5;
  static const GUID_t& classGUID() { return ZOR_FRAMED_RECT_ELEMENT_2D_CLASS_GUID; }
  static const String* keys();
};

// Holds the offset and the sizes alone. Since its read step touches nothing, reading a record into
// an existing element does not by itself reset the offset at this level.
template <typename T>
struct ClientAreaElement2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ClientAreaElement2D", ZOR_CLIENT_AREA_ELEMENT_2D_CLASS_GUID, T)
  typedef ClientAreaElement2D<T> Class;

  ClientAreaElement2DLevel() = default;
  ClientAreaElement2DLevel(const ClientAreaElement2DLevel&) = delete;
  ClientAreaElement2DLevel& operator=(const ClientAreaElement2DLevel&) = delete;

  void init_This() {}
  // Puts back default-constructed values, the state the members began in, which is why init_This
  // has nothing to do.
  void release_This() {
    m_offsetPosition = Vector2<T>();
    m_containerSizeOnScreen = RectSize<T>();
    m_maxUnderContainerSize = RectSize<T>();
    m_maxOverContainerSize = RectSize<T>();
  }
  // A copied client area takes over the source's offset and sizes, although the same values are
  // left out of a stored record.
  void copy_This(const ClientAreaElement2DLevel& p_src) {
    m_offsetPosition = p_src.m_offsetPosition;
    m_containerSizeOnScreen = p_src.m_containerSizeOnScreen;
    m_maxUnderContainerSize = p_src.m_maxUnderContainerSize;
    m_maxOverContainerSize = p_src.m_maxOverContainerSize;
  }
  // Run-time values only.
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  // TRUE reports that nothing failed, as in the other levels, and p_flag stays as the caller
  // handed it in.
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const { return TRUE; }

  Vector2<T> m_offsetPosition;
  RectSize<T> m_containerSizeOnScreen;
  RectSize<T> m_maxUnderContainerSize;
  RectSize<T> m_maxOverContainerSize;
};

// Defines the accessors of one rectangle. The getters return references into the level, so a
// change through the mutable one takes effect without a set call, while the setter copies its
// argument in. p_member is pasted after the level, so it may be an indexed expression such as
// m_rects[3].
#define ZOR_FLAT_RECT_OPERATIONS(p_name, p_member)                                               \
  const Rect<T>& get##p_name() const override { return this->getLevel().p_member; }            \
  Rect<T>& getMutable##p_name() override { return this->getLevel().p_member; }                 \
  void set##p_name(const Rect<T>& p_rect) override { this->getLevel().p_member = p_rect; }

// A thin face over its level: the accessors go straight to the stored members, and setSkew keeps
// the number as given.
template <typename T>
class LineElement2D final : public FlatElement2DT<LineElement2D<T>, ModuleElement2DWrapperT<T, ILineElement2D<T>>,
                                                  LineElement2DLevel<T>> {
 public:
  double getSkew() const override { return this->getLevel().m_skew; }
  void setSkew(double p_skew) override { this->getLevel().m_skew = p_skew; }
  bool_t isBezier() const override { return this->getLevel().m_bezier; }
  void setBezier(bool_t p_value) override { this->getLevel().m_bezier = p_value; }
  ZOR_FLAT_RECT_OPERATIONS(CropRect, m_cropRect)
  LineElement2DReserved<T>* getLineElement2DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class RectElement2D final : public FlatElement2DT<RectElement2D<T>, ModuleElement2DWrapperT<T, IRectElement2D<T>>,
                                                  RectsElement2DLevel<T, RectElement2DKind>> {
 public:
  ZOR_FLAT_RECT_OPERATIONS(CropRect, m_rects[0])
  RectElement2DReserved<T>* getRectElement2DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class FramedRectElement2D final
    : public FlatElement2DT<FramedRectElement2D<T>, ModuleElement2DWrapperT<T, IFramedRectElement2D<T>>,
                            RectsElement2DLevel<T, FramedRectElement2DKind>> {
 public:
  // These indices must follow the order of FramedRectElement2DKind::keys(): InnerRect uses index 3
  // because "innerRect" is the fourth key.
  ZOR_FLAT_RECT_OPERATIONS(CropRect, m_rects[0])
  ZOR_FLAT_RECT_OPERATIONS(OverRect, m_rects[1])
  ZOR_FLAT_RECT_OPERATIONS(OuterRect, m_rects[2])
  ZOR_FLAT_RECT_OPERATIONS(InnerRect, m_rects[3])
  ZOR_FLAT_RECT_OPERATIONS(FilledRect, m_rects[4])
  FramedRectElement2DReserved<T>* getFramedRectElement2DReserved() const override {
    return this->getLevelReserved();
  }
};
#undef ZOR_FLAT_RECT_OPERATIONS

// Names the client area's interface first and then the rect's interface, class and wrapper. The
// client area gets its crop rectangle operations through this wrapper and so defines none itself.
template <typename T>
using ModuleRectElement2DWrapperT =
    ModuleDrawingWrapperT<T, IClientAreaElement2D<T>, IRectElement2D<T>, RectElement2D<T>, WRectElement2DT>;

template <typename T>
class ClientAreaElement2D final
    : public FlatElement2DT<ClientAreaElement2D<T>, ModuleRectElement2DWrapperT<T>, ClientAreaElement2DLevel<T>> {
  // Lets the path override name the base to which it passes the roots it does not know.
  typedef FlatElement2DT<ClientAreaElement2D<T>, ModuleRectElement2DWrapperT<T>, ClientAreaElement2DLevel<T>> Flat;

 public:
  // "offsetPosition" and the three sizes, whole or by component; every other root is the rect's.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  // The class gives direct accessors for the offset alone; the three sizes can be reached by path.
  const Vector2<T>& getOffsetPosition() const override { return this->getLevel().m_offsetPosition; }
  Vector2<T>& getMutableOffsetPosition() override { return this->getLevel().m_offsetPosition; }
  void setOffsetPosition(const Vector2<T>& p_position) override { this->getLevel().m_offsetPosition = p_position; }
  ClientAreaElement2DReserved<T>* getClientAreaElement2DReserved() const override { return this->getLevelReserved(); }
};

// Keeps including files from instantiating the classes again. Each class listed needs its two
// explicit instantiations in flat_elements_2d.cpp, or its users end with undefined symbols at link
// time.
#define ZOR_FLAT_ELEMENT_EXTERN(p_class) \
  extern template class p_class<float>;  \
  extern template class p_class<double>;
ZOR_FLAT_ELEMENT_EXTERN(LineElement2D)
ZOR_FLAT_ELEMENT_EXTERN(RectElement2D)
ZOR_FLAT_ELEMENT_EXTERN(FramedRectElement2D)
ZOR_FLAT_ELEMENT_EXTERN(ClientAreaElement2D)
#undef ZOR_FLAT_ELEMENT_EXTERN

}  // namespace zor
