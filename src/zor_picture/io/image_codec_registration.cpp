/*
 * Hands the import/export registry plain function pointers under the Image class GUID, one per
 * codec family, direction and source (memory or file), so that a format name alone selects the
 * loader or saver.
 */
#include "zor_picture/io/image_codec_registration.h"

#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/text/string.h"
#include "zor_picture/io/image_loaders.h"
#include "zor_picture/io/image_savers.h"

namespace zor {

void registerImageCodecCallbacks() {
  // Only bytes in memory may leave the format to the decoder ("???"): a file loader is always
  // reached with a name or an extension.
  const String stbDataImports("bmp, jpg, jpeg, png, tga, psd, pnm, ppm, pgm, pic, hdr, ???");
  // A name added to the data list also needs a case in zor_hasImageFormatSignature, which accepts
  // no bytes for a name it does not know.
  const String stbFileImports("bmp, jpg, jpeg, png, tga, psd, pnm, ppm, pgm, pic, hdr");
  // Shorter than the imports because stb_image_write has no PSD, PNM or PIC writer; "jpeg" is
  // bound for loading only, "jpg" for both.
  const String stbExports("bmp, jpg, png, tga, hdr");
  const String qoi("qoi");
  zor_addImportFromDataCallback(ZOR_IMAGE_CLASS_GUID, stbDataImports, &stbLoadImageFromData);
  zor_addExportToDataCallback(ZOR_IMAGE_CLASS_GUID, stbExports, &stbSaveImageToData);
  zor_addImportFromFileCallback(ZOR_IMAGE_CLASS_GUID, stbFileImports, &stbLoadImageFromFile);
  zor_addExportToFileCallback(ZOR_IMAGE_CLASS_GUID, stbExports, &stbSaveImageToFile);
  // "qoi" is in none of the stb lists, so no format name is bound twice for the same direction and
  // source.
  zor_addImportFromDataCallback(ZOR_IMAGE_CLASS_GUID, qoi, &qoiLoadImageFromData);
  zor_addExportToDataCallback(ZOR_IMAGE_CLASS_GUID, qoi, &qoiSaveImageToData);
  zor_addImportFromFileCallback(ZOR_IMAGE_CLASS_GUID, qoi, &qoiLoadImageFromFile);
  zor_addExportToFileCallback(ZOR_IMAGE_CLASS_GUID, qoi, &qoiSaveImageToFile);
}

}  // namespace zor
