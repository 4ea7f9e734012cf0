// Writer, the core implementation of IWriter: a framework object that holds an output byte array
// as a counted reference. The binary writer and the text writers build on it. A copy or clone
// holds no output array: two writers appending to one array would interleave their documents.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/i_writer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The writer level's field and steps.
// Copies nothing: the output array stays the source's alone.
// A writer writes and reads no fields of its own.
class WriterLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("Writer", ZOR_WRITER_CLASS_GUID)

  // No output.
  void init_This();
  // Gives back the output array; init_This forgets it.
  void release_This();

  // Retained for the caller when p_addRef is true and there is an array.
  Array<unsigned char>* getOutputData(bool_t p_addRef) const;
  // Retains p_data before the array held is released, so setting the held array keeps it.
  void setOutputData(Array<unsigned char>* p_data);

  Array<unsigned char>* m_outputData = nullptr;
};

template <typename I>
class WriterT : public ObjectLevelT<WriterT<I>, ObjectT<I>, WriterLevel> {
 public:
  Array<unsigned char>* getOutputData(bool_t p_addRef) const override {
    return this->getLevel().getOutputData(p_addRef);
  }
  void setOutputData(Array<unsigned char>* p_data) override { this->getLevel().setOutputData(p_data); }
  ObjectReserved* getWriterReserved() const override { return this->getLevelReserved(); }
};

class Writer : public WriterT<IWriter> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
