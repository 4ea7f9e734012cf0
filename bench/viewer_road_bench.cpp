// The viewer's road at 1920 x 1080: the built viewer on a desktop of its own (Xvfb with openbox)
// connected over the secure WebSocket to the loopback server, which captures the server's desktop
// at 60 screens a second and encodes "qoi"; the desktop probe's window there changes over the
// whole screen every frame. Set beside the server road bench's own viewer connection (in this
// process, the same loopback server, the same frames), which acknowledges each frame as it is
// delivered: both are counted by the server, as the frame acknowledgements it receives. Figures:
// acknowledged frames per second of each (each road alone), the change-to-acknowledgement median of
// each (a change drawn into the probe's window until the server holds its frame's acknowledgement,
// which the viewer sends once the frame is shown in its window; both roads connected and timed on
// the same changes), their ratio, and the median from a key
// that `xdotool key` types on the viewer's desktop until the probe reports it. The machine's load
// average is printed at the start and the end of the run.
//
// The viewer draws with the device it chooses itself (no --software-rendering): on a machine
// without a GPU that is the software device, as for a user. The key's time is taken when the viewer's X
// server hands the key out (this process listens to the viewer window's keys over a connection of
// its own) and the report's when the probe's file changes, so that neither the time xdotool takes
// to start and to end nor a polling interval of the bench counts in the figure.
//
// A viewer that acknowledges no frame within 20 s gets no figures, and one whose keys do not reach
// the probe no key figure: the run says so. The server road's viewer is measured either way.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "e2e/road_support.h"
#include "e2e/viewer_desktops.h"
#include "e2e/viewer_launcher.h"
#include "road_bench_support.h"
#include "zor_common/wrappers/w_server_transport.h"

namespace {

using road_bench::millisecondsBetween;
using road_bench::percentile;
using zor_road::Clock;
constexpr double RATE_SECONDS = 6.0;
constexpr int LATENCY_SAMPLES = 40;
constexpr int KEY_SAMPLES = 30;
// The server's capture rate and its period, the pace of the changes too.
constexpr int CAPTURE_RATE = 60;
constexpr std::chrono::microseconds CAPTURE_PERIOD{1000000 / CAPTURE_RATE};
// The step from one quiet spell's share of a capture period to the next one's, in 1/LATENCY_SAMPLES
// of the period: prime to their number, so that the spells take every share once.
constexpr int SHARE_STEP = 17;
static_assert(std::gcd(SHARE_STEP, LATENCY_SAMPLES) == 1);

struct Figures {
  double viewerFps = 0.0;
  double roadFps = 0.0;
  double ackMedianMs = 0.0;
  double ack95Ms = 0.0;
  double roadAckMedianMs = 0.0;
  double roadAck95Ms = 0.0;
  std::string loadAtStart;
  std::string loadAtEnd;
  double keyMedianMs = 0.0;
  size_t keySamples = 0;
  // Why the viewer's road was not measured; empty when it was.
  std::string skipped;
  bool scenePrepared = false;
  // The viewer's road is connected after its own part, for the latencies taken beside the road's.
  bool viewerConnected = false;
  size_t latencySamples = 0;
};
Figures g_figures;

int64_t nanosecondsOf(Clock::time_point p_time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(p_time.time_since_epoch()).count();
}

// In the server child: the time each frame acknowledgement is read, one line of steady-clock
// nanoseconds each (the clock is the system's monotonic one, the same in every process).
class AcknowledgementClock : public zor::WServerTransport {
 public:
  AcknowledgementClock(zor::IServerTransport* p_inner, std::string p_path) : m_path(std::move(p_path)) {
    m_interfaceObject = p_inner;
  }
  zor::IObject* receiveMessageObject(zor::DataMessage*& p_message, zor::bool_t& p_error,
                                     const zor::AllowedClasses& p_allowed) override {
    zor::IObject* object = zor::WServerTransport::receiveMessageObject(p_message, p_error, p_allowed);
    if (object != nullptr && object->getClassName() == "@302") {
      const std::string line = std::to_string(nanosecondsOf(Clock::now())) + "\n";
      const int file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (file >= 0) {
        (void)!write(file, line.data(), line.size());
        close(file);
      }
    }
    return object;
  }

