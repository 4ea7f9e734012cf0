// One file the generator writes: the object it holds (a page or a form window), the resources pack
// it carries, and the steps every file shares. The resources are filed under fixed names in the
// categories "Textures", "Materials" and "Templates", each resource made the same way in every
// file, so that once the file's GUIDs are derived a resource shared by several files has one GUID
// in all of them. A failed step is reported with the file's name and the step, and the file is not
// written.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/text/string.h"

namespace vyx_resources {

class ResourcesDocument {
 public:
  // p_fileName names the file ("connect_host.zgp").
  explicit ResourcesDocument(const char* p_fileName) : m_fileName(p_fileName) {}
  ResourcesDocument(const ResourcesDocument&) = delete;
  ResourcesDocument& operator=(const ResourcesDocument&) = delete;

  const char* getFileName() const { return m_fileName; }
  zor::bool_t hasFailed() const { return m_failed; }
  // Logs "<file>: unable to <p_step>" and marks the document failed; answers FALSE.
  zor::bool_t fail(const char* p_step);
  // The pack the document's object carries (held by that object), which the resources go into.
  zor::bool_t usePack(zor::IResourcesPack* p_pack);

  // The texture named p_name, made and drawn by p_draw the first time it is asked for (null on
  // failure); the pack holds it.
  zor::IImageTexture2D* texture(const char* p_name, zor::bool_t (*p_draw)(zor::IImageTexture2D*));
  // A texture drawn as the grey copy of p_source.
  zor::IImageTexture2D* grayTexture(const char* p_name, const zor::IImageTexture2D* p_source);
  // What a texture material draws: its texture whole; the cell of its atlas that each drawing names
  // in its first sub-image slot; or the texture and the cell each drawing names in its first slots
  // (an icon drawing names its colour or its grey atlas), p_texture standing for the texture in the
  // file.
  enum class MaterialImage { WHOLE_TEXTURE, DRAWINGS_CELL, DRAWINGS_TEXTURE_AND_CELL };
  // A material that draws p_texture as p_image says, filed as p_name.
  zor::IMaterial* textureMaterial(const char* p_name, const zor::IImageTexture2D* p_texture,
                                  MaterialImage p_image = MaterialImage::WHOLE_TEXTURE);
  // A material whose colour is its uniform "color", the colour the looks set on their drawings.
  zor::IMaterial* colourMaterial(const char* p_name);
  // Files p_made (the builder's new template, whose reference this takes) as p_name; null when the
  // builder answered null.
  zor::ITemplate2D<float>* keepTemplate(const char* p_name, zor::ITemplate2D<float>* p_made);
  // The template filed as p_name, or null.
  zor::ITemplate2D<float>* findTemplate(const char* p_name) const;
  // The template filed as p_name, made by p_make (a new template, or null) and filed the first time
  // it is asked for.
  template <typename Make>
  zor::ITemplate2D<float>* look(const char* p_name, Make p_make) {
    zor::ITemplate2D<float>* kept = findTemplate(p_name);
    return kept != nullptr ? kept : keepTemplate(p_name, p_make());
  }

  // Gives every GUID of p_object (the document's object, which holds the pack) one derived from
  // the file name and its place in the document: a resource and what it holds from the resource's
  // category and name alone, so shared resources agree between files. Then writes the document to
  // p_directory/<file name> as zbf and, with p_xml, beside it with ".xml" appended.
  zor::bool_t finish(zor::IObject* p_object, const zor::String& p_directory, zor::bool_t p_xml);

 private:
  zor::IResourcesCategory* category(const char* p_name);
  zor::IResource* find(const char* p_category, const char* p_name) const;
  zor::bool_t file(const char* p_category, const char* p_name, zor::IResource* p_resource);

  const char* m_fileName;
  zor::IResourcesPack* m_pack = nullptr;
  // The pack's resources in the order they were filed, with their "<category>/<name>" paths.
  zor::List<zor::String> m_paths;
  zor::List<zor::IResource*> m_resources;
  zor::bool_t m_failed = FALSE;
};

}  // namespace vyx_resources
