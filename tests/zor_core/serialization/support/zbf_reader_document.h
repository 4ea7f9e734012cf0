// zbf documents built byte by byte for the reader's tests, from the layout of the format itself
// rather than from the writer, so that a fault shared by writer and reader cannot hide: a
// structure table of named entries, and the value forms (fixed-width values, reversed integers,
// blocks, strings, objects, arrays) that the data section is made of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zor_zbf_test {

typedef std::vector<uint8_t> Bytes;

// Standard base64 with padding, written out here so the fixtures do not lean on the encoder that
// the reader decodes with.
inline std::string base64(const std::string& p_text) {
  static const char s_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < p_text.size(); i += 3) {
    const size_t left = p_text.size() - i;
    uint32_t group = static_cast<uint8_t>(p_text[i]) << 16;
    group |= left > 1 ? static_cast<uint8_t>(p_text[i + 1]) << 8 : 0;
    group |= left > 2 ? static_cast<uint8_t>(p_text[i + 2]) : 0;
    out += s_alphabet[(group >> 18) & 63];
    out += s_alphabet[(group >> 12) & 63];
    out += left > 1 ? s_alphabet[(group >> 6) & 63] : '=';
    out += left > 2 ? s_alphabet[group & 63] : '=';
  }
  return out;
}

inline Bytes& operator+=(Bytes& p_bytes, const Bytes& p_more) {
  p_bytes.insert(p_bytes.end(), p_more.begin(), p_more.end());
  return p_bytes;
}

inline Bytes operator+(Bytes p_bytes, const Bytes& p_more) { return p_bytes += p_more; }

inline Bytes base128(uint64_t p_value) {
  Bytes out;
  do {
    const uint8_t low = p_value & 0x7F;
    p_value >>= 7;
    out.push_back(p_value != 0 ? low | 0x80 : low);
  } while (p_value != 0);
  return out;
}

// The sign in bit 0.
inline uint64_t signedMapping(int64_t p_value) {
  return p_value >= 0 ? static_cast<uint64_t>(p_value) * 2 : (0 - static_cast<uint64_t>(p_value)) * 2 + 1;
}

inline Bytes reversed(Bytes p_bytes) { return Bytes(p_bytes.rbegin(), p_bytes.rend()); }

// A code-16 value: Base128 bytes, last group first.
inline Bytes reversedBase128(uint64_t p_value) { return reversed(base128(p_value)); }
inline Bytes reversedSigned(int64_t p_value) { return reversedBase128(signedMapping(p_value)); }

// Content, then its size as a reversed Base128.
inline Bytes block(const Bytes& p_content) { return p_content + reversedBase128(p_content.size()); }

// A text of a name or a string: its base64 length, then the characters.
inline Bytes text(const std::string& p_text) {
  const std::string encoded = base64(p_text);
  return base128(encoded.size()) + Bytes(encoded.begin(), encoded.end());
}

inline Bytes stringValue(const std::string& p_text) { return block(text(p_text)); }

// An object block: class name, 16 GUID bytes, the flag byte, the field values.
inline Bytes objectValue(const std::string& p_className, const Bytes& p_guid, const Bytes& p_fields) {
  return block(text(p_className) + p_guid + Bytes{0x00} + p_fields);
}

inline Bytes nullObject() { return Bytes{0x00, 0x01}; }

inline Bytes arrayValue(uint32_t p_count, const Bytes& p_items) { return block(base128(p_count) + p_items); }

template <typename T>
Bytes littleEndian(T p_value) {
  Bytes out(sizeof(T));
  for (size_t i = 0; i < sizeof(T); ++i) {
    out[i] = static_cast<uint8_t>(static_cast<uint64_t>(p_value) >> (8 * i));
  }
  return out;
}

inline Bytes floatBytes(float p_value) {
  uint32_t bits = 0;
  __builtin_memcpy(&bits, &p_value, 4);
  return littleEndian(bits);
}

inline Bytes doubleBytes(double p_value) {
  uint64_t bits = 0;
  __builtin_memcpy(&bits, &p_value, 8);
  return littleEndian(bits);
}

struct FieldSpec {
  std::string m_name;
  uint32_t m_type;
  uint32_t m_itemType;
  uint32_t m_index;
  uint32_t m_structureId;
};

struct StructureSpec {
  std::string m_name;
  std::vector<FieldSpec> m_fields;
  // 0: the entry's place in the table, as a writer gives it.
  uint32_t m_id = 0;
};

inline Bytes structureTable(const std::vector<StructureSpec>& p_structures) {
  Bytes out = base128(p_structures.size());
  for (size_t k = 0; k < p_structures.size(); ++k) {
    const StructureSpec& structure = p_structures[k];
    out += base128(structure.m_id != 0 ? structure.m_id : k + 1);
    out += structure.m_name.empty() ? Bytes{0x00} : text(structure.m_name);
    out += base128(structure.m_fields.size());
    for (const FieldSpec& field : structure.m_fields) {
      out += field.m_name.empty() ? Bytes{0x00} : text(field.m_name);
      out += base128(field.m_type) + base128(field.m_itemType) + base128(field.m_index) + base128(field.m_structureId);
    }
  }
  return out;
}

// A document whose only structure is "main_header" with one field "v" of p_type and p_itemType.
inline Bytes singleFieldDocument(uint32_t p_type, const Bytes& p_value, uint32_t p_itemType = 0) {
  return structureTable({{"main_header", {{"v", p_type, p_itemType, 0, 0}}}}) + p_value;
}

}  // namespace zor_zbf_test
