// The viewer and the server over a line that goes dead for a while and comes back, the server's
// desktop showing a clock that changes twenty times a second: while the line is down the server's
// memory stays where it was (it does not queue frames for a viewer that reads none); once it is
// back the viewer shows the screen as it is now within a few seconds, before it at most what was on
// its way when the line died and no older picture after it (it does not replay what it missed),
// and its memory is back where it was before.
//
// A hoard grows with what it keeps: the bytes the line would have carried meanwhile, at the rate it
// carried them while live. What either end takes once (the frame on its way at the cut, a new
// connection's buffers, an allocator's pools) does not grow with the outage, and is not counted.
// The test framework before Xlib, whose macros (None, Bool) would rename its declarations.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/desktop_clock.h"
#include "e2e/link_forwarder.h"
#include "e2e/viewer_road.h"

namespace viewer_dead_link {

using namespace viewer_road;
using Clock = std::chrono::steady_clock;

constexpr int64_t kMegabyte = 1024 * 1024;

int64_t residentBytes(pid_t p_pid) { return static_cast<int64_t>(zor_road::processStatusBytes(p_pid, "VmRSS")); }

// The seconds since the picture p_tick shows was drawn, as seen at p_at; negative for a tick not
// drawn yet (which cannot be shown).
double ageOf(const DesktopClock& p_clock, uint32_t p_tick, Clock::time_point p_at) {
  const std::optional<Clock::time_point> drawn = p_clock.drawnAt(p_tick);
  return drawn ? std::chrono::duration<double>(p_at - *drawn).count() : -1.0;
}

// The outage's length in seconds: one the connection outlives, and one past the 30 s after which
// both ends give up a connection on which no byte moves.
class ViewerDeadLink : public ViewerRoad, public testing::WithParamInterface<int> {
 protected:
  // What the viewer's picture shows, read every 20 ms from p_from for p_seconds: (when, tick).
  std::vector<std::pair<Clock::time_point, uint32_t>> readClock(unsigned long p_window,
                                                                const PictureLocation& p_location, double p_seconds) {
    std::vector<std::pair<Clock::time_point, uint32_t>> readings;
    const auto end = Clock::now() + std::chrono::duration<double>(p_seconds);
    while (Clock::now() < end) {
      const auto at = Clock::now();
      if (const std::optional<uint32_t> tick = DesktopClock::readTick(m_viewerDesktop.connection(), p_window, p_location)) {
        readings.emplace_back(at, *tick);
      }
      std::this_thread::sleep_for(20ms);
    }
    return readings;
  }
};

TEST_P(ViewerDeadLink, NeitherEndHoardsAndTheScreenAsItIsComesFirstOnceTheLineIsBack) {
  const int outage = GetParam();
  // The server program without the sanitizers, whose memory is its own; it serves the viewer again
  // after a connection given up during the outage.
  zor_road::ServerProgramProcess server;
  ASSERT_TRUE(server.start(m_options)) << serverLog();
  m_certificate = m_viewer.share(m_directory + "/server.crt", "server.crt");
  ASSERT_FALSE(m_certificate.empty());
  LinkForwarder line;
  ASSERT_EQ(line.start(server.port()), "");
  // The viewer's memory is compared before and after: without the sanitizer's quarantine of freed
  // blocks, which would grow it by itself for a while.
  const char* options = getenv("ASAN_OPTIONS");
  const std::string saved = options != nullptr ? options : "";
  setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
  const unsigned long window =
      startViewer({"--software-rendering", "--host", "127.0.0.1:" + std::to_string(line.port()),
                   "--security-self-signed-certificates", m_certificate});
  if (options != nullptr) {
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  } else {
    unsetenv("ASAN_OPTIONS");
  }
  ASSERT_NE(window, 0u);
  const std::optional<PictureLocation> location = waitForRemotePicture(window, 30s);
  ASSERT_TRUE(location.has_value()) << m_viewer.logText() << serverLog();
  DesktopClock clock;
  ASSERT_TRUE(clock.start(m_serverDesktop.display(), m_serverDesktop.probe().window()));

  // Live before the cut, and settled: the memory of both ends is taken once the clock has run a
  // while.
  const auto live = [&](const std::vector<std::pair<Clock::time_point, uint32_t>>& p_readings) {
    return !p_readings.empty() && ageOf(clock, p_readings.back().second, p_readings.back().first) <= 1.0;
  };
  const uint64_t bytesBefore = line.bytesToClient();
  const auto liveFrom = Clock::now();
  ASSERT_TRUE(live(readClock(window, *location, 8.0))) << m_viewer.logText() << serverLog();
  const double bytesPerSecond = static_cast<double>(line.bytesToClient() - bytesBefore) /
                                std::chrono::duration<double>(Clock::now() - liveFrom).count();
  ASSERT_GT(bytesPerSecond, 0.0);
  const auto withheld = [&](double p_seconds) { return static_cast<int64_t>(bytesPerSecond * p_seconds); };
  const int64_t serverBefore = residentBytes(server.pid());
  const int64_t viewerBefore = residentBytes(m_viewer.pid());
  ASSERT_GT(serverBefore, 0);
  ASSERT_GT(viewerBefore, 0);

  // The server's highest in the first seconds of the outage is its one-time step; what it reaches
  // above that later grows with the outage.
  constexpr double kSettle = 2.0;
  line.pause();
  const auto cut = Clock::now();
  int64_t serverSettled = serverBefore;
  int64_t serverPeak = serverBefore;
  std::ostringstream serverSeen;
  for (int sample = 0; Clock::now() < cut + std::chrono::seconds(outage); ++sample) {
    const int64_t now = residentBytes(server.pid());
    serverPeak = std::max(serverPeak, now);
    if (Clock::now() < cut + std::chrono::duration<double>(kSettle)) {
      serverSettled = serverPeak;
    }
    if (sample % 4 == 0) {
      serverSeen << " " << now / kMegabyte;
    }
    std::this_thread::sleep_for(250ms);
  }
  line.resume();
  const auto back = Clock::now();
  // Less than a quarter of what it did not send after its first seconds.
  EXPECT_LE(serverPeak - serverSettled, withheld(outage - kSettle) / 4)
      << "the server grew from " << serverBefore / kMegabyte << " MB (" << serverSettled / kMegabyte
      << " MB after " << kSettle << " s) to " << serverPeak / kMegabyte << " MB, the line carrying "
      << bytesPerSecond / kMegabyte << " MB/s while live; each second:" << serverSeen.str() << "\n"
      << serverLog();

  if (outage >= 30) {
    // Both ends gave the connection up meanwhile: the host page is back, and Return connects again.
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(xdotool("windowfocus --sync " + std::to_string(window)), 0);
    ASSERT_EQ(xdotool("key Return"), 0);
  }

  // The first picture at most a second old comes within three seconds (of the new connection for
  // the long outage), and every picture after it is at least as new.
  const std::vector<std::pair<Clock::time_point, uint32_t>> readings = readClock(window, *location, 6.0);
  const auto fresh = std::find_if(readings.begin(), readings.end(), [&](const auto& p_reading) {
    return ageOf(clock, p_reading.second, p_reading.first) <= 1.0;
  });
  std::ostringstream shown;
  for (const auto& reading : readings) {
    shown << std::chrono::duration<double>(reading.first - back).count() << "s: "
          << ageOf(clock, reading.second, reading.first) << "s old\n";
  }
  ASSERT_NE(fresh, readings.end()) << shown.str() << m_viewer.logText() << serverLog();
  EXPECT_LE(std::chrono::duration<double>(fresh->first - back).count(), outage >= 30 ? 4.0 : 3.0) << shown.str();
  for (auto later = fresh; later != readings.end(); ++later) {
    EXPECT_GE(later->second, fresh->second) << "an older picture after the live one\n" << shown.str();
  }
  // What shows before it is at most what was on its way when the line died, a second of the clock,
  // not a replay of the outage's pictures.
  if (fresh != readings.begin()) {
    const auto [oldest, newest] = std::minmax_element(
        readings.begin(), fresh, [](const auto& p_a, const auto& p_b) { return p_a.second < p_b.second; });
    EXPECT_LE(newest->second - oldest->second, 20u) << "the pictures the viewer missed replayed\n" << shown.str();
  }

  // The viewer's memory half a minute on.
  std::ostringstream viewerSeen;
  while (Clock::now() < back + 30s) {
    viewerSeen << " " << residentBytes(m_viewer.pid()) / kMegabyte;
    std::this_thread::sleep_for(2s);
  }
  const int64_t viewerAfter = residentBytes(m_viewer.pid());
  // Less than the pictures it missed, which a viewer that kept or replayed them would hold at least;
  // the C library keeps what the burst after the line came back freed, a step of tens of MB.
  EXPECT_LE(viewerAfter - viewerBefore, withheld(outage))
      << "the viewer grew from " << viewerBefore / kMegabyte << " MB to " << viewerAfter / kMegabyte
      << " MB, the line carrying " << bytesPerSecond / kMegabyte
      << " MB/s while live; every two seconds after the line came back:" << viewerSeen.str();
  printf("down %d s, %.1f MB/s while live: server %lld -> at most %lld MB while down; viewer %lld -> %lld MB 30 s "
         "after; live picture %.2f s after the line came back, %u connections\n",
         outage, bytesPerSecond / kMegabyte, static_cast<long long>(serverBefore / kMegabyte),
         static_cast<long long>(serverPeak / kMegabyte),
         static_cast<long long>(viewerBefore / kMegabyte), static_cast<long long>(viewerAfter / kMegabyte),
         std::chrono::duration<double>(fresh->first - back).count(), line.connections());
  clock.stop();
  m_viewer.stop();
  EXPECT_EQ(server.stop(), 0) << serverLog();
}

INSTANTIATE_TEST_SUITE_P(Outages, ViewerDeadLink, testing::Values(10, 40),
                         [](const testing::TestParamInfo<int>& p_info) {
                           return "Down" + std::to_string(p_info.param) + "s";
                         });

}  // namespace viewer_dead_link
