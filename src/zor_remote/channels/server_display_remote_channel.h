// The server end of the display channel of one connection. It owns the connection's slicer and
// hands it to the display handler; it sends the frame slices, cursors and pointer positions that
// the slicer and the encode pools make, under flow control by their acknowledgements; it measures
// each frame stream's round trip into a dynamic frame rate, and follows the ping round trip with a
// network quality from 0 to 100; it answers the viewer's screen, layout and codec requests.
//
// The round-trip stall never holds for good: a frame that waited for its acknowledgement more than
// twice the round-trip budget is taken as lost, and a budget of 0 means none (quality 100, no
// stall). Whatever the budget, a stream stops at 8 frames unacknowledged: a viewer that reads
// nothing, or whose link is down, would otherwise have every frame the slicer makes queued for it
// until the connection ends. That bound is never lifted by time: the viewer answers every frame
// that asks, shown, dropped or undecodable alike, so an acknowledgement missing means frames that
// have not reached it.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class DataMessage;
class FrameCodecProposal;
class FrameCodecRequest;
class IRemoteMessage;

// The kind of codec wanted for a frame layer. A value above IMAGE_LOSSLESS counts as NONE.
enum class FrameCodecSelectionEnum : uint32_t {
  NONE = 0,
  VIDEO_LOSSY = 1,
  VIDEO_LOSSLESS = 2,
  IMAGE_LOSSY = 3,
  IMAGE_LOSSLESS = 4,
};

// The frame rate samples of a stream's last acknowledgements, the oldest overwritten first.
struct FramerateSamples {
  static constexpr uint32_t CAPACITY = 4;
  uint32_t m_values[CAPACITY] = {};
  uint32_t m_count = 0;
  uint32_t m_next = 0;

  void push(uint32_t p_value) {
    m_values[m_next] = p_value;
    m_next = (m_next + 1) % CAPACITY;
    if (m_count < CAPACITY) {
      ++m_count;
    }
  }
};

struct FrameStreamMetrics {
  // zor_getCurrentTime of the frames sent with an acknowledgement requested and not yet
  // acknowledged, oldest first.
  List<int64_t> m_pendingSendTimes;
  // The frames sent with an acknowledgement requested and not yet acknowledged, none taken as lost.
  uint32_t m_framesInFlight = 0;
  FramerateSamples m_framerateSamples;
  int64_t m_lastRoundTripTime = 0;
};

typedef Pair<uint64_t, FrameLayerTypeEnum> FrameEncoderKey;

struct ServerDisplayRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IServerDisplayRemoteChannel)

  // One reference held.
  IDisplayHandler* m_displayHandler = nullptr;
  ISlicer* m_slicer = nullptr;
  // One reference held per encoder; guarded by m_frameEncodersMutex with m_frameEncodersChanged.
  HashMap<FrameEncoderKey, IFrameEncoder*> m_frameEncoders;
  bool_t m_frameEncodersChanged = FALSE;
  // Encoders replaced by a negotiation, kept until the slicer's thread has seen the change: it may
  // still be using one it looked up before. Under m_frameEncodersMutex.
  List<IFrameEncoder*> m_retiredFrameEncoders;
  Mutex m_frameEncodersMutex;
  // The negotiation under way, filled on the receive thread without the lock and installed under
  // it once every layer is chosen.
  HashMap<FrameEncoderKey, IFrameEncoder*> m_selectingFrameEncoders;
  // Only the slicer's thread starts streams.
  uint32_t m_lastFrameStreamID = 0;
  HashMap<uint32_t, FrameStreamMetrics> m_frameStreamMetrics;
  Mutex m_frameStreamMetricsMutex;
  Atomic<uint32_t> m_cursorFramesInFlight;
  Atomic<uint32_t> m_pointerPositionsInFlight;
  // Written on the connection's reader thread by the ping loop, read by the slicer's thread.
  Atomic<int32_t> m_networkQuality;
  // Not retained: the connection owns its channels. Set last by a successful start.
  IServerToClientRemoteConnection* m_connection = nullptr;
  // The threads that alone call some operations, each bound by its first call after a start:
  // the slicer's (startFrameStream, which numbers the streams without a lock), the frame
  // pipeline's result thread (sendFrameUpdate) and the cursor pipeline's (sendCursorFrameUpdate).
  [[no_unique_address]] SequenceChecker m_slicerSequence;
  [[no_unique_address]] SequenceChecker m_frameSendSequence;
  [[no_unique_address]] SequenceChecker m_cursorSendSequence;
  // Runs the slicer from start to stop; stopped from another thread than its own (a slicer that
  // gives the connection up stops it from a thread of its own). Last: it goes before what it uses.
  OwnedThread m_slicerThread;

  void init_This();
  void release_This();
  // Under m_frameEncodersMutex.
  void releaseFrameEncoders();
  // The "Delete frame encoder" lines of the encoders a negotiation replaces; under
  // m_frameEncodersMutex.
  void logLeavingFrameEncoders() const;
};

