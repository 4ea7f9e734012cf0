// The viewer's jitter buffer: how much of the server's sound the playback stream keeps queued ahead
// of what it plays, and what each arriving track does to it.
//
// Tracks come about as fast as they play, each a little early or late; a track that comes later
// than the sound still queued lasts leaves a break. So the stream is held a margin ahead: a track
// that finds the queue empty (the first one, or the first after the stream ran dry) is queued
// behind silence of the margin. The margin starts at AUDIO_PLAYBACK_MARGIN_MIN_MS, soon enough to
// hear the sound with its picture on a quiet machine. On a busy one the tracks come later: a track
// that used more of the margin than AUDIO_PLAYBACK_MARGIN_HEADROOM_MS leaves of it, or came after
// the stream ran dry, raises the margin to its lateness and that headroom (up to
// AUDIO_PLAYBACK_MARGIN_MAX_MS), so that a break happens at most once for such a lateness, and the
// margin comes back down by AUDIO_PLAYBACK_MARGIN_EASE_MS a second once no track has raised it for
// AUDIO_PLAYBACK_MARGIN_HOLD_S seconds.
//
// What is queued changes only where nobody hears it: silence is added ahead of a track after the
// stream ran dry, and a mute track (every sample zero) is played as silence as much longer or
// shorter as brings the sound queued ahead to the margin. Sound is never cut or stretched.
//
// The server sends nothing while what it captures is mute, so the stream also runs dry where the
// sound pauses. A dry spell after a track whose sound had ended, or one longer than
// AUDIO_PLAYBACK_PAUSE_MS (a new connection, a server that captured nothing for a while), is such
// a pause, not a late track: the stream starts again behind the margin as it stands.
//
// The viewer's own part of the sound's delay is that margin: the track a sound starts with begins
// playing a margin after it came, which the stream's handing back of the silence ahead tells.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/zor_threading/mutex.h"

namespace vyx {

constexpr int64_t AUDIO_PLAYBACK_MARGIN_MIN_MS = 40;
constexpr int64_t AUDIO_PLAYBACK_MARGIN_MAX_MS = 250;
constexpr int64_t AUDIO_PLAYBACK_MARGIN_HEADROOM_MS = 20;
constexpr int64_t AUDIO_PLAYBACK_MARGIN_HOLD_S = 20;
constexpr int64_t AUDIO_PLAYBACK_MARGIN_EASE_MS = 5;
constexpr int64_t AUDIO_PLAYBACK_PAUSE_MS = 1000;

// What the playback does with one arriving track; times in nanoseconds.
struct PlaybackMarginStep {
  // Silence queued ahead of the track.
  int64_t m_silenceBefore = 0;
  // For a mute track: the silence played in its place, 0 for none at all.
  int64_t m_silenceInstead = 0;
  // The stream ran dry before this track after it had played: a break in the sound, m_dry long.
  zor::bool_t m_broke = FALSE;
  int64_t m_dry = 0;
  // The margin after this track, and whether it changed with it.
  int64_t m_margin = 0;
  zor::bool_t m_marginChanged = FALSE;
};

class PlaybackMargin {
 public:
  PlaybackMargin() = default;
  PlaybackMargin(const PlaybackMargin&) = delete;
  PlaybackMargin& operator=(const PlaybackMargin&) = delete;

  // A track of p_duration arriving at p_now, mute when every sample of it is zero, ending quiet
  // when its sound is over by its end. Only the thread that queues the tracks calls it.
  PlaybackMarginStep arrive(int64_t p_now, int64_t p_duration, zor::bool_t p_mute, zor::bool_t p_endsQuiet);
  // A buffer of p_duration queued on the stream at p_now, behind what is queued; told before the
  // stream is handed it, since it may play and come back before the handing returns. For the
  // track a sound starts with, behind the margin's silence, p_startArrival is when it came.
  void queued(int64_t p_now, int64_t p_duration, int64_t p_startArrival = -1);
  // The buffer last told queued was not taken by the stream.
  void refused();
  // The oldest queued buffer handed back at p_now: it has played. When the next one is the track a
  // sound starts with, which begins now, the time since that track came; -1 else.
  int64_t played(int64_t p_now);
  // The stream is made anew: the next track starts it. The margin stays.
  void restart();

  int64_t getMargin() const;
  // The buffers queued and not yet handed back.
  uint32_t getQueuedBuffers() const;
  // The sound queued ahead at p_now; negative, the time the stream has been dry.
  int64_t getLead(int64_t p_now) const;
  // The breaks since the viewer started.
  uint32_t getBreaks() const;

 private:
  int64_t leadAt(int64_t p_now) const;
  void ease(int64_t p_now);

  mutable zor::Mutex m_mutex;
  struct QueuedBuffer {
    int64_t m_duration = 0;
    // When the track a sound starts with came; negative for every other buffer.
    int64_t m_startArrival = -1;
  };
  // The queued buffers, oldest (playing) first; the first began at m_headStart.
  zor::List<QueuedBuffer> m_queued;
  uint32_t m_queuedCount = 0;
  int64_t m_queuedTotal = 0;
  int64_t m_headStart = 0;
  // When the queue last ran empty; 0 until the stream first played after a restart.
  int64_t m_dryAt = 0;
  // What the last buffer queued ends with: silence for a mute track, a track's sound that was
  // over by its end, or one that went on.
  enum class LastBufferEnum : uint8_t { SILENCE, ENDED, SOUNDING };
  LastBufferEnum m_last = LastBufferEnum::SILENCE;
  int64_t m_margin = AUDIO_PLAYBACK_MARGIN_MIN_MS * 1000000;
  // The least sound a track found queued ahead since the lead was last brought to the margin;
  // negative, the longest the stream was dry.
  int64_t m_lowestLead = INT64_MAX;
  // From when the margin comes down: a hold after it was last raised, then each second it came
  // down.
  int64_t m_easedAt = 0;
  uint32_t m_breaks = 0;
};

}  // namespace vyx
