// Shared by the audio channel, tracker and grabber tests: a server connection that keeps what it
// is asked to send and to encode, an audio grabber that keeps its trackers, and audio codecs
// filed as encoders and decoders whose names, priorities and initialisation each test sets. What
// the tracker's and the pools' threads call is guarded, so the tests run under ThreadSanitizer.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/audio/i_audio_decoder.h"
#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/audio/i_audio_encoder.h"
#include "zor_common/audio/i_audio_encoder_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor_audio_test {

// Waits up to p_milliseconds for p_done, checking every few milliseconds.
template <typename F>
bool waitFor(F p_done, int p_milliseconds = 5000) {
  // The steady clock keeps the bound fixed even when the wall clock is set to another time while
  // waiting.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_milliseconds);
  while (!p_done()) {
    // The time is looked at only after p_done has said no, so a condition that already holds
    // succeeds even with a bound of 0, and one that turns true during the last sleep is still
    // seen.
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    // p_done runs on the calling thread, again after each pause, so it must be repeatable and must
    // read only atomic or locked state when other threads write it.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// One encode request as the connection got it.
struct EncodeCall {
  uint32_t m_streamID;
  uint64_t m_audioID;
  // The sample count is read from the track during the request, because the track itself is not
  // kept.
  uint64_t m_samples;
  // The context and the pool are stored as they came, with no reference taken, so comparing them
  // is fine at any time but using them needs an owner known to be alive.
  zor::IAudioEncoderContext* m_context;
  zor::ThreadPool* m_pool;
};

// Stands in for the server's side of a connection and records what the channel does with it.
// m_mutex guards the private vectors, and the getters hand out copies made under it, so a test can
// read them while other threads still send. The switches that tests flip during a run are atomic;
// m_settings and m_grabber are plain and must not change while another thread reads them.
class FakeAudioServerConnection
    : public zor_core_test::RecordingFake<zor::IServerToClientRemoteConnection> {
 public:
  // Gives back the reference taken for each recorded message, so pointers obtained from sentOf may
  // not outlive the connection.
  ~FakeAudioServerConnection() override {
    for (zor::IRemoteMessage* message : m_sent) {
      message->release();
    }
  }
  zor::bool_t sendMessageAsync(zor::IRemoteMessage* p_message, zor::Array<unsigned char>* p_payload) override {
    // The three vectors grow together under one lock, which is what lets a test use index i of the
    // names, the sizes and the payloads for the same message.
    std::lock_guard<std::mutex> guard(m_mutex);
    // The sender may release its own reference as soon as the call returns, so the record needs
    // one of its own.
    p_message->addRef();
    m_sent.push_back(p_message);
    m_payloadSizes.push_back(p_payload != nullptr ? p_payload->getSize() : 0);
    // The bytes are copied with an explicit length, so zero bytes inside the payload survive. A
    // null payload and an empty one both end up as size 0 with an empty string.
    m_payloads.push_back(p_payload != nullptr ? std::string(reinterpret_cast<const char*>(p_payload->getData()),
                                                            p_payload->getSize())
                                              : std::string());
    // A failing send is recorded before the failure is reported, so a test can still see what was
    // attempted.
    return m_failSends.load() ? FALSE : TRUE;
  }
  zor::bool_t audioEncodeRequest(uint32_t, zor::AudioQualityTypeEnum, uint32_t p_streamID, uint64_t p_audioID,
                                 uint8_t, zor::bool_t, zor::IAudioEncoderContext* p_context, zor::ThreadPool* p_pool,
                                 zor::IAudioTrack* p_track) override {
    // The wait below has to give the mutex up while it sleeps, so a stalled encode request does
    // not block sends or the getters.
    std::unique_lock<std::mutex> guard(m_mutex);
    // A stalled connection holds its caller, up to the bound the test gives.
    m_released.wait_for(guard, std::chrono::milliseconds(m_stallMilliseconds.load()),
                        [&] { return m_stallMilliseconds.load() == 0; });
    // Checked after the stall, so a test can change the answer while a request is being held. A
    // refused request is counted but not stored, which leaves m_encodes empty for the check below.
    if (!m_acceptEncodes.load()) {
      ++m_refusedEncodes;
      return FALSE;
    }
    // Only the first accepted request looks back through the sent messages. Sends take the same
    // mutex, so a layout event is clearly either before or after this point.
    if (m_encodes.empty()) {
      for (zor::IRemoteMessage* message : m_sent) {
        if (std::string(message->getClassName().getData()) == "LayoutChangedEventAudioRemoteMessage") {
          m_layoutBeforeFirstEncode = true;
        }
      }
    }
    m_encodes.push_back({p_streamID, p_audioID, p_track->getNumOfSamples(), p_context, p_pool});
    return TRUE;
  }
  // The task is counted and reported as accepted, but it is not run and its data is left
  // untouched.
  zor::bool_t pushBackNewTask(zor::RemoteConnectionTask_FUNC, zor::AsyncData*, zor::bool_t, uint64_t) override {
    ++m_tasks;
    return TRUE;
  }
  // Hands out the live object, so a test's later change to m_settings shows at the next read.
  const zor::ServerRemoteSettings& getServerSettings() const override { return m_settings; }
  zor::IAudioGrabber* getAudioGrabber() const override { return m_grabber; }
  zor::IServerAudioRemoteChannel* getAudioChannel() const override { return m_channel.load(); }

  void unstall() {
    m_stallMilliseconds = 0;
    m_released.notify_all();
  }
  std::vector<std::string> sentClassNames() {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<std::string> names;
    for (zor::IRemoteMessage* message : m_sent) {
      names.push_back(message->getClassName().getData());
    }
    return names;
  }
  template <typename I>
  std::vector<I*> sentOf() {
    // Messages are chosen by the interface they implement and keep their sending order, so back()
    // is the latest one. The pointers are borrowed: the caller must not release them.
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<I*> typed;
    for (zor::IRemoteMessage* message : m_sent) {
      if (I* one = dynamic_cast<I*>(message)) {
        typed.push_back(one);
      }
    }
    return typed;
  }
  std::vector<EncodeCall> encodes() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_encodes;
  }
  // The payload bytes of every message sent, in order.
  std::vector<std::string> payloads() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_payloads;
  }
  std::vector<uint64_t> payloadSizes() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_payloadSizes;
  }

  zor::ServerRemoteSettings m_settings;
  // Borrowed from the test, which releases the grabber itself after the connection.
  zor::IAudioGrabber* m_grabber = nullptr;
  std::atomic<zor::IServerAudioRemoteChannel*> m_channel{nullptr};
  std::atomic<bool> m_failSends{false};
  std::atomic<bool> m_acceptEncodes{true};
  // An upper bound in milliseconds for holding each encode request; 0 means no stall.
  std::atomic<int> m_stallMilliseconds{0};
  std::atomic<int> m_refusedEncodes{0};
  std::atomic<int> m_tasks{0};
  // Whether a layout changed event had been sent when the first encode request came.
  std::atomic<bool> m_layoutBeforeFirstEncode{false};

 private:
  std::mutex m_mutex;
  std::condition_variable m_released;
  // Each entry owns one reference, released in the destructor.
  std::vector<zor::IRemoteMessage*> m_sent;
  std::vector<uint64_t> m_payloadSizes;
  std::vector<std::string> m_payloads;
  std::vector<EncodeCall> m_encodes;
};

