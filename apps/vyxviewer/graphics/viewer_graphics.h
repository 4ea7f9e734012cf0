// The viewer's graphics device, chosen with its fall-backs, and its rendering side: the resources
// pack with the composition and pointer images and their materials, and the engines the GUI
// engine drives.
#pragma once

#include "apps/vyxviewer/process/viewer.h"

namespace vyx {

// The clear colour of the viewer's window, under every page.
zor::ColorRGBA<float> viewerBackgroundColor();

// Picks the device, initialises p_viewer.m_graphicsContext on the window, creates the window
// drawable, the resources, the two images and materials and the engines, and sets the background
// colour. FALSE after a fatal condition was logged.
zor::bool_t setUpViewerGraphics(Viewer& p_viewer);

// A new p_width x p_height RGBA image texture named p_name, every pixel p_color; the caller's
// reference.
zor::IImageTexture2D* createEmptyImageTexture2D(const zor::String& p_name, uint32_t p_width, uint32_t p_height,
                                                const zor::ColorRGBA<float>& p_color);

// A material named p_materialName over a new p_width x p_height image texture named
// p_textureName, filled with p_color and appended to p_texturesCategory; one reference, the
// caller's. Its one node samples the texture unmoved and unscaled, with linear filtering, and feeds
// the base colour stage. p_flag changes nothing in these steps.
zor::IMaterial* createEmptyImageMaterial(const zor::String& p_materialName, const zor::String& p_textureName,
                                         uint32_t p_width, uint32_t p_height, const zor::ColorRGBA<float>& p_color,
                                         zor::bool_t p_flag, zor::IResourcesCategory* p_texturesCategory);

}  // namespace vyx