 private:
  std::string m_path;
};

// The acknowledgement times written so far.
std::vector<int64_t> acknowledgements(const std::string& p_path) {
  std::vector<int64_t> times;
  for (const std::string& line : viewer_road::linesOf(viewer_road::readWholeFile(p_path))) {
    times.push_back(std::atoll(line.c_str()));
  }
  return times;
}

size_t countBetween(const std::vector<int64_t>& p_times, int64_t p_from, int64_t p_to) {
  return static_cast<size_t>(std::count_if(p_times.begin(), p_times.end(),
                                           [&](int64_t p_time) { return p_time >= p_from && p_time < p_to; }));
}

// The first three fields of /proc/loadavg: the load over 1, 5 and 15 minutes.
std::string loadAverage() {
  std::string text = viewer_road::readWholeFile("/proc/loadavg");
  size_t at = 0;
  for (int field = 0; field < 3 && at != std::string::npos; ++field) {
    at = text.find(' ', at + 1);
  }
  return at == std::string::npos ? text : text.substr(0, at);
}

// Shows a change every 60th of a second for p_seconds; the times each run began and ended.
void changeForSeconds(road_bench::ScreenChanges& p_changes, double p_seconds, uint32_t& p_index,
                      Clock::time_point& p_start, Clock::time_point& p_end) {
  p_start = Clock::now();
  uint32_t shown = 0;
  while (millisecondsBetween(p_start, Clock::now()) < p_seconds * 1000.0) {
    p_changes.show(++p_index);
    ++shown;
    std::this_thread::sleep_until(p_start + CAPTURE_PERIOD * shown);
  }
  p_end = Clock::now();
}

// Everything both roads share, made before this process runs a thread of the framework: the
// server's desktop, the viewer's desktop, and a loopback server child for each road.
struct Scene {
  std::string directory;
  viewer_road::ServerDesktop serverDesktop;
  viewer_road::ViewerDesktop viewerDesktop;
  viewer_road::ViewerLauncher viewer;
  zor_road::RoadServerOptions viewerOptions;
  zor_road::RoadServerOptions roadOptions;
  zor_road::RoadServerProcess viewerServer;
  zor_road::RoadServerProcess roadServer;
  road_bench::ScreenChanges changes;
  uint32_t index = 0;
  std::string failed;

  std::string viewerAcks() const { return directory + "/viewer-acks.txt"; }
  std::string roadAcks() const { return directory + "/road-acks.txt"; }

  bool prepare() {
    char folder[] = "/tmp/vyx_viewer_road_bench_XXXXXX";
    if (mkdtemp(folder) == nullptr) {
      failed = "no directory";
      return false;
    }
    directory = folder;
    failed = serverDesktop.start(directory, "1920x1080x24");
    if (failed.empty()) failed = viewerDesktop.start();
    if (failed.empty()) failed = viewer.prepare();
    if (!failed.empty()) {
      return false;
    }
    if (!changes.open(serverDesktop.display(), serverDesktop.probe().window())) {
      failed = "no connection to the server's desktop";
      return false;
    }
    changes.show(++index);
    for (auto* options : {&viewerOptions, &roadOptions}) {
      options->display = serverDesktop.display();
      options->codec = "qoi";
      options->captureRate = CAPTURE_RATE;
      options->directory = directory + (options == &viewerOptions ? "/viewer-server" : "/road-server");
      if (mkdir(options->directory.c_str(), 0755) != 0) {
        failed = "no server directory";
        return false;
      }
      const std::string acks = options == &viewerOptions ? viewerAcks() : roadAcks();
      options->decorateTransport = [acks](zor::IServerTransport* p_transport) -> zor::IServerTransport* {
        return new AcknowledgementClock(p_transport, acks);
      };
    }
    if (!viewerServer.start(viewerOptions) || !roadServer.start(roadOptions)) {
      failed = "a loopback server did not start";
      return false;
    }
    return true;
  }
  ~Scene() {
    viewer.stop();
    (void)viewerServer.stop();
    (void)roadServer.stop();
    changes.close();
    viewerDesktop.end();
    serverDesktop.end();
    if (!directory.empty()) {
      (void)system(("rm -rf '" + directory + "'").c_str());
    }
  }
};

Scene* g_scene = nullptr;

Clock::time_point deadlineAfter(double p_seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(p_seconds));
}

// The milliseconds left until p_deadline, for poll(2); 0 once it passed.
int millisecondsLeft(Clock::time_point p_deadline) {
  const double left = millisecondsBetween(Clock::now(), p_deadline);
  return left <= 0.0 ? 0 : static_cast<int>(left) + 1;
}

