// The server road at 1920 x 1080 on Xvfb against a direct loop over the same frames. The road is
// the framework's own: Xlib capture at 60 screens a second, slicer, "qoi" encode pools, the TLS
// transport or the secure WebSocket one (the viewer's default, run after TLS in the same program
// and set beside it), a viewer connection decoding and composing here; its rate counts the screen changes
// that reach the viewer, its latency runs from a change drawn on the X server to its arrival in the
// composed picture, and its input latency from a viewer mouse event until XQueryPointer sees it.
// The direct loop does each frame's work once, one stage after the other: XGetImage of the root,
// the QOI library's encode, one TLS connection over a loopback socket pair, the QOI library's
// decode. Every change rewrites the whole screen, from two screen-like pictures in turn, and a
// marker block tells the changes apart.
#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

// The library's own build of the QOI codec, under names of its own beside the framework's.
#define QOI_NO_STDIO
#define QOI_IMPLEMENTATION
#define qoi_encode reference_qoi_encode
#define qoi_decode reference_qoi_decode
#include <qoi.h>

#include "e2e/road_support.h"
#include "road_bench_support.h"
#include "zor_system/xvfb_server.h"

namespace {

using road_bench::markerColor;
using road_bench::millisecondsBetween;
using road_bench::percentile;
using zor_road::Clock;

constexpr uint32_t WIDTH = road_bench::SCREEN_WIDTH;
constexpr uint32_t HEIGHT = road_bench::SCREEN_HEIGHT;
constexpr double ROAD_SECONDS = 6.0;
constexpr int DIRECT_FRAMES = 40;
constexpr int INPUT_SAMPLES = 40;

struct RoadFigures {
  double roadFps = 0.0;
  double latencyMedianMs = 0.0;
  double latency95Ms = 0.0;
  double inputMedianMs = 0.0;
};

// The roads in the order they run, by the server transport's class name.
const char* const ROAD_TRANSPORTS[] = {"OpenSSLServerTransport", "OpenSSLWSServerTransport"};
const char* const ROAD_NAMES[] = {"TLS", "secure WebSocket"};
constexpr size_t ROAD_COUNT = 2;

struct Figures {
  RoadFigures roads[ROAD_COUNT];
  double directFps = 0.0;
  double directCaptureMs = 0.0;
  double directEncodeMs = 0.0;
  double directTransportMs = 0.0;
  double directDecodeMs = 0.0;
};
Figures g_figures;

// One run of the road: Xvfb, the server child, the viewer; false when a part does not start. The
// X server and the server child start before this process runs any thread of the framework, for
// every road at once (prepare); the viewer connects when the road's turn comes.
struct Road {
  std::string directory;
  zor_system_test::XvfbServer* xvfb = nullptr;
  road_bench::ScreenChanges pictures;
  zor_road::RoadServerOptions options;
  zor_road::RoadServerProcess server;
  FILE* log = nullptr;
  zor_road::ViewerFrames frames;
  zor_road::RoadViewer* viewer = nullptr;
  zor_road::XPainter* painter = nullptr;

