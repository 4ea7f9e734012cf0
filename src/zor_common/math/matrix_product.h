// The product of two column-major square matrices with the shortcut for affine operands: when a
// bottom row is exactly (0, ..., 0, 1), its known zeros form no product and its known one is
// replaced by the other factor. Results equal the full sums except where an infinity or NaN
// would have met one of those zeros, and two affine operands give an exactly affine product.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"

template <typename T, size_t N>
zor::bool_t zor_hasAffineBottomRow(const T* p_elements) {
  for (size_t column = 0; column + 1 < N; ++column) {
    if (!(p_elements[N * column + (N - 1)] == static_cast<T>(0))) {
      return FALSE;
    }
  }
  return p_elements[N * N - 1] == static_cast<T>(1) ? TRUE : FALSE;
}

// p_result may not alias either operand.
template <typename T, size_t N>
void zor_multiplySquareMatrices(const T* p_left, const T* p_right, T* p_result) {
  const zor::bool_t leftAffine = zor_hasAffineBottomRow<T, N>(p_left);
  const zor::bool_t rightAffine = zor_hasAffineBottomRow<T, N>(p_right);
  const size_t last = N - 1;
  for (size_t column = 0; column < N; ++column) {
    for (size_t row = 0; row < N; ++row) {
      // Known left element: row `last` of an affine left operand (0 before the corner, 1 in it).
      const bool leftKnown = leftAffine && row == last;
      bool started = false;
      T sum = static_cast<T>(0);
      for (size_t j = 0; j < N; ++j) {
        // Known right element: row `last` of an affine right operand.
        const bool rightKnown = rightAffine && j == last;
        if ((leftKnown && j != last) || (rightKnown && column != last)) {
          continue;
        }
        T term;
        if (leftKnown) {
          term = p_right[N * column + j];
        } else if (rightKnown) {
          term = p_left[N * j + row];
        } else {
          term = p_left[N * j + row] * p_right[N * column + j];
        }
        sum = started ? sum + term : term;
        started = true;
      }
      p_result[N * column + row] = sum;
    }
  }
}
