// The capture of the sound the server machine plays, shared by every connection: its thread opens
// the system's audio capture (the class named "PulseAudioCapture"), reads it in chunks of
// AUDIO_GRABBER_CHUNK microseconds, drops silent chunks and hands the others to every registered
// tracker, one per connection whose audio channel streams; a lost capture is reopened.
//
// Each tracker has its own layout flag, set when it is registered and whenever the capture
// (re)starts: the first sound chunk it gets afterwards is preceded by its connection's layout
// changed event. The trackers are called without the grabber's mutex held, so a slow connection
// never holds up the sound of the others, and a stop is seen within one chunk.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/i_audio_capture.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class IAudioTrack;

// The length of a chunk, and the buffering the capture is opened with, in microseconds.
constexpr uint32_t AUDIO_GRABBER_CHUNK = 50000;
constexpr uint32_t AUDIO_GRABBER_BUFFERING = 500000;
// The pause between two attempts to open the capture, in microseconds.
constexpr uint32_t AUDIO_GRABBER_RETRY = 100000;

struct AudioGrabberTracker {
  // One reference.
  ITracker* m_tracker = nullptr;
  // Its connection is told of the layout before its next chunk.
  bool_t m_layoutPending = TRUE;
};

// What the capture described when it last started; all 0 while there is none.
struct AudioCaptureProperties {
  uint32_t m_numOfChannels = 0;
  uint32_t m_samplesPerSec = 0;
  AudioFormatEnum m_format = AudioFormatEnum::NONE;
  AudioModelEnum m_model = AudioModelEnum::NONE;
  AudioOrderEnum m_order = AudioOrderEnum::NONE;
};

struct AudioGrabberLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioGrabber)

  AudioGrabberLevel() = default;
  AudioGrabberLevel(const AudioGrabberLevel&) = delete;
  AudioGrabberLevel& operator=(const AudioGrabberLevel&) = delete;

  void init_This();
  void release_This();

  // Stopped by the level's release before the members its function uses go.
  OwnedThread m_thread;
  Atomic<uint32_t> m_stop;
  List<AudioGrabberTracker> m_trackers;
  Mutex m_trackersMutex;
  // The thread's own; one reference while it runs.
  IAudioCapture* m_audioCapture = nullptr;
  AudioCaptureProperties m_properties;
  mutable Mutex m_propertiesMutex;
  AudioServerRemoteSettings m_audioSettings;
};

class AudioGrabber : public WrapperLevelT<AudioGrabber, WObjectT<IAudioGrabber, IObject>, AudioGrabberLevel> {
 public:
  AudioGrabber() = default;
  // The thread uses the grabber until it is joined: it is stopped before the levels beneath go.
  ~AudioGrabber() override { getLevel().release_This(); }
  AudioGrabber(const AudioGrabber&) = delete;
  AudioGrabber& operator=(const AudioGrabber&) = delete;

  bool_t start() override;
  uint32_t getNumOfChannels() const override;
  uint32_t getSamplesPerSec() const override;
  // HALF_FLOAT_16 samples have no type the codecs take: NONE.
  AudioTypeBitsEnum getFormat() const override;
  AudioModelEnum getModel() const override;
  AudioOrderEnum getOrder() const override;
  bool_t pushBackTracker(ITracker* p_tracker) override;
  bool_t removeTracker(ITracker* p_tracker) override;
  const AudioServerRemoteSettings& getAudioSettings() const override { return getLevel().m_audioSettings; }
  AudioServerRemoteSettings& getMutableAudioSettings() override { return getLevel().m_audioSettings; }
  void setAudioSettings(const AudioServerRemoteSettings& p_settings) override {
    getLevel().m_audioSettings = p_settings;
  }
  AudioGrabberReserved* getAudioGrabberReserved() const override { return getLevelReserved(); }

  // The thread's function; p_grabber is the grabber. 0 when no capture could be made, else 1.
  static uint32_t threadFunc(void* p_grabber);

 private:
  bool_t isStopping() const { return getLevel().m_stop.get() != 0 ? TRUE : FALSE; }
  // Sleeps p_microseconds in short steps; FALSE as soon as the grabber stops.
  bool_t pause(uint32_t p_microseconds) const;
  // Initialises and starts the capture until it works; FALSE when the grabber stopped first.
  bool_t openCapture();
  void closeCapture();
  void publishProperties(bool_t p_available);
  void deliver(IAudioTrack* p_track);
};

AudioTypeBitsEnum zor_getAudioTypeBitsOfFormat(AudioFormatEnum p_format);

}  // namespace zor