  bool prepare(const char* p_transport) {
    char folder[] = "/tmp/zor_road_bench_XXXXXX";
    if (mkdtemp(folder) == nullptr) {
      return false;
    }
    directory = folder;
    zor_system_test::XvfbServer::Options screen;
    screen.screen = "1920x1080x24";
    xvfb = new zor_system_test::XvfbServer(screen);
    if (xvfb->getDisplay().empty() || !pictures.open(xvfb->getDisplay())) {
      return false;
    }
    pictures.show(0);
    painter = new zor_road::XPainter(xvfb->getDisplay());
    options.display = xvfb->getDisplay();
    options.transport = p_transport;
    options.codec = "qoi";
    options.directory = directory;
    options.captureRate = 60;
    return server.start(options);
  }
  bool connect() {
    log = fopen((directory + "/viewer.log").c_str(), "w");
    if (log == nullptr || zor_road::startRoadModules(log) == nullptr) {
      return false;
    }
    viewer = new zor_road::RoadViewer(frames);
    const std::string connected = viewer->connect(options, server.port());
    if (!connected.empty() || !viewer->startFirstScreen().empty()) {
      fprintf(stderr, "road: %s\n", connected.c_str());
      return false;
    }
    return frames.waitFor([&] { return frames.frames > 0; }, 10.0);
  }
  ~Road() {
    delete viewer;
    (void)server.stop();
    delete painter;
    pictures.close();
    delete xvfb;
    if (log != nullptr) {
      fclose(log);
    }
    (void)system(("rm -rf '" + directory + "'").c_str());
  }
};

uint32_t markerOf(const zor_road::Picture& p_picture) {
  if (p_picture.bgra.size() < static_cast<size_t>(WIDTH) * 17 * 4) {
    return UINT32_MAX;
  }
  const uint8_t* pixel = &p_picture.bgra[(static_cast<size_t>(16) * p_picture.width + 16) * 4];
  const uint32_t color = static_cast<uint32_t>(pixel[0]) | (static_cast<uint32_t>(pixel[1]) << 8) |
                         (static_cast<uint32_t>(pixel[2]) << 16);
  return (color & 0x800000u) != 0 ? (color & 0x7ffffu) : UINT32_MAX;
}

// Every road's X server and server child, made at the first road's start; each road is ended
// after its own run.
Road* g_roads[ROAD_COUNT] = {};
bool g_roadsPrepared = false;

bool prepareRoads() {
  if (!g_roadsPrepared) {
    g_roadsPrepared = true;
    for (size_t i = 0; i < ROAD_COUNT; ++i) {
      g_roads[i] = new Road();
      if (!g_roads[i]->prepare(ROAD_TRANSPORTS[i])) {
        return false;
      }
    }
  }
  return true;
}

void BM_Road(benchmark::State& p_state) {
  const size_t which = static_cast<size_t>(p_state.range(0));
  const bool prepared = prepareRoads();
  struct EndRoad {
    size_t which;
    ~EndRoad() {
      delete g_roads[which];
      g_roads[which] = nullptr;
    }
  } end{which};
  if (!prepared || g_roads[which] == nullptr || !g_roads[which]->connect()) {
    p_state.SkipWithError("the road did not start");
    return;
  }
  p_state.SetLabel(ROAD_NAMES[which]);
  Road& road = *g_roads[which];
  RoadFigures& figures = g_figures.roads[which];
  for (auto _ : p_state) {
    std::map<uint32_t, Clock::time_point> drawn;
    std::map<uint32_t, Clock::time_point> arrived;
    std::atomic<bool> running{true};
    // The viewer's deliveries are watched from here: the composed picture's marker after each.
    std::thread watcher([&] {
      uint64_t seen = 0;
      while (running.load()) {
        std::unique_lock<std::mutex> lock(road.frames.mutex);
        road.frames.changed.wait_for(lock, std::chrono::milliseconds(5), [&] { return road.frames.frames != seen; });
        seen = road.frames.frames;
        const uint32_t marker = markerOf(road.frames.composed);
        if (marker != UINT32_MAX && arrived.find(marker) == arrived.end()) {
          arrived[marker] = Clock::now();
        }
      }
    });
    const auto start = Clock::now();
    uint32_t index = 1;
    while (millisecondsBetween(start, Clock::now()) < ROAD_SECONDS * 1000.0) {
      road.pictures.show(index);
      {
        std::lock_guard<std::mutex> lock(road.frames.mutex);
        drawn[index] = Clock::now();
      }
      ++index;
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * index);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    running.store(false);
    watcher.join();
    std::vector<double> latencies;
    {
      std::lock_guard<std::mutex> lock(road.frames.mutex);
      for (const auto& [marker, time] : arrived) {
        auto found = drawn.find(marker);
        if (found != drawn.end()) {
          latencies.push_back(millisecondsBetween(found->second, time));
        }
      }
    }
    figures.roadFps = static_cast<double>(latencies.size()) / ROAD_SECONDS;
    figures.latencyMedianMs = percentile(latencies, 0.5);
    figures.latency95Ms = percentile(latencies, 0.95);

    std::vector<double> inputs;
    for (int sample = 0; sample < INPUT_SAMPLES; ++sample) {
      const int x = sample % 2 == 0 ? 200 + sample : 1700 - sample;
      const int y = 300 + sample;
      const auto sent = Clock::now();
      if (!road.viewer->moveMouse(x, y)) {
        break;
      }
      int px = -1;
      int py = -1;
      if (zor_road::pollFor([&] { return road.painter->pointer(px, py) && px == x && py == y; }, 2.0)) {
        inputs.push_back(millisecondsBetween(sent, Clock::now()));
      }
    }
    figures.inputMedianMs = percentile(inputs, 0.5);
    p_state.SetIterationTime(ROAD_SECONDS);
  }
  p_state.counters["fps"] = figures.roadFps;
  p_state.counters["latency_median_ms"] = figures.latencyMedianMs;
  p_state.counters["latency_p95_ms"] = figures.latency95Ms;
  p_state.counters["input_median_ms"] = figures.inputMedianMs;
}

// A TLS connection over a loopback TCP pair, with the certificate the road's server made.
struct DirectTls {
  int listener = -1;
  int clientFd = -1;
  int serverFd = -1;
  SSL_CTX* serverContext = nullptr;
  SSL_CTX* clientContext = nullptr;
  SSL* server = nullptr;
  SSL* client = nullptr;