// This process's own connection to the viewer's desktop, told of each key press its window gets:
// the X server hands the press to the viewer and to it alike.
struct KeyWatch {
  Display* display = nullptr;

  bool open(const std::string& p_display, unsigned long p_window) {
    display = XOpenDisplay(p_display.c_str());
    if (display == nullptr) {
      return false;
    }
    XSelectInput(display, p_window, KeyPressMask);
    XSync(display, False);
    return true;
  }
  void drain() {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
  }
  // Waits at most p_seconds for the next key press; the time it came.
  bool waitForPress(double p_seconds, Clock::time_point& p_time) {
    const Clock::time_point deadline = deadlineAfter(p_seconds);
    for (;;) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
          p_time = Clock::now();
          return true;
        }
      }
      const int left = millisecondsLeft(deadline);
      pollfd ready = {ConnectionNumber(display), POLLIN, 0};
      if (left == 0 || poll(&ready, 1, left) <= 0) {
        return false;
      }
    }
  }
  ~KeyWatch() {
    if (display != nullptr) {
      XCloseDisplay(display);
    }
  }
};

// Waits at most p_seconds until the probe has reported p_line after its p_from-th event, woken by
// each change of its file; the time the line was seen.
bool waitForProbeLine(const viewer_road::DesktopProbe& p_probe, const std::string& p_path, size_t p_from,
                      const std::string& p_line, double p_seconds, Clock::time_point& p_time) {
  const int changes = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (changes < 0 || inotify_add_watch(changes, p_path.c_str(), IN_MODIFY) < 0) {
    if (changes >= 0) {
      close(changes);
    }
    return false;
  }
  const Clock::time_point deadline = deadlineAfter(p_seconds);
  bool found = false;
  for (;;) {
    // Looked at after the watch is set, so a line written before it is found here.
    const std::vector<std::string> events = p_probe.events(p_from);
    if (std::find(events.begin(), events.end(), p_line) != events.end()) {
      p_time = Clock::now();
      found = true;
      break;
    }
    const int left = millisecondsLeft(deadline);
    pollfd ready = {changes, POLLIN, 0};
    if (left == 0 || poll(&ready, 1, left) < 0) {
      break;
    }
    char buffer[4096];
    while (read(changes, buffer, sizeof(buffer)) > 0) {
    }
  }
  close(changes);
  return found;
}

// Waits at most p_seconds for an acknowledgement after p_after in p_path; its time.
bool waitForAcknowledgement(const std::string& p_path, int64_t p_after, double p_seconds, int64_t& p_time) {
  return zor_road::pollFor(
      [&] {
        for (int64_t time : acknowledgements(p_path)) {
          if (time > p_after) {
            p_time = time;
            return true;
          }
        }
        return false;
      },
      p_seconds);
}

// One change after a quiet spell, p_samples times: each change's frame is the first acknowledged
// after it in each of p_acks, the acknowledgements of the roads connected. With both roads
// connected, both are timed on the same changes at the same moments, so a load that comes and goes
// meets both alike. The latencies in milliseconds, a list for each of p_acks; a change that one road
// does not acknowledge within 2 s counts for none.
//
// The servers grab on a fixed grid of capture periods, so a spell of a whole number of periods would
// put every change at the same place between two grabs, and the median would be the path's time
// rounded up to the grid: a step function that jumps a whole period when the path crosses a grid
// line. Each spell is therefore 150 ms plus a share of one period, the shares spread evenly over the
// period in an order unrelated to time, so that the changes meet the grid at every phase and the
// medians follow the paths' own times (plus half a period on average).
std::vector<std::vector<double>> changeToAcknowledgement(Scene& p_scene, const std::vector<std::string>& p_acks,
                                                         int p_samples) {
  std::vector<std::vector<double>> latencies(p_acks.size());
  for (int sample = 0; sample < p_samples; ++sample) {
    const int64_t share = static_cast<int64_t>(sample) * SHARE_STEP % p_samples;
    std::this_thread::sleep_for(std::chrono::milliseconds(150) + CAPTURE_PERIOD * share / p_samples);
    const auto drawn = Clock::now();
    p_scene.changes.show(++p_scene.index);
    std::vector<int64_t> times(p_acks.size());
    bool all = true;
    for (size_t road = 0; all && road < p_acks.size(); ++road) {
      all = waitForAcknowledgement(p_acks[road], nanosecondsOf(drawn), 2.0, times[road]);
    }
    for (size_t road = 0; all && road < p_acks.size(); ++road) {
      latencies[road].push_back(static_cast<double>(times[road] - nanosecondsOf(drawn)) / 1e6);
    }
  }
  return latencies;
}

