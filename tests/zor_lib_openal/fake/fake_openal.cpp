// A stand-in for the OpenAL library, built by the tests and opened by the module in place of the
// real one: it records every call as a line of text, keeps sources, buffers and their queues, and
// raises the buffer-completed and state-changed events on a thread of its own. Entries the module
// never calls take no arguments here (defined under their symbol names beside the headers'
// prototypes); the loader only looks their names up. A build may leave out one entry
// (FAKEAL_WITHOUT_<name>) to stand for a library that lacks it.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Keeps the symbol name unmangled and visible even in a build that hides symbols by default, so
// that a lookup by name in the opened library finds it.
#define FAKEAL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The shape of the AL_SOFT_events callback: event type, object name, parameter, message length,
// message and user pointer. It is declared here because the extension header is not included.
typedef void (*EventProc)(ALenum, ALuint, ALuint, ALsizei, const ALchar*, void*);

// What the fake remembers of one source. Other properties set on a source are logged and then
// forgotten.
struct Source {
  ALint state = AL_INITIAL;
  std::deque<ALuint> queue;
  // How many buffers at the front of the queue have been played. It never exceeds the queue's
  // size: playing raises it to that size at most, unqueuing lowers both, and detaching resets
  // both.
  ALint processed = 0;
  // Only what was last set through AL_SEC_OFFSET; playing does not move it.
  ALfloat offset = 0.0f;
};

// Everything the entries and the control functions share. Members are read and written under the
// mutex, because events run on threads other than the caller's.
struct State {
  // Recursive because entries hold it while they call record() and failing(), which lock it again;
  // a plain mutex would deadlock there.
  std::recursive_mutex mutex;
  std::string log;
  // Names separated by zero bytes, with an empty name ending the list. The length is given because
  // the string would otherwise stop at the first zero: 12 + 19 + 12 bytes for the three names with
  // their zeros, one more zero, and the literal's own terminator make 45.
  std::string deviceList = std::string("Fake Output\0OpenAL Soft Device\0OpenAL Soft\0\0", 45);
  // While this is not 0, every attempt to open a device fails with it; an attempt does not use it
  // up.
  ALCenum openError = 0;
  ALCenum alcError = 0;
  ALenum error = AL_NO_ERROR;
  // The two event types, served by alGetEnumValue and passed to the callback, so that both sides
  // use the same numbers.
  ALenum bufferCompleted = 0x1222;
  ALenum stateChanged = 0x1223;
  // Holds one call name at a time; empty means no failure is due.
  std::string failNext;
  // One counter serves sources and buffers alike, so a number in the log stands for a single
  // object. With the start at 101, the first source made after a reset is 101 and a buffer made
  // next is 102.
  ALuint nextName = 101;
  // 0 means that unqueued buffers keep their own names.
  ALuint unqueueOverride = 0;
  // Ordered by name, which fixes the order in which fakeal_playQueued reports its events.
  std::map<ALuint, Source> sources;
  EventProc callback = nullptr;
  void* userParam = nullptr;
  // Only the addresses of these two are used, as non-null handles for the device and the context;
  // their values mean nothing.
  int device = 0;
  int context = 0;
};

// Built on first use, so it exists even if an entry is called while other static objects are still
// being set up. All entries of the loaded library share this one instance.
State& state() {
  static State s_state;
  return s_state;
}

// Appends the text and its line end under one lock, so lines from different threads cannot run
// into each other.
void record(const std::string& p_line) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  state().log += p_line;
  state().log += "\n";
}

// A separate declaration carries the attribute, since GCC does not accept it in this position on a
// definition. It lets the compiler check arguments against the format.
std::string format(const char* p_format, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* p_format, ...) {
  // Longer text is cut to 511 characters by vsnprintf and stays terminated.
  char text[512];
  va_list args;
  va_start(args, p_format);
  vsnprintf(text, sizeof(text), p_format, args);
  va_end(args);
  return text;
}

// True once when the test asked the named call to fail.
bool failing(const char* p_name) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // The name is cleared on a match, so the failure happens once. A call with another name leaves
  // it waiting.
  if (state().failNext == p_name) {
    state().failNext.clear();
    return true;
  }
  return false;
}

}  // namespace

// ---- Control of the fake, for the tests ----

FAKEAL_EXPORT void fakeal_reset() {
  // Puts the state back to its starting values so that tests do not depend on each other. Nothing
  // is reported to a callback that is dropped here, and any source still in use by the module is
  // forgotten.
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  State& s = state();
  s.log.clear();
  // Takes the list from a fresh State, so its default is written in one place only. The event
  // types and the first name are repeated below and have to follow any change made there.
  s.deviceList = State().deviceList;
  s.openError = 0;
  s.alcError = 0;
  s.error = AL_NO_ERROR;
  s.bufferCompleted = 0x1222;
  s.stateChanged = 0x1223;
  s.failNext.clear();
  s.unqueueOverride = 0;
  s.nextName = 101;
  s.sources.clear();
  s.callback = nullptr;
  s.userParam = nullptr;
}

// The calls so far, one a line; the text is the caller's to free.
FAKEAL_EXPORT char* fakeal_takeLog() {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // strdup allocates with malloc, so the text is released with free.
  char* copy = strdup(state().log.c_str());
  // Taking the log also empties it, so the next call shows only what happened in between.
  state().log.clear();
  return copy;
}

// The size is needed because the list contains zero bytes, and it has to cover the closing ones. A
// size of 0 makes alcGetString return null, as if there were no list.
FAKEAL_EXPORT void fakeal_setDeviceList(const char* p_list, size_t p_size) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  state().deviceList.assign(p_list, p_size);
}

// Stays in force for every later open until it is set to 0 or the fake is reset, unlike the
// one-time failure of fakeal_failNext.
FAKEAL_EXPORT void fakeal_failOpen(int p_error) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  state().openError = p_error;
}

// Takes effect only for alGenSources, alGenBuffers, alBufferData and alSourceQueueBuffers, the
// entries that ask failing(). Any other name waits without effect, and a second request replaces
// the first.
FAKEAL_EXPORT void fakeal_failNext(const char* p_name) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  state().failNext = p_name;
}

// Changes the lookup and the delivered events together. A type number fetched before this call no
// longer matches the events that follow it.
FAKEAL_EXPORT void fakeal_setEventTypes(int p_bufferCompleted, int p_stateChanged) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  state().bufferCompleted = p_bufferCompleted;
  state().stateChanged = p_stateChanged;
}

// The next buffer unqueued anywhere comes back under this name instead of its own.
FAKEAL_EXPORT void fakeal_setUnqueueName(unsigned int p_name) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  state().unqueueOverride = p_name;
}

