/*
 * Turns font descriptions into open FreeType faces, and characters into bitmaps. A request is
 * looked up in a table of installed files, filled by a scan on demand, and then among the
 * compiled-in fonts, whose decompressed bytes stay cached. Faces handed out are counted; the count
 * and an open flag decide whether the shared library object goes at shutdown or with the last face
 * deleted after it. initializeFreeType comes before the first face request, and a face needs a
 * size before its metrics or glyphs are of use. The library's life, the installed table and the
 * built-in cache have a mutex each.
 */
#include "zor_system/fonts/freetype_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/color.h"
#include "zor_common/os/file_system.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_system/fonts/builtin_fonts.h"

namespace {

using zor::Array;
using zor::HashMap;
using zor::LockGuard;
using zor::Mutex;
using zor::String;

// The largest glyph rendered, per side: a bigger one is a size no text asks for and an image
// allocation the caller did not mean.
constexpr uint32_t MAX_GLYPH_SIDE = 1024;

// The back end's process-wide state: the library object, from the module's start to its shutdown,
// and the two tables below, kept for the process.
FT_Library s_library = nullptr;

// Faces handed out are closed by their holders, and a holder may close one after the module has
// shut down (cairo keeps the faces it drew with in its own caches): FT_Done_FreeType frees every
// face of the library, so a later FT_Done_Face would free one twice. The library object therefore
// outlives the shutdown until the last face handed out is closed.
struct LibraryLife {
  // Guards the flag and the count below, and the making and releasing of s_library.
  Mutex m_mutex;
  // Between initialisation and shutdown: faces can be made.
  bool m_open = false;
  // Faces handed out by extern_createFontFaceFromDescription and not yet deleted; the faces a scan
  // opens and closes itself are not counted.
  size_t m_faces = 0;
};

// The object is never deleted, so a holder that closes its face while static objects are being
// destroyed still finds the mutex and the count.
LibraryLife& libraryLife() {
  static LibraryLife* s_life = new LibraryLife();
  return *s_life;
}

// Callers hold the life mutex and have seen the count at zero, because FreeType frees the
// remaining faces along with the library. The pointer is cleared even after an error, so the next
// initialisation makes a new object.
void closeLibrary() {
  const FT_Error error = FT_Done_FreeType(s_library);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to release FreeType library object with error:%d.", error);
  }
  s_library = nullptr;
}

// Maps the key from makeKey to the path of a font file. An empty map stands for "not scanned yet",
// so a scan that finds no font is repeated by the next face creation.
struct SystemFontTable {
  Mutex m_mutex;
  HashMap<String, String> m_paths;
  Array<String> m_directories;
  // Tells a list that was set from the default: an empty list that was set scans nothing, while an
  // unset one means the two standard directories.
  zor::bool_t m_directoriesSet = FALSE;
};

// Maps a full built-in name such as "Liberation Sans Bold" to its decompressed file. The arrays
// are held by pointer, so the bytes keep their address when the map grows.
struct BuiltinFontCache {
  Mutex m_mutex;
  // Never removed: faces read these bytes for as long as they live.
  HashMap<String, Array<unsigned char>*> m_fonts;
};

SystemFontTable& systemFonts() {
  static SystemFontTable* s_table = new SystemFontTable();
  return *s_table;
}

// Never deleted either: a face still open at process exit goes on reading the bytes held here.
BuiltinFontCache& builtinFonts() {
  static BuiltinFontCache* s_cache = new BuiltinFontCache();
  return *s_cache;
}

// Any non-zero flag becomes "1", so a caller's flag and one taken from FreeType's style bits give
// the same key.
const char* flagText(zor::bool_t p_flag) { return p_flag ? "1" : "0"; }

// Both the scan and the lookup build their keys here, so the format has to stay common to them.
// Bold, upright "Liberation Sans" gives "Liberation Sans|1|0".
String makeKey(const char* p_family, zor::bool_t p_bold, zor::bool_t p_italic) {
  String key;
  String::newFormatted(key, "%s|%s|%s", p_family, flagText(p_bold), flagText(p_italic));
  return key;
}

// Looks at the text after the last dot of the last path component. A slash forgets the dots before
// it, so "/fonts.ttf/readme" has no extension, while "/a/b.c.ttf" has "ttf".
bool hasTrueTypeExtension(const String& p_path) {
  const char* text = p_path.getData();
  const char* dot = nullptr;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '.') {
      dot = c;
    } else if (*c == '/') {
      dot = nullptr;
    }
  }
  return dot != nullptr && String(dot + 1) == String("ttf");
}

