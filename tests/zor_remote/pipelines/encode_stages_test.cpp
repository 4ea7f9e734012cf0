// The server's frame, cursor and audio encode pipelines, each through its ordered pipeline, against
// a fake connection whose display and audio channels record what they are handed, and fake encoder
// contexts that fail, or hold an item until another one is encoded, as the test tells them: the
// order of the updates, what they carry, the refusals with their lines, and a channel that goes
// while items are on their way. The monochrome cursor goes back through the viewer's decode.
#include <gtest/gtest.h>

#include <chrono>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/codec/frame_encoder_context.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_remote/pipelines/audio_encode_stage.h"
#include "zor_remote/pipelines/cursor_decode_stage.h"
#include "zor_remote/pipelines/cursor_encode_stage.h"
#include "zor_remote/pipelines/frame_encode_stage.h"
#include "zor_remote/remote_test_support.h"
#include "zor_sample/codec/audio_codec_bases.h"
#include "zor_sample/packed/packed_audio_data.h"
#include "zor_sample/track/audio_track.h"

namespace encode_stages_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::RecordingFake;


// Names that items mark when encoded, and waits on them; every wait is bounded.
class Gate {
 public:
  // The name goes into the set under the lock and stays there, so a waiter that arrives after the
  // mark still finds it. Notifying after the inner scope spares the woken thread a wait on the
  // mutex.
  void mark(const std::string& p_name) {
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_marked.insert(p_name);
    }
    m_changed.notify_all();
  }
  // True once p_name is marked, false when 20 seconds pass without it. The predicate is tested
  // before the first sleep, so a name marked earlier returns at once.
  bool waitFor(const std::string& p_name) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_marked.count(p_name) != 0; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::set<std::string> m_marked;
};

// What the channels were handed, in order.
class Journal {
 public:
  void add(const std::string& p_entry) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_entries.push_back(p_entry);
  }
  // Returns a copy taken under the lock, so a test can compare it while workers go on adding.
  std::vector<std::string> entries() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_entries;
  }
  void clear() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_entries.clear();
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_entries;
};

// A cursor update as it reached the channel.
struct CursorUpdate {
  uint32_t m_screenIndex;
  uint64_t m_frameID;
  std::string m_imageFormat;
  int m_hotSpotX;
  int m_hotSpotY;
  PointerCursorTypeEnum m_type;
  std::string m_compression;
  // The byte count after decompression, which unpacked() uses to size its buffer; the length of
  // m_payload is the compressed one.
  uint32_t m_uncompressedSize;
  // Tells a null data pointer from an empty array, since both leave m_payload empty.
  bool m_hasPayload;
  std::string m_payload;
};

// Records the two kinds of update differently: a frame becomes one line of text in the journal,
// while a cursor, whose payload is binary, is kept as a struct that tests can check field by field
// and unpack. Updates may arrive on pool threads, so both records are guarded.
class FakeDisplayChannel : public RecordingFake<IServerDisplayRemoteChannel> {
 public:
  bool_t sendFrameUpdate(uint32_t p_frameStreamID, uint64_t p_frameID, uint8_t p_slice, bool_t p_lastSlice,
                         IPackedFrameData* p_packedFrame) override {
    const Array<uint8_t>& bytes = p_packedFrame->getPackedData();
    // Maps are compared by address, so an equal copy would not count. With no expected map set,
    // the suffix is left out.
    const bool sameMap = m_expectedDiffmap != nullptr && p_packedFrame->getDiffmap(FALSE) == m_expectedDiffmap;
    // A last slice of frame 2 gives "frame 2 slice 2 stream 7 last f2 with the frame's map".
    // std::to_string turns the 8-bit slice into its number; appended as it is, it would become a
    // character.
    m_journal.add("frame " + std::to_string(p_frameID) + " slice " + std::to_string(p_slice) + " stream " +
                  std::to_string(p_frameStreamID) + (p_lastSlice ? " last" : "") + " " +
                  std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()) +
                  (sameMap ? " with the frame's map" : ""));
    return TRUE;
  }
  bool_t sendCursorFrameUpdate(uint32_t p_screenIndex, uint64_t p_frameID, const String& p_imageFormat,
                               const Vector2<int32_t>& p_hotSpot, PointerCursorTypeEnum p_cursorType,
                               const String& p_compression, uint32_t p_uncompressedSize,
                               Array<uint8_t>* p_data) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Strings and payload bytes are copied here, so the record does not depend on the arguments
    // once the call has returned.
    m_cursors.push_back({p_screenIndex, p_frameID, p_imageFormat.getData(), p_hotSpot.x, p_hotSpot.y, p_cursorType,
                         p_compression.getData(), p_uncompressedSize, p_data != nullptr,
                         p_data != nullptr ? std::string(reinterpret_cast<const char*>(p_data->getData()),
                                                         p_data->getSize())
                                           : std::string()});
    return TRUE;
  }
  std::vector<CursorUpdate> cursors() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_cursors;
  }

  Journal m_journal;
  // Set by the fixture to its own diffmap and not owned here; the fixture releases it.
  IDiffmap* m_expectedDiffmap = nullptr;

 private:
  std::mutex m_mutex;
  std::vector<CursorUpdate> m_cursors;
};

