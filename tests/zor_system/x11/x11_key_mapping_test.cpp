// The keysym, key and character conversions of the X11 back end, pinned case by case where the
// directions disagree.
#include "zor_system/x11/x11_key_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zor_x11_key_mapping_test {

using namespace zor;

TEST(X11KeyMapping, KeySymToKey) {
  const struct {
    uint32_t m_keySym;
    int32_t m_key;
  } cases[] = {{0x61, 65},     {0x41, 65},     {0x7A, 90},     {0x30, 48},     {0x20, 32},     {0x3B, 186},
               {0x27, 222},    {0xFFEA, 164},  {0xFFE9, 164},  {0xFFE2, 16},   {0xFFE4, 17},   {0xFFFF, 46},
               {0xFE20, 9},    {0xFF09, 9},    {0xFFBE, 112},  {0xFFD5, 135},  {0xFFB0, 96},   {0xFFB9, 105},
               {0xFF0D, 13},   {0xFF69, 3},    {0x21, 0},      {0xE9, 0},      {0xFF8D, 0},    {0xFE03, 0},
               {0x01000041, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.m_key, static_cast<int32_t>(zor_convertX11KeySymToSystemKey(c.m_keySym))) << std::hex << c.m_keySym;
  }
}

TEST(X11KeyMapping, KeyToKeySym) {
  const struct {
    int32_t m_key;
    uint32_t m_keySym;
  } cases[] = {{0, 0},         {1, 0},         {2, 0},        {4, 0},         {223, 0},      {254, 0},
               {3, 0xFF69},    {42, 0xFF61},   {44, 0xFF61},  {165, 0xFE03},  {164, 0xFFE9}, {18, 0xFFE9},
               {161, 0xFFE2},  {16, 0xFFE1},   {65, 0x41},    {90, 0x5A},     {112, 0xFFBE}, {135, 0xFFD5},
               {96, 0xFFB0},   {192, 0x60},    {222, 0x27},   {22, 0},        {108, 0},      {218, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.m_keySym, zor_convertSystemKeyToX11KeySym(static_cast<SystemKeyEnum>(c.m_key))) << c.m_key;
  }
  // Not inverses: the right Alt and AltGr do not come back as the keys they were.
  EXPECT_EQ(164, static_cast<int32_t>(zor_convertX11KeySymToSystemKey(
                     zor_convertSystemKeyToX11KeySym(static_cast<SystemKeyEnum>(18)))));
  EXPECT_EQ(0, static_cast<int32_t>(zor_convertX11KeySymToSystemKey(
                   zor_convertSystemKeyToX11KeySym(static_cast<SystemKeyEnum>(165)))));
}

TEST(X11KeyMapping, KeySymToCharacter) {
  const struct {
    uint32_t m_keySym;
    int32_t m_character;
  } cases[] = {{0x41, 0x41},       {0xE9, 0xE9},     {0x01000041, 0x41}, {0x0101F600, 0x1F600}, {0x01A1, 0x104},
               {0x01A2, 0x2D8},    {0xFE55, 0x2D8},  {0x13A4, 0x20AC},   {0x20AC, 0x20AC},      {0xFFBD, 0x3D},
               {0xFF80, 0x20},     {0xFFAA, 0x2A},   {0xFFB5, 0x35},     {0xFF0D, -1},          {0xFFBE, -1},
               {0x02000000, -1},   {0x1F, -1},       {0x7F, -1},         {0x01A0, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.m_character, zor_convertX11KeySymToUnicode(c.m_keySym)) << std::hex << c.m_keySym;
  }
}

TEST(X11KeyMapping, CharacterToKeySym) {
  const struct {
    uint32_t m_character;
    uint32_t m_keySym;
  } cases[] = {{0x41, 0x41},          {0x104, 0x01A1}, {0x2D8, 0x01A2}, {0x1F600, 0x0101F600}, {0x0A, 0},
               {0x7F, 0},             {0x9F, 0},       {0x01000000, 0}, {0xFFFFFF, 0x01FFFFFF}, {0x20AC, 0x13A4}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.m_keySym, zor_convertUnicodeToX11KeySym(c.m_character)) << std::hex << c.m_character;
  }
  for (uint32_t character = 0x20; character <= 0xFF; ++character) {
    if (character > 0x7E && character < 0xA0) {
      continue;
    }
    EXPECT_EQ(static_cast<int32_t>(character), zor_convertX11KeySymToUnicode(zor_convertUnicodeToX11KeySym(character)))
        << std::hex << character;
  }
}

}  // namespace zor_x11_key_mapping_test
