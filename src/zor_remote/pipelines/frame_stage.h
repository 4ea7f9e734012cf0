// The one shape of the server's frame encode stage and the viewer's frame decode stage: the record
// of a slice on its way (where it belongs, the codec context that works it, what the work made and
// how long it took) and the request that checks what the work needs, builds the record and hands
// it to the pipeline. The stages differ in what a slice is worked from, in their steps and in one
// hook, where a request waits for a free worker of its pool: the server's encode waits on the
// caller's thread, so a busy encoder slows the slicer down; the viewer's decode leaves the wait to
// the pipeline's dispatch thread, so the receive thread never waits on busy decoders.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_remote/pipelines/ordered_pipeline.h"

namespace zor {

// Where a slice belongs.
struct FrameSliceAddress {
  uint32_t m_screenIndex;
  FrameLayerTypeEnum m_layer;
  uint32_t m_frameStreamID;
  uint64_t m_frameID;
  uint8_t m_slice;
  // The update asks for its acknowledgement: the server sets it on the last slice of a frame.
  bool_t m_ackRequested;
};

// One slice on its way, at its address; every object it names but the connection is retained and
// released with it. The connection owns the pipeline and stops it before it goes, so a record
// never keeps it alive (the last reference dropped on the pipeline's result thread would stop the
// pipeline from within). The work step fills m_result (left null when the slice is not worked) and
// m_workTime.
template <typename Connection, typename Context, typename Result>
class FrameStageRecord : public ThreadData, public FrameSliceAddress {
 public:
  FrameStageRecord(const FrameStageRecord&) = delete;
  FrameStageRecord& operator=(const FrameStageRecord&) = delete;

  Connection* m_connection;
  RefPtr<Context> m_context;
  RefPtr<Result> m_result;
  // Nanoseconds.
  int64_t m_workTime;

 protected:
  FrameStageRecord(Connection* p_connection, const FrameSliceAddress& p_address, Context* p_context)
      : FrameSliceAddress(p_address),
        m_connection(p_connection),
        m_context(RefPtr<Context>::share(p_context)),
        m_workTime(0) {}
  ~FrameStageRecord() override = default;
};

// Something a request cannot go without, and the WARN that refuses the request when it is null.
struct FrameStageNeed {
  const void* m_object;
  const char* m_refusal;
};

// Where a stage's requests wait for a free worker of their pool.
enum class FrameStageWaitEnum { ON_CALLER, ON_DISPATCH_THREAD };

// The checks and the trace line of a request, logged in the name of p_function (the request's own
// function text): FALSE, with the WARN of the first need that is null, when one is missing.
bool_t zor_beginFrameStageRequest(std::initializer_list<FrameStageNeed> p_needs, const char* p_verb,
                                  uint64_t p_frameID, uint8_t p_slice, const char* p_function);

// The ordered pipeline of a stage over its record type R. p_verb names the work in log lines
// ("encode"); p_wait is the hook that tells the stages apart.
template <typename R>
class FrameStagePipeline : public OrderedPipeline<R> {
 public:
  FrameStagePipeline(const char* p_itemName, const char* p_verb, FrameStageWaitEnum p_wait,
                     typename OrderedPipeline<R>::WorkStep p_work, typename OrderedPipeline<R>::ReleaseStep p_release,
                     void* p_context)
      : OrderedPipeline<R>(p_itemName, p_work, p_release, p_context), m_verb(p_verb), m_wait(p_wait) {}

  // Checks p_needs, then builds the record with p_makeRecord (which returns it with a reference
  // for the caller) and requests it on p_pool. FALSE when refused; p_function is the request's
  // function text.
  template <typename MakeRecord>
  bool_t requestSlice(std::initializer_list<FrameStageNeed> p_needs, const FrameSliceAddress& p_address,
                      ThreadPool* p_pool, const char* p_function, MakeRecord p_makeRecord) {
    if (!zor_beginFrameStageRequest(p_needs, m_verb, p_address.m_frameID, p_address.m_slice, p_function)) {
      return FALSE;
    }
    const RefPtr<R> record = RefPtr<R>::adopt(p_makeRecord());
    return m_wait == FrameStageWaitEnum::ON_CALLER ? this->requestOnCaller(record.get(), p_pool)
                                                   : this->request(record.get(), p_pool);
  }

 private:
  const char* m_verb;
  FrameStageWaitEnum m_wait;
};

}  // namespace zor
