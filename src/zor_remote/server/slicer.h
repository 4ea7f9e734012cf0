// The frame-encoding pipeline of one server connection. It keeps one record per screen that the
// viewer started, gathers the blocks of that screen that changed since its last frame, and owns,
// per screen and frame layer, the frame stream and the encoders of the layer. Its thread cuts the
// gathered changes into frames on the small dynamic, large dynamic and quality-update layers,
// into slices where the codec allows, and queues them as encode requests on the connection.
//
// A layer encodes on lanes: each lane is one encoder context with a one-thread pool of its own, as
// many lanes as the layer has threads. A request goes only to a lane whose thread is idle, and
// only this slicer's thread feeds its lanes, so a context is never used by two encodes at once and
// setting a request's quality on it cannot change one already under way.
//
// No lock of the slicer is held while it waits for a lane or calls the connection, its display
// channel or the display handler: a slow connection slows its own frames, never the grabbers that
// feed every slicer.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/server/block_map.h"

namespace zor {

class IDiffmap;
class IFrameEncoderContext;
class IPointerCursorData;
class IScreenData;
class IServerDisplayRemoteChannel;
class IServerToClientRemoteConnection;

// The layer switches, read from the connection's settings at each use: the small dynamic layer
// unless the viewer disabled it or the server's share is 0, the quality-update layer unless the
// viewer's level is DISABLED or the server's flag is 0. The large dynamic layer is always on.
bool_t zor_isSmallDynamicLayerEnabled(IServerToClientRemoteConnection* p_connection);
bool_t zor_isQualityUpdateLayerEnabled(IServerToClientRemoteConnection* p_connection);

// The encoders of one frame layer of one screen: its stream and its lanes. Destroying it releases
// every context and pool; a pool's destruction waits for the encode it runs, so the slicer drops
// its last reference only with no lock held.
class FrameLayerLanes : public RefCountedData {
 public:
  FrameLayerLanes() = default;
  ~FrameLayerLanes() override;
  FrameLayerLanes(const FrameLayerLanes&) = delete;
  FrameLayerLanes& operator=(const FrameLayerLanes&) = delete;

  uint32_t getNumOfLanes() const { return static_cast<uint32_t>(m_contexts.getSize()); }

  uint32_t m_streamID = 0;
  // One reference each, index for index.
  Array<IFrameEncoderContext*> m_contexts;
  Array<ThreadPool*> m_pools;
  // The order in which the lanes were last given a request, to wait on the one busy longest.
  Array<uint64_t> m_lastUse;
  uint64_t m_uses = 0;
};

// One started screen. Every field is guarded by the slicer's mutex.
class ScreenTrack : public RefCountedData {
 public:
  ScreenTrack() = default;
  ~ScreenTrack() override;
  ScreenTrack(const ScreenTrack&) = delete;
  ScreenTrack& operator=(const ScreenTrack&) = delete;

  // The layer's lanes without a reference, or null.
  FrameLayerLanes* findLayer(FrameLayerTypeEnum p_layer) const;

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  String m_monitorName;
  uint64_t m_adapterID = 0;
  String m_adapterName;
  // Never below 32.
  uint32_t m_blockWidth = 32;
  uint32_t m_blockHeight = 32;
  // The newest capture not yet encoded, with the blocks changed since the last frame; both null, or
  // both set. One reference each.
  RefPtr<IScreenData> m_screenData;
  RefPtr<IDiffmap> m_diffmap;
  // The screen quality-update frames are cut from.
  RefPtr<IScreenData> m_qualityScreenData;
  RefPtr<IPointerCursorData> m_pointerCursorData;
  uint8_t m_pointerCursorSent = 0;
  RefPtr<BlockMap> m_blockMap;
  // Microseconds on the remote clock.
  int64_t m_nextFrameTime = 0;
  // Since when (microseconds on the remote clock, 0 for not) the stream's flow control has held a
  // frame back. The capture kept through a long hold is as old as the hold: the first frame after
  // it waits for a fresh one, until the screens handed over reach m_freshScreenUpdate or
  // m_freshScreenDeadline passes, so that a viewer whose link came back gets the screen as it is.
  int64_t m_heldBackSince = 0;
  uint64_t m_screenUpdates = 0;
  uint64_t m_freshScreenUpdate = 0;
  int64_t m_freshScreenDeadline = 0;
  // Nanoseconds on the remote clock; 0 for none.
  int64_t m_lastQualityUpdateTime = 0;
  uint8_t m_reset = 1;
  // A full refresh that found no screen to send waits for the next one: a viewer whose decoders
  // were just remade, or whose quality bounds changed, gets every block.
  uint8_t m_refreshPending = 0;
  // Resets in a row that found a large dynamic encoder and still could not make its lanes.
  uint32_t m_failedResets = 0;
  // One reference each, keyed by the layer's value.
  HashMap<uint32_t, FrameLayerLanes*> m_layers;
  RefPtr<ThreadPool> m_cursorThreadPool;
};

struct SlicerLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(ISlicer)

