// Reader, the core implementation of IReader: a framework object that holds an input byte array
// as a counted reference. The binary reader and the text parsers build on it; a copy or clone
// shares the source's array rather than duplicating it.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_reader.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The reader level's field and steps.
// A reader writes and reads no fields of its own.
class ReaderLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("Reader", ZOR_READER_CLASS_GUID)

  // No input.
  void init_This();
  // Gives back the input array; init_This forgets it.
  void release_This();
  // Shares the source's input array.
  void copy_This(const ReaderLevel& p_src);

  // Retains p_data before the array held is released, so setting the held array keeps it.
  void setInputData(Array<unsigned char>* p_data);

  Array<unsigned char>* m_inputData = nullptr;
};

template <typename I>
class ReaderT : public ObjectLevelT<ReaderT<I>, ObjectT<I>, ReaderLevel> {
 public:
  Array<unsigned char>* getInputData() const override { return this->getLevel().m_inputData; }
  void setInputData(Array<unsigned char>* p_data) override { this->getLevel().setInputData(p_data); }
  ObjectReserved* getReaderReserved() const override { return this->getLevelReserved(); }
};

class Reader : public ReaderT<IReader> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
