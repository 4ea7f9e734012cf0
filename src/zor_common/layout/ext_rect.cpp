/*
 * Turns an anchored rectangle into a plain one, axis by axis, by switching on the number of each
 * anchor. solveRect gathers the inputs of both axes, lets the solver give the two sizes and then
 * the two positions, and corrects the result in place. The corrections build on each other: edge
 * coordinates become sizes, the separator inset is taken off, the limits are applied, the
 * positions that need the final size are computed, and a rectangle that overflows its line is
 * wrapped. The solver holds no state, and both axes run through the same code with different
 * inputs.
 */
#include "zor_common/layout/ext_rect.h"

#include "zor_common/base/log.h"
#include "zor_common/layout/layout_arithmetic.h"

namespace zor {

namespace {

// Both ends are inclusive, which gives 16 separators: anchor 128 reads element 0 and anchor 143
// element 15.
constexpr uint8_t FIRST_SEPARATOR_ANCHOR = 128;
constexpr uint8_t LAST_SEPARATOR_ANCHOR = 143;

// What one axis of the rectangle is resolved against: for the width the parent's width, the
// neighbours' x and width, the content width and the vertical separators; for the height their y
// and height counterparts.
template <typename T>
struct RectAxisInputs {
  // solveRect fills these fields by position in brace initializers. All but the last are of type
  // T, so a changed order here compiles and silently swaps values unless both initializers change
  // with it.
  T ownPosition;
  T ownSize;
  T parentPosition;
  T parentSize;
  T prevPosition;
  T prevSize;
  T nextPosition;
  T nextSize;
  T contentSize;
  // Borrowed, and may be null. These are the separators that cross the axis, so the horizontal
  // axis gets the vertical ones.
  const Array<T>* separators;
};

template <typename T>
class RectSolver {
  typedef LayoutArithmetic<T> Arithmetic;

 public:
  // Separator n (1 to 16) is element n - 1; a null or too short array gives 0.
  static T getSeparator(const Array<T>* p_separators, uint8_t p_anchor) {
    // Callers have already checked the anchor against the separator range, so the difference
    // cannot be negative. Anchor 130 gives index 2 and needs an array of at least three elements.
    const size_t index = static_cast<size_t>(p_anchor - FIRST_SEPARATOR_ANCHOR);
    if (p_separators == nullptr || p_separators->getSize() <= index) {
      return 0;
    }
    return p_separators->getData()[index];
  }

  // The quotient of the "_NO_DS" anchors, formed in double.
  static T divideByDisplayScale(T p_size, double p_displayScale) {
    // An integer size is widened before the division, so a fractional scale keeps its fraction:
    // 300 at a scale of 1.5 gives 200.
    return Arithmetic::fromDouble(static_cast<double>(p_size) / p_displayScale);
  }

  // The largest rectangle of ratio a : b inside the parent. Both axes make the same test, so two
  // ratio anchors of one kind agree; a tie or a NaN takes the width-limited branch.
  static T fitRatio(T p_a, T p_b, const Rect<T>& p_parent, bool p_widthAxis) {
    // Cross-multiplied to compare the two ratios without dividing. Ratio 2 : 1 in a parent of 300
    // x 100 compares 300 with 200, so the height limits and the result is 200 x 100; in 100 x 100
    // it compares 100 with 200, and the width limits at 100 x 50.
    const bool heightLimits = Arithmetic::multiply(p_parent.width, p_b) > Arithmetic::multiply(p_a, p_parent.height);
    if (p_widthAxis) {
      return heightLimits ? Arithmetic::divide(Arithmetic::multiply(p_a, p_parent.height), p_b) : p_parent.width;
    }
    return heightLimits ? p_parent.height : Arithmetic::divide(Arithmetic::multiply(p_b, p_parent.width), p_a);
  }

