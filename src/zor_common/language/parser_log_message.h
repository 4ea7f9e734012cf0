// The diagnostic record of the language front end, as the text parsers file it: a
// reference-counted record that a parser holds by reference, releases when its list is cleared
// and hands out unchanged. What a diagnostic says (its text, its position, its severity) belongs
// to the front end, which adds those fields here; the parsers below it only count references.
#pragma once

#include "zor_common/base/ref_counted_data.h"

namespace zor {

class ParserLogMessage : public RefCountedData {
 public:
  ParserLogMessage() {}
  ParserLogMessage(const ParserLogMessage& p_other) : RefCountedData(p_other) {}
  ParserLogMessage& operator=(const ParserLogMessage& p_other) {
    RefCountedData::operator=(p_other);
    return *this;
  }
  ~ParserLogMessage() override {}

  // A new record of this type with a count of its own.
  RefCountedData* clone() const override { return new ParserLogMessage(*this); }
};

}  // namespace zor