class FakeAudioChannel : public RecordingFake<IServerAudioRemoteChannel> {
 public:
  bool_t sendTrackUpdate(uint32_t p_audioStreamID, uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                         IPackedAudioData* p_packed) override {
    const Array<uint8_t>* bytes = p_packed->getPackedData();
    // Track 104 with an acknowledgement asked for reads "track 104 stream 9 channel 1 ack a4";
    // without one, the word "ack" is missing and the rest stays the same.
    m_journal.add("track " + std::to_string(p_audioTrackID) + " stream " + std::to_string(p_audioStreamID) +
                  " channel " + std::to_string(p_channel) + (p_ackRequested ? " ack" : "") + " " +
                  std::string(reinterpret_cast<const char*>(bytes->getData()), bytes->getSize()));
    return TRUE;
  }
  Journal m_journal;
};

// Hands out its channels until a test takes them away; it keeps its own references, so a channel
// taken away mid-flight is still whole.
class FakeServerConnection : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  // Drops the references the channels were created with, whether or not the present flags still
  // show them to callers.
  ~FakeServerConnection() override {
    m_display->release();
    m_audio->release();
  }
  // The pointer is handed out without an added reference, so a caller that keeps it must take its
  // own, as acquireWhileOpen does.
  IServerDisplayRemoteChannel* getDisplayChannel() const override {
    return m_displayPresent.load() ? m_display : nullptr;
  }
  IServerAudioRemoteChannel* getAudioChannel() const override { return m_audioPresent.load() ? m_audio : nullptr; }

  FakeDisplayChannel* m_display = new FakeDisplayChannel();
  FakeAudioChannel* m_audio = new FakeAudioChannel();
  // Atomic because Script::act clears the flags on an encoding thread while other threads may be
  // asking for a channel.
  std::atomic<bool> m_displayPresent{true};
  std::atomic<bool> m_audioPresent{true};
};

// What a fake encoder does with one item: encode at once, fail, wait until another item is
// encoded first, or take the connection's channels away while it encodes.
struct Behaviour {
  // Tests fill this struct by position as {fail, after, drop channels}: {true, "f2", false} fails
  // once f2 has been encoded. A change in the order of the fields would change what those scripts
  // mean.
  bool m_fail = false;
  // Empty means no wait. The name need not belong to an item: a test can use any word, such as
  // "go", and release it through open().
  std::string m_after;
  bool m_dropChannels = false;
};

// The behaviour of each item by its name, and the gate the encoders mark.
class Script {
 public:
  // Replaces an earlier behaviour of the same name. The script is read when the item is encoded,
  // so it has to be set before the request.
  void set(const std::string& p_name, const Behaviour& p_behaviour) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_behaviours[p_name] = p_behaviour;
  }
  // Acts out p_name's behaviour; false when the item is to fail.
  bool act(const std::string& p_name, FakeServerConnection* p_connection) {
    Behaviour behaviour;
    {
      // The behaviour is copied and the lock dropped before any wait. Held through the wait, it
      // would block the very item that is waited for from reading its own behaviour, and the wait
      // could end only by its time limit.
      std::lock_guard<std::mutex> guard(m_mutex);
      // A name without a script gets a default entry here, which means encode at once and succeed.
      behaviour = m_behaviours[p_name];
    }
    // A wait that runs out is reported as a test failure, but the item carries on, so the pipeline
    // can still drain and the test ends.
    if (!behaviour.m_after.empty() && !m_gate.waitFor(behaviour.m_after)) {
      ADD_FAILURE() << p_name << " waited in vain for " << behaviour.m_after;
    }
    // The channels go before the encoder returns its result, so the item is already under way when
    // its channel disappears.
    if (behaviour.m_dropChannels) {
      p_connection->m_displayPresent = false;
      p_connection->m_audioPresent = false;
    }
    // Marked even when the item is about to fail, so a failing item also releases those waiting
    // for it.
    m_gate.mark(p_name);
    return !behaviour.m_fail;
  }
  // Lets the items waiting for p_name go.
  void open(const std::string& p_name) { m_gate.mark(p_name); }

 private:
  std::mutex m_mutex;
  std::map<std::string, Behaviour> m_behaviours;
  Gate m_gate;
};

// Packs a frame as the text "f<video frame ID>", with a diffmap of its own that the stage must
// replace by the frame's.
class FakeFrameEncoderContext : public FrameEncoderContext {
 public:
  FakeFrameEncoderContext(Script* p_script, FakeServerConnection* p_connection)
      : m_script(p_script), m_connection(p_connection) {
    // The map is never initialised, as just its address matters: it has to differ from the
    // fixture's map.
    m_ownMap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
  }
  ~FakeFrameEncoderContext() override { m_ownMap->release(); }
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override {
    // The name is both the key into the script and the packed text, so video frame 3 is scripted
    // as "f3" and shows up as f3 in the journal.
    const std::string name = "f" + std::to_string(p_frame->getVideoFrameID());
    if (!m_script->act(name, m_connection)) {
      // A null result is how an encoder context reports a failed encode to the stage.
      return nullptr;
    }
    IPackedFrameData* packed = zor_createObjectAs<IPackedFrameData>(ZOR_PACKED_FRAME_DATA_CLASS_GUID);
    packed->getPackedFrameDataReserved()->getMutablePackedData()->pushBackRange(
        reinterpret_cast<const uint8_t*>(name.data()), name.size());
    // If the stage sent the packed frame with this map still in place, the address check in
    // sendFrameUpdate would fail and the journal line would lose its ending.
    packed->getPackedFrameDataReserved()->setDiffmap(m_ownMap);
    return packed;
  }

 private:
  // Script and connection are borrowed. The fixture releases the contexts before the connection,
  // and the script is a member of the fixture itself.
  Script* m_script;
  FakeServerConnection* m_connection;
  IDiffmap* m_ownMap;
};

