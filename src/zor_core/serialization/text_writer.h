// TextWriter, the core implementation of ITextWriter: the common base of the XML and JSON
// writers, which write their text into the output array of the writer part. It adds no field of
// its own.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/i_text_writer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/writer.h"

namespace zor {

class TextWriterLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("TextWriter", ZOR_TEXT_WRITER_CLASS_GUID)

  void init_This();
  void release_This();
};

template <typename I>
class TextWriterT : public ObjectLevelT<TextWriterT<I>, WriterT<I>, TextWriterLevel> {
 public:
  // The writer part keeps its output array: the text written so far stays with the array until
  // the writer is destroyed or given another one.
  void clear() override {
    this->getLevel().release_This();
    ObjectT<I>::clear();
    this->getLevel().init_This();
  }

  ObjectReserved* getTextWriterReserved() const override { return this->getLevelReserved(); }
};

class TextWriter : public TextWriterT<ITextWriter> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