  // One reference held.
  RefPtr<IServerToClientRemoteConnection> m_connection;
  // One reference per record, in the order the screens started.
  HashMap<uint32_t, ScreenTrack*> m_screens;
  // Guards m_screens, every record and m_retired.
  Mutex m_mutex;
  Event m_event;
  uint8_t m_lastDynamicQualityMin = 0;
  uint8_t m_lastDynamicQualityMax = 0;
  Atomic<uint32_t> m_stop;
  // Records and lanes let go under the mutex, released once it is given up.
  List<RefCountedData*> m_retired;

  void init_This();
  void release_This();
};

class Slicer : public WrapperLevelT<Slicer, WObjectT<ISlicer, IObject>, SlicerLevel> {
 public:
  void setConnection(IServerToClientRemoteConnection* p_connection) override;
  IServerToClientRemoteConnection* getConnection(bool_t p_retain) const override;
  bool_t startScreen(uint32_t p_screenIndex, const String& p_monitor, uint32_t p_diffmapBlockWidth,
                     uint32_t p_diffmapBlockHeight) override;
  bool_t endScreen(uint32_t p_screenIndex) override;
  void updateScreenData(const String& p_monitor, IScreenData* p_data) override;
  void updatePointerCursorData(const String& p_monitor, IPointerCursorData* p_data) override;
  void updatePointerPosition(double p_x, double p_y) override;
  bool_t isMonitorAvailable(const String& p_monitor) const override;
  bool_t isStopping() const override { return getLevel().m_stop.get() != 0 ? TRUE : FALSE; }
  void setStopping(bool_t p_stopping) override;
  SlicerReserved* getSlicerReserved() const override { return getLevelReserved(); }
  uint32_t runThread() override;

  // The thread's entry: p_slicer is an ISlicer.
  static uint32_t threadFunc(void* p_slicer);

  // Both are called without the mutex, which they take only to look at and change the screen's
  // record: the channel is called without it. A layer made for a screen that ended meanwhile is
  // not filed, and its stream ends. Clearing ends the layer's stream and lets its lanes go.
  bool_t createFrameEncoderContext(IServerDisplayRemoteChannel* p_channel, uint32_t p_screenIndex,
                                   FrameLayerTypeEnum p_layer);
  bool_t clearFrameEncoderContext(IServerDisplayRemoteChannel* p_channel, uint32_t p_screenIndex,
                                  FrameLayerTypeEnum p_layer);

  // The thread count of each layer's lanes.
  static uint32_t getLayerThreadCount(FrameLayerTypeEnum p_layer, bool_t p_multiSlice);
  // The quality of a dynamic frame for a network quality of p_networkQuality (0 to 100).
  static uint8_t computeDynamicQuality(StreamingModeEnum p_mode, uint8_t p_min, uint8_t p_max,
                                       uint32_t p_networkQuality);
  // Blocks a quality-update frame may carry: what p_bandwidth Mbit/s allow over p_interval ms for
  // blocks of the given size, at least 16.
  static uint32_t computeQualityUpdateBudget(uint32_t p_bandwidth, uint32_t p_blockWidth, uint32_t p_blockHeight,
                                             uint32_t p_interval);
  // The ordinals of the first and last set block of each slice of a frame of p_setBlocks blocks;
  // one whole frame (0 to p_setBlocks - 1) unless p_multiSlice and more than 15 blocks are set.
  static uint32_t computeSlices(uint32_t p_setBlocks, bool_t p_multiSlice, uint32_t (&p_first)[4],
                                uint32_t (&p_last)[4]);
  // The frame id after p_id: 1 follows 2^64 - 2.
  static uint64_t nextFrameID(uint64_t p_id);

 private:
  friend class SlicerPass;
  // Releases what m_retired holds; called with the mutex free.
  void releaseRetired();
  // Under the mutex.
  void retire(RefCountedData* p_data);
  // Under the mutex: the started screen of p_screenIndex, or null with the warning, which is logged
  // under p_function.
  ScreenTrack* findStartedScreen(uint32_t p_screenIndex, const char* p_function);
  // Whether the started screen of p_screenIndex holds p_layer; takes the mutex.
  bool_t holdsLayer(uint32_t p_screenIndex, FrameLayerTypeEnum p_layer);
};

}  // namespace zor
