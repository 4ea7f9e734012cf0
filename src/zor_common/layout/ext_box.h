// The anchored box, the 3D counterpart of the anchored rectangle over float and double: a Box
// whose six numbers are instructions, each with an anchor, the resolved sizes held between limits,
// and an anchored origin that travels with it. A box knows no neighbours, content or separators:
// solveBox resolves it against its parent alone, and only the first members of each anchor enum
// mean something to it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/anchored_extent_level.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_axis_solver.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"

namespace zor {

template <typename T>
class ExtBox : public Box<T> {
  static_assert(std::is_floating_point_v<T>, "anchored boxes exist for float and double");

 public:
  // 65535, unlike the anchored rectangle's 65536.
  static constexpr T DEFAULT_MAX_SIZE = static_cast<T>(65535);

  ExtBox() : Box<T>(), origin() { init_This(); }
  // Stores everything as passed: nothing is clamped and the limits may be inverted.
  ExtBox(const Box<T>& p_box, unsigned char p_xAnchor, unsigned char p_yAnchor, unsigned char p_zAnchor,
         unsigned char p_widthAnchor, unsigned char p_heightAnchor, unsigned char p_depthAnchor, T p_minWidth,
         T p_maxWidth, T p_minHeight, T p_maxHeight, T p_minDepth, T p_maxDepth, const ExtVector3<T>& p_origin)
      : Box<T>(p_box),
        xAnchor(p_xAnchor),
        yAnchor(p_yAnchor),
        zAnchor(p_zAnchor),
        widthAnchor(p_widthAnchor),
        heightAnchor(p_heightAnchor),
        depthAnchor(p_depthAnchor),
        minWidth(p_minWidth),
        maxWidth(p_maxWidth),
        minHeight(p_minHeight),
        maxHeight(p_maxHeight),
        minDepth(p_minDepth),
        maxDepth(p_maxDepth),
        origin(p_origin) {}

  // The anchors and limits only; the base box and the origin are left alone.
  void init_This() { Level::init(levelFields(), DEFAULT_MAX_SIZE); }
  void release_This() { origin.clear(); }
  void clear() {
    release_This();
    Box<T>::clear();
    init_This();
  }

  ZOR_DERIVED_LAYOUT_VALUE_SERVICES(ExtBox, Box<T>)

  const String& getClassName() const { return zor_getNameAssociatedToType<ExtBox<T>>(); }

  // Fills p_result, in the parent's frame: width, height and depth first, then x, y and z, then
  // the far-edge sizes minus their positions, then the limits. An anchor the box does not resolve
  // ends the call with FALSE, the fields written before it keeping their values. p_result must be
  // another object than p_parent. Divisions are not guarded: zero proportions give infinities or
  // NaN as IEEE makes them.
  bool_t solveBox(Box<T>& p_result, const Box<T>& p_parent) const {
    T* const sizes[AXIS_COUNT] = {&p_result.width, &p_result.height, &p_result.depth};
    T* const positions[AXIS_COUNT] = {&p_result.x, &p_result.y, &p_result.z};
    const T ownSizes[AXIS_COUNT] = {this->width, this->height, this->depth};
    const T ownPositions[AXIS_COUNT] = {this->x, this->y, this->z};
    const T parentSizes[AXIS_COUNT] = {p_parent.width, p_parent.height, p_parent.depth};
    const T parentPositions[AXIS_COUNT] = {p_parent.x, p_parent.y, p_parent.z};
    const uint8_t sizeAnchors[AXIS_COUNT] = {widthAnchor, heightAnchor, depthAnchor};
    const uint8_t positionAnchors[AXIS_COUNT] = {xAnchor, yAnchor, zAnchor};
    const T hundred = static_cast<T>(100);

    for (unsigned int axis = 0; axis < AXIS_COUNT; ++axis) {
      switch (sizeAnchors[axis]) {
        case 0:
          *sizes[axis] = ownSizes[axis];
          break;
        case 1:
        case FAR_EDGE_ANCHOR:
          *sizes[axis] = parentSizes[axis] + ownSizes[axis];
          break;
        case 2:
          *sizes[axis] = (parentSizes[axis] * ownSizes[axis]) / hundred;
          break;
        case 3:
        case 4:
          *sizes[axis] = fitProportions(p_parent, axis);
          break;
        default:
          return FALSE;
      }
    }
    for (unsigned int axis = 0; axis < AXIS_COUNT; ++axis) {
      if (!ExtAxisSolver<T>::solveAgainstParent(ownPositions[axis], positionAnchors[axis], parentPositions[axis],
                                                parentSizes[axis], *positions[axis])) {
        return FALSE;
      }
    }
    for (unsigned int axis = 0; axis < AXIS_COUNT; ++axis) {
      if (sizeAnchors[axis] == FAR_EDGE_ANCHOR) {
        *sizes[axis] = *sizes[axis] - *positions[axis];
      }
    }
    const T* const limits[2 * AXIS_COUNT] = {&minWidth, &maxWidth, &minHeight, &maxHeight, &minDepth, &maxDepth};
    for (unsigned int axis = 0; axis < AXIS_COUNT; ++axis) {
      Level::limit(*sizes[axis], *limits[2 * axis], *limits[2 * axis + 1]);
    }
    return TRUE;
  }