// Records the order in which trackers are pushed and removed, and reports a fixed stereo float
// format at 48000 samples per second. Only the channel count can be varied, and changing it leaves
// the reported model as it is.
class FakeAudioGrabber
    : public zor_core_test::RecordingFake<zor::IAudioGrabber> {
 public:
  zor::bool_t pushBackTracker(zor::ITracker* p_tracker) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_journal.push_back("push");
    // Only the latest tracker is kept, without a reference, so a second push replaces the first.
    m_tracker = p_tracker;
    return TRUE;
  }
  zor::bool_t removeTracker(zor::ITracker* p_tracker) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Removal does not clear m_tracker: pushing a tracker and removing it twice gives "push",
    // "remove", "remove". A tracker other than the latest one gives "remove other".
    m_journal.push_back(p_tracker == m_tracker ? "remove" : "remove other");
    return TRUE;
  }
  uint32_t getNumOfChannels() const override { return m_channels; }
  uint32_t getSamplesPerSec() const override { return 48000; }
  zor::AudioTypeBitsEnum getFormat() const override { return zor::AudioTypeBitsEnum::FLOAT_32; }
  zor::AudioModelEnum getModel() const override { return zor::AudioModelEnum::STEREO; }
  zor::AudioOrderEnum getOrder() const override { return zor::AudioOrderEnum::STEREO_L_R; }
  std::vector<std::string> journal() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_journal;
  }

  uint32_t m_channels = 2;
  // Written under m_mutex. Read it from a test once journal() shows the push, since that call
  // takes the same mutex.
  zor::ITracker* m_tracker = nullptr;

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_journal;
};

