// DrawingAttribute, the material attribute of 2D fills and strokes: whether it is drawn, the
// compositing operator, the UV mapping and the stroke (thickness, whether the thickness follows the
// display scaling, cap, join). The display scaling is set by the engine that draws the element
// before each drawing and is never copied or stored, so a copy or a read attribute holds 1.0.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/values/graphics_attribute_enum_names.h"
#include "zor_common/graphics/values/uv_mapping_2d.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/attributes/material_graphics_attribute.h"

namespace zor {

struct DrawingAttributeLevel {
  ZOR_CLASS_IDENTITY("DrawingAttribute", ZOR_DRAWING_ATTRIBUTE_CLASS_GUID)
#define ZOR_DRAWING_ATTRIBUTE_FIELDS(p_row)                                                                     \
  p_row(Boolean, m_enabled, "enabled", ELEMENT, FALSE, GET_SET(isEnabled, setEnabled))                          \
  p_row(UInt32, m_compositingOperator, "compositingOperator", ELEMENT, 0, NONE,                                 \
        &zor_convertCompositingOperatorEnum)                                                                    \
  p_row(NestedRecord<UVMapping2D>, m_uvMapping, "uvMapping", ELEMENT, UVMapping2D())                            \
  p_row(Float, m_thickness, "thickness", ELEMENT, 1.0f, GET_SET(getThickness, setThickness))                    \
  p_row(Boolean, m_thicknessDS, "m_thicknessDS", ELEMENT, FALSE, GET_SET(getThicknessDS, setThicknessDS))       \
  p_row(UInt32, m_lineCap, "lineCap", ELEMENT, 0, NONE, &zor_convertLineCapEnum)                                \
  p_row(UInt32, m_lineJoin, "lineJoin", ELEMENT, 0, NONE, &zor_convertLineJoinEnum)
  ZOR_RECORD_FIELDS(DrawingAttributeLevel, ZOR_DRAWING_ATTRIBUTE_FIELDS)
#undef ZOR_DRAWING_ATTRIBUTE_FIELDS

  void init_This() {
    RecordFieldTable::init(*this);
    m_uvMapping = UVMapping2D();
    m_displayScaling = 1.0;
  }
  void release_This() { m_uvMapping = UVMapping2D(); }
  // The display scaling belongs to the drawing under way, not to the attribute's content.
  void copy_This(const DrawingAttributeLevel& p_src) {
    RecordFieldTable::copy(*this, p_src);
    m_displayScaling = 1.0;
  }

  double m_displayScaling = 1.0;
};

class DrawingAttribute final
    : public ObjectLevelT<DrawingAttribute, MaterialGraphicsAttributeT<IDrawingAttribute>, DrawingAttributeLevel> {
 public:
  int32_t getCompositingOperator() const override { return static_cast<int32_t>(getLevel().m_compositingOperator); }
  void setCompositingOperator(int32_t p_operator) override {
    getLevel().m_compositingOperator = static_cast<uint32_t>(p_operator);
  }
  const UVMapping2D& getUVMapping() const override { return getLevel().m_uvMapping; }
  UVMapping2D& getMutableUVMapping() override { return getLevel().m_uvMapping; }
  void setUVMapping(const UVMapping2D& p_mapping) override { getLevel().m_uvMapping = p_mapping; }
  int32_t getLineCap() const override { return static_cast<int32_t>(getLevel().m_lineCap); }
  void setLineCap(int32_t p_lineCap) override { getLevel().m_lineCap = static_cast<uint32_t>(p_lineCap); }
  int32_t getLineJoin() const override { return static_cast<int32_t>(getLevel().m_lineJoin); }
  void setLineJoin(int32_t p_lineJoin) override { getLevel().m_lineJoin = static_cast<uint32_t>(p_lineJoin); }
  DrawingAttributeReserved* getDrawingAttributeReserved() const override { return getLevelReserved(); }

  double getDisplayScaling() const { return getLevel().m_displayScaling; }
  void setDisplayScaling(double p_scaling) { getLevel().m_displayScaling = p_scaling; }
};

// The display scaling of a drawing attribute of this module (1.0 for any other attribute), and
// its setter (nothing for another attribute): the companion of the interface carries no such
// operation, so the engines reach it through the class.
double zor_getDrawingAttributeDisplayScaling(const IDrawingAttribute* p_attribute);
void zor_setDrawingAttributeDisplayScaling(IDrawingAttribute* p_attribute, double p_scaling);
// The width a device strokes with: thickness × display scaling when the thickness follows the
// display scaling, the thickness alone otherwise.
float zor_getDrawingAttributeStrokeWidth(const IDrawingAttribute* p_attribute);

}  // namespace zor