// Under the table's lock.
void scanSystemFonts(SystemFontTable& p_table) {
  Array<String> directories;
  if (p_table.m_directoriesSet) {
    directories = p_table.m_directories;
  } else {
    directories.pushBack(String("/usr/share/fonts"));
    directories.pushBack(String("/usr/local/share/fonts"));
  }
  for (size_t d = 0; d < directories.getSize(); ++d) {
    zor::List<zor::FileDescription> files;
    // A directory that cannot be listed, or only in part, leaves what it listed: the fonts found
    // are still usable.
    (void)zor_getFilesListInDirectory(directories[d], files, TRUE);
    for (auto file = files.beginConst(); file != files.endConst(); ++file) {
      if (file->m_isDirectory || !hasTrueTypeExtension(file->m_path)) {
        continue;
      }
      // The file is opened just to read its family and style, and closed again once the key is
      // stored; createFace opens it anew from the path. Index 0 means that a file holding several
      // faces is known by its first one.
      FT_Face face = nullptr;
      if (FT_New_Face(s_library, file->m_path.getData(), 0, &face) != 0) {
        ZOR_LOG_DEBUG("Unable to load font face: %s. Skip", zor_escapeLogText(file->m_path).getData());
        continue;
      }
      // FreeType leaves the family name null when the file has none; such a font is filed under an
      // empty family.
      const String key = makeKey(face->family_name != nullptr ? face->family_name : "",
                                 (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? TRUE : FALSE,
                                 (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0 ? TRUE : FALSE);
      p_table.m_paths.pushBack(key, file->m_path, nullptr);
      FT_Done_Face(face);
    }
  }
}

// The name must carry its style suffix already. Null means that the program has no such font,
// which createFace passes on as its own result.
const zor::BuiltinFont* findBuiltinFont(const String& p_name) {
  for (size_t i = 0; i < zor::g_builtinFontCount; ++i) {
    if (p_name == String(zor::g_builtinFonts[i].m_name)) {
      return &zor::g_builtinFonts[i];
    }
  }
  return nullptr;
}

}  // namespace

zor::bool_t initializeFreeType() {
  LibraryLife& life = libraryLife();
  LockGuard<Mutex> guard(life.m_mutex);
  // A second initialisation without a shutdown between keeps the object the faces were made with,
  // and so does one after a shutdown that faces still open kept the object alive through.
  if (s_library != nullptr) {
    life.m_open = true;
    return TRUE;
  }
  const FT_Error error = FT_Init_FreeType(&s_library);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to initialize FreeType library object with error:%d.", error);
    // Null makes a later call try again, and makes face creation fail its check until then.
    s_library = nullptr;
    return FALSE;
  }
  life.m_open = true;
  return TRUE;
}

// With faces still open this just clears the flag. With two open faces the object stays, the first
// deletion lowers the count to 1, and the second brings it to 0 and releases the object. A
// repeated call finds the flag cleared and returns.
void deinitializeFreeType() {
  LibraryLife& life = libraryLife();
  LockGuard<Mutex> guard(life.m_mutex);
  if (s_library == nullptr || !life.m_open) {
    return;
  }
  life.m_open = false;
  if (life.m_faces == 0) {
    closeLibrary();
  }
}