// Plays every queued buffer of every playing source to its end and reports each source's buffers
// as completed, from a thread of the fake's own; returns once the events are delivered.
FAKEAL_EXPORT void fakeal_playQueued() {
  std::thread events([] {
    // Pairs of source name and number of buffers finished, gathered under the lock and delivered
    // after it.
    std::vector<std::pair<ALuint, ALint>> completed;
    EventProc callback = nullptr;
    void* userParam = nullptr;
    ALenum type = 0;
    {
      // The lock ends with this block, before any callback runs. A callback may wait for a lock
      // held by a thread that is itself calling into the fake, and keeping the mutex would then
      // block both.
      std::lock_guard<std::recursive_mutex> guard(state().mutex);
      for (auto& entry : state().sources) {
        Source& source = entry.second;
        // Counts only buffers not yet reported: with 3 queued and 1 already processed, 2 are
        // pending, the processed count becomes 3 and the event carries 2.
        const ALint pending = static_cast<ALint>(source.queue.size()) - source.processed;
        // Paused, stopped and never started sources are passed over, and a playing source with
        // nothing pending raises no event.
        if (source.state == AL_PLAYING && pending > 0) {
          // The source stays in AL_PLAYING after its last buffer. A test that wants the change to
          // stopped reported raises it with fakeal_raiseState.
          source.processed += pending;
          completed.push_back({entry.first, pending});
        }
      }
      // Copied under the same lock, so the callback, its user pointer and the type belong together
      // even if another registration follows.
      callback = state().callback;
      userParam = state().userParam;
      type = state().bufferCompleted;
    }
    for (const auto& entry : completed) {
      if (callback != nullptr) {
        // One event per source with the buffer count as its parameter, not one event per buffer.
        // The message is empty, with length 0.
        callback(type, entry.first, static_cast<ALuint>(entry.second), 0, "", userParam);
      }
    }
  });
  // Waits for the callbacks to finish. The caller must not hold a lock that the callback needs, or
  // this never returns.
  events.join();
}

// Sets the state of source p_name and reports the change from a thread of the fake's own.
FAKEAL_EXPORT void fakeal_raiseState(unsigned int p_name, int p_state) {
  std::thread events([p_name, p_state] {
    EventProc callback = nullptr;
    void* userParam = nullptr;
    ALenum type = 0;
    {
      std::lock_guard<std::recursive_mutex> guard(state().mutex);
      // Set before the event goes out, so a handler that asks for AL_SOURCE_STATE already sees the
      // new value. A name not known yet gets an entry here.
      state().sources[p_name].state = p_state;
      callback = state().callback;
      userParam = state().userParam;
      type = state().stateChanged;
    }
    // Without a callback the state still changes, only silently.
    if (callback != nullptr) {
      callback(type, p_name, static_cast<ALuint>(p_state), 0, "", userParam);
    }
  });
  events.join();
}

// Counts played buffers too until they are unqueued. An unknown or deleted source gives -1, which
// keeps it apart from an existing one with an empty queue, and find() avoids creating an entry by
// asking.
FAKEAL_EXPORT int fakeal_queuedCount(unsigned int p_name) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  auto it = state().sources.find(p_name);
  return it == state().sources.end() ? -1 : static_cast<int>(it->second.queue.size());
}

// ---- The entries the module calls ----

FAKEAL_EXPORT ALenum alGetError() {
  // Reading the error clears it, as in the library. Here a later failure replaces an earlier one
  // that was not yet read. The call leaves no line in the log, and the same goes for the other
  // queries below.
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  const ALenum error = state().error;
  state().error = AL_NO_ERROR;
  return error;
}

FAKEAL_EXPORT ALenum alGetEnumValue(const ALchar* p_name) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  if (strcmp(p_name, "AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT") == 0) {
    return state().bufferCompleted;
  }
  if (strcmp(p_name, "AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT") == 0) {
    return state().stateChanged;
  }
  // Any other name counts as unknown and gives 0.
  return 0;
}

// Enum values are logged in hexadecimal and, in the entries below, floats with %g, so 1.0 reads as
// 1 and 0.5 as 0.5. Tests that compare lines depend on this exact form.
FAKEAL_EXPORT void alDistanceModel(ALenum p_model) { record(format("alDistanceModel(0x%X)", p_model)); }

FAKEAL_EXPORT void alListenerf(ALenum p_parameter, ALfloat p_value) {
  record(format("alListenerf(0x%X,%g)", p_parameter, p_value));
}

FAKEAL_EXPORT void alListenerfv(ALenum p_parameter, const ALfloat* p_values) {
  // An orientation is six floats, the forward vector and then the up vector; the other vector
  // properties have three. Reading six for those would run past the caller's array.
  if (p_parameter == AL_ORIENTATION) {
    record(format("alListenerfv(0x%X,%g,%g,%g,%g,%g,%g)", p_parameter, p_values[0], p_values[1], p_values[2],
                  p_values[3], p_values[4], p_values[5]));
  } else {
    record(format("alListenerfv(0x%X,%g,%g,%g)", p_parameter, p_values[0], p_values[1], p_values[2]));
  }
}

FAKEAL_EXPORT void alGenSources(ALsizei p_count, ALuint* p_names) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // A failure hands out no names, leaves the caller's array untouched and writes no line; the
  // error waits for alGetError.
  if (failing("alGenSources")) {
    state().error = AL_OUT_OF_MEMORY;
    return;
  }
  for (ALsizei i = 0; i < p_count; ++i) {
    p_names[i] = state().nextName++;
    state().sources[p_names[i]] = Source();
    // One line per source, even when a single call asks for several.
    record(format("alGenSources(%u)", p_names[i]));
  }
}

FAKEAL_EXPORT void alDeleteSources(ALsizei p_count, const ALuint* p_names) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  for (ALsizei i = 0; i < p_count; ++i) {
    // The queue goes with the source, and no buffer is marked as free. Erasing an unknown name
    // does nothing, but the line is written all the same.
    state().sources.erase(p_names[i]);
    record(format("alDeleteSources(%u)", p_names[i]));
  }
}

FAKEAL_EXPORT void alSourcef(ALuint p_source, ALenum p_parameter, ALfloat p_value) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // The only float property kept, because alGetSourcef has to give it back.
  if (p_parameter == AL_SEC_OFFSET) {
    state().sources[p_source].offset = p_value;
  }
  record(format("alSourcef(%u,0x%X,%g)", p_source, p_parameter, p_value));
}

FAKEAL_EXPORT void alSourcefv(ALuint p_source, ALenum p_parameter, const ALfloat* p_values) {
  // Always reads three values, so it suits vector properties such as position or velocity.
  record(format("alSourcefv(%u,0x%X,%g,%g,%g)", p_source, p_parameter, p_values[0], p_values[1], p_values[2]));
}

FAKEAL_EXPORT void alSourcei(ALuint p_source, ALenum p_parameter, ALint p_value) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Setting AL_BUFFER to 0 detaches the whole queue, played or not. The processed count has to be
  // reset with it, or it would exceed the queue's size. Attaching a buffer other than 0 is only
  // logged.
  if (p_parameter == AL_BUFFER && p_value == 0) {
    state().sources[p_source].queue.clear();
    state().sources[p_source].processed = 0;
  }
  record(format("alSourcei(%u,0x%X,%d)", p_source, p_parameter, p_value));
}

FAKEAL_EXPORT void alGetSourcef(ALuint p_source, ALenum p_parameter, ALfloat* p_value) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  *p_value = p_parameter == AL_SEC_OFFSET ? state().sources[p_source].offset : 0.0f;
}