  // The size of one axis, and whether the anchor named an edge whose coordinate the
  // size now holds. FALSE for an anchor outside the size enums.
  static bool solveSize(uint8_t p_anchor, const RectAxisInputs<T>& p_axis, const ExtRect<T>& p_rect,
                        const Rect<T>& p_parent, const RectSize<T>& p_content, double p_displayScale, bool p_widthAxis,
                        T& p_size, bool& p_edge) {
    const T own = p_axis.ownSize;
    // Cleared first, so that the anchors giving a plain length need not touch it. Those giving a
    // coordinate must set it, or solveRect would take the coordinate for a size.
    p_edge = false;
    switch (p_anchor) {
      case 0:
      case 20:
        p_size = own;
        return true;
      case 1:
        p_size = Arithmetic::add(p_axis.parentSize, own);
        return true;
      case 2:
        p_size = Arithmetic::percent(p_axis.parentSize, own);
        return true;
      case 3:
        // The own width and height serve as proportions here, so 16 and 9 mean a ratio and not a
        // size.
        p_size = fitRatio(p_rect.width, p_rect.height, p_parent, p_widthAxis);
        return true;
      case 4:
        p_size = fitRatio(p_content.width, p_content.height, p_parent, p_widthAxis);
        return true;
      case 5:
        // Content that fits keeps its size; it is shrunk as soon as one dimension is too large.
        // Content of 400 x 100 in a parent of 200 x 200 becomes 200 x 50.
        if (p_content.width > p_parent.width || p_content.height > p_parent.height) {
          p_size = fitRatio(p_content.width, p_content.height, p_parent, p_widthAxis);
        } else {
          p_size = p_axis.contentSize;
        }
        return true;
      case 6:
        // The reverse of anchor 5: content is enlarged when the parent is strictly larger in both
        // dimensions, and otherwise keeps its size even if it overflows. Content of 100 x 50 in
        // 400 x 400 becomes 400 x 200.
        if (p_parent.width > p_content.width && p_parent.height > p_content.height) {
          p_size = fitRatio(p_content.width, p_content.height, p_parent, p_widthAxis);
        } else {
          p_size = p_axis.contentSize;
        }
        return true;
      case 7:
        p_size = own;
        p_edge = true;
        return true;
      case 8:
        // Same sum as anchor 1, but read as the far edge. With a parent of 200 and an own value of
        // -10, anchor 1 gives a width of 190, while this one puts the edge at 190, so a position
        // of 30 leaves 160.
        p_size = Arithmetic::add(p_axis.parentSize, own);
        p_edge = true;
        return true;
      case 9:
        p_size = Arithmetic::add(Arithmetic::half(p_axis.parentSize), own);
        p_edge = true;
        return true;
      case 10:
        // Anchors 10, 11 and 12 put the edge at the near edge, far edge and middle of the previous
        // neighbour: 50, 90 and 70 for one at 50 with size 40 and an own value of 0.
        p_size = Arithmetic::add(p_axis.prevPosition, own);
        p_edge = true;
        return true;
      case 11:
        p_size = Arithmetic::add(Arithmetic::add(p_axis.prevPosition, p_axis.prevSize), own);
        p_edge = true;
        return true;
      case 12:
        p_size = Arithmetic::add(Arithmetic::add(Arithmetic::half(p_axis.prevSize), p_axis.prevPosition), own);
        p_edge = true;
        return true;
      case 13:
        // Anchors 13 and 14 take the neighbour's length, not a place on it, so they leave the edge
        // flag false.
        p_size = Arithmetic::add(p_axis.prevSize, own);
        return true;
      case 14:
        p_size = Arithmetic::percent(p_axis.prevSize, own);
        return true;
      case 15:
        // Anchors 15 to 19 repeat 10 to 14 for the next neighbour; a change to one group usually
        // belongs in the other.
        p_size = Arithmetic::add(p_axis.nextPosition, own);
        p_edge = true;
        return true;
      case 16:
        p_size = Arithmetic::add(Arithmetic::add(p_axis.nextPosition, p_axis.nextSize), own);
        p_edge = true;
        return true;
      case 17:
        p_size = Arithmetic::add(Arithmetic::add(Arithmetic::half(p_axis.nextSize), p_axis.nextPosition), own);
        p_edge = true;
        return true;
      case 18:
        p_size = Arithmetic::add(p_axis.nextSize, own);
        return true;
      case 19:
        p_size = Arithmetic::percent(p_axis.nextSize, own);
        return true;
      case 21:
        p_size = Arithmetic::add(p_axis.contentSize, own);
        return true;
      case 22:
        // The scale divides the content alone; the own value is added unscaled. Content of 300, a
        // scale of 1.5 and an own value of 10 give 210.
        p_size = Arithmetic::add(divideByDisplayScale(p_axis.contentSize, p_displayScale), own);
        return true;
      default:
        if (p_anchor >= FIRST_SEPARATOR_ANCHOR && p_anchor <= LAST_SEPARATOR_ANCHOR) {
          p_size = Arithmetic::add(getSeparator(p_axis.separators, p_anchor), own);
          p_edge = true;
          return true;
        }
        return false;
    }
  }