// What a fake codec of index N offers or accepts: codec names with their priorities, whether it
// initialises, whether it splits channels, and what its initialisation does first (a slow
// library's wait).
struct CodecConfig {
  // The order counts: a decoder issues its requests in this order, and the first entry wins if a
  // name is listed twice.
  std::vector<std::pair<std::string, int32_t>> m_codecs;
  bool m_initializes = true;
  bool m_splittedChannels = false;
  // Names passed to initialize in call order, including those whose initialisation was then made
  // to fail.
  std::vector<std::string> m_initialized;
  // Run by the fake encoders alone; the fake decoders' initialize does not call it.
  std::function<void()> m_whileInitializing;
};

inline CodecConfig& encoderConfig(int p_index) {
  // A static local of an inline function is one array for the whole program, so the tests and the
  // codecs work on the same settings. The index must be 0 to 2 and is not checked.
  static CodecConfig s_configs[3];
  return s_configs[p_index];
}
inline CodecConfig& decoderConfig(int p_index) {
  static CodecConfig s_configs[3];
  return s_configs[p_index];
}
inline void resetCodecConfigs() {
  // The settings outlive a single test, so each fixture resets them before filling in its own.
  for (int i = 0; i < 3; ++i) {
    encoderConfig(i) = CodecConfig();
    decoderConfig(i) = CodecConfig();
  }
}

// Class GUIDs of these tests' own.
inline const zor::GUID_t& fakeCodecGUID(int p_index) {
  // Encoder N takes entry N and decoder N takes entry 3 + N, so decoder 0 uses entry 3. The
  // entries have to differ, as findClassGUID tells the classes apart by them.
  static const zor::GUID_t s_guids[8] = {
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x01}},
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x02}},
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x03}},
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x11}},
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x12}},
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x13}},
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x21}},
      {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xa0, 0x22}}};
  return s_guids[p_index];
}

inline int32_t priorityOf(const CodecConfig& p_config, const zor::String& p_codec) {
  for (const auto& codec : p_config.m_codecs) {
    if (codec.first == p_codec.getData()) {
      return codec.second;
    }
  }
  // A codec that is not listed gets the same value as one listed with INT32_MIN; offers() is what
  // tells the two apart.
  return INT32_MIN;
}

// Looks at the name and ignores the priority, so matchCodec accepts even a codec listed with
// INT32_MIN.
inline bool offers(const CodecConfig& p_config, const zor::String& p_codec) {
  for (const auto& codec : p_config.m_codecs) {
    if (codec.first == p_codec.getData()) {
      return true;
    }
  }
  return false;
}

class FakeEncoderContext
    : public zor_core_test::RecordingFake<zor::IAudioEncoderContext> {
 public:
  uint8_t getQuality() override { return m_quality.load(); }
  zor::bool_t setQuality(uint8_t p_quality) override {
    m_quality = p_quality;
    return TRUE;
  }
  std::atomic<uint8_t> m_quality{0};
};

// Each N is a type of its own because codecs are filed by type. Instances of the same N share
// encoderConfig(N), so a test can steer and inspect an encoder that it did not create.
template <int N>
class FakeAudioEncoder
    : public zor_core_test::RecordingFake<zor::IAudioEncoder> {
 public:
  const zor::GUID_t& getClassGUID() const override { return fakeCodecGUID(N); }
  const zor::String& getClassName() const override {
    static const zor::String s_name((std::string("FakeAudioEncoder") + std::to_string(N)).c_str());
    return s_name;
  }
  zor::bool_t findClassGUID(const zor::GUID_t& p_guid) const override {
    // Answers to the general encoder GUID as well as to its own, so a search for encoders of
    // whatever class also matches it.
    return p_guid == ZOR_AUDIO_ENCODER_CLASS_GUID || p_guid == fakeCodecGUID(N) ? TRUE : FALSE;
  }
  const zor::String& getLibName() const override {
    static const zor::String s_name((std::string("encoder") + std::to_string(N)).c_str());
    return s_name;
  }
  // Keeps its default value until an initialize call succeeds, as m_info is set nowhere else.
  const zor::String& getCodecName() const override { return m_info.m_codecName; }
  int32_t getCodecPriority(const zor::String& p_codec, const zor::String&) const override {
    return priorityOf(encoderConfig(N), p_codec);
  }
  zor::bool_t matchCodec(const zor::AudioCodecRequest& p_request, zor::AudioCodecProposal& p_proposal,
                         zor::AudioCodecInfo& p_info) override {
    // Refusing leaves the proposal and the info as they were passed in.
    if (!offers(encoderConfig(N), p_request.m_codecName)) {
      return FALSE;
    }
    p_proposal.m_codecName = p_request.m_codecName;
    p_proposal.m_codecImplementation = getLibName();
    p_info.m_codecName = p_request.m_codecName;
    p_info.m_splittedChannels = encoderConfig(N).m_splittedChannels ? TRUE : FALSE;
    return TRUE;
  }
  void setCodecParameters(const zor::List<zor::String>&) override {}
  zor::bool_t initialize(const zor::AudioCodecInfo& p_info) override {
    // Runs before the name is recorded, so once a name appears in m_initialized, the hook for that
    // call has already returned.
    if (encoderConfig(N).m_whileInitializing) {
      encoderConfig(N).m_whileInitializing();
    }
    encoderConfig(N).m_initialized.push_back(p_info.m_codecName.getData());
    if (!encoderConfig(N).m_initializes) {
      return FALSE;
    }
    m_info = p_info;
    return TRUE;
  }
  const zor::AudioCodecInfo* getCodecInfo() override { return &m_info; }
  // The caller receives the new context's reference and has to release it.
  zor::IAudioEncoderContext* createAudioEncoderContext() override { return new FakeEncoderContext(); }

  zor::AudioCodecInfo m_info;
};

