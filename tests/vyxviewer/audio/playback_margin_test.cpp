// The playback margin's rule against a stream played in scripted time: the tracks of a server
// that sends 50 ms of sound every 50 ms, some of them late by a script, and a player that plays
// what is queued in real time and hands each buffer back as it ends. What a person would hear is
// read off the player: each moment it had nothing to play between the first sound and the last
// is a break.
#include "apps/vyxviewer/audio/playback_margin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vyx_playback_margin_test {

using vyx::PlaybackMargin;
using vyx::PlaybackMarginStep;

constexpr int64_t MS = 1000000;
constexpr int64_t TRACK = 50 * MS;

// How a track of the script comes: its lateness past its time, whether it is mute, and whether
// its sound is over by its end. The tracks come in their order, so one that is late holds up
// those due before it comes.
struct Arrival {
  int64_t late = 0;
  bool mute = false;
  bool endsQuiet = false;
};

struct Heard {
  // Each moment the player had nothing to play right after a track whose sound went on, while
  // more tracks were to come, as "<from ms>+<ms>".
  std::vector<std::string> breaks;
  int64_t marginAfter = 0;
  int64_t highestMargin = 0;
  // From the last sounding track's time to when it started playing.
  int64_t lastDelay = 0;
  uint32_t marginBreaks = 0;
  // For each track a sound started with, as the margin told it when the track began playing: the
  // time since the track came, and the margin then.
  std::vector<std::pair<int64_t, int64_t>> startWaits;
};

// Plays p_tracks tracks, the i-th due at i * 50 ms and coming as p_script(i) says.
Heard play(int p_tracks, const std::function<Arrival(int)>& p_script) {
  PlaybackMargin margin;
  Heard heard;
  // What the player holds: each buffer's length, for a track's sound its index (-1 else), and
  // whether its sound goes on past its end.
  struct Buffer {
    int64_t length;
    int track;
    bool soundsOn;
  };
  std::deque<Buffer> playing;
  int64_t headStart = 0;
  bool soundEnded = false;
  int64_t dryFrom = -1;
  const auto started = [&](int64_t p_at) {
    if (playing.front().track >= 0) {
      heard.lastDelay = p_at - static_cast<int64_t>(playing.front().track) * TRACK;
    }
  };
  const auto queue = [&](int64_t p_now, int64_t p_length, int p_track, bool p_soundsOn, int64_t p_startArrival) {
    margin.queued(p_now, p_length, p_startArrival);
    playing.push_back({p_length, p_track, p_soundsOn});
    if (playing.size() == 1) {
      headStart = p_now;
      started(p_now);
    }
  };
  int next = 0;
  int64_t comes = 0;
  for (int64_t now = 0; next < p_tracks || !playing.empty(); now += MS) {
    while (!playing.empty() && headStart + playing.front().length <= now) {
      headStart += playing.front().length;
      soundEnded = playing.front().soundsOn;
      playing.pop_front();
      const int64_t wait = margin.played(now);
      if (wait >= 0) {
        heard.startWaits.emplace_back(wait, margin.getMargin());
      }
      if (!playing.empty()) {
        started(headStart);
      }
    }
    while (next < p_tracks) {
      const Arrival arrival = p_script(next);
      comes = std::max(comes, static_cast<int64_t>(next) * TRACK + arrival.late);
      if (comes > now) {
        break;
      }
      const PlaybackMarginStep step =
          margin.arrive(now, TRACK, arrival.mute ? TRUE : FALSE, arrival.endsQuiet ? TRUE : FALSE);
      heard.highestMargin = std::max(heard.highestMargin, step.m_margin);
      if (arrival.mute) {
        if (step.m_silenceInstead != 0) {
          queue(now, step.m_silenceInstead, -1, false, -1);
        }
      } else {
        if (step.m_silenceBefore != 0) {
          queue(now, step.m_silenceBefore, -1, false, -1);
        }
        queue(now, TRACK, next, !arrival.endsQuiet, step.m_silenceBefore != 0 ? now : -1);
      }
      ++next;
    }
    if (playing.empty() && soundEnded && next < p_tracks) {
      dryFrom = dryFrom < 0 ? now : dryFrom;
    } else if (dryFrom >= 0) {
      heard.breaks.push_back(std::to_string(dryFrom / MS) + "+" + std::to_string((now - dryFrom) / MS));
      dryFrom = -1;
    }
    if (!playing.empty()) {
      soundEnded = false;
    }
  }
  heard.marginAfter = margin.getMargin();
  heard.marginBreaks = margin.getBreaks();
  return heard;
}