class ServerDisplayRemoteChannel
    : public ObjectLevelT<ServerDisplayRemoteChannel, RemoteChannelT<IServerDisplayRemoteChannel>,
                          ServerDisplayRemoteChannelLevel> {
 public:
  void updateNetworkRTT(int64_t p_rtt) override;
  bool_t start(IServerToClientRemoteConnection* p_connection) override;
  bool_t stop() override;
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  bool_t canSendFrameUpdate(uint32_t p_frameStreamID) override;
  int64_t getLastFrameRoundTripTime(uint32_t p_frameStreamID) override;
  uint32_t getDynamicFramerate(uint32_t p_frameStreamID) const override;
  bool_t canSendCursorFrameUpdate() override;
  bool_t canSendPointerPosition() override;
  bool_t checkFrameEncodersChanged() override;
  bool_t sendFrameUpdate(uint32_t p_frameStreamID, uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested,
                         IPackedFrameData* p_packedFrame) override;
  bool_t sendCursorFrameUpdate(uint32_t p_screenIndex, uint64_t p_frameID, const String& p_imageFormat,
                               const Vector2<int32_t>& p_hotSpot, PointerCursorTypeEnum p_cursorType,
                               const String& p_compressionFormat, uint32_t p_uncompressedSize,
                               Array<uint8_t>* p_data) override;
  bool_t sendPointerPosition(double p_x, double p_y) override;
  bool_t sendLayoutChangedEvent() override;
  uint32_t startFrameStream(uint32_t p_screenIndex, uint64_t p_adapterID, FrameLayerTypeEnum p_layer) override;
  bool_t endFrameStream(uint32_t p_frameStreamID, uint32_t p_screenIndex, FrameLayerTypeEnum p_layer) override;
  uint32_t getNetworkQuality() const override;
  IFrameEncoder* getFrameEncoder(uint64_t p_adapterID, FrameLayerTypeEnum p_layer) const override;
  bool_t getFrameEncoderAdapters(HashMap<uint64_t, MonitorAdapter>& p_adapters) override;
  ServerDisplayRemoteChannelReserved* getServerDisplayRemoteChannelReserved() const override {
    return getLevelReserved();
  }

  // Chooses among every registered encoder of a module in p_encoderModules the best match of a
  // request for a codec in p_codecNames, of kind p_selection or of the kinds it falls back to;
  // initialises it, files it under (p_adapterID, p_layer) in the negotiation under way and appends
  // its proposal to p_proposals. On the receive thread, without the encoders mutex: the encoders
  // are asked and initialised while the slicer goes on with the installed ones.
  bool_t selectFrameEncoder(uint64_t p_adapterID, FrameLayerTypeEnum p_layer, FrameCodecSelectionEnum p_selection,
                            const HashSet<String>& p_encoderModules, const HashSet<String>& p_codecNames,
                            const Array<FrameCodecRequest>& p_requests, Array<FrameCodecProposal>& p_proposals);

 private:
  void handleFrameAck(IRemoteMessage* p_message);
  bool_t handleFrameCodecsRequest(IRemoteMessage* p_message);
  // The pending send times older than twice the budget, dropped as lost; under the metrics mutex.
  static void expireLostFrames(FrameStreamMetrics& p_metrics, int64_t p_now, int64_t p_budget);
  int64_t getRoundTripBudget() const;
};

}  // namespace zor
