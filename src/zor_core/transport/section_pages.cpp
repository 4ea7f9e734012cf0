#include "zor_core/transport/section_pages.h"

#include <sys/mman.h>

#include <cstring>

#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

SectionPages::SectionPages() : m_lock(), m_spares(), m_spareCount(0), m_spareBytes(0) {}

SectionPages::~SectionPages() {
  for (size_t i = 0; i < m_spareCount; ++i) {
    unmap(m_spares[i].m_pages, m_spares[i].m_length);
  }
}

size_t SectionPages::lengthOf(uint64_t p_size) {
  const uint64_t page = p_size < LARGE_PAGE_SIZE ? PAGE_SIZE : LARGE_PAGE_SIZE;
  return static_cast<size_t>((p_size + page - 1) & ~(page - 1));
}

unsigned char* SectionPages::map(size_t p_length) {
  if (p_length < LARGE_PAGE_SIZE) {
    void* pages = mmap(nullptr, p_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages != MAP_FAILED ? static_cast<unsigned char*>(pages) : nullptr;
  }
  // One large page more than asked, so that a boundary falls inside; the slack goes back at once.
  void* raw = mmap(nullptr, p_length + LARGE_PAGE_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) {
    return nullptr;
  }
  const uintptr_t start = (reinterpret_cast<uintptr_t>(raw) + LARGE_PAGE_SIZE - 1) & ~(LARGE_PAGE_SIZE - 1);
  const size_t head = start - reinterpret_cast<uintptr_t>(raw);
  if (head > 0) {
    munmap(raw, head);
  }
  if (head < LARGE_PAGE_SIZE) {
    munmap(reinterpret_cast<void*>(start + p_length), LARGE_PAGE_SIZE - head);
  }
  // Without large pages the section still works, in small ones.
  madvise(reinterpret_cast<void*>(start), p_length, MADV_HUGEPAGE);
  return reinterpret_cast<unsigned char*>(start);
}

unsigned char* SectionPages::grow(unsigned char* p_pages, size_t p_length, size_t p_newLength) {
  void* grown = mremap(p_pages, p_length, p_newLength, 0);
  if (grown != MAP_FAILED) {
    return static_cast<unsigned char*>(grown);
  }
  // Moved to a boundary of its own, large pages stay large.
  unsigned char* target = map(p_newLength);
  if (target == nullptr) {
    return nullptr;
  }
  grown = mremap(p_pages, p_length, p_newLength, MREMAP_MAYMOVE | MREMAP_FIXED, target);
  if (grown == MAP_FAILED) {
    munmap(target, p_newLength);
    return nullptr;
  }
  return static_cast<unsigned char*>(grown);
}

void SectionPages::unmap(unsigned char* p_pages, size_t p_length) { munmap(p_pages, p_length); }

unsigned char* SectionPages::takeSpare(size_t p_least, size_t p_most, size_t& p_length) {
  MutexGuard guard(m_lock);
  size_t best = m_spareCount;
  for (size_t i = 0; i < m_spareCount; ++i) {
    const size_t length = m_spares[i].m_length;
    if (length >= p_least && length <= p_most && (best == m_spareCount || length < m_spares[best].m_length)) {
      best = i;
    }
  }
  if (best == m_spareCount) {
    return nullptr;
  }
  unsigned char* pages = m_spares[best].m_pages;
  p_length = m_spares[best].m_length;
  m_spareBytes -= p_length;
  // The rest keep their order, oldest first.
  memmove(m_spares + best, m_spares + best + 1, (m_spareCount - best - 1) * sizeof(Spare));
  --m_spareCount;
  return pages;
}

void SectionPages::giveBack(unsigned char* p_pages, size_t p_length) {
  if (p_length > MAX_SPARE_BYTES) {
    unmap(p_pages, p_length);
    return;
  }
  // The pages just released are what the next sections of the same streams ask for: the oldest
  // spares make room for them, so spares left by an earlier burst of other sizes cannot keep the
  // sections of the present ones from being kept.
  Spare evicted[MAX_SPARES];
  size_t evictedCount = 0;
  {
    MutexGuard guard(m_lock);
    size_t oldest = 0;
    while (m_spareCount - oldest == MAX_SPARES || m_spareBytes + p_length > MAX_SPARE_BYTES) {
      evicted[evictedCount++] = m_spares[oldest];
      m_spareBytes -= m_spares[oldest].m_length;
      ++oldest;
    }
    m_spareCount -= oldest;
    memmove(m_spares, m_spares + oldest, m_spareCount * sizeof(Spare));
    m_spares[m_spareCount++] = Spare{p_pages, p_length};
    m_spareBytes += p_length;
  }
  // Unmapped without the lock, which the receiving and the releasing threads share.
  for (size_t i = 0; i < evictedCount; ++i) {
    unmap(evicted[i].m_pages, evicted[i].m_length);
  }
}

}  // namespace zor