void BM_ViewerRoad(benchmark::State& p_state) {
  g_figures.loadAtStart = loadAverage();
  g_scene = new Scene();
  Scene& scene = *g_scene;
  if (!scene.prepare()) {
    g_figures.skipped = scene.failed;
    p_state.SkipWithError(scene.failed.c_str());
    return;
  }
  g_figures.scenePrepared = true;
  const std::string certificate = scene.viewer.share(scene.viewerOptions.directory + "/server.crt", "server.crt");
  const std::string started =
      scene.viewer.start({"--host", "127.0.0.1:" + std::to_string(scene.viewerServer.port()),
                          "--security-self-signed-certificates", certificate},
                         scene.viewerDesktop.display());
  const unsigned long window = started.empty() ? scene.viewer.findWindow(scene.viewerDesktop.display()) : 0;
  int64_t first = 0;
  if (window == 0) {
    g_figures.skipped = "the viewer's window did not show";
  } else {
    // The first frames follow the connection; a change keeps them coming while it is made.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (first == 0 && Clock::now() < deadline) {
      scene.changes.show(++scene.index);
      (void)waitForAcknowledgement(scene.viewerAcks(), 0, 0.5, first);
    }
    if (first == 0) {
      g_figures.skipped = "the viewer's road does not connect yet: no frame acknowledged within 20 s";
    }
  }
  if (!g_figures.skipped.empty()) {
    // Its connection would keep the server capturing beside the next road's.
    scene.viewer.stop();
    p_state.SkipWithError(g_figures.skipped.c_str());
    return;
  }
  for (auto _ : p_state) {
    Clock::time_point start;
    Clock::time_point end;
    changeForSeconds(scene.changes, RATE_SECONDS, scene.index, start, end);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t acknowledged =
        countBetween(acknowledgements(scene.viewerAcks()), nanosecondsOf(start), nanosecondsOf(end));
    g_figures.viewerFps = static_cast<double>(acknowledged) / (millisecondsBetween(start, end) / 1000.0);

    // A key on the viewer's desktop until the probe has it.
    std::vector<double> keys;
    const std::string display = scene.viewerDesktop.display();
    (void)viewer_road::runOnDisplay(display, "timeout 10 xdotool windowactivate --sync " + std::to_string(window) +
                                                 " >/dev/null 2>&1");
    KeyWatch watch;
    const bool watching = watch.open(display, window);
    for (int sample = 0; watching && sample < KEY_SAMPLES; ++sample) {
      watch.drain();
      const size_t from = scene.serverDesktop.probe().events().size();
      const std::string command = "DISPLAY=" + display + " timeout 10 xdotool key a >/dev/null 2>&1";
      FILE* xdotool = popen(command.c_str(), "r");
      Clock::time_point pressed;
      Clock::time_point reported;
      const bool reached = xdotool != nullptr && watch.waitForPress(10.0, pressed) &&
                           waitForProbeLine(scene.serverDesktop.probe(), scene.directory + "/probe.txt", from,
                                            "key press a", 2.0, reported);
      if (xdotool != nullptr) {
        (void)pclose(xdotool);
      }
      if (!reached) {
        // A viewer that sends no keys yet sends none of the others either.
        break;
      }
      keys.push_back(millisecondsBetween(pressed, reported));
    }
    g_figures.keySamples = keys.size();
    g_figures.keyMedianMs = percentile(keys, 0.5);
    p_state.SetIterationTime(RATE_SECONDS);
  }
  // The viewer stays connected: the latencies are taken with both roads connected (the next part).
  g_figures.viewerConnected = true;
  p_state.counters["fps"] = g_figures.viewerFps;
  if (g_figures.keySamples > 0) {
    p_state.counters["key_median_ms"] = g_figures.keyMedianMs;
  }
}