  // The position of one axis; p_size is the size as its anchor gave it, before edges, inset and
  // limits. The two percentage forms that need the final size give 0 here and are resolved last.
  static bool solvePosition(uint8_t p_anchor, const RectAxisInputs<T>& p_axis, T p_size, T& p_position) {
    const T own = p_axis.ownPosition;
    switch (p_anchor) {
      case 0:
        p_position = own;
        return true;
      case 1:
        p_position = Arithmetic::add(p_axis.parentSize, own);
        return true;
      case 2:
        p_position = Arithmetic::add(Arithmetic::half(p_axis.parentSize), own);
        return true;
      case 3:
        p_position = Arithmetic::percent(p_axis.parentSize, own);
        return true;
      case 4:
        // The one anchor that reads the parent's own position; the result is then offset by where
        // the parent lies.
        p_position = Arithmetic::add(p_axis.parentPosition, own);
        return true;
      case 5:
        p_position = Arithmetic::add(p_axis.prevPosition, own);
        return true;
      case 6:
        p_position = Arithmetic::add(Arithmetic::add(p_axis.prevPosition, p_axis.prevSize), own);
        return true;
      case 7:
        p_position = Arithmetic::add(Arithmetic::add(Arithmetic::half(p_axis.prevSize), p_axis.prevPosition), own);
        return true;
      case 8:
        // The own value is a percentage of the neighbour's size, counted from its near edge: 25 on
        // a neighbour at 50 with size 80 gives 70.
        p_position = Arithmetic::add(Arithmetic::percent(p_axis.prevSize, own), p_axis.prevPosition);
        return true;
      case 9:
        p_position = Arithmetic::add(p_axis.nextPosition, own);
        return true;
      case 10:
        p_position = Arithmetic::add(Arithmetic::add(p_axis.nextPosition, p_axis.nextSize), own);
        return true;
      case 11:
        p_position = Arithmetic::add(Arithmetic::add(Arithmetic::half(p_axis.nextSize), p_axis.nextPosition), own);
        return true;
      case 12:
        p_position = Arithmetic::add(Arithmetic::percent(p_axis.nextSize, own), p_axis.nextPosition);
        return true;
      case 13:
        // Aligns to the parent's far edge: parent 200, size 60 and own value 0 give 140. The
        // position is not revisited after the limits, so if they cut the size to 40 the rectangle
        // ends at 180.
        p_position = Arithmetic::add(Arithmetic::subtract(p_axis.parentSize, p_size), own);
        return true;
      case 14:
      case 15:
        // The zero is needed as a value, because the edge subtraction and the inset read the
        // position before solveLatePosition replaces it.
        p_position = 0;
        return true;
      default:
        if (p_anchor >= FIRST_SEPARATOR_ANCHOR && p_anchor <= LAST_SEPARATOR_ANCHOR) {
          p_position = Arithmetic::add(getSeparator(p_axis.separators, p_anchor), own);
          return true;
        }
        return false;
    }
  }

