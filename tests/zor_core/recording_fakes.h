// The recording fake of any interface, made from its declaration (zor_common/object/
// interface_operations.h): one level per interface of its chain, found by walking the declaration
// from the interface up to IObject, each answering the operations of that interface's list by
// noting the call (recording_operations.h), stacked over zor::ObjectT<I> or another root (a real
// level of the chain's lower interfaces) and closed by a top that leaves cloning to the class. A test that needs more of a fake overrides those
// operations in a class derived from it.
#pragma once

#include <type_traits>

#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_operations.h"

namespace zor_core_test {

// The answer of every recorded operation: the call noted, a result made from its key.
struct RecordingAnswer {
  template <typename F>
  using Operation = OperationRecorder<F>;
};

// The recording levels of I's chain over Root, the base interface's level first, down to the
// interface Stop, whose operations Root answers (IObject's, for ObjectT).
template <typename I, typename Root, typename Stop = zor::IObject>
struct RecordingLevels {
  typedef zor::InterfaceDeclaration<I> Declaration;
  typedef typename Declaration::template Answering<
      typename RecordingLevels<typename Declaration::Base, Root, Stop>::Type, RecordingAnswer>
      Type;
};
template <typename Stop, typename Root>
struct RecordingLevels<Stop, Root, Stop> {
  typedef Root Type;
};

// The levels alone, for a fake whose class gives its own top.
template <typename I, typename Root = zor::ObjectT<I>, typename Stop = zor::IObject>
using RecordingChain = typename RecordingLevels<I, Root, Stop>::Type;

template <typename I, typename Root = zor::ObjectT<I>, typename Stop = zor::IObject>
class RecordingFake : public RecordingChain<I, Root, Stop> {
 public:
  // The core's Object leaves cloning to the class.
  zor::IObject* clone() const override { return nullptr; }
};

}  // namespace zor_core_test
