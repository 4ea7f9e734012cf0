// The text forms of GUIDs that the GUID tests compare against: the canonical text, the bare hex
// digits, and a GUID with every byte set to one value.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "zor_common/base/guid.h"

#define GUID_TEXT_FORMAT                                                                                       \
  "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx"

inline std::string toText(const zor::GUID_t& p_guid) {
  const uint8_t* b = p_guid.m_bytes;
  char text[37];
  snprintf(text, sizeof(text), GUID_TEXT_FORMAT, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10],
           b[11], b[12], b[13], b[14], b[15]);
  return text;
}

inline std::string toHex(const zor::GUID_t& p_guid) {
  std::string text = toText(p_guid);
  text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  return text;
}

inline zor::GUID_t filledGUID(uint8_t p_value) {
  zor::GUID_t guid;
  memset(guid.m_bytes, p_value, sizeof(guid.m_bytes));
  return guid;
}