// Answers for the state and the processed count; any other parameter reads as 0, including the
// number of queued buffers. Tests get that number from fakeal_queuedCount.
FAKEAL_EXPORT void alGetSourcei(ALuint p_source, ALenum p_parameter, ALint* p_value) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  Source& source = state().sources[p_source];
  *p_value = p_parameter == AL_SOURCE_STATE ? source.state : p_parameter == AL_BUFFERS_PROCESSED ? source.processed : 0;
}

FAKEAL_EXPORT void alSourcePlay(ALuint p_source) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Succeeds with an empty queue as well and raises no event; buffers advance only when a test
  // calls fakeal_playQueued.
  state().sources[p_source].state = AL_PLAYING;
  record(format("alSourcePlay(%u)", p_source));
}

#ifndef FAKEAL_WITHOUT_alSourcePlayv
// Starts the sources in one step, as the library does: recorded as one call naming them all.
FAKEAL_EXPORT void alSourcePlayv(ALsizei p_count, const ALuint* p_sources) {
  // Held across the whole loop, so an event thread sees either none or all of these sources
  // playing.
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  std::string names;
  for (ALsizei i = 0; i < p_count; ++i) {
    state().sources[p_sources[i]].state = AL_PLAYING;
    // Starting 101 and 102 gives the single line alSourcePlayv(101,102), which differs from two
    // separate alSourcePlay lines. The list is joined without format(), so its length limit does
    // not apply.
    names += (i == 0 ? "" : ",") + std::to_string(p_sources[i]);
  }
  record("alSourcePlayv(" + names + ")");
}
#endif

FAKEAL_EXPORT void alSourceStop(ALuint p_source) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Only the state changes. The queue and the processed count stay, so the buffers that can be
  // unqueued afterwards are those fakeal_playQueued had already finished.
  state().sources[p_source].state = AL_STOPPED;
  record(format("alSourceStop(%u)", p_source));
}

FAKEAL_EXPORT void alSourceRewind(ALuint p_source) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Returns to the state of a source that was never started, which the log and the state query
  // keep apart from a stop.
  state().sources[p_source].state = AL_INITIAL;
  record(format("alSourceRewind(%u)", p_source));
}

FAKEAL_EXPORT void alSourcePause(ALuint p_source) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // fakeal_playQueued skips the source until it is played again; its queue is kept.
  state().sources[p_source].state = AL_PAUSED;
  record(format("alSourcePause(%u)", p_source));
}

FAKEAL_EXPORT void alSourceQueueBuffers(ALuint p_source, ALsizei p_count, const ALuint* p_buffers) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Checked before the loop, so a failing call queues none of its buffers.
  if (failing("alSourceQueueBuffers")) {
    state().error = AL_INVALID_OPERATION;
    return;
  }
  for (ALsizei i = 0; i < p_count; ++i) {
    // Appended in the order given, and unqueuing takes from the other end. Neither the names nor
    // the source are checked against what was generated before.
    state().sources[p_source].queue.push_back(p_buffers[i]);
    record(format("alSourceQueueBuffers(%u,%u)", p_source, p_buffers[i]));
  }
}

FAKEAL_EXPORT void alSourceUnqueueBuffers(ALuint p_source, ALsizei p_count, ALuint* p_buffers) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  Source& source = state().sources[p_source];
  for (ALsizei i = 0; i < p_count; ++i) {
    // Only played buffers may leave the queue. If too few are ready, the call stops with an error,
    // and the buffers it took out before that point stay out.
    if (source.processed == 0 || source.queue.empty()) {
      state().error = AL_INVALID_VALUE;
      return;
    }
    p_buffers[i] = source.queue.front();
    source.queue.pop_front();
    --source.processed;
    // Replaces only the name that is handed back; the true buffer has already left the queue. With
    // 102 at the front and an override of 999, the caller receives 999 and the log shows 999. The
    // next buffer has its own name again.
    if (state().unqueueOverride != 0) {
      p_buffers[i] = state().unqueueOverride;
      state().unqueueOverride = 0;
    }
    record(format("alSourceUnqueueBuffers(%u,%u)", p_source, p_buffers[i]));
  }
}

FAKEAL_EXPORT void alGenBuffers(ALsizei p_count, ALuint* p_names) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Like alGenSources, a failure writes neither names nor log lines.
  if (failing("alGenBuffers")) {
    state().error = AL_OUT_OF_MEMORY;
    return;
  }
  for (ALsizei i = 0; i < p_count; ++i) {
    // Buffers are known only by number: no entry is kept for them, and the contents passed to
    // alBufferData are not stored.
    p_names[i] = state().nextName++;
    record(format("alGenBuffers(%u)", p_names[i]));
  }
}

FAKEAL_EXPORT void alDeleteBuffers(ALsizei p_count, const ALuint* p_names) {
  for (ALsizei i = 0; i < p_count; ++i) {
    // Nothing checks whether a buffer is still queued on a source; a test finds that out from the
    // order of the log lines.
    record(format("alDeleteBuffers(%u)", p_names[i]));
  }
}

FAKEAL_EXPORT void alBufferData(ALuint p_buffer, ALenum p_format, const ALvoid* p_data, ALsizei p_size,
                                ALsizei p_frequency) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  if (failing("alBufferData")) {
    state().error = AL_OUT_OF_MEMORY;
    return;
  }
  const unsigned char* bytes = static_cast<const unsigned char*>(p_data);
  // The first byte lets a test tell which data arrived without storing it. The size check keeps a
  // call with no data from reading the pointer and logs first=0 instead.
  record(format("alBufferData(%u,0x%X,%d,%d,first=%u)", p_buffer, p_format, p_size, p_frequency,
                p_size > 0 ? bytes[0] : 0u));
}

FAKEAL_EXPORT void alEventControlSOFT(ALsizei p_count, const ALenum* p_types, ALboolean p_enable) {
  std::string line = "alEventControlSOFT(";
  for (ALsizei i = 0; i < p_count; ++i) {
    // Each type is followed by a comma and the flag comes last, so enabling the two default types
    // reads alEventControlSOFT(0x1222,0x1223,1).
    line += format("0x%X,", p_types[i]);
  }
  // The flag is logged but not obeyed: events reach a registered callback whether or not their
  // type was enabled, so a test has to check this line to see that it was.
  record(line + format("%d)", p_enable));
}

#ifndef FAKEAL_WITHOUT_alEventCallbackSOFT
FAKEAL_EXPORT void alEventCallbackSOFT(EventProc p_callback, void* p_userParam) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Registering null stops delivery, since the event threads test the pointer before they call. An
  // event thread that copied the old callback just before may still call it.
  state().callback = p_callback;
  state().userParam = p_userParam;
  record("alEventCallbackSOFT");
}
#endif

FAKEAL_EXPORT ALCcontext* alcCreateContext(ALCdevice*, const ALCint*) {
  record("alcCreateContext");
  // The attributes are ignored and creation always succeeds. The result is only a handle and must
  // not be looked into.
  return reinterpret_cast<ALCcontext*>(&state().context);
}

FAKEAL_EXPORT ALCboolean alcMakeContextCurrent(ALCcontext* p_context) {
  // The two texts show in the log whether a context was made current or let go, which matters for
  // the order of a shutdown.
  record(p_context != nullptr ? "alcMakeContextCurrent(context)" : "alcMakeContextCurrent(NULL)");
  return ALC_TRUE;
}