// A track named by its number of samples; packs it as the text "a<number>".
class FakeAudioEncoderContext : public AudioEncoderContext {
 public:
  FakeAudioEncoderContext(Script* p_script, FakeServerConnection* p_connection)
      : m_script(p_script), m_connection(p_connection) {}
  IPackedAudioData* encode(IAudioTrack* p_track) override {
    // The name comes from the sample count and not from the track ID: requestTrack(2) sends track
    // 102, which is scripted and packed as "a2".
    const std::string name = "a" + std::to_string(p_track->getNumOfSamples());
    if (!m_script->act(name, m_connection)) {
      return nullptr;
    }
    PackedAudioData* packed = new PackedAudioData();
    packed->getPackedAudioDataReserved()->getMutablePackedData()->pushBackRange(
        reinterpret_cast<const uint8_t*>(name.data()), name.size());
    return packed;
  }

 private:
  Script* m_script;
  FakeServerConnection* m_connection;
};

// Gives the tests one pipeline of each kind over a shared pool, connection and script. A typical
// test scripts the items by name, requests them, stops the pipeline so that everything accepted
// has been dealt with, and then reads what the channels recorded.
class EncodeStagesTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_connection = new FakeServerConnection();
    // Scripts make one item wait for a later one, which needs a second worker. With a single
    // thread, frame 1 waiting for "f2" would hold the worker that frame 2 needs.
    m_pool = new ThreadPool(3);
    m_pool->start();
    m_frameContext = new FakeFrameEncoderContext(&m_script, m_connection);
    m_audioContext = new FakeAudioEncoderContext(&m_script, m_connection);
    m_diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
    // The map covers 64 by 32, the same size frameOf gives its frames.
    ASSERT_TRUE(m_diffmap->init(64, 32, 16, 16, 1));
    m_connection->m_display->m_expectedDiffmap = m_diffmap;
  }
  // Pipelines are stopped first, so no item is still using a context, the pool or the connection
  // when these are released. The connection goes after the contexts because they hold a plain
  // pointer to it.
  void TearDown() override {
    m_frames.stop();
    m_cursors.stop();
    m_audio.stop();
    m_frameContext->release();
    m_audioContext->release();
    m_diffmap->release();
    m_pool->release();
    m_connection->release();
    RemoteModuleReady::TearDown();
  }

  // A frame of video frame ID p_id, slice p_id % 3, in stream 7, whose diffmap is the fixture's.
  RefPtr<IUnpackedFrameData> frameOf(uint64_t p_id) {
    RefPtr<UnpackedFrameData> frame = RefPtr<UnpackedFrameData>::adopt(new UnpackedFrameData());
    frame->getUnpackedFrameDataReserved()->setWidth(64);
    frame->getUnpackedFrameDataReserved()->setHeight(32);
    frame->getUnpackedFrameDataReserved()->setVideoFrameID(p_id);
    frame->getUnpackedFrameDataReserved()->setDiffmap(m_diffmap);
    // share() takes a reference of its own, which survives when the adopted one is dropped at the
    // end of this function.
    return RefPtr<IUnpackedFrameData>::share(frame.get());
  }
  bool_t requestFrame(uint64_t p_id, bool_t p_lastSlice = TRUE) {
    // The frame's reference from frameOf ends with this statement, while the encode may still be
    // waiting on the script, so the pipeline has to hold its own. The slice follows from the ID:
    // frame 3 is slice 0 and frame 4 is slice 1.
    return zor_requestFrameEncode(m_frames, m_connection, 2, FrameLayerTypeEnum::LARGE_DYNAMIC, 7, p_id,
                                  static_cast<uint8_t>(p_id % 3), p_lastSlice, m_frameContext, m_pool,
                                  frameOf(p_id).get());
  }
  // The sample count decides the rest: 4 samples become track 104 with an acknowledgement asked
  // for, because 4 is even, and 3 become track 103 without one. Source 5, stream 9 and channel 1
  // are fixed.
  bool_t requestTrack(uint64_t p_samples) {
    RefPtr<AudioTrack> track = RefPtr<AudioTrack>::adopt(new AudioTrack());
    track->init(p_samples, 48000, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
    return zor_requestAudioEncode(m_audio, m_connection, 5, AudioQualityTypeEnum::LOSSY, 9, 100 + p_samples, 1,
                                  p_samples % 2 == 0 ? TRUE : FALSE, m_audioContext, m_pool, track.get());
  }

  FakeServerConnection* m_connection = nullptr;
  ThreadPool* m_pool = nullptr;
  Script m_script;
  FakeFrameEncoderContext* m_frameContext = nullptr;
  FakeAudioEncoderContext* m_audioContext = nullptr;
  IDiffmap* m_diffmap = nullptr;
  // The pipelines number their requests separately, which the refusal test reads through
  // getLastSequence(). They can be used again after stop(), as several tests do.
  FrameEncodePipeline m_frames;
  CursorFrameEncodePipeline m_cursors;
  AudioEncodePipeline m_audio;
};

// Frame 1 is held until frame 2 has been encoded, so the encodes finish as 2, 1 while the updates
// must still leave as 1, 2.
TEST_F(EncodeStagesTest, FramesEncodedInReverseOrderLeaveInRequestOrderWithTheFramesDiffmap) {
  m_script.set("f1", {false, "f2", false});
  // Asked for as not the last slice, so its journal line lacks the word "last" and shows that the
  // flag is passed on for each frame.
  ASSERT_TRUE(requestFrame(1, FALSE));
  ASSERT_TRUE(requestFrame(2));
  // stop() returns after the accepted frames have gone through, which makes it valid to read the
  // journal straight after.
  m_frames.stop();
  EXPECT_EQ(m_connection->m_display->m_journal.entries(),
            (std::vector<std::string>{"frame 1 slice 1 stream 7 f1 with the frame's map",
                                      "frame 2 slice 2 stream 7 last f2 with the frame's map"}));
}

