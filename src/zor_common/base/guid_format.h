// A GUID in log messages: its 16 bytes in storage order, in the 8-4-4-4-12 form. The format goes
// into a message's format text and the bytes into its arguments:
//   ZOR_LOG_WARN("Texture with guid:" ZOR_GUID_FORMAT " cannot be found", ZOR_GUID_BYTES(guid));
#pragma once

#define ZOR_GUID_FORMAT                                                                                    \
  "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx"
#define ZOR_GUID_BYTES(p_guid)                                                                               \
  (p_guid).m_bytes[0], (p_guid).m_bytes[1], (p_guid).m_bytes[2], (p_guid).m_bytes[3], (p_guid).m_bytes[4],    \
      (p_guid).m_bytes[5], (p_guid).m_bytes[6], (p_guid).m_bytes[7], (p_guid).m_bytes[8], (p_guid).m_bytes[9], \
      (p_guid).m_bytes[10], (p_guid).m_bytes[11], (p_guid).m_bytes[12], (p_guid).m_bytes[13],                 \
      (p_guid).m_bytes[14], (p_guid).m_bytes[15]
