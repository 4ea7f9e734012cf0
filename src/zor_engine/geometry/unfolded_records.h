// Emptying a scene's unfolded records at the start of a layout: every set reference of every
// record is released and the size goes to 0, but the records' storage stays for the next frame,
// so a warm frame of a scene that does not grow allocates nothing. The scene's own clear (which
// frees the storage) is left for when the scene stops being laid out.
#pragma once

#include <cstddef>

#include "zor_common/containers/array.h"

namespace zor {

template <typename Record>
void zor_emptyUnfoldedRecords(Array<Record>& p_records) {
  for (size_t i = 0; i < p_records.getSize(); ++i) {
    p_records[i].releaseReferences();
  }
  (void)p_records.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  (void)p_records.resize(0);
}

}  // namespace zor
