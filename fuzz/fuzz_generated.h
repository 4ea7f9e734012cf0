// Shared by the fuzz programs of the document readers: inputs that libFuzzer's own mutations do not
// reach, larger than its few kilobytes and nested deeper than a few dozen levels, grown from the
// input's bytes. A shape (how deep to nest, how often to repeat, how long to grow a run) is taken
// from the input; the programs then nest, repeat and grow pieces of it, in the forms of their own
// format: binary blocks whose sizes close them, plain prefixes and suffixes, or text. Also the
// checksummed container of the binary data files, around any payload.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/crypto/xxhash.h"
#include "zor_common/runtime/data_file.h"

namespace fuzz_generated {

typedef std::vector<uint8_t> Bytes;

inline Bytes& operator+=(Bytes& p_bytes, const Bytes& p_more) {
  p_bytes.insert(p_bytes.end(), p_more.begin(), p_more.end());
  return p_bytes;
}

inline Bytes operator+(Bytes p_bytes, const Bytes& p_more) { return p_bytes += p_more; }

inline Bytes base128(uint64_t p_value) {
  Bytes bytes;
  do {
    uint8_t byte = p_value & 0x7F;
    p_value >>= 7;
    bytes.push_back(p_value != 0 ? byte | 0x80 : byte);
  } while (p_value != 0);
  return bytes;
}

inline Bytes reversedBase128(uint64_t p_value) {
  const Bytes forwards = base128(p_value);
  return Bytes(forwards.rbegin(), forwards.rend());
}

inline std::string base64(const std::string& p_text) {
  static const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < p_text.size(); i += 3) {
    uint32_t group = static_cast<uint8_t>(p_text[i]) << 16;
    if (i + 1 < p_text.size()) group |= static_cast<uint8_t>(p_text[i + 1]) << 8;
    if (i + 2 < p_text.size()) group |= static_cast<uint8_t>(p_text[i + 2]);
    out += ALPHABET[(group >> 18) & 63];
    out += ALPHABET[(group >> 12) & 63];
    out += i + 1 < p_text.size() ? ALPHABET[(group >> 6) & 63] : '=';
    out += i + 2 < p_text.size() ? ALPHABET[group & 63] : '=';
  }
  return out;
}

// A stored name or string of the binary formats: its base64 length as Base128, then the text.
inline Bytes text(const std::string& p_text) {
  const std::string encoded = base64(p_text);
  return base128(encoded.size()) + Bytes(encoded.begin(), encoded.end());
}

// A zbf block: the content, then its size as a reversed Base128.
inline Bytes block(const Bytes& p_content) { return p_content + reversedBase128(p_content.size()); }

// How far a generated document goes, from the input.
struct Shape {
  size_t m_depth;
  size_t m_repeats;
  size_t m_growth;
};

inline Shape takeShape(FuzzedDataProvider& p_provider, size_t p_maxDepth, size_t p_maxRepeats, size_t p_maxGrowth) {
  Shape shape;
  shape.m_depth = p_provider.ConsumeIntegralInRange<size_t>(1, p_maxDepth);
  shape.m_repeats = p_provider.ConsumeIntegralInRange<size_t>(0, p_maxRepeats);
  shape.m_growth = p_provider.ConsumeIntegralInRange<size_t>(0, p_maxGrowth);
  return shape;
}

// One level of nesting: what comes before the inner level and what after it.
struct Level {
  Bytes m_prefix;
  Bytes m_suffix;
};

// p_levels levels around p_inner, level i taking p_pattern[i % size]: the prefixes outermost
// first, the inner part, then each level's suffix innermost first, followed by p_after(i).
template <typename After>
inline Bytes nestLevels(const std::vector<Level>& p_pattern, size_t p_levels, const Bytes& p_inner, After p_after) {
  Bytes out;
  for (size_t i = 0; i < p_levels; ++i) {
    out += p_pattern[i % p_pattern.size()].m_prefix;
  }
  out += p_inner;
  for (size_t i = p_levels; i-- > 0;) {
    out += p_pattern[i % p_pattern.size()].m_suffix;
    out += p_after(i);
  }
  return out;
}