FAKEAL_EXPORT void alcDestroyContext(ALCcontext*) { record("alcDestroyContext"); }

FAKEAL_EXPORT ALCdevice* alcOpenDevice(const ALCchar* p_name) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // Logged before the failure check, so refused attempts can be seen as well. A null name asks for
  // the default device and is written as NULL, because null must not be passed to %s.
  record(format("alcOpenDevice(%s)", p_name != nullptr ? p_name : "NULL"));
  if (state().openError != 0) {
    // Stored separately from the AL error, so only alcGetError reports why the device did not
    // open.
    state().alcError = state().openError;
    return nullptr;
  }
  return reinterpret_cast<ALCdevice*>(&state().device);
}

// Always reports success, even if a context was never destroyed; the log is where the order can be
// checked.
FAKEAL_EXPORT ALCboolean alcCloseDevice(ALCdevice*) {
  record("alcCloseDevice");
  return ALC_TRUE;
}

FAKEAL_EXPORT ALCenum alcGetError(ALCdevice*) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  // One error serves all devices, including the null device that has to be asked after a failed
  // open.
  const ALCenum error = state().alcError;
  state().alcError = 0;
  return error;
}

FAKEAL_EXPORT const ALCchar* alcGetString(ALCdevice*, ALCenum p_parameter) {
  std::lock_guard<std::recursive_mutex> guard(state().mutex);
  if (p_parameter == ALC_DEVICE_SPECIFIER) {
    // The pointer leads into the shared state and is valid only until the list is set again or the
    // fake is reset. A reader has to copy the names it wants to keep.
    return state().deviceList.empty() ? nullptr : state().deviceList.c_str();
  }
  return "";
}

// ---- The entries the module resolves and never calls ----

