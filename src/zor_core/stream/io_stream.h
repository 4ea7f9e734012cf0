// IOStream, the base of every combined stream: it reads through the input stream and writes
// through the output stream it holds (either may be missing; an IOStream created on its own holds
// neither and refuses everything). IOStreamT<I> is that level over any interface derived from
// IIOStream, so the join and the file and memory combined streams derive from it; IOStream is the
// class created for IIOStream.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

// The two streams, each held with one reference, and the forwarding to them.
struct IOStreamLevel : ObjectIdentityLevelSteps {
  void init_This() {
    m_inputStream = nullptr;
    m_outputStream = nullptr;
  }
  void release_This();

  // Takes the references the caller hands over and gives back those held before.
  void setStreams(IInputStream* p_input, IOutputStream* p_output);

  uint64_t tell() const;
  // The input stream first; the output stream is not touched when that fails. Where the two
  // share one position (the file and memory combined streams), a move from the current position
  // is taken from where the output stream stood before, so the shared position moves once.
  [[nodiscard]] bool_t seek(int64_t p_distance, int p_origin) const;
  bool_t isSeekAvailable() const;

  IInputStream* m_inputStream = nullptr;
  IOutputStream* m_outputStream = nullptr;
};

template <typename I>
class IOStreamT : public ObjectLevelT<IOStreamT<I>, ObjectT<I>, IOStreamLevel> {
  typedef ObjectLevelT<IOStreamT<I>, ObjectT<I>, IOStreamLevel> Levels;

 public:
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    IInputStream* input = streams().m_inputStream;
    return input != nullptr ? input->readBytes(p_destination, p_count) : 0;
  }
  bool_t readString(String& p_text, uint64_t p_count) override {
    IInputStream* input = streams().m_inputStream;
    return input != nullptr ? input->readString(p_text, p_count) : FALSE;
  }
  bool_t readLine(String& p_line) override {
    IInputStream* input = streams().m_inputStream;
    return input != nullptr ? input->readLine(p_line) : FALSE;
  }
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    IOutputStream* output = streams().m_outputStream;
    return output != nullptr ? output->writeBytes(p_source, p_count) : 0;
  }
  bool_t writeString(const String& p_text) override {
    IOutputStream* output = streams().m_outputStream;
    return output != nullptr ? output->writeString(p_text) : FALSE;
  }
  bool_t writeLine(const String& p_text) override {
    IOutputStream* output = streams().m_outputStream;
    return output != nullptr ? output->writeLine(p_text) : FALSE;
  }
  uint64_t tell() override { return streams().tell(); }
  bool_t seek(int64_t p_distance, int p_origin) override { return streams().seek(p_distance, p_origin); }
  bool_t isSeekAvailable() const override { return streams().isSeekAvailable(); }
  void flush() override {
    IOutputStream* output = streams().m_outputStream;
    if (output != nullptr) {
      output->flush();
    }
  }
  IInputStream* getInputStream() const override { return streams().m_inputStream; }
  IOutputStream* getOutputStream() const override { return streams().m_outputStream; }
  IOStreamReserved* getIOStreamReserved() const override { return Levels::getLevelReserved(); }

 protected:
  IOStreamLevel& streams() { return Levels::getLevel(); }
  const IOStreamLevel& streams() const { return Levels::getLevel(); }
};

class IOStream : public IOStreamT<IIOStream> {
 public:
  IObject* clone() const override { return zor_cloneStream(this); }
};

}  // namespace zor