// The levels as zbf blocks: prefix, inner level, suffix, size. The sizes are counted from the
// inside first and the bytes written from the outside, so a deep document costs its length.
inline Bytes nestBlocks(const std::vector<Level>& p_pattern, size_t p_levels, const Bytes& p_inner) {
  std::vector<uint64_t> content(p_levels + 1, 0);
  content[p_levels] = p_inner.size();
  for (size_t i = p_levels; i-- > 0;) {
    const Level& level = p_pattern[i % p_pattern.size()];
    const uint64_t inner = i + 1 == p_levels ? content[i + 1] : content[i + 1] + reversedBase128(content[i + 1]).size();
    content[i] = level.m_prefix.size() + inner + level.m_suffix.size();
  }
  return nestLevels(p_pattern, p_levels, p_inner, [&](size_t p_level) { return reversedBase128(content[p_level]); });
}

// The same without sizes.
inline Bytes nestPlain(const std::vector<Level>& p_pattern, size_t p_levels, const Bytes& p_inner) {
  return nestLevels(p_pattern, p_levels, p_inner, [](size_t) { return Bytes(); });
}

inline Bytes repeat(const Bytes& p_piece, size_t p_times) {
  Bytes out;
  out.reserve(p_piece.size() * p_times);
  for (size_t i = 0; i < p_times; ++i) {
    out += p_piece;
  }
  return out;
}

// A text grown from the input: up to three steps, each on what the steps before made, from the
// rest of the input: nest it p_nestings' way (or in a prefix and suffix of the input's own) many
// levels deep, repeat a piece of the input many times before it, or put a long run of one byte
// into it.
inline std::string generateText(FuzzedDataProvider& p_provider, const std::vector<Level>& p_nestings) {
  const int steps = p_provider.ConsumeIntegralInRange(1, 3);
  std::vector<int> kinds;
  std::vector<Shape> shapes;
  std::vector<Level> levels;
  std::vector<std::string> pieces;
  for (int s = 0; s < steps; ++s) {
    kinds.push_back(p_provider.ConsumeIntegralInRange(0, 3));
    shapes.push_back(takeShape(p_provider, 2000, 2000, 100000));
    const size_t choice = p_provider.ConsumeIntegralInRange<size_t>(0, p_nestings.size() - 1);
    levels.push_back(p_nestings[choice]);
    pieces.push_back(p_provider.ConsumeRandomLengthString(16));
  }
  const std::string rest = p_provider.ConsumeRemainingBytesAsString();
  Bytes out(rest.begin(), rest.end());
  for (int s = 0; s < steps; ++s) {
    const Bytes piece(pieces[s].begin(), pieces[s].end());
    switch (kinds[s]) {
      case 0:
        out = nestPlain({levels[s]}, shapes[s].m_depth, out);
        break;
      case 1: {
        const size_t half = piece.size() / 2;
        out = nestPlain({{Bytes(piece.begin(), piece.begin() + half), Bytes(piece.begin() + half, piece.end())}},
                        shapes[s].m_depth, out);
        break;
      }
      case 2:
        out = repeat(piece, shapes[s].m_repeats) + out;
        break;
      default: {
        const size_t at = out.empty() ? 0 : shapes[s].m_depth % (out.size() + 1);
        out.insert(out.begin() + at, shapes[s].m_growth, piece.empty() ? 'a' : piece[0]);
        break;
      }
    }
  }
  return std::string(out.begin(), out.end());
}

// The payload framed as a data file of the zbf or the raw format: format GUID, XXH64 of the payload
// with the format's seed, payload length.
inline Bytes frameDataFile(const Bytes& p_payload, bool p_zbf) {
  zor::GUID_t identifier;
  identifier.fromString(p_zbf ? "b136dd6d-3d1d-45e6-81ab-6897c140739b" : "98880ce6-8e7d-4d88-89a8-8a97997c03b1");
  const uint64_t checksum = zor_xxHash64(p_payload.data(), p_payload.size(),
                                         p_zbf ? zor::ZOR_ZBF_CHECKSUM_SEED : zor::ZOR_RAW_CHECKSUM_SEED);
  Bytes out(identifier.m_bytes, identifier.m_bytes + 16);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(checksum >> (8 * i)));
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(p_payload.size()) >> (8 * i)));
  return out + p_payload;
}

}  // namespace fuzz_generated