  bool open(const std::string& p_certificate, const std::string& p_key) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return false;
    }
    clientFd = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(clientFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      return false;
    }
    serverFd = accept(listener, nullptr, nullptr);
    const int on = 1;
    setsockopt(clientFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    setsockopt(serverFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    serverContext = SSL_CTX_new(TLS_server_method());
    clientContext = SSL_CTX_new(TLS_client_method());
    if (SSL_CTX_use_certificate_file(serverContext, p_certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(serverContext, p_key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_load_verify_locations(clientContext, p_certificate.c_str(), nullptr) != 1) {
      return false;
    }
    SSL_CTX_set_verify(clientContext, SSL_VERIFY_PEER, nullptr);
    server = SSL_new(serverContext);
    client = SSL_new(clientContext);
    SSL_set_fd(server, serverFd);
    SSL_set_fd(client, clientFd);
    int accepted = 0;
    std::thread acceptor([&] { accepted = SSL_accept(server); });
    const int connected = SSL_connect(client);
    acceptor.join();
    return accepted == 1 && connected == 1;
  }
  ~DirectTls() {
    if (server != nullptr) SSL_free(server);
    if (client != nullptr) SSL_free(client);
    if (serverContext != nullptr) SSL_CTX_free(serverContext);
    if (clientContext != nullptr) SSL_CTX_free(clientContext);
    for (int fd : {listener, clientFd, serverFd}) {
      if (fd >= 0) close(fd);
    }
  }
};

bool writeAll(SSL* p_ssl, const void* p_data, size_t p_size) {
  const char* data = static_cast<const char*>(p_data);
  while (p_size > 0) {
    const int written = SSL_write(p_ssl, data, static_cast<int>(std::min<size_t>(p_size, 1 << 20)));
    if (written <= 0) return false;
    data += written;
    p_size -= static_cast<size_t>(written);
  }
  return true;
}

bool readAll(SSL* p_ssl, void* p_data, size_t p_size) {
  char* data = static_cast<char*>(p_data);
  while (p_size > 0) {
    const int read = SSL_read(p_ssl, data, static_cast<int>(std::min<size_t>(p_size, 256 * 1024)));
    if (read <= 0) return false;
    data += read;
    p_size -= static_cast<size_t>(read);
  }
  return true;
}

void BM_DirectLoop(benchmark::State& p_state) {
  // Its own X server and certificate: it runs first, before the road forks its server child.
  char folder[] = "/tmp/zor_direct_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    p_state.SkipWithError("no directory");
    return;
  }
  const std::string directory = folder;
  const std::string command = "cd " + directory +
                              " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "
                              "direct.key -out direct.crt -days 2 -subj /CN=localhost 2>/dev/null";
  zor_system_test::XvfbServer::Options screen;
  screen.screen = "1920x1080x24";
  zor_system_test::XvfbServer xvfb(screen);
  road_bench::ScreenChanges pictures;
  DirectTls tls;
  if (std::system(command.c_str()) != 0 || xvfb.getDisplay().empty() || !pictures.open(xvfb.getDisplay()) ||
      !tls.open(directory + "/direct.crt", directory + "/direct.key")) {
    p_state.SkipWithError("the direct loop did not start");
    (void)std::system(("rm -rf '" + directory + "'").c_str());
    return;
  }
  (void)std::system(("rm -rf '" + directory + "'").c_str());
  Display* display = pictures.display;
  const Window root = DefaultRootWindow(display);
  std::vector<uint8_t> rgba(static_cast<size_t>(WIDTH) * HEIGHT * 4);
  double capture = 0.0;
  double encode = 0.0;
  double transport = 0.0;
  double decode = 0.0;
  for (auto _ : p_state) {
    for (int frame = 0; frame < DIRECT_FRAMES; ++frame) {
      pictures.show(static_cast<uint32_t>(frame + 1));
      const auto t0 = Clock::now();
      XImage* image = XGetImage(display, root, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
      const auto t1 = Clock::now();
      // The capture's own copy into the frame: BGRX into RGBA, as QOI stores it.
      for (size_t y = 0; y < HEIGHT; ++y) {
        const uint8_t* in = reinterpret_cast<const uint8_t*>(image->data) + y * image->bytes_per_line;
        uint8_t* out = &rgba[y * WIDTH * 4];
        for (size_t x = 0; x < WIDTH; ++x, in += 4, out += 4) {
          out[0] = in[2];
          out[1] = in[1];
          out[2] = in[0];
          out[3] = 0xff;
        }
      }
      XDestroyImage(image);
      const qoi_desc description = {WIDTH, HEIGHT, 4, QOI_SRGB};
      int encodedSize = 0;
      void* encoded = qoi_encode(rgba.data(), &description, &encodedSize);
      const auto t2 = Clock::now();
      std::vector<uint8_t> received(static_cast<size_t>(encodedSize));
      bool moved = false;
      std::thread reader([&] {
        uint32_t size = 0;
        moved = readAll(tls.server, &size, sizeof(size)) && size == received.size() &&
                readAll(tls.server, received.data(), size);
      });
      const uint32_t size = static_cast<uint32_t>(encodedSize);
      const bool sent = writeAll(tls.client, &size, sizeof(size)) && writeAll(tls.client, encoded, size);
      reader.join();
      const auto t3 = Clock::now();
      QOI_FREE(encoded);
      qoi_desc decodedDescription;
      void* decoded = qoi_decode(received.data(), static_cast<int>(received.size()), &decodedDescription, 4);
      const auto t4 = Clock::now();
      benchmark::DoNotOptimize(decoded);
      free(decoded);
      if (!sent || !moved || decoded == nullptr) {
        p_state.SkipWithError("a direct frame failed");
        return;
      }
      capture += millisecondsBetween(t0, t1);
      encode += millisecondsBetween(t1, t2);
      transport += millisecondsBetween(t2, t3);
      decode += millisecondsBetween(t3, t4);
    }
    p_state.SetIterationTime((capture + encode + transport + decode) / 1000.0);
  }
  const double frames = static_cast<double>(DIRECT_FRAMES) * static_cast<double>(p_state.iterations());
  g_figures.directCaptureMs = capture / frames;
  g_figures.directEncodeMs = encode / frames;
  g_figures.directTransportMs = transport / frames;
  g_figures.directDecodeMs = decode / frames;
  g_figures.directFps = 1000.0 * frames / (capture + encode + transport + decode);
  p_state.counters["fps"] = g_figures.directFps;
}

// The direct loop first: the road's fork must come before this process runs threads of its own.
BENCHMARK(BM_DirectLoop)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Road)->ArgName("wss")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int p_argc, char** p_argv) {
  benchmark::Initialize(&p_argc, p_argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const Figures& f = g_figures;
  for (size_t i = 0; i < ROAD_COUNT; ++i) {
    const RoadFigures& r = f.roads[i];
    printf("road over %s: %.1f fps, capture-to-delivery median %.1f ms, p95 %.1f ms, input median %.2f ms\n",
           ROAD_NAMES[i], r.roadFps, r.latencyMedianMs, r.latency95Ms, r.inputMedianMs);
  }
  const RoadFigures& tls = f.roads[0];
  const RoadFigures& wss = f.roads[1];
  printf("ratio secure WebSocket/TLS: fps %.2f, latency median %.2f (targets: fps >= 0.91, latency median <= "
         "1.10)\n",
         tls.roadFps > 0.0 ? wss.roadFps / tls.roadFps : 0.0,
         tls.latencyMedianMs > 0.0 ? wss.latencyMedianMs / tls.latencyMedianMs : 0.0);
  printf("direct loop: %.1f fps (XGetImage+copy %.1f ms, QOI encode %.1f ms, TLS %.1f ms, QOI decode %.1f ms)\n",
         f.directFps, f.directCaptureMs, f.directEncodeMs, f.directTransportMs, f.directDecodeMs);
  printf("ratio road over TLS/direct fps: %.2f (targets: road >= 30 fps and >= direct; latency median < 60 ms; input "
         "median < 5 ms)\n",
         f.directFps > 0.0 ? tls.roadFps / f.directFps : 0.0);
  return 0;
}
