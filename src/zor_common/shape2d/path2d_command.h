// The commands of a 2D path (move, line, cubic and quadratic curves with their smooth forms,
// elliptical arc, close) over float and double. A command only records its operands: anchored
// points (LEFT/TOP absolute, PREV_LEFT/PREV_TOP offsets from the current point) that the path's
// consumers resolve, telling the commands apart by getID. The common module registers them as
// variable types, so a path recreates its commands by type name when it is read back.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/shape2d/shape_type_names.h"
#include "zor_common/shape2d/shape_value_services.h"
#include "zor_common/text/string.h"

namespace zor {

// The empty command: the element type of a path's list, and what a path reads an item of an
// unknown type into, so that the item keeps its place.
template <typename T>
class Path2DCommand : public RefCountedData {
 public:
  Path2DCommand() {}
  Path2DCommand(const Path2DCommand&) : RefCountedData() {}
  ~Path2DCommand() override {}

  Path2DCommand* clone() const override { return new Path2DCommand(); }
  virtual void clear() {
    release_This();
    init_This();
  }
  virtual const String& getClassName() const { return zor_getNameAssociatedToType<Path2DCommand<T>>(); }
  virtual uint32_t getID() const { return 0; }
  virtual VariableReference* getVariableReferenceByPath(const String&) { return nullptr; }
  virtual bool_t readSerialized(IDeserializer* p_deserializer) {
    clear();
    return readSerialized_This(p_deserializer);
  }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(p_serializer, [&](bool_t p_simple) {
      return writeSerialized_This(p_serializer, p_simple, p_header, p_flag);
    });
  }

  void init_This() {}
  void release_This() {}
  void copy_This(const Path2DCommand&) {}
  Path2DCommand& operator=(const Path2DCommand&) { return *this; }
  bool_t compare_This(const Path2DCommand&) const { return TRUE; }
  bool_t operator==(const Path2DCommand& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const Path2DCommand& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const { return TRUE; }

  // The names the commands' services call their base by.
  void copy_Backwards(const Path2DCommand& p_other) { copy_This(p_other); }
  bool_t compare_Backwards(const Path2DCommand& p_other) const { return compare_This(p_other); }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_simple, bool_t p_header,
                                   bool_t& p_flag) const {
    return writeSerialized_This(p_serializer, p_simple, p_header, p_flag);
  }
};

}  // namespace zor

// What a command adds to the level services: its identity, a clone of its own class, and a read
// that clears first, so a field the input lacks ends at its default.
#define ZOR_PATH_COMMAND_SERVICES(p_class, p_id)                                                 \
  ZOR_SHAPE_LEVEL_SERVICES(p_class, zor::Path2DCommand<T>)                                       \
  p_class* clone() const override {                                                              \
    p_class* copy = new p_class();                                                               \
    copy->copy_Backwards(*this);                                                                 \
    return copy;                                                                                 \
  }                                                                                              \
  const zor::String& getClassName() const override { return zor_getNameAssociatedToType<p_class<T>>(); } \
  uint32_t getID() const override { return p_id; }                                               \
  zor::bool_t readSerialized(zor::IDeserializer* p_deserializer) override {                      \
    clear();                                                                                     \
    return readSerialized_Backwards(p_deserializer);                                             \
  }

namespace zor {

template <typename T>
class MoveToPath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(MoveToPath2DCommand, 1)
#define ZOR_MOVE_TO_FIELDS(p_row) p_row(Member, ExtVector2<T>, position, "position")
  ZOR_SHAPE_FIELDS(MoveToPath2DCommand, ZOR_MOVE_TO_FIELDS)
#undef ZOR_MOVE_TO_FIELDS
};

template <typename T>
class LineToPath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(LineToPath2DCommand, 2)
#define ZOR_LINE_TO_FIELDS(p_row) p_row(Member, ExtVector2<T>, position, "position")
  ZOR_SHAPE_FIELDS(LineToPath2DCommand, ZOR_LINE_TO_FIELDS)
#undef ZOR_LINE_TO_FIELDS
};

// A cubic Bézier segment: two control points and the end point.
template <typename T>
class CurveToPath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(CurveToPath2DCommand, 3)
#define ZOR_CURVE_TO_FIELDS(p_row)                                                          \
  p_row(Member, ExtVector2<T>, p1, "p1") p_row(Member, ExtVector2<T>, p2, "p2")             \
      p_row(Member, ExtVector2<T>, p3, "p3")
  ZOR_SHAPE_FIELDS(CurveToPath2DCommand, ZOR_CURVE_TO_FIELDS)
#undef ZOR_CURVE_TO_FIELDS
};

// The first control point follows from the segment before.
template <typename T>
class SmoothPath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(SmoothPath2DCommand, 4)
#define ZOR_SMOOTH_FIELDS(p_row) p_row(Member, ExtVector2<T>, p2, "p2") p_row(Member, ExtVector2<T>, p3, "p3")
  ZOR_SHAPE_FIELDS(SmoothPath2DCommand, ZOR_SMOOTH_FIELDS)
#undef ZOR_SMOOTH_FIELDS
};

// A quadratic Bézier segment: the control point and the end point.
template <typename T>
class QuadCurveToPath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(QuadCurveToPath2DCommand, 5)
#define ZOR_QUAD_CURVE_TO_FIELDS(p_row) p_row(Member, ExtVector2<T>, p1, "p1") p_row(Member, ExtVector2<T>, p2, "p2")
  ZOR_SHAPE_FIELDS(QuadCurveToPath2DCommand, ZOR_QUAD_CURVE_TO_FIELDS)
#undef ZOR_QUAD_CURVE_TO_FIELDS
};

// The control point follows from the segment before.
template <typename T>
class QuadSmoothPath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(QuadSmoothPath2DCommand, 6)
#define ZOR_QUAD_SMOOTH_FIELDS(p_row) p_row(Member, ExtVector2<T>, p2, "p2")
  ZOR_SHAPE_FIELDS(QuadSmoothPath2DCommand, ZOR_QUAD_SMOOTH_FIELDS)
#undef ZOR_QUAD_SMOOTH_FIELDS
};

// An elliptical arc to endArc; the radii are lengths, never anchored, the rotation in degrees.
template <typename T>
class ArcPath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(ArcPath2DCommand, 7)
#define ZOR_ARC_COMMAND_FIELDS(p_row)                                                                   \
  p_row(Member, Vector2<T>, radius, "radius") p_row(Number, T, rotation, "rotation", 0)                 \
      p_row(Flag, bool_t, largeArc, "largeArc", FALSE) p_row(Flag, bool_t, clockwise, "clockwise", FALSE) \
          p_row(Member, ExtVector2<T>, endArc, "endArc")
  ZOR_SHAPE_FIELDS(ArcPath2DCommand, ZOR_ARC_COMMAND_FIELDS)
#undef ZOR_ARC_COMMAND_FIELDS
};

// Closes the current sub-path.
template <typename T>
class ClosePath2DCommand : public Path2DCommand<T> {
 public:
  ZOR_PATH_COMMAND_SERVICES(ClosePath2DCommand, 255)
#define ZOR_CLOSE_FIELDS(p_row)
  ZOR_SHAPE_FIELDS(ClosePath2DCommand, ZOR_CLOSE_FIELDS)
#undef ZOR_CLOSE_FIELDS
};

}  // namespace zor