TEST_F(EncodeStagesTest, AFrameEncodeRequestWaitsOnTheCallerForAFreeWorker) {
  // The slicer asks; with the one worker busy, it is held back until the worker is free.
  const RefPtr<ThreadPool> onePool = RefPtr<ThreadPool>::adopt(new ThreadPool(1));
  ASSERT_TRUE(onePool->start());
  const auto request = [&](uint64_t p_id) {
    return zor_requestFrameEncode(m_frames, m_connection, 2, FrameLayerTypeEnum::LARGE_DYNAMIC, 7, p_id,
                                  static_cast<uint8_t>(p_id % 3), TRUE, m_frameContext, onePool.get(),
                                  frameOf(p_id).get());
  };
  // No item is called "go", so the worker stays busy with frame 1 until the test opens that name
  // itself, or until the 20 second limit.
  m_script.set("f1", {false, "go", false});
  ASSERT_TRUE(request(1));
  // The second request runs on a thread of its own, because it is expected to block and the test
  // thread must stay free to open "go".
  std::future<bool_t> second = std::async(std::launch::async, [&] { return request(2); });
  // A request that did not wait is back long before this.
  const bool waited = second.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout;
  // Opened before anything is checked, so the worker is released whatever the outcome was. A
  // failed check that left the test early would otherwise leave the request blocked.
  m_script.open("go");
  EXPECT_TRUE(waited) << "the request went on while the worker was busy";
  // get() waits for the second request to be accepted; stopping the pipeline before that could
  // miss frame 2.
  EXPECT_TRUE(second.get());
  // The pool is local to this test, so the pipeline has to finish with it before the pool is
  // destroyed on return.
  m_frames.stop();
  EXPECT_EQ(m_connection->m_display->m_journal.entries(),
            (std::vector<std::string>{"frame 1 slice 1 stream 7 last f1 with the frame's map",
                                      "frame 2 slice 2 stream 7 last f2 with the frame's map"}));
}

TEST_F(EncodeStagesTest, AFailedEncodeIsSkippedInItsTurnWithoutHoldingItsSuccessors) {
  // Frame 1 fails only after 2 is encoded; 2 and 3 go nonetheless, in order.
  m_script.set("f1", {true, "f2", false});
  // Frame 3 waits for the same mark as frame 1, so neither can be encoded before frame 2 is.
  m_script.set("f3", {false, "f2", false});
  const std::string log = captureStdout([&] {
    ASSERT_TRUE(requestFrame(1));
    ASSERT_TRUE(requestFrame(2));
    ASSERT_TRUE(requestFrame(3));
    // Stopped inside the capture, because the failure is logged when the item is handled and not
    // when it is requested.
    m_frames.stop();
  });
  // The numbers come from requestFrame: slice 1 is 1 % 3, and screen 2 and the large dynamic layer
  // are fixed there.
  EXPECT_TRUE(contains(log, "Unable to encode frame:1 (slice:1) in screen:2 for layer:LargeDynamic")) << log;
  EXPECT_EQ(m_connection->m_display->m_journal.entries(),
            (std::vector<std::string>{"frame 2 slice 2 stream 7 last f2 with the frame's map",
                                      "frame 3 slice 0 stream 7 last f3 with the frame's map"}));
}

// The function text a refusal of a frame encode request is logged under: the request's own, as
// g++ prints it (another compiler prints its own, which is not checked).
#if defined(__GNUC__) && !defined(__clang__)
const char* const FRAME_ENCODE_REQUEST_FUNCTION =
    "bool_t zor::zor_requestFrameEncode(FrameEncodePipeline&, IServerToClientRemoteConnection*, uint32_t, "
    "FrameLayerTypeEnum, uint32_t, uint64_t, uint8_t, bool_t, IFrameEncoderContext*, ThreadPool*, "
    "IUnpackedFrameData*)";
#else
// Null turns off the check of the function text in the loop below; the level and the message are
// still checked.
const char* const FRAME_ENCODE_REQUEST_FUNCTION = nullptr;
#endif