namespace zor {

// Has an effect while the path table is still empty; once a scan has recorded a font, the list is
// not read again.
void setSystemFontDirectories(const Array<String>& p_directories) {
  SystemFontTable& table = systemFonts();
  LockGuard<Mutex> guard(table.m_mutex);
  table.m_directories = p_directories;
  table.m_directoriesSet = TRUE;
}

namespace {

// Needs a live library object, which the caller checks, and leaves the counting of the new face to
// the caller as well.
FontFace createFace(const FontDescription& p_description) {
  String path;
  bool_t installed = FALSE;
  {
    SystemFontTable& table = systemFonts();
    LockGuard<Mutex> guard(table.m_mutex);
    // The scan runs with the table locked, so other threads asking for a face wait for the
    // complete table.
    if (table.m_paths.isEmpty()) {
      scanSystemFonts(table);
    }
    // Family and both style flags must match exactly. A family installed in its regular face alone
    // does not serve a bold request, which goes on to the built-in fonts.
    auto found = table.m_paths.findConst(makeKey(p_description.m_family.getData(), p_description.m_bold,
                                                 p_description.m_italic));
    if (found != table.m_paths.endConst()) {
      path = found->m_second;
      installed = TRUE;
    }
  }
  if (installed) {
    FT_Face face = nullptr;
    if (FT_New_Face(s_library, path.getData(), 0, &face) != 0) {
      ZOR_LOG_WARN("Unable to load font face: %s. Skip", zor_escapeLogText(path).getData());
      return nullptr;
    }
    return face;
  }

  // Builds the name used in the built-in table: "Liberation Serif" with both flags set becomes
  // "Liberation Serif BoldItalic", while "Cascadia" stays bare whatever the flags are.
  String name = p_description.m_family;
  if (name != String("Cascadia")) {
    if (p_description.m_bold && p_description.m_italic) {
      name += " BoldItalic";
    } else if (p_description.m_bold) {
      name += " Bold";
    } else if (p_description.m_italic) {
      name += " Italic";
    } else {
      name += " Regular";
    }
  }
  BuiltinFontCache& cache = builtinFonts();
  Array<unsigned char>* cached = nullptr;
  {
    LockGuard<Mutex> guard(cache.m_mutex);
    auto found = cache.m_fonts.findConst(name);
    if (found != cache.m_fonts.endConst()) {
      cached = found->m_second;
    }
  }
  // The pointer may be used after the lock is gone because cache entries are never removed.
  if (cached != nullptr) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(s_library, cached->getData(), static_cast<FT_Long>(cached->getSize()), 0, &face) != 0) {
      ZOR_LOG_WARN("Unable to load font face: %s from internal bundle. Skip", name.getData());
      return nullptr;
    }
    return face;
  }
  const BuiltinFont* font = findBuiltinFont(name);
  if (font == nullptr) {
    return nullptr;
  }
  // Decompression runs outside the cache lock, so two threads may unpack the same font at once;
  // the insertion below settles whose bytes stay.
  Array<unsigned char>* bytes = new Array<unsigned char>();
  size_t size = 0;
  // The unpacked size is not stored with the font, so the buffer starts at the largest size
  // allowed. A failed allocation leaves the size at 0 and takes the same error path as a failed
  // decompression.
  if (bytes->resize(ZOR_BUILTIN_FONT_MAX_SIZE)) {
    size = zor_decompressData(String("zip"), font->m_data, font->m_size, bytes->getData(), ZOR_BUILTIN_FONT_MAX_SIZE);
  }
  FT_Face face = nullptr;
  // The order matters: the array shrinks to the real size before FreeType gets its address,
  // because a memory face keeps reading from that buffer and a later resize could move it.
  if (size == 0 || !bytes->resize(size) ||
      FT_New_Memory_Face(s_library, bytes->getData(), static_cast<FT_Long>(bytes->getSize()), 0, &face) != 0) {
    ZOR_LOG_WARN("Unable to load font face: %s from internal bundle. Skip", name.getData());
    delete bytes;
    return nullptr;
  }
  Array<unsigned char>** existing = nullptr;
  {
    LockGuard<Mutex> guard(cache.m_mutex);
    // On success the cache owns the bytes; otherwise existing points at the entry that was there
    // first.
    if (cache.m_fonts.pushBack(name, bytes, &existing)) {
      existing = nullptr;
    }
  }
  if (existing != nullptr) {
    // Another thread cached the same font meanwhile: the face reads the cached bytes instead.
    FT_Done_Face(face);
    // Comes after FT_Done_Face, since the face was reading these bytes.
    delete bytes;
    face = nullptr;
    if (FT_New_Memory_Face(s_library, (*existing)->getData(), static_cast<FT_Long>((*existing)->getSize()), 0,
                           &face) != 0) {
      ZOR_LOG_WARN("Unable to load font face: %s from internal bundle. Skip", name.getData());
      return nullptr;
    }
  }
  return face;
}

// No face goes past 0xFFFF pixels per em (FreeType keeps the em in 16 bits), so a size beyond that,
// below 0 or not a number is refused before it is converted to FreeType's integers, which could
// not hold it.
bool isFaceSize(float p_size) { return p_size >= 0.0f && p_size <= 65535.0f; }

}  // namespace

FontFace extern_createFontFaceFromDescription(const FontDescription& p_description) {
  LibraryLife& life = libraryLife();
  {
    LockGuard<Mutex> guard(life.m_mutex);
    if (s_library == nullptr || !life.m_open) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "ftLibraryObject != NULL");
    }
  }
  FontFace face = createFace(p_description);
  // Null is an ordinary result for an unknown font and is not counted. A counted face is to be
  // given back once through extern_deleteFontFace.
  if (face != nullptr) {
    LockGuard<Mutex> guard(life.m_mutex);
    ++life.m_faces;
  }
  return face;
}

