#include "apps/vyxviewer/audio/playback_margin.h"

#include <algorithm>

#include "zor_common/zor_threading/mutex_guard.h"

namespace vyx {

using namespace zor;

namespace {

constexpr int64_t MILLISECOND = 1000000;
constexpr int64_t SECOND = 1000 * MILLISECOND;

}  // namespace

int64_t PlaybackMargin::leadAt(int64_t p_now) const {
  if (m_queued.isEmpty()) {
    return m_dryAt != 0 ? std::min<int64_t>(0, m_dryAt - p_now) : 0;
  }
  // The handing back runs on the audio context's own thread and may come late: as far as this side
  // knows, a stream with sound queued has not run dry.
  return std::max<int64_t>(0, m_queuedTotal - (p_now - m_headStart));
}

void PlaybackMargin::ease(int64_t p_now) {
  const int64_t seconds = (p_now - m_easedAt) / SECOND;
  if (seconds <= 0) {
    return;
  }
  m_margin = std::max(AUDIO_PLAYBACK_MARGIN_MIN_MS * MILLISECOND,
                      m_margin - seconds * AUDIO_PLAYBACK_MARGIN_EASE_MS * MILLISECOND);
  m_easedAt += seconds * SECOND;
}

PlaybackMarginStep PlaybackMargin::arrive(int64_t p_now, int64_t p_duration, bool_t p_mute, bool_t p_endsQuiet) {
  MutexGuard guard(m_mutex);
  PlaybackMarginStep step;
  const int64_t before = m_margin;
  ease(p_now);
  const bool_t empty = m_queued.isEmpty();
  const int64_t lead = leadAt(p_now);
  const bool_t starting =
      empty && (m_dryAt == 0 || m_last == LastBufferEnum::ENDED || -lead > AUDIO_PLAYBACK_PAUSE_MS * MILLISECOND)
          ? TRUE
          : FALSE;
  if (!starting) {
    // Silence played for a mute track cut nothing off: the stream ran dry unheard, but as late.
    if (empty && m_last == LastBufferEnum::SOUNDING) {
      step.m_broke = TRUE;
      step.m_dry = -lead;
      ++m_breaks;
    }
    m_lowestLead = std::min(m_lowestLead, lead);
  }
  // The margin changes where the lead can follow it unheard: at a mute track, which is played as
  // long as brings the lead to the margin, and where the stream starts again behind it.
  if (p_mute || empty) {
    const int64_t headroom = AUDIO_PLAYBACK_MARGIN_HEADROOM_MS * MILLISECOND;
    if (m_lowestLead < headroom) {
      m_margin = std::min(AUDIO_PLAYBACK_MARGIN_MAX_MS * MILLISECOND, m_margin + headroom - m_lowestLead);
      m_easedAt = p_now + AUDIO_PLAYBACK_MARGIN_HOLD_S * SECOND;
    }
    m_lowestLead = INT64_MAX;
  }
  if (p_mute) {
    step.m_silenceInstead = std::max<int64_t>(0, p_duration + m_margin - std::max<int64_t>(lead, 0));
  } else if (empty) {
    step.m_silenceBefore = m_margin;
  }
  m_last = p_mute ? LastBufferEnum::SILENCE : (p_endsQuiet ? LastBufferEnum::ENDED : LastBufferEnum::SOUNDING);
  step.m_marginChanged = m_margin != before ? TRUE : FALSE;
  step.m_margin = m_margin;
  return step;
}

void PlaybackMargin::queued(int64_t p_now, int64_t p_duration, int64_t p_startArrival) {
  MutexGuard guard(m_mutex);
  if (m_queued.isEmpty()) {
    m_headStart = p_now;
  }
  QueuedBuffer buffer;
  buffer.m_duration = p_duration;
  buffer.m_startArrival = p_startArrival;
  m_queued.pushBack(buffer);
  m_queuedTotal += p_duration;
  ++m_queuedCount;
}

void PlaybackMargin::refused() {
  MutexGuard guard(m_mutex);
  if (m_queued.isEmpty()) {
    return;
  }
  m_queuedTotal -= m_queued.back().m_duration;
  m_queued.popBack();
  --m_queuedCount;
}

int64_t PlaybackMargin::played(int64_t p_now) {
  MutexGuard guard(m_mutex);
  if (m_queued.isEmpty()) {
    return -1;
  }
  m_queuedTotal -= m_queued.front().m_duration;
  m_queued.popFront();
  --m_queuedCount;
  if (m_queued.isEmpty()) {
    m_dryAt = std::max<int64_t>(p_now, 1);
    return -1;
  }
  m_headStart = p_now;
  const int64_t arrival = m_queued.front().m_startArrival;
  return arrival >= 0 ? p_now - arrival : -1;
}

void PlaybackMargin::restart() {
  MutexGuard guard(m_mutex);
  m_dryAt = 0;
  m_lowestLead = INT64_MAX;
}

int64_t PlaybackMargin::getMargin() const {
  MutexGuard guard(m_mutex);
  return m_margin;
}

uint32_t PlaybackMargin::getQueuedBuffers() const {
  MutexGuard guard(m_mutex);
  return m_queuedCount;
}

int64_t PlaybackMargin::getLead(int64_t p_now) const {
  MutexGuard guard(m_mutex);
  return leadAt(p_now);
}

uint32_t PlaybackMargin::getBreaks() const {
  MutexGuard guard(m_mutex);
  return m_breaks;
}

}  // namespace vyx