  // The separator inset of one axis: a side away from the parent's edge gives up half the thickness, a side
  // at the edge keeps a border of the whole thickness.
  static void insetAxis(T& p_position, T& p_size, T p_parentSize, T p_thickness) {
    const T half = Arithmetic::half(p_thickness);
    // Taken before the position moves. With thickness 10 in a parent of 300, a span from 100 to
    // 200 becomes 105 to 195, and one from 0 to 300 becomes 10 to 290.
    const T far = Arithmetic::add(p_position, p_size);
    const T newPosition = Arithmetic::subtract(p_position, half) >= 0 ? Arithmetic::add(p_position, half) : p_thickness;
    const T newFar = Arithmetic::add(far, half) <= p_parentSize ? Arithmetic::subtract(far, half)
                                                                : Arithmetic::subtract(p_parentSize, p_thickness);
    p_position = newPosition;
    // Negative for a span narrower than the gap: 4 wide at 100 with thickness 10 gives -6. The
    // limits are applied after this.
    p_size = Arithmetic::subtract(newFar, newPosition);
  }

  // The positions of the anchors 14 and 15 from the final size; "the free size plus one" of 15 is what page files are
  // laid out against.
  static void solveLatePosition(uint8_t p_anchor, T p_parentSize, T p_own, T p_size, T& p_position) {
    // Anchor 14 puts the far edge at the percentage: parent 400, own value 50 and size 100 give
    // 100. Anchor 15 spreads the free space: with size 101 it takes 50 percent of 300, which is
    // 150. Other anchors keep their position.
    if (p_anchor == 14) {
      p_position = Arithmetic::subtract(Arithmetic::percent(p_parentSize, p_own), p_size);
    } else if (p_anchor == 15) {
      const T freeSizePlusOne = Arithmetic::add(Arithmetic::subtract(p_parentSize, p_size), static_cast<T>(1));
      p_position = Arithmetic::percent(freeSizePlusOne, p_own);
    }
  }
};

}  // namespace

// p_rect doubles as working storage, so it must be another object than p_parentRect and this
// rectangle, which are both read again after its first fields are written. The neighbours' values
// are copied beforehand.
template <typename T>
bool_t ExtRect<T>::solveRect(Rect<T>& p_rect, const Rect<T>& p_parentRect, const Rect<T>& p_prevRect,
                             const Rect<T>& p_nextRect, const RectSize<T>& p_contentSize, double p_displayScale,
                             const Array<T>* p_hSeparators, const Array<T>* p_vSeparators, T p_thickness) const {
  typedef RectSolver<T> Solver;
  typedef LayoutArithmetic<T> Math;
  const RectAxisInputs<T> horizontal = {
      this->x,          this->width,  p_parentRect.x,   p_parentRect.width,  p_prevRect.x,
      p_prevRect.width, p_nextRect.x, p_nextRect.width, p_contentSize.width, p_vSeparators};
  const RectAxisInputs<T> vertical = {
      this->y,           this->height, p_parentRect.y,    p_parentRect.height,  p_prevRect.y,
      p_prevRect.height, p_nextRect.y, p_nextRect.height, p_contentSize.height, p_hSeparators};

  bool widthEdge = false;
  bool heightEdge = false;
  // Sizes come before positions because position anchor 13 subtracts the size.
  if (!Solver::solveSize(widthAnchor, horizontal, *this, p_parentRect, p_contentSize, p_displayScale, true,
                         p_rect.width, widthEdge)) {
    ZOR_LOG_WARN("Unknown width anchor type:%d", static_cast<int>(widthAnchor));
    return FALSE;
  }
  if (!Solver::solveSize(heightAnchor, vertical, *this, p_parentRect, p_contentSize, p_displayScale, false,
                         p_rect.height, heightEdge)) {
    ZOR_LOG_WARN("Unknown height anchor type:%d", static_cast<int>(heightAnchor));
    return FALSE;
  }
  if (!Solver::solvePosition(xAnchor, horizontal, p_rect.width, p_rect.x)) {
    ZOR_LOG_WARN("Unknown x anchor type:%d", static_cast<int>(xAnchor));
    return FALSE;
  }
  if (!Solver::solvePosition(yAnchor, vertical, p_rect.height, p_rect.y)) {
    ZOR_LOG_WARN("Unknown y anchor type:%d", static_cast<int>(yAnchor));
    return FALSE;
  }

  // Possible only now that the position is known. Under x anchors 14 and 15 the position is still
  // 0, so the width equals the edge coordinate.
  if (widthEdge) {
    p_rect.width = Math::subtract(p_rect.width, p_rect.x);
  }
  if (heightEdge) {
    p_rect.height = Math::subtract(p_rect.height, p_rect.y);
  }

  // Follows the edge subtraction, since the inset needs a true size to find the far edge. A
  // thickness of zero or less skips it.
  if (p_thickness > 0) {
    Solver::insetAxis(p_rect.x, p_rect.width, p_parentRect.width, p_thickness);
    Solver::insetAxis(p_rect.y, p_rect.height, p_parentRect.height, p_thickness);
  }

  // Applied after the inset, so that the inset cannot take a size back out of its limits.
  Level::limit(p_rect.width, minWidth, maxWidth);
  Level::limit(p_rect.height, minHeight, maxHeight);

  // The own coordinate is passed in because p_rect.x holds a placeholder at this point. The result
  // replaces whatever the inset made of it.
  Solver::solveLatePosition(xAnchor, p_parentRect.width, this->x, p_rect.width, p_rect.x);
  Solver::solveLatePosition(yAnchor, p_parentRect.height, this->y, p_rect.height, p_rect.y);

  // The own height, not the resolved one, is the line step.
  if (widthAnchor == static_cast<uint8_t>(SizeWidthAnchorEnum::WIDTH_NEWLINE) &&
      Math::add(p_rect.x, p_rect.width) > p_parentRect.width) {
    // A far edge exactly on the parent's edge stays on the line. In a parent of 300, a width of 80
    // at 250 reaches 330 and wraps.
    p_rect.x = 0;
    // The sign of the own y picks the direction: with a resolved y of 40 and an own height of 20,
    // a positive own y gives 60, while zero or a negative one gives 20.
    p_rect.y = this->y > 0 ? Math::add(p_rect.y, this->height) : Math::subtract(p_rect.y, this->height);
  }
  return TRUE;
}

// The body of solveRect is in this source file, so other files can link against it just for the
// element types instantiated here; a new element type needs its own line.
template bool_t ExtRect<int>::solveRect(Rect<int>&, const Rect<int>&, const Rect<int>&, const Rect<int>&,
                                        const RectSize<int>&, double, const Array<int>*, const Array<int>*, int) const;
template bool_t ExtRect<long>::solveRect(Rect<long>&, const Rect<long>&, const Rect<long>&, const Rect<long>&,
                                         const RectSize<long>&, double, const Array<long>*, const Array<long>*,
                                         long) const;
template bool_t ExtRect<float>::solveRect(Rect<float>&, const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                          const RectSize<float>&, double, const Array<float>*, const Array<float>*,
                                          float) const;
template bool_t ExtRect<double>::solveRect(Rect<double>&, const Rect<double>&, const Rect<double>&, const Rect<double>&,
                                           const RectSize<double>&, double, const Array<double>*, const Array<double>*,
                                           double) const;

}  // namespace zor
