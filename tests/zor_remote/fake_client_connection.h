// A viewer connection for the tests of what runs beside it (the decode pipelines, the display
// channel): it keeps every message sent with sendMessageAsync and every frame and cursor decode
// request, hands out the callbacks and client settings a test sets, and answers the rest as a
// recording fake. What the pipelines' threads call is guarded, so it runs under ThreadSanitizer.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"

namespace zor_remote_test {

// One frame decode request as the connection got it.
struct FrameDecodeCall {
  uint32_t m_screenIndex;
  zor::FrameLayerTypeEnum m_layer;
  uint32_t m_frameStreamID;
  uint64_t m_frameID;
  uint8_t m_slice;
  // Built from a zor::bool_t by comparing it with 0, so a test can check it as a plain bool.
  bool m_ackRequested;
  // The pointers in this record are kept as they came, with no reference taken. A test may compare
  // them at any time, but may only follow one while it knows the object behind it is still alive.
  zor::IFrameDecoderContext* m_decoderContext;
  zor::ThreadPool* m_pool;
  zor::DataMessage* m_message;
  uint32_t m_width;
  uint32_t m_height;
  uint64_t m_videoFrameID;
  zor::IDiffmap* m_diffmap;
  uint32_t m_uncompressedSize;
};

// One audio decode request as the connection got it.
struct AudioDecodeCall {
  uint32_t m_sourceIndex;
  zor::AudioQualityTypeEnum m_quality;
  uint32_t m_audioStreamID;
  uint64_t m_audioTrackID;
  uint8_t m_channel;
  bool m_ackRequested;
  zor::IAudioDecoderContext* m_decoderContext;
  zor::ThreadPool* m_pool;
  zor::DataMessage* m_message;
  uint8_t m_numOfChannels;
  uint64_t m_numOfSamples;
  uint32_t m_samplesPerSec;
};

// The two names are copied into strings of the record's own, so they stay readable after the
// caller's arguments are gone. The message that came with the request is not kept.
struct CursorDecodeCall {
  uint32_t m_screenIndex;
  uint64_t m_frameID;
  std::string m_imageFormat;
  int m_hotSpotX;
  int m_hotSpotY;
  zor::PointerCursorTypeEnum m_cursorType;
  std::string m_compression;
  uint32_t m_uncompressedSize;
  zor::ThreadPool* m_pool;
};

// One mutex covers the sent messages and the three request lists, which pipeline threads append to
// while a test runs. The callbacks and client settings are read without it, so a test sets them
// before it starts any thread that asks for them.
class FakeClientConnection
    : public zor_core_test::RecordingFake<zor::IClientToServerRemoteConnection> {
 public:
  // Gives back the one reference sendMessageAsync took for each message still held. No lock is
  // taken, so the threads that use the connection must have ended before it is destroyed.
  ~FakeClientConnection() override {
    for (zor::IRemoteMessage* message : m_sent) {
      message->release();
    }
  }

  // Lets a test look at one step's messages apart from those before it. Pointers obtained from
  // sentOf may dangle after this call, as the connection's references are gone. The decode request
  // lists are left as they are.
  void clearSent() {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (zor::IRemoteMessage* message : m_sent) {
      message->release();
    }
    // Emptying the list under the same lock as the releases keeps the destructor and a later
    // clearSent from releasing a message twice.
    m_sent.clear();
  }
  // The message must not be null, since it is used at once. The second argument is ignored, and
  // every send reports success.
  zor::bool_t sendMessageAsync(zor::IRemoteMessage* p_message, zor::Array<unsigned char>*) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // The list needs a reference of its own, because the sender may release the message as soon as
    // this call returns.
    p_message->addRef();
    m_sent.push_back(p_message);
    return TRUE;
  }
  zor::bool_t frameDecodeRequest(uint32_t p_screenIndex, zor::FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                                 uint64_t p_frameID, uint8_t p_slice, zor::bool_t p_ackRequested,
                                 zor::IFrameDecoderContext* p_decoderContext, zor::ThreadPool* p_pool,
                                 zor::DataMessage* p_message, uint32_t p_width, uint32_t p_height,
                                 uint64_t p_videoFrameID, zor::IDiffmap* p_diffmap,
                                 uint32_t p_uncompressedSize) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // The values are matched to the fields of FrameDecodeCall by position, so a field added or
    // moved there has to be added or moved here too.
    m_frameRequests.push_back({p_screenIndex, p_layer, p_frameStreamID, p_frameID, p_slice, p_ackRequested != 0,
                               p_decoderContext, p_pool, p_message, p_width, p_height, p_videoFrameID, p_diffmap,
                               p_uncompressedSize});
    return TRUE;
  }
  // The six unnamed arguments at the end are not recorded; a test that needs one must give
  // AudioDecodeCall a field for it.
  zor::bool_t audioDecodeRequest(uint32_t p_sourceIndex, zor::AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID,
                                 uint64_t p_audioTrackID, uint8_t p_channel, zor::bool_t p_ackRequested,
                                 zor::IAudioDecoderContext* p_decoderContext, zor::ThreadPool* p_pool,
                                 zor::DataMessage* p_message, uint8_t p_numOfChannels, uint64_t p_numOfSamples,
                                 uint32_t p_samplesPerSec, uint32_t, zor::AudioTypeBitsEnum, zor::AudioModelEnum,
                                 uint32_t, uint32_t, zor::bool_t) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_audioRequests.push_back({p_sourceIndex, p_quality, p_audioStreamID, p_audioTrackID, p_channel,
                               p_ackRequested != 0, p_decoderContext, p_pool, p_message, p_numOfChannels,
                               p_numOfSamples, p_samplesPerSec});
    // A refused request has already been recorded above, so a test can still count and inspect the
    // attempts that got FALSE.
    return m_refuseAudioDecodes ? FALSE : TRUE;
  }
  zor::bool_t cursorFrameDecodeRequest(uint32_t p_screenIndex, uint64_t p_frameID, const zor::String& p_imageFormat,
                                       const zor::Vector2<int>& p_hotSpot, zor::PointerCursorTypeEnum p_cursorType,
                                       const zor::String& p_compression, uint32_t p_uncompressedSize,
                                       zor::ThreadPool* p_pool, zor::DataMessage*) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // The hot spot is split into its two coordinates, and building the record's strings from
    // getData() copies the text.
    m_cursorRequests.push_back({p_screenIndex, p_frameID, p_imageFormat.getData(), p_hotSpot.x, p_hotSpot.y,
                                p_cursorType, p_compression.getData(), p_uncompressedSize, p_pool});
    return TRUE;
  }
  // Returns the field itself and not a copy, so a change to m_clientSettings shows through a
  // reference handed out earlier.
  const zor::ClientRemoteSettings& getClientSettings() const override { return m_clientSettings; }
  // Like the other callback getters, this gives null until a test sets the field.
  zor::ClientEventReceiveFrame_FUNC getEventReceiveFrame() const override { return m_onFrame; }
  zor::ClientEventReceivePointerCursorData_FUNC getEventReceivePointerCursorData() const override {
    return m_onCursor;
  }
  zor::ClientEventReceiveAudioTrack_FUNC getEventReceiveAudioTrack() const override { return m_onAudioTrack; }
  zor::ClientEventReceivePointerPosition_FUNC getEventReceivePointerPosition() const override {
    return m_onPointerPosition;
  }
  zor::ClientEventReceiveDisplayLayout_FUNC getEventReceiveDisplayLayout() const override { return m_onLayout; }
  zor::ClientEventReceiveAudioLayout_FUNC getEventReceiveAudioLayout() const override { return m_onAudioLayout; }

  // The class names of the messages sent so far, in order.
  std::vector<std::string> sentClassNames() {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<std::string> names;
    for (zor::IRemoteMessage* message : m_sent) {
      // Copying each name into a std::string keeps the result valid after clearSent has released
      // the messages.
      names.push_back(message->getClassName().getData());
    }
    return names;
  }
  // The sent messages of class I, in order, without references of their own.
  template <typename I>
  std::vector<I*> sentOf() {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<I*> typed;
    for (zor::IRemoteMessage* message : m_sent) {
      if (I* one = dynamic_cast<I*>(message)) {
        typed.push_back(one);
      }
    }
    return typed;
  }

  zor::ClientRemoteSettings m_clientSettings;
  zor::ClientEventReceiveFrame_FUNC m_onFrame = nullptr;
  zor::ClientEventReceivePointerCursorData_FUNC m_onCursor = nullptr;
  zor::ClientEventReceiveAudioTrack_FUNC m_onAudioTrack = nullptr;
  zor::ClientEventReceivePointerPosition_FUNC m_onPointerPosition = nullptr;
  zor::ClientEventReceiveDisplayLayout_FUNC m_onLayout = nullptr;
  zor::ClientEventReceiveAudioLayout_FUNC m_onAudioLayout = nullptr;
  // The decode requests are appended under m_mutex, which is private. A test reads these lists
  // directly, so it must first wait until no thread can add to them.
  std::vector<AudioDecodeCall> m_audioRequests;
  zor::bool_t m_refuseAudioDecodes = FALSE;
  std::vector<FrameDecodeCall> m_frameRequests;
  std::vector<CursorDecodeCall> m_cursorRequests;

 private:
  std::mutex m_mutex;
  // Each entry holds one reference, taken in sendMessageAsync and dropped by clearSent or the
  // destructor.
  std::vector<zor::IRemoteMessage*> m_sent;
};

}  // namespace zor_remote_test