// The server road bench's viewer connection on the same server, desktop and frames.
void BM_ServerRoadViewer(benchmark::State& p_state) {
  if (g_scene == nullptr || !g_figures.scenePrepared) {
    p_state.SkipWithError("the scene did not start");
    return;
  }
  Scene& scene = *g_scene;
  FILE* log = fopen((scene.directory + "/road-viewer.log").c_str(), "w");
  if (log == nullptr || zor_road::startRoadModules(log) == nullptr) {
    p_state.SkipWithError("the modules did not start");
    return;
  }
  {
    zor_road::ViewerFrames frames;
    zor_road::RoadViewer viewer(frames);
    const std::string connected = viewer.connect(scene.roadOptions, scene.roadServer.port());
    if (!connected.empty() || !viewer.startFirstScreen().empty() ||
        !frames.waitFor([&] { return frames.frames > 0; }, 10.0)) {
      p_state.SkipWithError(("the server road did not start: " + connected).c_str());
    } else {
      for (auto _ : p_state) {
        // With the viewer connected, both roads on the same changes: the window's acknowledgement
        // follows the shown frame, the road's the delivered one.
        std::vector<std::string> acks{scene.roadAcks()};
        if (g_figures.viewerConnected) {
          acks.push_back(scene.viewerAcks());
        }
        const std::vector<std::vector<double>> latencies = changeToAcknowledgement(scene, acks, LATENCY_SAMPLES);
        g_figures.roadAckMedianMs = percentile(latencies[0], 0.5);
        g_figures.roadAck95Ms = percentile(latencies[0], 0.95);
        if (g_figures.viewerConnected) {
          g_figures.ackMedianMs = percentile(latencies[1], 0.5);
          g_figures.ack95Ms = percentile(latencies[1], 0.95);
        }
        g_figures.latencySamples = latencies[0].size();
        // The road's frame rate alone, as the viewer's was: its connection would keep its server
        // capturing beside this road's.
        scene.viewer.stop();
        Clock::time_point start;
        Clock::time_point end;
        changeForSeconds(scene.changes, RATE_SECONDS, scene.index, start, end);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const size_t acknowledged =
            countBetween(acknowledgements(scene.roadAcks()), nanosecondsOf(start), nanosecondsOf(end));
        g_figures.roadFps = static_cast<double>(acknowledged) / (millisecondsBetween(start, end) / 1000.0);
        p_state.SetIterationTime(RATE_SECONDS);
      }
      p_state.counters["fps"] = g_figures.roadFps;
      p_state.counters["ack_median_ms"] = g_figures.roadAckMedianMs;
      if (g_figures.viewerConnected) {
        p_state.counters["window_ack_median_ms"] = g_figures.ackMedianMs;
      }
    }
  }
  zor_setApplicationData(nullptr);
  fclose(log);
}

// The viewer's road first: its scene forks every child before this process runs threads of its own.
BENCHMARK(BM_ViewerRoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerRoadViewer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int p_argc, char** p_argv) {
  benchmark::Initialize(&p_argc, p_argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_scene;
  g_scene = nullptr;
  g_figures.loadAtEnd = loadAverage();
  const Figures& f = g_figures;
  printf("load average (1, 5, 15 min): %s at the start, %s at the end\n", f.loadAtStart.c_str(), f.loadAtEnd.c_str());
  printf("server road's viewer on the same frames (acknowledged on delivery): %.1f acknowledged fps, "
         "change-to-acknowledgement median %.1f ms, p95 %.1f ms\n",
         f.roadFps, f.roadAckMedianMs, f.roadAck95Ms);
  if (!f.skipped.empty()) {
    printf("viewer road: not measured (%s)\n", f.skipped.c_str());
    return 0;
  }
  printf("viewer road: %.1f acknowledged fps, change-to-acknowledgement median %.1f ms, p95 %.1f ms "
         "(latencies of both roads on the same %zu changes)\n",
         f.viewerFps, f.ackMedianMs, f.ack95Ms, f.latencySamples);
  if (f.keySamples == 0) {
    printf("xdotool key to probe: not measured (no key reached the probe)\n");
  } else {
    printf("xdotool key to probe: median %.1f ms over %zu keys\n", f.keyMedianMs, f.keySamples);
  }
  printf("ratio viewer/server road fps: %.2f (targets: viewer >= 30 fps and >= 0.80 x server road; "
         "acknowledgement median < 80 ms; key median < 30 ms)\n",
         f.roadFps > 0.0 ? f.viewerFps / f.roadFps : 0.0);
  printf("ratio viewer/server road change-to-acknowledgement median: %.2f (target: <= 1.40)\n",
         f.roadAckMedianMs > 0.0 ? f.ackMedianMs / f.roadAckMedianMs : 0.0);
  return 0;
}
