// A PulseAudio server of a test's own: started in a private runtime directory with one null sink
// "s" at 48000 Hz (stereo, or of the channels a test names) and a native socket that needs no cookie, as the account 65534 when it refuses
// to run as root, and ended by its process id. While it lives, PULSE_SERVER names its socket, so
// the capture, paplay and pactl of the test reach it and no other. Also a writer of the 16-bit
// stereo WAV tone files the tests play into it.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

// PulseAudio's client libraries are not built for ThreadSanitizer: their own locks and atomics are
// invisible to it, so what it reports from inside them is not the program's. A test program that
// talks to PulseAudio says so once, at namespace scope, in one of its sources.
#if defined(__SANITIZE_THREAD__)
#define ZOR_TEST_SUPPRESS_PULSE_AUDIO_RACES()                                                              \
  extern "C" const char* __tsan_default_suppressions() {                                                  \
    return "called_from_lib:libpulsecommon-16.1.so\ncalled_from_lib:libpulse.so.0\n"                       \
           "called_from_lib:libpulse-simple.so.0\n";                                                       \
  }
#else
#define ZOR_TEST_SUPPRESS_PULSE_AUDIO_RACES()
#endif


namespace zor_test_support {

class PulseAudioDaemon {
 public:
  // p_sinkOptions, when given, follow the null sink's name and rate among its module arguments
  // ("channels=3 channel_map=...").
  explicit PulseAudioDaemon(const std::string& p_sinkOptions = std::string()) : m_sinkOptions(p_sinkOptions) {
    char pattern[] = "/tmp/zor_pulse_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) {
      return;
    }
    m_directory = made;
    chmod(m_directory.c_str(), 0755);
    if (!launch(false)) {
      // The daemon's refusal of root: the same as an ordinary account.
      if (chown(m_directory.c_str(), 65534, 65534) == 0) {
        (void)launch(true);
      }
    }
  }
  ~PulseAudioDaemon() {
    stopProcess();
    unsetenv("PULSE_SERVER");
    if (!m_directory.empty()) {
      for (const char* name : {"native", "log", "pid"}) {
        unlink((m_directory + "/" + name).c_str());
      }
      std::string command = "rm -rf '" + m_directory + "'";
      (void)system(command.c_str());
    }
  }
  PulseAudioDaemon(const PulseAudioDaemon&) = delete;
  PulseAudioDaemon& operator=(const PulseAudioDaemon&) = delete;