bool_t extern_deleteFontFace(FontFace p_face) {
  if (p_face == nullptr) {
    ZOR_LOG_WARN("Unable to delete font face: 0x%p", p_face);
    return FALSE;
  }
  LibraryLife& life = libraryLife();
  LockGuard<Mutex> guard(life.m_mutex);
  // The face is closed before the library may be released below, as FT_Done_FreeType would free it
  // too.
  const bool_t deleted = FT_Done_Face(static_cast<FT_Face>(p_face)) == 0 ? TRUE : FALSE;
  if (!deleted) {
    ZOR_LOG_WARN("Unable to delete font face: 0x%p", p_face);
  }
  // The count is unsigned, so lowering it at zero would wrap round and keep the library object
  // alive for good.
  if (life.m_faces > 0) {
    --life.m_faces;
  }
  // The module was shut down while faces were open and this was the last of them, so the release
  // put off by deinitializeFreeType happens here.
  if (!life.m_open && life.m_faces == 0 && s_library != nullptr) {
    closeLibrary();
  }
  return deleted;
}

bool_t extern_setFontSize(FontFace p_face, float p_size) {
  if (p_face == nullptr) {
    return FALSE;
  }
  if (!isFaceSize(p_size)) {
    ZOR_LOG_WARN("Unable to set font size to %f: not a size a face can take", static_cast<double>(p_size));
    return FALSE;
  }
  // The conversion drops the fraction, so 12.7 sets 12 pixels. A width of 0 tells FreeType to use
  // the height for both.
  const FT_Error error = FT_Set_Pixel_Sizes(static_cast<FT_Face>(p_face), 0, static_cast<FT_UInt>(p_size));
  if (error != 0) {
    ZOR_LOG_WARN("Unable to set font size to %f with error:%d", static_cast<double>(p_size), error);
    return FALSE;
  }
  return TRUE;
}

bool_t extern_setCharSize(FontFace p_face, float p_size) {
  if (p_face == nullptr) {
    return FALSE;
  }
  if (!isFaceSize(p_size)) {
    ZOR_LOG_WARN("Unable to set char size to %f: not a size a face can take", static_cast<double>(p_size));
    return FALSE;
  }
  // FreeType takes character sizes in 64ths of a point, which keeps fractions: 12.5 becomes 800.
  // At 96 dots per inch, 12 points (768) come to 12 * 96 / 72 = 16 pixels.
  const FT_F26Dot6 size = static_cast<FT_F26Dot6>(p_size * 64.0f);
  const FT_Error error = FT_Set_Char_Size(static_cast<FT_Face>(p_face), size, size, 96, 96);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to set char size to %d with error:%d", static_cast<int>(size), error);
    return FALSE;
  }
  return TRUE;
}

// Reads the metrics of the size set last. FreeType gives them in 64ths of a pixel, so an ascender
// of 1152 is returned as 18.0. The descender is normally negative, as it lies below the baseline.
bool_t extern_getFontSizeMetrics(FontFace p_face, FontSizeMetrics& p_metrics) {
  if (p_face == nullptr) {
    return FALSE;
  }
  const FT_Size_Metrics& metrics = static_cast<FT_Face>(p_face)->size->metrics;
  p_metrics = FontSizeMetrics();
  p_metrics.m_ascender = static_cast<float>(metrics.ascender) / 64.0f;
  p_metrics.m_descender = static_cast<float>(metrics.descender) / 64.0f;
  p_metrics.m_height = static_cast<float>(metrics.height) / 64.0f;
  p_metrics.m_maxAdvance = static_cast<float>(metrics.max_advance) / 64.0f;
  return TRUE;
}

