// Fit to resource, shared by the compositor and the 2D geometry engine: an element whose
// "fitToResourceWidth" or "fitToResourceHeight" is 1 (IMAGE) takes the measured size of the image
// of its first graphics attribute into its own geometry, by its exact class. The material is
// brought up to date through the illustrator engine and measured again when the first measure
// reports it missing; a failed measure leaves the element as it was.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/project/i_arc_element_2d.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_graph_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_spline_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"

namespace zor {

// How a circle fitted in both directions takes its radius: the compositor from the width, the
// geometry engine from the smaller half, so that the circle stays inside the image.
enum class CircleFitEnum : uint8_t { WIDTH_FIRST = 0, SMALLER_HALF = 1 };

namespace engine_fit_detail {
template <typename V, typename T>
void fitWidthAndHeight(V* p_value, bool_t p_fitWidth, bool_t p_fitHeight, T p_width, T p_height) {
  p_value->width = p_fitWidth ? p_width : p_value->width;
  p_value->height = p_fitHeight ? p_height : p_value->height;
}
}  // namespace engine_fit_detail

template <typename T>
void zor_fitElementToResource(IElement2D<T>* p_element, IGraphicsContext* p_context, IIllustratorEngine* p_illustrator,
                              CircleFitEnum p_circleFit) {
  using engine_fit_detail::fitWidthAndHeight;
  const bool_t fitWidth = p_element->getFitToResourceWidth() == FitToResourceEnum::IMAGE ? TRUE : FALSE;
  const bool_t fitHeight = p_element->getFitToResourceHeight() == FitToResourceEnum::IMAGE ? TRUE : FALSE;
  if ((!fitWidth && !fitHeight) || p_context == nullptr) {
    return;
  }
  IDrawingAttribute* attribute = zor_cachedCast<IDrawingAttribute>(p_element->getGraphicsAttribute(0));
  if (attribute == nullptr) {
    return;
  }
  RectSize<float> size;
  bool_t found = FALSE;
  bool_t needsMaterial = FALSE;
  const bool_t measured = p_context->calculateImageExtents(attribute, size, found, &needsMaterial);
  if (measured && needsMaterial && p_illustrator != nullptr && p_illustrator->beginIteration()) {
    (void)p_illustrator->updateMaterialAssociatedToAttribute(attribute, "fill");
    p_illustrator->endIteration();
    found = FALSE;
    (void)p_context->calculateImageExtents(attribute, size, found, nullptr);
  }
  if (!found) {
    return;
  }
  const T width = static_cast<T>(size.width);
  const T height = static_cast<T>(size.height);
  const GUID_t& guid = p_element->getClassGUID();
  if (guid == ZOR_LINE_ELEMENT_2D_CLASS_GUID || guid == ZOR_RECT_ELEMENT_2D_CLASS_GUID) {
    Rect<T>& rect = guid == ZOR_LINE_ELEMENT_2D_CLASS_GUID
                        ? zor_cachedCast<ILineElement2D<T>>(p_element)->getMutableCropRect()
                        : zor_cachedCast<IRectElement2D<T>>(p_element)->getMutableCropRect();
    rect.width = fitWidth ? width : rect.width;
    rect.height = fitHeight ? height : rect.height;
  } else if (guid == ZOR_RECTANGLE_ELEMENT_2D_CLASS_GUID) {
    fitWidthAndHeight(zor_cachedCast<IRectangleElement2D<T>>(p_element)->getMutableRoundedRectangle(FALSE), fitWidth,
                      fitHeight, width, height);
  } else if (guid == ZOR_SPLINE_ELEMENT_2D_CLASS_GUID) {
    fitWidthAndHeight(zor_cachedCast<ISplineElement2D<T>>(p_element)->getMutableExtSpline2D(FALSE), fitWidth,
                      fitHeight, width, height);
  } else if (guid == ZOR_PATH_ELEMENT_2D_CLASS_GUID) {
    fitWidthAndHeight(zor_cachedCast<IPathElement2D<T>>(p_element)->getMutablePath2D(FALSE), fitWidth, fitHeight,
                      width, height);
  } else if (guid == ZOR_GRAPH_ELEMENT_2D_CLASS_GUID) {
    fitWidthAndHeight(zor_cachedCast<IGraphElement2D<T>>(p_element)->getMutableGraph2D(FALSE), fitWidth, fitHeight,
                      width, height);
  } else if (guid == ZOR_ELLIPSE_ELEMENT_2D_CLASS_GUID) {
    Ellipse<T>* value = zor_cachedCast<IEllipseElement2D<T>>(p_element)->getMutableEllipse(FALSE);
    value->axis.x = fitWidth ? width / 2 : value->axis.x;
    value->axis.y = fitHeight ? height / 2 : value->axis.y;
  } else if (guid == ZOR_ARC_ELEMENT_2D_CLASS_GUID) {
    Arc<T>* value = zor_cachedCast<IArcElement2D<T>>(p_element)->getMutableArc(FALSE);
    value->axis.x = fitWidth ? width / 2 : value->axis.x;
    value->axis.y = fitHeight ? height / 2 : value->axis.y;
  } else if (guid == ZOR_CIRCLE_ELEMENT_2D_CLASS_GUID) {
    Circle<T>* value = zor_cachedCast<ICircleElement2D<T>>(p_element)->getMutableCircle(FALSE);
    if (fitWidth && fitHeight && p_circleFit == CircleFitEnum::SMALLER_HALF) {
      value->radius = (width < height ? width : height) / 2;
    } else {
      value->radius = (fitWidth ? width : height) / 2;
    }
  }
}

}  // namespace zor