  bool isRunning() const { return m_pid > 0; }
  // The address of its socket, as PULSE_SERVER takes it.
  std::string server() const { return "unix:" + m_directory + "/native"; }
  const std::string& directory() const { return m_directory; }
  std::string log() const {
    std::ifstream file(m_directory + "/log");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

 private:
  bool launch(bool p_asUser) {
    const std::string socket = m_directory + "/native";
    m_pid = fork();
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int log = open((m_directory + "/log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
      }
      if (p_asUser && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
        _exit(126);
      }
      setenv("HOME", m_directory.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", m_directory.c_str(), 1);
      setenv("PULSE_RUNTIME_PATH", m_directory.c_str(), 1);
      unsetenv("PULSE_SERVER");
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
      const std::string sink =
          "module-null-sink sink_name=s rate=48000" + (m_sinkOptions.empty() ? std::string() : " " + m_sinkOptions);
      const std::string native = "module-native-protocol-unix socket=" + socket + " auth-anonymous=1";
      execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disable-shm=yes", "--log-level=info", "-L", sink.c_str(), "-L", native.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (m_pid < 0) {
      m_pid = -1;
      return false;
    }
    // Up when its socket is there; gone when it ended first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      struct stat status;
      if (stat(socket.c_str(), &status) == 0) {
        setenv("PULSE_SERVER", server().c_str(), 1);
        return true;
      }
      if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stopProcess();
    return false;
  }

  void stopProcess() {
    if (m_pid <= 0) {
      return;
    }
    kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waitpid(m_pid, nullptr, WNOHANG) != m_pid) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_pid = -1;
  }

  std::string m_sinkOptions;
  std::string m_directory;
  pid_t m_pid = -1;
};

// A sound tool (paplay, parecord) run with p_arguments against the daemon that PULSE_SERVER names,
// ended by its process id. Spawned without running anything between fork and exec: the test process
// has threads, and a child that allocated before exec could wait for a lock no thread will give back.
class SoundToolProcess {
 public:
  explicit SoundToolProcess(std::vector<std::string> p_arguments) {
    std::vector<char*> argv;
    for (std::string& argument : p_arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    if (p_arguments.empty() || posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      m_pid = -1;
    }
  }
  ~SoundToolProcess() { stop(); }
  SoundToolProcess(const SoundToolProcess&) = delete;
  SoundToolProcess& operator=(const SoundToolProcess&) = delete;

  bool isRunning() const { return m_pid > 0; }
  void stop() {
    if (m_pid <= 0) {
      return;
    }
    kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waitpid(m_pid, nullptr, WNOHANG) != m_pid) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
};

// paplay playing a file into the sink "s".
class PlayerProcess : public SoundToolProcess {
 public:
  explicit PlayerProcess(const std::string& p_file) : SoundToolProcess({"paplay", "--device=s", p_file}) {}
};

// parecord recording the monitor of the sink p_sink into a WAVE file of 32-bit float at 48000 Hz,
// stereo or of the p_channels channels p_channelMap names in their order.
class RecorderProcess : public SoundToolProcess {
 public:
  RecorderProcess(const std::string& p_sink, const std::string& p_file, uint32_t p_channels = 2,
                  const std::string& p_channelMap = "front-left,front-right")
      : SoundToolProcess({"parecord", "--device=" + p_sink + ".monitor", "--rate=48000",
                          "--channels=" + std::to_string(p_channels), "--channel-map=" + p_channelMap,
                          "--format=float32le", "--file-format=wav", p_file}) {}
};

// The lines of p_log that hold one of p_parts, at most the last 200 of them.
inline std::string linesWith(const std::string& p_log, std::initializer_list<const char*> p_parts) {
  std::vector<std::string> kept;
  size_t start = 0;
  while (start < p_log.size()) {
    size_t end = p_log.find('\n', start);
    if (end == std::string::npos) {
      end = p_log.size();
    }
    const std::string line = p_log.substr(start, end - start);
    for (const char* part : p_parts) {
      if (line.find(part) != std::string::npos) {
        kept.push_back(line);
        break;
      }
    }
    start = end + 1;
  }
  std::string text;
  for (size_t i = kept.size() > 200 ? kept.size() - 200 : 0; i < kept.size(); ++i) {
    text += kept[i] + "\n";
  }
  return text;
}

// A 16-bit stereo WAV file of a p_frequency Hz sine at 48000 Hz lasting p_seconds, at half scale;
// with p_stepSeconds the level drops to 6000 for every odd step of that length, so that the
// moments the level changes can be told apart downstream.
inline bool writeToneFile(const std::string& p_path, double p_frequency, double p_seconds, double p_stepSeconds = 0) {
  const uint32_t rate = 48000;
  const uint32_t frames = static_cast<uint32_t>(rate * p_seconds);
  std::vector<int16_t> samples(2 * static_cast<size_t>(frames));
  for (uint32_t i = 0; i < frames; ++i) {
    const bool low = p_stepSeconds > 0 && static_cast<uint64_t>(i / (rate * p_stepSeconds)) % 2 == 1;
    const double level = low ? 6000.0 : 16384.0;
    const int16_t value = static_cast<int16_t>(level * std::sin(2.0 * M_PI * p_frequency * i / rate));
    samples[2 * i] = value;
    samples[2 * i + 1] = value;
  }
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::ofstream file(p_path, std::ios::binary);
  auto put32 = [&](uint32_t p_value) { file.write(reinterpret_cast<const char*>(&p_value), 4); };
  auto put16 = [&](uint16_t p_value) { file.write(reinterpret_cast<const char*>(&p_value), 2); };
  file.write("RIFF", 4);
  put32(36 + dataSize);
  file.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(2);
  put32(rate);
  put32(rate * 4);
  put16(4);
  put16(16);
  file.write("data", 4);
  put32(dataSize);
  file.write(reinterpret_cast<const char*>(samples.data()), dataSize);
  return static_cast<bool>(file);
}

}  // namespace zor_test_support
