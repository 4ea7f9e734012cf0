// Reading a list of value texts, one token each, into values: the part the text object formats
// share once a reader has found the text of a multiple-value variable. The formats differ in the
// bytes that separate tokens and in their log messages, so both are the caller's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/value_text.h"

namespace zor {

class ValueTextList {
 public:
  // Calls p_visit(token, length) for each token of p_content in order, while it returns true;
  // tokens are the runs of bytes for which p_isSeparator is false.
  template <typename S, typename V>
  static void forEachToken(const WrappedString& p_content, S p_isSeparator, V p_visit) {
    const char* c = p_content.getData();
    const char* end = c + p_content.getLength();
    while (c < end) {
      while (c < end && p_isSeparator(*c)) {
        ++c;
      }
      const char* token = c;
      while (c < end && !p_isSeparator(*c)) {
        ++c;
      }
      if (c > token && !p_visit(token, static_cast<size_t>(c - token))) {
        return;
      }
    }
  }

  // A Boolean list skips tokens too short to be "TRUE" or "FALSE".
  static bool_t isValueToken(bool_t p_boolean, size_t p_length) { return !p_boolean || p_length >= 4; }

  // Reads the tokens of p_content into p_count values at p_values or, with p_array, into p_array
  // resized to the number of value tokens. Each token goes through p_converter first, when there is
  // one, then through p_parse; a token p_parse refuses stops the read with p_tooLongMessage (given
  // the token's length and the longest length read) logged under p_function.
  template <typename T, typename S, typename P>
  [[gnu::format(printf, 9, 0)]]
  static bool_t read(const WrappedString& p_content, S p_isSeparator, uint32_t p_count, T* p_values,
                     Array<T>* p_array, SerializationConverter_FUNC<T> p_converter, P p_parse, bool_t p_boolean,
                     const char* p_tooLongMessage, const char* p_function) {
    uint32_t count = p_count;
    T* values = p_values;
    if (p_array != nullptr) {
      count = 0;
      forEachToken(p_content, p_isSeparator, [&](const char*, size_t p_length) {
        count += isValueToken(p_boolean, p_length) ? 1 : 0;
        return true;
      });
      if (count != 0 && !p_array->resize(count)) {
        zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                     "Unable to resize the array to %u values", count);
        return FALSE;
      }
      values = count != 0 ? p_array->getData() : nullptr;
    }
    uint32_t stored = 0;
    bool_t read = TRUE;
    forEachToken(p_content, p_isSeparator, [&](const char* p_token, size_t p_length) {
      if (stored >= count) {
        return false;
      }
      if (!isValueToken(p_boolean, p_length)) {
        return true;
      }
      if (p_converter != nullptr) {
        String token = String::newFromBytes(p_token, p_length);
        if (p_converter(token, values[stored], TRUE)) {
          ++stored;
          return true;
        }
      }
      if (!p_parse(p_token, p_length, values[stored])) {
        zor_printLogWithPassedFormat(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, p_tooLongMessage,
                                     static_cast<unsigned int>(p_length),
                                     static_cast<unsigned int>(ValueText::MAXIMUM_LENGTH));
        read = FALSE;
        return false;
      }
      ++stored;
      return true;
    });
    return read;
  }

  // Stores the string tokens of p_content (p_forEach(content, visit) walks them) into p_values, at
  // most p_count; with p_array they go into the array instead, resized to the token count. Each
  // token goes through p_converter when it takes it, else through p_unescape(text, target). False,
  // with a WARN carrying p_function, when the array cannot be resized.
  template <typename F, typename U>
  static bool_t readStrings(const WrappedString& p_content, uint32_t p_count, String* p_values, Array<String>* p_array,
                            SerializationConverter_FUNC<String> p_converter, const char* p_function, F p_forEach,
                            U p_unescape) {
    uint32_t count = p_count;
    String* values = p_values;
    if (p_array != nullptr) {
      count = 0;
      p_forEach(p_content, [&](const char*, size_t) {
        ++count;
        return true;
      });
      if (count != 0 && !p_array->resize(count)) {
        zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Unable to resize the array to %u strings",
                     count);
        return FALSE;
      }
      values = count != 0 ? p_array->getData() : nullptr;
    }
    uint32_t stored = 0;
    p_forEach(p_content, [&](const char* p_text, size_t p_length) {
      if (stored >= count) {
        return false;
      }
      String& target = values[stored++];
      target.clear();
      const String text = String::newFromBytes(p_text, p_length);
      String raw = text;
      if (p_converter == nullptr || !p_converter(raw, target, TRUE)) {
        p_unescape(text, target);
      }
      return true;
    });
    return TRUE;
  }
};

}  // namespace zor