  uint8_t xAnchor;
  uint8_t yAnchor;
  uint8_t zAnchor;
  uint8_t widthAnchor;
  uint8_t heightAnchor;
  uint8_t depthAnchor;
  T minWidth;
  T maxWidth;
  T minHeight;
  T maxHeight;
  T minDepth;
  T maxDepth;
  ExtVector3<T> origin;

 private:
  static constexpr unsigned int AXIS_COUNT = 3;
  typedef AnchoredExtentLevel<T, ExtVector3<T>, 2 * AXIS_COUNT, 2 * AXIS_COUNT> Level;
  static constexpr SerializationConverter_FUNC<uint8_t> CONVERTERS[2 * AXIS_COUNT] = {
      zor_convertPositionXAnchorEnum, zor_convertPositionYAnchorEnum,  zor_convertPositionZAnchorEnum,
      zor_convertSizeWidthAnchorEnum, zor_convertSizeHeightAnchorEnum, zor_convertSizeDepthAnchorEnum};
  // "RIGHT", "BOTTOM", "FAR": the size is an edge coordinate until the position is known.
  static constexpr uint8_t FAR_EDGE_ANCHOR = 8;

  // The axis's value of the largest box of the own proportions inside the parent; every ratio
  // axis takes the same decision. Strict tests: a tie or a NaN falls through to the next case.
  T fitProportions(const Box<T>& p_parent, unsigned int p_axis) const {
    const T ew = this->width;
    const T eh = this->height;
    const T ed = this->depth;
    const T pw = p_parent.width;
    const T ph = p_parent.height;
    const T pd = p_parent.depth;
    if (pw * eh > ew * ph && eh * pd > ph * ed) {
      const T values[AXIS_COUNT] = {(ew * ph) / eh, ph, (ph * ed) / eh};
      return values[p_axis];
    }
    if (pw * ed > ew * pd && ph * ed > eh * pd) {
      const T values[AXIS_COUNT] = {(ew * pd) / ed, (eh * pd) / ed, pd};
      return values[p_axis];
    }
    const T values[AXIS_COUNT] = {pw, (pw * eh) / ew, (pw * ed) / ew};
    return values[p_axis];
  }

  static const typename Level::FieldNames& getFieldNames() {
    static const char* s_names[] = {"xAnchor",     "yAnchor",  "zAnchor",  "widthAnchor", "heightAnchor",
                                    "depthAnchor", "minWidth", "maxWidth", "minHeight",   "maxHeight",
                                    "minDepth",    "maxDepth", "origin"};
    static const typename Level::FieldNames* const s_fieldNames = new typename Level::FieldNames(s_names);
    return *s_fieldNames;
  }
  typename Level::Fields levelFields() {
    return {{&xAnchor, &yAnchor, &zAnchor, &widthAnchor, &heightAnchor, &depthAnchor},
            {&minWidth, &maxWidth, &minHeight, &maxHeight, &minDepth, &maxDepth},
            &origin};
  }
  // Only read through.
  typename Level::Fields levelFields() const { return const_cast<ExtBox*>(this)->levelFields(); }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtBox<float>, "ExtBox{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtBox<double>, "ExtBox{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtBox<float>, ZOR_VARIABLE_EXT_BOX_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtBox<double>, ZOR_VARIABLE_EXT_BOX_DOUBLE)