TEST_F(EncodeStagesTest, ARequestWithoutWhatTheEncodeNeedsIsRefusedAndDrawsNoNumber) {
  RefPtr<IUnpackedFrameData> frame = frameOf(1);
  RefPtr<AudioTrack> track = RefPtr<AudioTrack>::adopt(new AudioTrack());
  RefPtr<IPointerCursorData> cursor = RefPtr<IPointerCursorData>::adopt(
      zor_createObjectAs<IPointerCursorData>(ZOR_POINTER_CURSOR_DATA_CLASS_GUID, FALSE));
  // Each case leaves out exactly one thing the encode needs and passes the others, so the logged
  // line can be traced to that one argument.
  const struct {
    const char* m_line;
    std::function<bool_t()> m_request;
    // Null where the line's function text is not checked here.
    const char* m_function = nullptr;
  } cases[] = {
      {"Cannot encode frame data with NULL frame encoder context",
       [&] {
         return zor_requestFrameEncode(m_frames, m_connection, 0, FrameLayerTypeEnum::NONE, 1, 1, 0, TRUE, nullptr,
                                       m_pool, frame.get());
       },
       FRAME_ENCODE_REQUEST_FUNCTION},
      {"Cannot encode frame data with NULL encoder thread pool",
       [&] {
         return zor_requestFrameEncode(m_frames, m_connection, 0, FrameLayerTypeEnum::NONE, 1, 1, 0, TRUE,
                                       m_frameContext, nullptr, frame.get());
       },
       FRAME_ENCODE_REQUEST_FUNCTION},
      {"Cannot request frame encoding from NULL unpacked frame",
       [&] {
         return zor_requestFrameEncode(m_frames, m_connection, 0, FrameLayerTypeEnum::NONE, 1, 1, 0, TRUE,
                                       m_frameContext, m_pool, nullptr);
       },
       FRAME_ENCODE_REQUEST_FUNCTION},
      {"Cannot encode cursor frame data with NULL thread pool",
       [&] { return zor_requestCursorFrameEncode(m_cursors, m_connection, 0, 1, nullptr, cursor.get()); }},
      {"Cannot request cursor frame encoding from NULL pointer cursor data",
       [&] { return zor_requestCursorFrameEncode(m_cursors, m_connection, 0, 1, m_pool, nullptr); }},
      {"Cannot encode audio track with NULL audio encoder context",
       [&] {
         return zor_requestAudioEncode(m_audio, m_connection, 0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE, nullptr,
                                       m_pool, track.get());
       }},
      {"Cannot encode audio track with NULL encoder thread pool",
       [&] {
         return zor_requestAudioEncode(m_audio, m_connection, 0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE,
                                       m_audioContext, nullptr, track.get());
       }},
      {"Cannot request audio encoding from NULL audio track",
       [&] {
         return zor_requestAudioEncode(m_audio, m_connection, 0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE,
                                       m_audioContext, m_pool, nullptr);
       }},
  };
  for (const auto& c : cases) {
    // A refusal is immediate: the request returns false and logs on the calling thread, so there
    // is no need to stop a pipeline before reading the log.
    const std::string log = captureStdout([&] { EXPECT_FALSE(c.m_request()); });
    EXPECT_TRUE(contains(log, "WARN  remote")) << log;
    EXPECT_TRUE(contains(log, c.m_line)) << log;
    if (c.m_function != nullptr) {
      // The full line is checked as one string: level and area, then the function text, then " - "
      // and the message.
      EXPECT_TRUE(contains(log, std::string("WARN  remote ") + c.m_function + " - " + c.m_line)) << log;
    }
  }
  // Zero means that none of the refused requests took a place in the order, so there is no gap
  // ahead of the frame requested next.
  EXPECT_EQ(m_frames.getLastSequence(), 0u);
  EXPECT_EQ(m_cursors.getLastSequence(), 0u);
  EXPECT_EQ(m_audio.getLastSequence(), 0u);
  // The next request is the first of its kind.
  ASSERT_TRUE(requestFrame(4));
  m_frames.stop();
  EXPECT_EQ(m_connection->m_display->m_journal.entries(),
            (std::vector<std::string>{"frame 4 slice 1 stream 7 last f4 with the frame's map"}));
}

// A source that hands out the connection's display channel only while the test lets it.
std::atomic<bool> g_sourceOpen{true};
// Returns null, or the channel with a reference added for the receiver to release. The
// connection's getter lends its pointer without one, hence the addRef, and it can itself return
// null, hence the check.
IServerDisplayRemoteChannel* acquireWhileOpen(IServerToClientRemoteConnection* p_connection) {
  IServerDisplayRemoteChannel* channel = g_sourceOpen.load() ? p_connection->getDisplayChannel() : nullptr;
  if (channel != nullptr) {
    channel->addRef();
  }
  return channel;
}
// Handed to a pipeline by address, so it has to outlive that pipeline. The second entry stays null
// because just a frame pipeline is built on this source.
const EncodeChannelSource CLOSABLE_SOURCE{&acquireWhileOpen, nullptr};