// On a quiet machine the tracks come within a few milliseconds of their time: no break, and the
// margin stays where it starts, so the sound trails its time by that much.
TEST(PlaybackMargin, TracksOnTimeKeepTheMarginAndNeverBreak) {
  const Heard heard = play(1200, [](int p_track) { return Arrival{(p_track * 7919) % 9 * MS, false}; });
  static_assert(vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS - 8 >= vyx::AUDIO_PLAYBACK_MARGIN_HEADROOM_MS);
  EXPECT_TRUE(heard.breaks.empty()) << heard.breaks.front();
  EXPECT_EQ(heard.marginAfter, vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS * MS);
  EXPECT_EQ(heard.highestMargin, vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS * MS);
  EXPECT_LE(heard.lastDelay, (vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS + 10) * MS);
  const int64_t margin = vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS * MS;
  EXPECT_EQ(heard.startWaits, (std::vector<std::pair<int64_t, int64_t>>{{margin, margin}}));
}

// A track 80 ms late in a steady tone leaves one break and raises the margin past what it needed;
// the tracks 80 ms late after it leave none, and the margin stays within its bound.
TEST(PlaybackMargin, ATrackEightyMillisecondsLateGrowsTheMarginAndLaterOnesDoNotBreakAgain) {
  const Heard heard = play(400, [](int p_track) {
    return Arrival{p_track == 40 || p_track == 120 || p_track == 200 || p_track == 300 ? 80 * MS : 0, false};
  });
  ASSERT_EQ(heard.breaks.size(), 1u);
  // Track 39 came on time at 1950 ms and played out at 2000 ms plus the margin.
  EXPECT_EQ(heard.breaks.front(), std::to_string(2000 + vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS) + "+" +
                                      std::to_string(80 - vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS));
  EXPECT_EQ(heard.marginBreaks, 1u);
  EXPECT_GE(heard.marginAfter, (80 + vyx::AUDIO_PLAYBACK_MARGIN_HEADROOM_MS) * MS);
  EXPECT_LE(heard.highestMargin, vyx::AUDIO_PLAYBACK_MARGIN_MAX_MS * MS);
  // The sound starts again after the break behind the grown margin, and plays that much after the
  // track came.
  ASSERT_EQ(heard.startWaits.size(), 2u);
  EXPECT_EQ(heard.startWaits[0].first, vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS * MS);
  EXPECT_EQ(heard.startWaits[1].first, heard.startWaits[1].second);
  EXPECT_GE(heard.startWaits[1].first, (80 + vyx::AUDIO_PLAYBACK_MARGIN_HEADROOM_MS) * MS);
}

// Lateness while the sound is mute raises the margin unheard: the tone that follows keeps it, and a
// track as late within the tone leaves no break.
TEST(PlaybackMargin, LatenessInSilenceRaisesTheMarginBeforeTheSoundComes) {
  const Heard heard = play(300, [](int p_track) {
    return Arrival{p_track == 30 || p_track == 200 ? 90 * MS : 0, p_track < 100};
  });
  EXPECT_TRUE(heard.breaks.empty()) << heard.breaks.front();
  EXPECT_GE(heard.marginAfter, 90 * MS);
}

// Once tracks are on time again the margin comes back down slowly, and the sound with it, during
// mute stretches, to where it started; a pause of seconds is the sound stopping, not a late track.
TEST(PlaybackMargin, OnTimeTracksBringTheMarginBackAndAPauseIsNoBreak) {
  const Heard heard = play(3000, [](int p_track) {
    if (p_track >= 2900) {
      return Arrival{2 * 1000 * MS, false};
    }
    return Arrival{p_track == 20 ? 150 * MS : 0, p_track > 100};
  });
  EXPECT_EQ(heard.breaks.size(), 1u);
  EXPECT_EQ(heard.marginBreaks, 1u);
  EXPECT_GE(heard.highestMargin, 150 * MS);
  EXPECT_EQ(heard.marginAfter, vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS * MS);
  EXPECT_LE(heard.lastDelay, (2 * 1000 + vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS + 10) * MS);
}

// The server sends nothing while its capture is mute: a dry spell after a track whose sound had
// ended is the sound pausing, however short, and leaves the margin as it was.
TEST(PlaybackMargin, APauseAfterSoundThatEndedIsNoLateTrack) {
  const Heard heard = play(300, [](int p_track) {
    return Arrival{p_track >= 100 ? 300 * MS : (p_track >= 50 ? 120 * MS : 0), false, p_track == 49 || p_track == 99};
  });
  EXPECT_TRUE(heard.breaks.empty()) << heard.breaks.front();
  EXPECT_EQ(heard.marginBreaks, 0u);
  EXPECT_EQ(heard.highestMargin, vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS * MS);
  // Each of the three sounds begins a margin after its first track came.
  const int64_t margin = vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS * MS;
  EXPECT_EQ(heard.startWaits, (std::vector<std::pair<int64_t, int64_t>>(3, {margin, margin})));
}

// However late the tracks come, the margin stops at its bound.
TEST(PlaybackMargin, TheMarginStopsAtItsBound) {
  const Heard heard = play(200, [](int p_track) { return Arrival{p_track % 40 == 10 ? 600 * MS : 0, false}; });
  EXPECT_EQ(heard.highestMargin, vyx::AUDIO_PLAYBACK_MARGIN_MAX_MS * MS);
}

}  // namespace vyx_playback_margin_test
