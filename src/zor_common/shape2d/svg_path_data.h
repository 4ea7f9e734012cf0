// The scanner of SVG path data (the "d" attribute's grammar) that fills a path: command letters
// with their numbers, over the text's own bytes and without a lexer, so the common module reads
// paths without the core module. Space, tab, line feed, carriage return, form feed and commas
// separate; a letter may touch its numbers; a sign or a second decimal point starts the next
// number ("10-20", ".5.5"); numbers take an exponent; an arc flag is exactly the one character
// 0 or 1, whatever follows it, and needs no separator ("a1 1 0 011 1", "a1 1 0 01.8.6" with the
// end point .8 .6). The scanner computes no coordinates: it hands each complete group of numbers
// on, and the path turns the group into its command.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

// One complete group of a command: for M the first group is a move and every further one a line.
struct SvgPathGroup {
  // The upper-case letter; relative for a lower-case one.
  char m_command;
  bool_t m_relative;
  bool_t m_firstOfCommand;
  uint8_t m_count;
  double m_numbers[7];
};

class SvgPathSink {
 public:
  virtual ~SvgPathSink() {}
  virtual void appendGroup(const SvgPathGroup& p_group) = 0;
};

// Hands every complete group of the first p_length bytes of p_text to p_sink, in order. A group
// that the text ends, or a command letter interrupts, before it is complete is dropped, except an
// arc's. At the first byte that fits no rule, a flag that is neither 0 nor 1 or anything else that
// keeps a begun arc from its end point among them, the scan stops with a WARN line naming its
// offset and answers FALSE, the groups before it handed on; so does a text that ends inside an
// arc. TRUE when the whole text was read.
bool_t zor_scanSVGPathData(const char* p_text, size_t p_length, SvgPathSink& p_sink);

}  // namespace zor
