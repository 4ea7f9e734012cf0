// Pages of their own for the large sections of the transport's messages, and the spares that
// released messages give back to the receiver or sender that made them, for its next sections.
//
// On this kind of machine a fresh 4 KiB page faulted in costs more than copying it, so a large
// section is mapped on its own (from 2 MiB on in 2 MiB pages, where the system has
// them), grows by remapping its pages rather than by copying them, and once its message is
// released stays mapped as a spare, which the next section takes already faulted in. The spares
// stay resident (pages the system could take back under pressure would fault in again just when
// memory is short) and are bounded together to what a burst of large messages on a few streams
// holds; every spare is unmapped with the last holder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

class SectionPages : public RefCountedData {
 public:
  // From here a section gets pages of its own, and from LARGE_PAGE_SIZE on large ones.
  static constexpr uint64_t MAPPED_SECTION_SIZE = 256 * 1024;
  static constexpr size_t LARGE_PAGE_SIZE = 2 * 1024 * 1024;
  static constexpr size_t PAGE_SIZE = 4096;
  static constexpr size_t MAX_SPARES = 16;
  static constexpr size_t MAX_SPARE_BYTES = 128 * 1024 * 1024;

  SectionPages();
  ~SectionPages() override;
  SectionPages(const SectionPages&) = delete;
  SectionPages& operator=(const SectionPages&) = delete;

  // Whole pages covering p_size bytes: large ones from LARGE_PAGE_SIZE on.
  static size_t lengthOf(uint64_t p_size);
  // p_length bytes (a lengthOf) of new pages, the large ones from a large page's boundary; null
  // when the system has no room.
  static unsigned char* map(size_t p_length);
  // The pages grown to p_newLength, in place when the room after them is free and moved whole
  // otherwise (their page tables, not their bytes); null, the pages as they were, when the system
  // has no room.
  static unsigned char* grow(unsigned char* p_pages, size_t p_length, size_t p_newLength);
  static void unmap(unsigned char* p_pages, size_t p_length);

  // The smallest spare of p_least to p_most bytes, its length in p_length; null when none fits.
  unsigned char* takeSpare(size_t p_least, size_t p_most, size_t& p_length);
  // Keeps the pages as the newest spare, unmapping the oldest ones while the bounds leave no room
  // for it; pages larger than all the spares together may hold are unmapped.
  void giveBack(unsigned char* p_pages, size_t p_length);

 private:
  // Oldest first.
  struct Spare {
    unsigned char* m_pages;
    size_t m_length;
  };
  Mutex m_lock;
  Spare m_spares[MAX_SPARES];
  size_t m_spareCount;
  size_t m_spareBytes;
};

}  // namespace zor