// Loads the glyph into the face's slot, takes a separate copy, renders that copy and places it
// inside the border. The slot belongs to the face, so one face must not be used by two threads at
// once. A character the font lacks has index 0 and yields the font's missing-glyph shape instead
// of an error.
GlyphBitmapInfo* extern_convertGlyphToBitmap(FontFace p_face, uint32_t p_charCode, uint32_t p_border) {
  if (p_face == nullptr) {
    return nullptr;
  }
  FT_Face face = static_cast<FT_Face>(p_face);
  FT_Error error = FT_Load_Glyph(face, FT_Get_Char_Index(face, p_charCode), FT_LOAD_NO_AUTOHINT);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to load glyph for charCode:%d with error:%d", static_cast<int>(p_charCode), error);
    return nullptr;
  }
  FT_Glyph glyph = nullptr;
  error = FT_Get_Glyph(face->glyph, &glyph);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to get glyph for charCode:%d with error:%d", static_cast<int>(p_charCode), error);
    return nullptr;
  }
  // The last argument lets FreeType destroy the outline once the bitmap replaces it. On an error
  // the outline is left in place, so it still has to be freed below.
  error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to convert glyph to bitmap for charCode:%d with error:%d", static_cast<int>(p_charCode),
                 error);
    FT_Done_Glyph(glyph);
    return nullptr;
  }
  const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  // Glyph sides and border are checked separately, so the image made below is at most 1024 + 2 *
  // 1024 = 3072 pixels a side and the sums cannot overflow.
  if (bitmap.width > MAX_GLYPH_SIDE || bitmap.rows > MAX_GLYPH_SIDE || p_border > MAX_GLYPH_SIDE) {
    ZOR_LOG_WARN("Unable to convert glyph for charCode:%d of %ux%u pixels with border %u: at most %u a side",
                 static_cast<int>(p_charCode), bitmap.width, bitmap.rows, p_border, MAX_GLYPH_SIDE);
    FT_Done_Glyph(glyph);
    return nullptr;
  }
  GlyphBitmapInfo* glyphInfo = new GlyphBitmapInfo();
  if (bitmap.buffer != nullptr && bitmap.width != 0 && bitmap.rows != 0) {
    IImage* tmpImage = zor_createObject<IImage>();
    ZOR_ASSERT(tmpImage != NULL);
    // FreeType's rows may be longer than the glyph is wide, hence the explicit pitch. The pixels
    // belong to the glyph, so this image is released before FT_Done_Glyph on both paths.
    tmpImage->bindFixedSizeData(bitmap.buffer, bitmap.width, bitmap.rows, static_cast<uint32_t>(bitmap.pitch),
                                PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    glyphInfo->m_image = zor_createObject<IImage>();
    ZOR_ASSERT(glyphInfo->m_image != NULL);
    IImage* image = glyphInfo->m_image;
    image->init(bitmap.width + 2 * p_border, bitmap.rows + 2 * p_border, 0, PixelFormatEnum::LUMINANCE_8,
                ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    // Without a border the glyph covers the whole image, and there is nothing left to clear.
    if (p_border != 0) {
      image->clearColor(ColorRGBA<float>(0, 0, 0, 0));
    }
    // Byte position of pixel (border, border): with a border of 2, a pitch of 16 and 8 bits per
    // pixel it is 2 * 16 + 2 * 8 / 8 = 34.
    const size_t offset = static_cast<size_t>(p_border) * image->getPitch() + p_border * image->getBitsPerPixel() / 8;
    if (!tmpImage->convert(0, bitmap.width, bitmap.rows, image, offset, FALSE)) {
      ZOR_LOG_WARN("Unable to copy glyph bitmap content into glyph image");
      tmpImage->release();
      glyphInfo->release();
      FT_Done_Glyph(glyph);
      return nullptr;
    }
    tmpImage->release();
  }
  // Taken from the slot, whose advance is in 64ths of a pixel; the copied glyph keeps its own in
  // 16.16 format. Glyphs without pixels get their advance here too, so a space still moves the
  // pen.
  glyphInfo->m_advance = Vector2<float>(static_cast<float>(face->glyph->advance.x) / 64.0f,
                                        static_cast<float>(face->glyph->advance.y) / 64.0f);
  // The border moves the image's top left corner outwards: left 1 and top 9 with a border of 2
  // become -1 and 11, which keeps the glyph itself in place when drawn.
  glyphInfo->m_bearing = Vector2<float>(static_cast<float>(bitmapGlyph->left) - static_cast<float>(p_border),
                                        static_cast<float>(bitmapGlyph->top) + static_cast<float>(p_border));
  glyphInfo->m_width = static_cast<float>(face->glyph->metrics.width) / 64.0f + 2.0f * static_cast<float>(p_border);
  glyphInfo->m_height =
      static_cast<float>(face->glyph->metrics.height) / 64.0f + 2.0f * static_cast<float>(p_border);
  FT_Done_Glyph(glyph);
  return glyphInfo;
}

}  // namespace zor