class FakeDecoderContext
    : public zor_core_test::RecordingFake<zor::IAudioDecoderContext> {
 public:
  zor::IAudioTrack* decode(zor::IPackedAudioData*) override { return nullptr; }
};

template <int N>
class FakeAudioDecoder
    : public zor_core_test::RecordingFake<zor::IAudioDecoder> {
 public:
  const zor::GUID_t& getClassGUID() const override { return fakeCodecGUID(3 + N); }
  const zor::String& getClassName() const override {
    static const zor::String s_name((std::string("FakeAudioDecoder") + std::to_string(N)).c_str());
    return s_name;
  }
  zor::bool_t findClassGUID(const zor::GUID_t& p_guid) const override {
    return p_guid == ZOR_AUDIO_DECODER_CLASS_GUID || p_guid == fakeCodecGUID(3 + N) ? TRUE : FALSE;
  }
  const zor::String& getLibName() const override {
    static const zor::String s_name((std::string("decoder") + std::to_string(N)).c_str());
    return s_name;
  }
  const zor::String& getCodecName() const override { return m_info.m_codecName; }
  int32_t getCodecPriority(const zor::String& p_codec, const zor::String&) const override {
    return priorityOf(decoderConfig(N), p_codec);
  }
  void getCodecRequests(zor::List<zor::AudioCodecRequest*>& p_requests) override {
    for (const auto& codec : decoderConfig(N).m_codecs) {
      zor::AudioCodecRequest* request = new zor::AudioCodecRequest();
      request->m_codecName = codec.first.c_str();
      // The library name, such as "decoder1", marks the request, so a test can tell which
      // decoder's request was kept for a codec that several offer.
      request->m_codecOptions = getLibName();
      // The request is allocated here and not freed here; whoever receives the list takes it over.
      p_requests.pushBack(request);
    }
  }
  zor::bool_t matchCodec(const zor::AudioCodecProposal& p_proposal, zor::AudioCodecInfo& p_info) override {
    if (!offers(decoderConfig(N), p_proposal.m_codecName)) {
      return FALSE;
    }
    p_info.m_codecName = p_proposal.m_codecName;
    p_info.m_splittedChannels = decoderConfig(N).m_splittedChannels ? TRUE : FALSE;
    return TRUE;
  }
  zor::bool_t initialize(const zor::AudioCodecInfo& p_info) override {
    // Recorded before the failure check, so a failed attempt can be counted too.
    decoderConfig(N).m_initialized.push_back(p_info.m_codecName.getData());
    if (!decoderConfig(N).m_initializes) {
      return FALSE;
    }
    m_info = p_info;
    return TRUE;
  }
  const zor::AudioCodecInfo* getCodecInfo() override { return &m_info; }
  zor::IAudioDecoderContext* createAudioDecoderContext() override { return new FakeDecoderContext(); }

  zor::AudioCodecInfo m_info;
};

// Files the fake codecs: encoders 0 to 2 and decoders 0 to 2.
inline void addFakeCodecs() {
  // The fixtures call this after coreInitialize and before remoteInitialize.
  zor_addObjectAllocator<FakeAudioEncoder<0>>();
  zor_addObjectAllocator<FakeAudioEncoder<1>>();
  zor_addObjectAllocator<FakeAudioEncoder<2>>();
  zor_addObjectAllocator<FakeAudioDecoder<0>>();
  zor_addObjectAllocator<FakeAudioDecoder<1>>();
  zor_addObjectAllocator<FakeAudioDecoder<2>>();
}

}  // namespace zor_audio_test