// The channel is missing in two ways, before the frame is requested and from the middle of its
// encode, and both must end in the same warning. The pipeline must then carry on with the next
// frame once the channel is back.
TEST_F(EncodeStagesTest, AFrameWhoseDisplayChannelIsGoneIsDroppedWithAWarning) {
  const struct {
    const char* m_name;
    bool m_goneBeforeEncoding;
  } cases[] = {{"gone before the encode", true}, {"gone while encoding", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_connection->m_display->m_journal.clear();
    m_connection->m_displayPresent = !c.m_goneBeforeEncoding;
    // In the second case the encoder itself takes the channels away while packing frame 1, so the
    // encode succeeds and the send finds nothing to send to.
    m_script.set("f1", {false, "", !c.m_goneBeforeEncoding});
    const std::string log = captureStdout([&] {
      ASSERT_TRUE(requestFrame(1));
      m_frames.stop();
    });
    EXPECT_TRUE(contains(log, "Unable to send frame:1 (slice:1) in screen:2 for layer:LargeDynamic: no display "
                              "channel. Frame dropped"))
        << log;
    EXPECT_TRUE(contains(log, "WARN  remote")) << log;
    // The channel back, the next frame goes.
    m_connection->m_displayPresent = true;
    // The same pipeline takes a new request after stop(), and the dropped frame 1 does not hold
    // frame 2 back.
    ASSERT_TRUE(requestFrame(2));
    m_frames.stop();
    EXPECT_EQ(m_connection->m_display->m_journal.entries(),
              (std::vector<std::string>{"frame 2 slice 2 stream 7 last f2 with the frame's map"}));
  }
  // A pipeline asks its own source, not the connection's getter.
  FrameEncodePipeline closable(&CLOSABLE_SOURCE);
  m_connection->m_display->m_journal.clear();
  // The connection has its display channel again at this point, so a drop can come only from the
  // source given to this pipeline.
  g_sourceOpen = false;
  const std::string log = captureStdout([&] {
    ASSERT_TRUE(zor_requestFrameEncode(closable, m_connection, 0, FrameLayerTypeEnum::SMALL_DYNAMIC, 1, 3, 0, TRUE,
                                       m_frameContext, m_pool, frameOf(3).get()));
    closable.stop();
  });
  // The flag is global and has to be put back. A failed ASSERT inside the lambda leaves just the
  // lambda, so this line is still reached.
  g_sourceOpen = true;
  EXPECT_TRUE(contains(log, "Unable to send frame:3 (slice:0) in screen:0 for layer:SmallDynamic")) << log;
  EXPECT_TRUE(m_connection->m_display->m_journal.entries().empty());
}

// Covers the audio pipeline in one run: track 1 finishes after track 3 yet leaves first, and track
// 2 fails without blocking the tracks behind it. A second run takes the audio channel away.
TEST_F(EncodeStagesTest, TracksLeaveInRequestOrderAndAFailedOrOrphanedTrackIsSkipped) {
  // Track 1 waits for 3; 2 fails; they are sent 1, 3, 4 as asked.
  m_script.set("a1", {false, "a3", false});
  m_script.set("a2", {true, "", false});
  std::string log = captureStdout([&] {
    for (uint64_t samples : {1, 2, 3, 4}) {
      ASSERT_TRUE(requestTrack(samples));
    }
    m_audio.stop();
  });
  // Track 102 is the one requested with 2 samples, the "a2" scripted to fail.
  EXPECT_TRUE(contains(log, "Unable to encode audio track:102 (channel:1) in source:5 for quality type:")) << log;
  EXPECT_EQ(m_connection->m_audio->m_journal.entries(),
            (std::vector<std::string>{"track 101 stream 9 channel 1 a1", "track 103 stream 9 channel 1 a3",
                                      "track 104 stream 9 channel 1 ack a4"}));
  // Without an audio channel the track is dropped.
  m_connection->m_audio->m_journal.clear();
  // Taken away before the request, so track 105 is accepted and is dropped later, when it should
  // be sent.
  m_connection->m_audioPresent = false;
  log = captureStdout([&] {
    ASSERT_TRUE(requestTrack(5));
    m_audio.stop();
  });
  EXPECT_TRUE(contains(log, "Unable to send audio track:105 (channel:1) in source:5")) << log;
  EXPECT_TRUE(contains(log, "no audio channel. Track dropped")) << log;
  EXPECT_TRUE(m_connection->m_audio->m_journal.entries().empty());
}

// An RGBA image whose bytes follow a pattern.
RefPtr<IImage> colorImage(uint32_t p_width, uint32_t p_height) {
  RefPtr<IImage> image = RefPtr<IImage>::adopt(new Image());
  image->init(p_width, p_height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t row = 0; row < p_height; ++row) {
    for (uint32_t i = 0; i < p_width * 4; ++i) {
      // Rows are addressed through the pitch, which need not equal the width times 4. Byte 4 of
      // row 1 is (31 + 28) ^ 1 = 58; the cast keeps the low 8 bits of larger values. Alpha follows
      // the pattern too, so losing it would show.
      image->getData()[row * image->getPitch() + i] = static_cast<uint8_t>((row * 31 + i * 7) ^ (i >> 2));
    }
  }
  return image;
}

// A one-bit mask of p_width x p_height pixels whose row bytes follow p_seed.
RefPtr<IImage> maskImage(uint32_t p_width, uint32_t p_height, uint8_t p_seed,
                         PixelFormatEnum p_format = PixelFormatEnum::LUMINANCE_1) {
  RefPtr<IImage> mask = RefPtr<IImage>::adopt(new Image());
  mask->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t row = 0; row < p_height; ++row) {
    for (uint32_t i = 0; i < mask->getPitch(); ++i) {
      // The whole pitch is filled, any padding included. With seed 0x3C, byte 2 of row 1 is 0x3C ^
      // (5 + 134) = 0xB7. Different seeds give different masks, so swapping two of them would be
      // noticed.
      mask->getData()[row * mask->getPitch() + i] = static_cast<uint8_t>(p_seed ^ (row * 5 + i * 67));
    }
  }
  return mask;
}

// Builds a cursor with a fixed hot spot of (5, 9), which the tests look for in the update. A null
// image stands for a part the cursor does not have, and nothing is checked here, so broken
// combinations can be built on purpose.
RefPtr<IPointerCursorData> cursorOf(PointerCursorTypeEnum p_type, IImage* p_color, IImage* p_and, IImage* p_xor) {
  RefPtr<IPointerCursorData> cursor = RefPtr<IPointerCursorData>::adopt(
      zor_createObjectAs<IPointerCursorData>(ZOR_POINTER_CURSOR_DATA_CLASS_GUID, FALSE));
  PointerCursorDataReserved* reserved = cursor->getPointerCursorDataReserved();
  reserved->setType(p_type);
  reserved->setHotSpot(Vector2<int>(5, 9));
  reserved->setColorImage(p_color);
  reserved->setANDMaskImage(p_and);
  reserved->setXORMaskImage(p_xor);
  return cursor;
}