#ifndef FAKEAL_WITHOUT_alEnable
FAKEAL_EXPORT void fakeal_stub_alEnable() __asm__("alEnable");
// The line it writes is what would betray an unexpected call. The stubs return nothing and set no
// error, so they can stand in for an entry that is looked up but not for one whose result is used.
void fakeal_stub_alEnable() { record("alEnable"); }
#endif
#ifndef FAKEAL_WITHOUT_alDisable
FAKEAL_EXPORT void fakeal_stub_alDisable() __asm__("alDisable");
void fakeal_stub_alDisable() { record("alDisable"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsEnabled
FAKEAL_EXPORT void fakeal_stub_alIsEnabled() __asm__("alIsEnabled");
void fakeal_stub_alIsEnabled() { record("alIsEnabled"); }
#endif
#ifndef FAKEAL_WITHOUT_alDopplerFactor
FAKEAL_EXPORT void fakeal_stub_alDopplerFactor() __asm__("alDopplerFactor");
void fakeal_stub_alDopplerFactor() { record("alDopplerFactor"); }
#endif
#ifndef FAKEAL_WITHOUT_alDopplerVelocity
FAKEAL_EXPORT void fakeal_stub_alDopplerVelocity() __asm__("alDopplerVelocity");
void fakeal_stub_alDopplerVelocity() { record("alDopplerVelocity"); }
#endif
#ifndef FAKEAL_WITHOUT_alSpeedOfSound
FAKEAL_EXPORT void fakeal_stub_alSpeedOfSound() __asm__("alSpeedOfSound");
void fakeal_stub_alSpeedOfSound() { record("alSpeedOfSound"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetString
// Gives no text back, so version or vendor strings cannot be had from the fake.
FAKEAL_EXPORT void fakeal_stub_alGetString() __asm__("alGetString");
void fakeal_stub_alGetString() { record("alGetString"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBooleanv
FAKEAL_EXPORT void fakeal_stub_alGetBooleanv() __asm__("alGetBooleanv");
void fakeal_stub_alGetBooleanv() { record("alGetBooleanv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetIntegerv
FAKEAL_EXPORT void fakeal_stub_alGetIntegerv() __asm__("alGetIntegerv");
void fakeal_stub_alGetIntegerv() { record("alGetIntegerv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetFloatv
FAKEAL_EXPORT void fakeal_stub_alGetFloatv() __asm__("alGetFloatv");
void fakeal_stub_alGetFloatv() { record("alGetFloatv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetDoublev
FAKEAL_EXPORT void fakeal_stub_alGetDoublev() __asm__("alGetDoublev");
void fakeal_stub_alGetDoublev() { record("alGetDoublev"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBoolean
FAKEAL_EXPORT void fakeal_stub_alGetBoolean() __asm__("alGetBoolean");
void fakeal_stub_alGetBoolean() { record("alGetBoolean"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetInteger
FAKEAL_EXPORT void fakeal_stub_alGetInteger() __asm__("alGetInteger");
void fakeal_stub_alGetInteger() { record("alGetInteger"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetFloat
FAKEAL_EXPORT void fakeal_stub_alGetFloat() __asm__("alGetFloat");
void fakeal_stub_alGetFloat() { record("alGetFloat"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetDouble
FAKEAL_EXPORT void fakeal_stub_alGetDouble() __asm__("alGetDouble");
void fakeal_stub_alGetDouble() { record("alGetDouble"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsExtensionPresent
// Cannot answer whether an extension is there. A missing extension is represented by leaving out
// its entry at build time.
FAKEAL_EXPORT void fakeal_stub_alIsExtensionPresent() __asm__("alIsExtensionPresent");
void fakeal_stub_alIsExtensionPresent() { record("alIsExtensionPresent"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetProcAddress
// Yields no address, so extension entries such as alEventCallbackSOFT can be found only as
// exported symbols of the library.
FAKEAL_EXPORT void fakeal_stub_alGetProcAddress() __asm__("alGetProcAddress");
void fakeal_stub_alGetProcAddress() { record("alGetProcAddress"); }
#endif
#ifndef FAKEAL_WITHOUT_alListener3f
// The listener is driven through alListenerf and alListenerfv above; these other forms would log
// their bare name without any values.
FAKEAL_EXPORT void fakeal_stub_alListener3f() __asm__("alListener3f");
void fakeal_stub_alListener3f() { record("alListener3f"); }
#endif
#ifndef FAKEAL_WITHOUT_alListeneri
FAKEAL_EXPORT void fakeal_stub_alListeneri() __asm__("alListeneri");
void fakeal_stub_alListeneri() { record("alListeneri"); }
#endif
#ifndef FAKEAL_WITHOUT_alListener3i
FAKEAL_EXPORT void fakeal_stub_alListener3i() __asm__("alListener3i");
void fakeal_stub_alListener3i() { record("alListener3i"); }
#endif
#ifndef FAKEAL_WITHOUT_alListeneriv
FAKEAL_EXPORT void fakeal_stub_alListeneriv() __asm__("alListeneriv");
void fakeal_stub_alListeneriv() { record("alListeneriv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetListenerf
// Listener values are not kept anywhere, so there would be nothing for these getters to return.
FAKEAL_EXPORT void fakeal_stub_alGetListenerf() __asm__("alGetListenerf");
void fakeal_stub_alGetListenerf() { record("alGetListenerf"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetListener3f
FAKEAL_EXPORT void fakeal_stub_alGetListener3f() __asm__("alGetListener3f");
void fakeal_stub_alGetListener3f() { record("alGetListener3f"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetListenerfv
FAKEAL_EXPORT void fakeal_stub_alGetListenerfv() __asm__("alGetListenerfv");
void fakeal_stub_alGetListenerfv() { record("alGetListenerfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetListeneri
FAKEAL_EXPORT void fakeal_stub_alGetListeneri() __asm__("alGetListeneri");
void fakeal_stub_alGetListeneri() { record("alGetListeneri"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetListener3i
FAKEAL_EXPORT void fakeal_stub_alGetListener3i() __asm__("alGetListener3i");
void fakeal_stub_alGetListener3i() { record("alGetListener3i"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetListeneriv
FAKEAL_EXPORT void fakeal_stub_alGetListeneriv() __asm__("alGetListeneriv");
void fakeal_stub_alGetListeneriv() { record("alGetListeneriv"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsSource
// Does not consult the map of sources; fakeal_queuedCount returning -1 is the way to see that a
// source is gone.
FAKEAL_EXPORT void fakeal_stub_alIsSource() __asm__("alIsSource");
void fakeal_stub_alIsSource() { record("alIsSource"); }
#endif
#ifndef FAKEAL_WITHOUT_alSource3f
// Unlike alSourcef and alSourcefv, this form would neither log the values nor change the source.
FAKEAL_EXPORT void fakeal_stub_alSource3f() __asm__("alSource3f");
void fakeal_stub_alSource3f() { record("alSource3f"); }
#endif
#ifndef FAKEAL_WITHOUT_alSource3i
FAKEAL_EXPORT void fakeal_stub_alSource3i() __asm__("alSource3i");
void fakeal_stub_alSource3i() { record("alSource3i"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourceiv
FAKEAL_EXPORT void fakeal_stub_alSourceiv() __asm__("alSourceiv");
void fakeal_stub_alSourceiv() { record("alSourceiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSource3f
FAKEAL_EXPORT void fakeal_stub_alGetSource3f() __asm__("alGetSource3f");
void fakeal_stub_alGetSource3f() { record("alGetSource3f"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSourcefv
FAKEAL_EXPORT void fakeal_stub_alGetSourcefv() __asm__("alGetSourcefv");
void fakeal_stub_alGetSourcefv() { record("alGetSourcefv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSource3i
FAKEAL_EXPORT void fakeal_stub_alGetSource3i() __asm__("alGetSource3i");
void fakeal_stub_alGetSource3i() { record("alGetSource3i"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSourceiv
FAKEAL_EXPORT void fakeal_stub_alGetSourceiv() __asm__("alGetSourceiv");
void fakeal_stub_alGetSourceiv() { record("alGetSourceiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourceStopv
// Does not stop anything: unlike alSourcePlayv, the array forms for stop, rewind and pause leave
// the state of the sources as it was. Code that starts to use them needs real versions here first.
FAKEAL_EXPORT void fakeal_stub_alSourceStopv() __asm__("alSourceStopv");
void fakeal_stub_alSourceStopv() { record("alSourceStopv"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourceRewindv
FAKEAL_EXPORT void fakeal_stub_alSourceRewindv() __asm__("alSourceRewindv");
void fakeal_stub_alSourceRewindv() { record("alSourceRewindv"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourcePausev
FAKEAL_EXPORT void fakeal_stub_alSourcePausev() __asm__("alSourcePausev");
void fakeal_stub_alSourcePausev() { record("alSourcePausev"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsBuffer
// The fake keeps no record of its buffers, so it could not tell a generated name from an invented
// one.
FAKEAL_EXPORT void fakeal_stub_alIsBuffer() __asm__("alIsBuffer");
void fakeal_stub_alIsBuffer() { record("alIsBuffer"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferf
FAKEAL_EXPORT void fakeal_stub_alBufferf() __asm__("alBufferf");
void fakeal_stub_alBufferf() { record("alBufferf"); }
#endif
#ifndef FAKEAL_WITHOUT_alBuffer3f
FAKEAL_EXPORT void fakeal_stub_alBuffer3f() __asm__("alBuffer3f");
void fakeal_stub_alBuffer3f() { record("alBuffer3f"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferfv
FAKEAL_EXPORT void fakeal_stub_alBufferfv() __asm__("alBufferfv");
void fakeal_stub_alBufferfv() { record("alBufferfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferi
FAKEAL_EXPORT void fakeal_stub_alBufferi() __asm__("alBufferi");
void fakeal_stub_alBufferi() { record("alBufferi"); }
#endif
#ifndef FAKEAL_WITHOUT_alBuffer3i
FAKEAL_EXPORT void fakeal_stub_alBuffer3i() __asm__("alBuffer3i");
void fakeal_stub_alBuffer3i() { record("alBuffer3i"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferiv
FAKEAL_EXPORT void fakeal_stub_alBufferiv() __asm__("alBufferiv");
void fakeal_stub_alBufferiv() { record("alBufferiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBufferf
// Buffer properties are not stored, which leaves these getters without anything to report.
FAKEAL_EXPORT void fakeal_stub_alGetBufferf() __asm__("alGetBufferf");
void fakeal_stub_alGetBufferf() { record("alGetBufferf"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBuffer3f
FAKEAL_EXPORT void fakeal_stub_alGetBuffer3f() __asm__("alGetBuffer3f");
void fakeal_stub_alGetBuffer3f() { record("alGetBuffer3f"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBufferfv
FAKEAL_EXPORT void fakeal_stub_alGetBufferfv() __asm__("alGetBufferfv");
void fakeal_stub_alGetBufferfv() { record("alGetBufferfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBufferi
FAKEAL_EXPORT void fakeal_stub_alGetBufferi() __asm__("alGetBufferi");
void fakeal_stub_alGetBufferi() { record("alGetBufferi"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBuffer3i
FAKEAL_EXPORT void fakeal_stub_alGetBuffer3i() __asm__("alGetBuffer3i");
void fakeal_stub_alGetBuffer3i() { record("alGetBuffer3i"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBufferiv
FAKEAL_EXPORT void fakeal_stub_alGetBufferiv() __asm__("alGetBufferiv");
void fakeal_stub_alGetBufferiv() { record("alGetBufferiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferSubDataSOFT
// From here on come entries of OpenAL Soft extensions. They are exported like core entries,
// because the loader looks them up by name in the same way.
FAKEAL_EXPORT void fakeal_stub_alBufferSubDataSOFT() __asm__("alBufferSubDataSOFT");
void fakeal_stub_alBufferSubDataSOFT() { record("alBufferSubDataSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferSamplesSOFT
FAKEAL_EXPORT void fakeal_stub_alBufferSamplesSOFT() __asm__("alBufferSamplesSOFT");
void fakeal_stub_alBufferSamplesSOFT() { record("alBufferSamplesSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferSubSamplesSOFT
FAKEAL_EXPORT void fakeal_stub_alBufferSubSamplesSOFT() __asm__("alBufferSubSamplesSOFT");
void fakeal_stub_alBufferSubSamplesSOFT() { record("alBufferSubSamplesSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBufferSamplesSOFT
FAKEAL_EXPORT void fakeal_stub_alGetBufferSamplesSOFT() __asm__("alGetBufferSamplesSOFT");
void fakeal_stub_alGetBufferSamplesSOFT() { record("alGetBufferSamplesSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsBufferFormatSupportedSOFT
FAKEAL_EXPORT void fakeal_stub_alIsBufferFormatSupportedSOFT() __asm__("alIsBufferFormatSupportedSOFT");
void fakeal_stub_alIsBufferFormatSupportedSOFT() { record("alIsBufferFormatSupportedSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourcedSOFT
// The double-precision setters do not reach the stored offset, which only alSourcef changes.
FAKEAL_EXPORT void fakeal_stub_alSourcedSOFT() __asm__("alSourcedSOFT");
void fakeal_stub_alSourcedSOFT() { record("alSourcedSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alSource3dSOFT
FAKEAL_EXPORT void fakeal_stub_alSource3dSOFT() __asm__("alSource3dSOFT");
void fakeal_stub_alSource3dSOFT() { record("alSource3dSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourcedvSOFT
FAKEAL_EXPORT void fakeal_stub_alSourcedvSOFT() __asm__("alSourcedvSOFT");
void fakeal_stub_alSourcedvSOFT() { record("alSourcedvSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSourcedSOFT
// Writes nothing through the caller's pointer, so a variable passed to the real signature would
// keep its old content.
FAKEAL_EXPORT void fakeal_stub_alGetSourcedSOFT() __asm__("alGetSourcedSOFT");
void fakeal_stub_alGetSourcedSOFT() { record("alGetSourcedSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSource3dSOFT
FAKEAL_EXPORT void fakeal_stub_alGetSource3dSOFT() __asm__("alGetSource3dSOFT");
void fakeal_stub_alGetSource3dSOFT() { record("alGetSource3dSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSourcedvSOFT
FAKEAL_EXPORT void fakeal_stub_alGetSourcedvSOFT() __asm__("alGetSourcedvSOFT");
void fakeal_stub_alGetSourcedvSOFT() { record("alGetSourcedvSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourcei64SOFT
// The 64-bit integer forms are present for the lookup only and share no state with alSourcei or
// alGetSourcei.
FAKEAL_EXPORT void fakeal_stub_alSourcei64SOFT() __asm__("alSourcei64SOFT");
void fakeal_stub_alSourcei64SOFT() { record("alSourcei64SOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alSource3i64SOFT
FAKEAL_EXPORT void fakeal_stub_alSource3i64SOFT() __asm__("alSource3i64SOFT");
void fakeal_stub_alSource3i64SOFT() { record("alSource3i64SOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alSourcei64vSOFT
FAKEAL_EXPORT void fakeal_stub_alSourcei64vSOFT() __asm__("alSourcei64vSOFT");
void fakeal_stub_alSourcei64vSOFT() { record("alSourcei64vSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSourcei64SOFT
FAKEAL_EXPORT void fakeal_stub_alGetSourcei64SOFT() __asm__("alGetSourcei64SOFT");
void fakeal_stub_alGetSourcei64SOFT() { record("alGetSourcei64SOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSource3i64SOFT
FAKEAL_EXPORT void fakeal_stub_alGetSource3i64SOFT() __asm__("alGetSource3i64SOFT");
void fakeal_stub_alGetSource3i64SOFT() { record("alGetSource3i64SOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetSourcei64vSOFT
FAKEAL_EXPORT void fakeal_stub_alGetSourcei64vSOFT() __asm__("alGetSourcei64vSOFT");
void fakeal_stub_alGetSourcei64vSOFT() { record("alGetSourcei64vSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetStringiSOFT
FAKEAL_EXPORT void fakeal_stub_alGetStringiSOFT() __asm__("alGetStringiSOFT");
void fakeal_stub_alGetStringiSOFT() { record("alGetStringiSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetPointerSOFT
FAKEAL_EXPORT void fakeal_stub_alGetPointerSOFT() __asm__("alGetPointerSOFT");
void fakeal_stub_alGetPointerSOFT() { record("alGetPointerSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetPointervSOFT
FAKEAL_EXPORT void fakeal_stub_alGetPointervSOFT() __asm__("alGetPointervSOFT");
void fakeal_stub_alGetPointervSOFT() { record("alGetPointervSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alBufferCallbackSOFT
// Registers nothing: data reaches the fake through alBufferData alone, and no callback is ever
// asked for samples.
FAKEAL_EXPORT void fakeal_stub_alBufferCallbackSOFT() __asm__("alBufferCallbackSOFT");
void fakeal_stub_alBufferCallbackSOFT() { record("alBufferCallbackSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBufferPtrSOFT
FAKEAL_EXPORT void fakeal_stub_alGetBufferPtrSOFT() __asm__("alGetBufferPtrSOFT");
void fakeal_stub_alGetBufferPtrSOFT() { record("alGetBufferPtrSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBuffer3PtrSOFT
FAKEAL_EXPORT void fakeal_stub_alGetBuffer3PtrSOFT() __asm__("alGetBuffer3PtrSOFT");
void fakeal_stub_alGetBuffer3PtrSOFT() { record("alGetBuffer3PtrSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetBufferPtrvSOFT
FAKEAL_EXPORT void fakeal_stub_alGetBufferPtrvSOFT() __asm__("alGetBufferPtrvSOFT");
void fakeal_stub_alGetBufferPtrvSOFT() { record("alGetBufferPtrvSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alGenEffects
// The effect, filter and effect slot entries belong to the EFX extension, whose header is not
// included. The stub form needs no prototype, so they can be exported all the same.
FAKEAL_EXPORT void fakeal_stub_alGenEffects() __asm__("alGenEffects");
void fakeal_stub_alGenEffects() { record("alGenEffects"); }
#endif
#ifndef FAKEAL_WITHOUT_alDeleteEffects
FAKEAL_EXPORT void fakeal_stub_alDeleteEffects() __asm__("alDeleteEffects");
void fakeal_stub_alDeleteEffects() { record("alDeleteEffects"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsEffect
FAKEAL_EXPORT void fakeal_stub_alIsEffect() __asm__("alIsEffect");
void fakeal_stub_alIsEffect() { record("alIsEffect"); }
#endif
#ifndef FAKEAL_WITHOUT_alEffecti
FAKEAL_EXPORT void fakeal_stub_alEffecti() __asm__("alEffecti");
void fakeal_stub_alEffecti() { record("alEffecti"); }
#endif
#ifndef FAKEAL_WITHOUT_alEffectiv
FAKEAL_EXPORT void fakeal_stub_alEffectiv() __asm__("alEffectiv");
void fakeal_stub_alEffectiv() { record("alEffectiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alEffectf
FAKEAL_EXPORT void fakeal_stub_alEffectf() __asm__("alEffectf");
void fakeal_stub_alEffectf() { record("alEffectf"); }
#endif
#ifndef FAKEAL_WITHOUT_alEffectfv
FAKEAL_EXPORT void fakeal_stub_alEffectfv() __asm__("alEffectfv");
void fakeal_stub_alEffectfv() { record("alEffectfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetEffecti
FAKEAL_EXPORT void fakeal_stub_alGetEffecti() __asm__("alGetEffecti");
void fakeal_stub_alGetEffecti() { record("alGetEffecti"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetEffectiv
FAKEAL_EXPORT void fakeal_stub_alGetEffectiv() __asm__("alGetEffectiv");
void fakeal_stub_alGetEffectiv() { record("alGetEffectiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetEffectf
FAKEAL_EXPORT void fakeal_stub_alGetEffectf() __asm__("alGetEffectf");
void fakeal_stub_alGetEffectf() { record("alGetEffectf"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetEffectfv
FAKEAL_EXPORT void fakeal_stub_alGetEffectfv() __asm__("alGetEffectfv");
void fakeal_stub_alGetEffectfv() { record("alGetEffectfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGenFilters
// Makes no filter names and does not advance the shared name counter, so the numbering of sources
// and buffers in the log is unaffected.
FAKEAL_EXPORT void fakeal_stub_alGenFilters() __asm__("alGenFilters");
void fakeal_stub_alGenFilters() { record("alGenFilters"); }
#endif
#ifndef FAKEAL_WITHOUT_alDeleteFilters
FAKEAL_EXPORT void fakeal_stub_alDeleteFilters() __asm__("alDeleteFilters");
void fakeal_stub_alDeleteFilters() { record("alDeleteFilters"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsFilter
FAKEAL_EXPORT void fakeal_stub_alIsFilter() __asm__("alIsFilter");
void fakeal_stub_alIsFilter() { record("alIsFilter"); }
#endif
#ifndef FAKEAL_WITHOUT_alFilteri
FAKEAL_EXPORT void fakeal_stub_alFilteri() __asm__("alFilteri");
void fakeal_stub_alFilteri() { record("alFilteri"); }
#endif
#ifndef FAKEAL_WITHOUT_alFilteriv
FAKEAL_EXPORT void fakeal_stub_alFilteriv() __asm__("alFilteriv");
void fakeal_stub_alFilteriv() { record("alFilteriv"); }
#endif
#ifndef FAKEAL_WITHOUT_alFilterf
FAKEAL_EXPORT void fakeal_stub_alFilterf() __asm__("alFilterf");
void fakeal_stub_alFilterf() { record("alFilterf"); }
#endif
#ifndef FAKEAL_WITHOUT_alFilterfv
FAKEAL_EXPORT void fakeal_stub_alFilterfv() __asm__("alFilterfv");
void fakeal_stub_alFilterfv() { record("alFilterfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetFilteri
FAKEAL_EXPORT void fakeal_stub_alGetFilteri() __asm__("alGetFilteri");
void fakeal_stub_alGetFilteri() { record("alGetFilteri"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetFilteriv
FAKEAL_EXPORT void fakeal_stub_alGetFilteriv() __asm__("alGetFilteriv");
void fakeal_stub_alGetFilteriv() { record("alGetFilteriv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetFilterf
FAKEAL_EXPORT void fakeal_stub_alGetFilterf() __asm__("alGetFilterf");
void fakeal_stub_alGetFilterf() { record("alGetFilterf"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetFilterfv
FAKEAL_EXPORT void fakeal_stub_alGetFilterfv() __asm__("alGetFilterfv");
void fakeal_stub_alGetFilterfv() { record("alGetFilterfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGenAuxiliaryEffectSlots
// No slot is created, and the caller's array for the names would stay as it was.
FAKEAL_EXPORT void fakeal_stub_alGenAuxiliaryEffectSlots() __asm__("alGenAuxiliaryEffectSlots");
void fakeal_stub_alGenAuxiliaryEffectSlots() { record("alGenAuxiliaryEffectSlots"); }
#endif
#ifndef FAKEAL_WITHOUT_alDeleteAuxiliaryEffectSlots
FAKEAL_EXPORT void fakeal_stub_alDeleteAuxiliaryEffectSlots() __asm__("alDeleteAuxiliaryEffectSlots");
void fakeal_stub_alDeleteAuxiliaryEffectSlots() { record("alDeleteAuxiliaryEffectSlots"); }
#endif
#ifndef FAKEAL_WITHOUT_alIsAuxiliaryEffectSlot
FAKEAL_EXPORT void fakeal_stub_alIsAuxiliaryEffectSlot() __asm__("alIsAuxiliaryEffectSlot");
void fakeal_stub_alIsAuxiliaryEffectSlot() { record("alIsAuxiliaryEffectSlot"); }
#endif
#ifndef FAKEAL_WITHOUT_alAuxiliaryEffectSloti
FAKEAL_EXPORT void fakeal_stub_alAuxiliaryEffectSloti() __asm__("alAuxiliaryEffectSloti");
void fakeal_stub_alAuxiliaryEffectSloti() { record("alAuxiliaryEffectSloti"); }
#endif
#ifndef FAKEAL_WITHOUT_alAuxiliaryEffectSlotiv
FAKEAL_EXPORT void fakeal_stub_alAuxiliaryEffectSlotiv() __asm__("alAuxiliaryEffectSlotiv");
void fakeal_stub_alAuxiliaryEffectSlotiv() { record("alAuxiliaryEffectSlotiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alAuxiliaryEffectSlotf
FAKEAL_EXPORT void fakeal_stub_alAuxiliaryEffectSlotf() __asm__("alAuxiliaryEffectSlotf");
void fakeal_stub_alAuxiliaryEffectSlotf() { record("alAuxiliaryEffectSlotf"); }
#endif
#ifndef FAKEAL_WITHOUT_alAuxiliaryEffectSlotfv
FAKEAL_EXPORT void fakeal_stub_alAuxiliaryEffectSlotfv() __asm__("alAuxiliaryEffectSlotfv");
void fakeal_stub_alAuxiliaryEffectSlotfv() { record("alAuxiliaryEffectSlotfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetAuxiliaryEffectSloti
FAKEAL_EXPORT void fakeal_stub_alGetAuxiliaryEffectSloti() __asm__("alGetAuxiliaryEffectSloti");
void fakeal_stub_alGetAuxiliaryEffectSloti() { record("alGetAuxiliaryEffectSloti"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetAuxiliaryEffectSlotiv
FAKEAL_EXPORT void fakeal_stub_alGetAuxiliaryEffectSlotiv() __asm__("alGetAuxiliaryEffectSlotiv");
void fakeal_stub_alGetAuxiliaryEffectSlotiv() { record("alGetAuxiliaryEffectSlotiv"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetAuxiliaryEffectSlotf
FAKEAL_EXPORT void fakeal_stub_alGetAuxiliaryEffectSlotf() __asm__("alGetAuxiliaryEffectSlotf");
void fakeal_stub_alGetAuxiliaryEffectSlotf() { record("alGetAuxiliaryEffectSlotf"); }
#endif
#ifndef FAKEAL_WITHOUT_alGetAuxiliaryEffectSlotfv
FAKEAL_EXPORT void fakeal_stub_alGetAuxiliaryEffectSlotfv() __asm__("alGetAuxiliaryEffectSlotfv");
void fakeal_stub_alGetAuxiliaryEffectSlotfv() { record("alGetAuxiliaryEffectSlotfv"); }
#endif
#ifndef FAKEAL_WITHOUT_alcProcessContext
// The context entries start here. Processing and suspending have no effect on the events, which
// are raised only by the control functions.
FAKEAL_EXPORT void fakeal_stub_alcProcessContext() __asm__("alcProcessContext");
void fakeal_stub_alcProcessContext() { record("alcProcessContext"); }
#endif
#ifndef FAKEAL_WITHOUT_alcSuspendContext
FAKEAL_EXPORT void fakeal_stub_alcSuspendContext() __asm__("alcSuspendContext");
void fakeal_stub_alcSuspendContext() { record("alcSuspendContext"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetCurrentContext
// Does not return the handle given out by alcCreateContext; which context is current can be
// followed only in the alcMakeContextCurrent lines.
FAKEAL_EXPORT void fakeal_stub_alcGetCurrentContext() __asm__("alcGetCurrentContext");
void fakeal_stub_alcGetCurrentContext() { record("alcGetCurrentContext"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetContextsDevice
FAKEAL_EXPORT void fakeal_stub_alcGetContextsDevice() __asm__("alcGetContextsDevice");
void fakeal_stub_alcGetContextsDevice() { record("alcGetContextsDevice"); }
#endif
#ifndef FAKEAL_WITHOUT_alcIsExtensionPresent
// As with alIsExtensionPresent, there is no answer here, neither yes nor no.
FAKEAL_EXPORT void fakeal_stub_alcIsExtensionPresent() __asm__("alcIsExtensionPresent");
void fakeal_stub_alcIsExtensionPresent() { record("alcIsExtensionPresent"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetProcAddress
FAKEAL_EXPORT void fakeal_stub_alcGetProcAddress() __asm__("alcGetProcAddress");
void fakeal_stub_alcGetProcAddress() { record("alcGetProcAddress"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetEnumValue
FAKEAL_EXPORT void fakeal_stub_alcGetEnumValue() __asm__("alcGetEnumValue");
void fakeal_stub_alcGetEnumValue() { record("alcGetEnumValue"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetIntegerv
FAKEAL_EXPORT void fakeal_stub_alcGetIntegerv() __asm__("alcGetIntegerv");
void fakeal_stub_alcGetIntegerv() { record("alcGetIntegerv"); }
#endif
#ifndef FAKEAL_WITHOUT_alcCaptureOpenDevice
// The capture entries open no device and deliver no samples; the fake covers output only.
FAKEAL_EXPORT void fakeal_stub_alcCaptureOpenDevice() __asm__("alcCaptureOpenDevice");
void fakeal_stub_alcCaptureOpenDevice() { record("alcCaptureOpenDevice"); }
#endif
#ifndef FAKEAL_WITHOUT_alcCaptureCloseDevice
FAKEAL_EXPORT void fakeal_stub_alcCaptureCloseDevice() __asm__("alcCaptureCloseDevice");
void fakeal_stub_alcCaptureCloseDevice() { record("alcCaptureCloseDevice"); }
#endif
#ifndef FAKEAL_WITHOUT_alcCaptureStart
FAKEAL_EXPORT void fakeal_stub_alcCaptureStart() __asm__("alcCaptureStart");
void fakeal_stub_alcCaptureStart() { record("alcCaptureStart"); }
#endif
#ifndef FAKEAL_WITHOUT_alcCaptureStop
FAKEAL_EXPORT void fakeal_stub_alcCaptureStop() __asm__("alcCaptureStop");
void fakeal_stub_alcCaptureStop() { record("alcCaptureStop"); }
#endif
#ifndef FAKEAL_WITHOUT_alcCaptureSamples
FAKEAL_EXPORT void fakeal_stub_alcCaptureSamples() __asm__("alcCaptureSamples");
void fakeal_stub_alcCaptureSamples() { record("alcCaptureSamples"); }
#endif
#ifndef FAKEAL_WITHOUT_alcSetThreadContext
// The fake does not track a context per thread, so calls from its event threads work on the same
// shared state as all others.
FAKEAL_EXPORT void fakeal_stub_alcSetThreadContext() __asm__("alcSetThreadContext");
void fakeal_stub_alcSetThreadContext() { record("alcSetThreadContext"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetThreadContext
FAKEAL_EXPORT void fakeal_stub_alcGetThreadContext() __asm__("alcGetThreadContext");
void fakeal_stub_alcGetThreadContext() { record("alcGetThreadContext"); }
#endif
#ifndef FAKEAL_WITHOUT_alcLoopbackOpenDeviceSOFT
// Loopback rendering is not imitated: no device handle comes back, and no samples are ever mixed.
FAKEAL_EXPORT void fakeal_stub_alcLoopbackOpenDeviceSOFT() __asm__("alcLoopbackOpenDeviceSOFT");
void fakeal_stub_alcLoopbackOpenDeviceSOFT() { record("alcLoopbackOpenDeviceSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alcIsRenderFormatSupportedSOFT
FAKEAL_EXPORT void fakeal_stub_alcIsRenderFormatSupportedSOFT() __asm__("alcIsRenderFormatSupportedSOFT");
void fakeal_stub_alcIsRenderFormatSupportedSOFT() { record("alcIsRenderFormatSupportedSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alcRenderSamplesSOFT
FAKEAL_EXPORT void fakeal_stub_alcRenderSamplesSOFT() __asm__("alcRenderSamplesSOFT");
void fakeal_stub_alcRenderSamplesSOFT() { record("alcRenderSamplesSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alcDevicePauseSOFT
// Pausing the device would not hold back fakeal_playQueued, which looks only at the state of each
// source.
FAKEAL_EXPORT void fakeal_stub_alcDevicePauseSOFT() __asm__("alcDevicePauseSOFT");
void fakeal_stub_alcDevicePauseSOFT() { record("alcDevicePauseSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alcDeviceResumeSOFT
FAKEAL_EXPORT void fakeal_stub_alcDeviceResumeSOFT() __asm__("alcDeviceResumeSOFT");
void fakeal_stub_alcDeviceResumeSOFT() { record("alcDeviceResumeSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetStringiSOFT
FAKEAL_EXPORT void fakeal_stub_alcGetStringiSOFT() __asm__("alcGetStringiSOFT");
void fakeal_stub_alcGetStringiSOFT() { record("alcGetStringiSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alcResetDeviceSOFT
// A reset of the device would leave sources, queues and the callback as they are; fakeal_reset is
// the call that clears those.
FAKEAL_EXPORT void fakeal_stub_alcResetDeviceSOFT() __asm__("alcResetDeviceSOFT");
void fakeal_stub_alcResetDeviceSOFT() { record("alcResetDeviceSOFT"); }
#endif
#ifndef FAKEAL_WITHOUT_alcGetInteger64vSOFT
// The last of the stubs. An entry the loader newly requires needs a stub in the same form, with
// its own FAKEAL_WITHOUT_ guard if a test is to build the library without it.
FAKEAL_EXPORT void fakeal_stub_alcGetInteger64vSOFT() __asm__("alcGetInteger64vSOFT");
void fakeal_stub_alcGetInteger64vSOFT() { record("alcGetInteger64vSOFT"); }
#endif