// The QOI bytes of an update, unpacked with its stated size.
std::string unpacked(const CursorUpdate& p_update) {
  // The buffer has exactly the size the update states, so a wrong count shows up as a mismatch
  // with the number of bytes produced.
  std::string bytes(p_update.m_uncompressedSize, '\0');
  const size_t produced = zor_decompressData(String("lz4"), p_update.m_payload.data(), p_update.m_payload.size(),
                                             bytes.data(), bytes.size());
  EXPECT_EQ(produced, p_update.m_uncompressedSize);
  return bytes;
}

TEST_F(EncodeStagesTest, AColorCursorGoesAsLz4PackedQoiWithTheQoiByteCount) {
  RefPtr<IImage> image = colorImage(8, 6);
  for (PointerCursorTypeEnum type : {PointerCursorTypeEnum::TYPE_COLOR, PointerCursorTypeEnum::MASKED_COLOR}) {
    RefPtr<IPointerCursorData> cursor = cursorOf(type, image.get(), nullptr, nullptr);
    // The frame ID is 40 plus the number of the type, so each update can be matched to its type
    // below without relying on the order.
    ASSERT_TRUE(zor_requestCursorFrameEncode(m_cursors, m_connection, 1, 40 + static_cast<int>(type), m_pool,
                                             cursor.get()));
  }
  m_cursors.stop();
  const std::vector<CursorUpdate> updates = m_connection->m_display->cursors();
  ASSERT_EQ(updates.size(), 2u);
  for (const CursorUpdate& update : updates) {
    SCOPED_TRACE(update.m_frameID);
    EXPECT_EQ(update.m_frameID, 40u + static_cast<int>(update.m_type));
    EXPECT_EQ(update.m_screenIndex, 1u);
    EXPECT_EQ(update.m_imageFormat, "qoi");
    EXPECT_EQ(update.m_compression, "lz4");
    EXPECT_EQ(update.m_hotSpotX, 5);
    EXPECT_EQ(update.m_hotSpotY, 9);
    ASSERT_TRUE(update.m_hasPayload);
    const std::string qoi = unpacked(update);
    qoi_desc description = {};
    // Asking for 4 channels gives RGBA pixels, the layout of the source image.
    void* pixels = qoi_decode(qoi.data(), static_cast<int>(qoi.size()), &description, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(description.width, 8u);
    EXPECT_EQ(description.height, 6u);
    // Compares 8 * 6 * 4 = 192 bytes in one run, which needs the rows of the source image to lie
    // 32 bytes apart, without padding.
    EXPECT_EQ(std::memcmp(pixels, image->getData(), 8 * 6 * 4), 0);
    // The decoded pixels belong to the caller and have to be freed here.
    zor_free(pixels);
  }
  // Order is checked separately: the colour cursor was requested first and must arrive first.
  EXPECT_EQ(updates[0].m_type, PointerCursorTypeEnum::TYPE_COLOR);
  EXPECT_EQ(updates[1].m_type, PointerCursorTypeEnum::MASKED_COLOR);
}

// Checks the picture that is sent and then what a viewer makes of it. The second half catches an
// encoder and a decoder that each look right but disagree on how the masks are laid out.
TEST_F(EncodeStagesTest, AMonochromeCursorBecomesAStackedQoiImageThatTheViewerTurnsBackIntoTheMasks) {
  RefPtr<IImage> andMask = maskImage(32, 32, 0x3C);
  RefPtr<IImage> xorMask = maskImage(32, 32, 0xA5);
  RefPtr<IPointerCursorData> cursor =
      cursorOf(PointerCursorTypeEnum::MONOCHROME, nullptr, andMask.get(), xorMask.get());
  ASSERT_TRUE(zor_requestCursorFrameEncode(m_cursors, m_connection, 0, 8, m_pool, cursor.get()));
  m_cursors.stop();
  const std::vector<CursorUpdate> updates = m_connection->m_display->cursors();
  ASSERT_EQ(updates.size(), 1u);
  const CursorUpdate& update = updates[0];
  EXPECT_EQ(update.m_type, PointerCursorTypeEnum::MONOCHROME);
  EXPECT_EQ(update.m_imageFormat, "qoi");
  EXPECT_EQ(update.m_compression, "lz4");
  const std::string qoi = unpacked(update);
  qoi_desc description = {};
  // Passing 0 keeps the channel count stored in the image, so the check for 4 below tests what the
  // encoder wrote.
  void* pixels = qoi_decode(qoi.data(), static_cast<int>(qoi.size()), &description, 0);
  ASSERT_NE(pixels, nullptr);
  // A row of 32 one-bit pixels takes 4 bytes, and each byte becomes one pixel of the image, hence
  // width 4. The two masks of 32 rows are stacked, hence height 64.
  EXPECT_EQ(description.width, 4u);
  EXPECT_EQ(description.height, 64u);
  EXPECT_EQ(description.channels, 4);
  zor_free(pixels);

  // The viewer's decode of the same update.
  RefPtr<DataMessage> message = RefPtr<DataMessage>::adopt(new DataMessage());
  message->setPayload(update.m_payload.size(), update.m_payload.data());
  // Built from the recorded update, so the decoder works with the type, sizes and bytes that were
  // really sent.
  const CursorPayload payload{message.get(), String("qoi"), update.m_type, String("lz4"), update.m_uncompressedSize};
  RefPtr<IPointerCursorData> decoded = RefPtr<IPointerCursorData>::adopt(
      zor_decodeCursorPayload(payload, update.m_frameID, 0, Vector2<int>(update.m_hotSpotX, update.m_hotSpotY)));
  ASSERT_NE(decoded.get(), nullptr);
  EXPECT_EQ(decoded->getHotSpot().x, 5);
  const struct {
    IImage* m_decoded;
    IImage* m_sent;
  } masks[] = {{decoded->getANDMaskImage(FALSE), andMask.get()}, {decoded->getXORMaskImage(FALSE), xorMask.get()}};
  for (const auto& m : masks) {
    ASSERT_NE(m.m_decoded, nullptr);
    EXPECT_EQ(m.m_decoded->getFormat(), PixelFormatEnum::LUMINANCE_1);
    EXPECT_EQ(m.m_decoded->getWidth(), 32u);
    ASSERT_EQ(m.m_decoded->getHeight(), 32u);
    for (uint32_t row = 0; row < 32; ++row) {
      // Rows are compared one at a time because the two images may differ in pitch. Just the 4
      // bytes that hold the 32 pixels count; any padding is left out.
      EXPECT_EQ(std::memcmp(m.m_decoded->getData() + row * m.m_decoded->getPitch(),
                            m.m_sent->getData() + row * m.m_sent->getPitch(), 4),
                0)
          << row;
    }
  }
}

// Two outcomes that are easily confused: a cursor whose picture is missing or unusable is logged
// and not sent, while an invisible one needs no picture and is sent without data.
TEST_F(EncodeStagesTest, AnInvisibleCursorGoesWithoutPayloadAndACursorWithoutPictureNotAtAll) {
  RefPtr<IImage> andMask = maskImage(32, 32, 1);
  // Half as wide as the AND mask, so the two cannot be stacked in one image.
  RefPtr<IImage> narrowXor = maskImage(16, 32, 2);
  RefPtr<IImage> byteMask = maskImage(32, 32, 3, PixelFormatEnum::LUMINANCE_8);
  // Seven pixels do not fill one byte, so at 8 pixels a byte the image width would be 7 / 8 = 0.
  RefPtr<IImage> thinMask = maskImage(7, 4, 4);
  const struct {
    const char* m_name;
    RefPtr<IPointerCursorData> m_cursor;
    // Null where just the general line with frame and screen is checked; otherwise a further line
    // that names the step that failed.
    const char* m_line;
  } failures[] = {
      {"none", cursorOf(PointerCursorTypeEnum::NONE, nullptr, nullptr, nullptr), nullptr},
      {"unknown type", cursorOf(static_cast<PointerCursorTypeEnum>(9), nullptr, nullptr, nullptr), nullptr},
      {"colour without image", cursorOf(PointerCursorTypeEnum::TYPE_COLOR, nullptr, andMask.get(), nullptr), nullptr},
      {"monochrome without XOR mask", cursorOf(PointerCursorTypeEnum::MONOCHROME, nullptr, andMask.get(), nullptr),
       nullptr},
      {"mask of 8 bits a pixel",
       cursorOf(PointerCursorTypeEnum::MONOCHROME, nullptr, andMask.get(), byteMask.get()), nullptr},
      {"masks of two sizes", cursorOf(PointerCursorTypeEnum::MONOCHROME, nullptr, andMask.get(), narrowXor.get()),
       "Unable to encode pointer cursor: copy XOR mask image failed with type:Monochrome"},
      {"masks narrower than a byte",
       cursorOf(PointerCursorTypeEnum::MONOCHROME, nullptr, thinMask.get(), thinMask.get()),
       "Unable to encode pointer cursor: copy AND mask image failed with type:Monochrome"},
  };
  uint64_t frameID = 0;
  for (const auto& f : failures) {
    SCOPED_TRACE(f.m_name);
    // A new ID for each case, from 1 to 7, ties the logged line to the case that caused it.
    ++frameID;
    const std::string log = captureStdout([&] {
      // The request is accepted, since it refuses a null cursor but not an unusable one. The
      // failure appears during the encode, so the pipeline is stopped before the log is read.
      ASSERT_TRUE(zor_requestCursorFrameEncode(m_cursors, m_connection, 3, frameID, m_pool, f.m_cursor.get()));
      m_cursors.stop();
    });
    EXPECT_TRUE(contains(log, "Unable to encode pointer cursor frame:" + std::to_string(frameID) + " in screen:3"))
        << log;
    if (f.m_line != nullptr) {
      EXPECT_TRUE(contains(log, f.m_line)) << log;
    }
    // The record of cursors is not cleared between cases, so this also shows that the earlier ones
    // sent nothing.
    EXPECT_TRUE(m_connection->m_display->cursors().empty());
  }
  RefPtr<IPointerCursorData> invisible = cursorOf(PointerCursorTypeEnum::INVISIBLE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(zor_requestCursorFrameEncode(m_cursors, m_connection, 3, 50, m_pool, invisible.get()));
  m_cursors.stop();
  const std::vector<CursorUpdate> updates = m_connection->m_display->cursors();
  // Exactly one update, the invisible cursor; the seven failed requests before it neither sent
  // anything nor held it back.
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].m_frameID, 50u);
  EXPECT_EQ(updates[0].m_type, PointerCursorTypeEnum::INVISIBLE);
  EXPECT_EQ(updates[0].m_imageFormat, "qoi");
  EXPECT_EQ(updates[0].m_compression, "lz4");
  // Size 0 and a null data pointer go together here, while format, compression and hot spot are
  // still filled in as for a visible cursor.
  EXPECT_EQ(updates[0].m_uncompressedSize, 0u);
  EXPECT_FALSE(updates[0].m_hasPayload);
  EXPECT_EQ(updates[0].m_hotSpotY, 9);
}

}  // namespace encode_stages_test
