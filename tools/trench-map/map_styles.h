#pragma once
// The default styles a GIS draws the output with: QGIS reads a GeoPackage's `layer_styles` table and
// applies the row marked as default of each layer. Plots are drawn as outlines, trenches as dug
// trenches: a broad earth-brown line with a dark core.

#include <string_view>

namespace tools::map {

struct LayerStyle {
    std::string_view layer;
    std::string_view geometryColumn;
    std::string_view name;
    std::string_view qml; // QGIS's own style document
    std::string_view sld; // the OGC Styled Layer Descriptor, for other programs
};

/// The styles of the `plots` and `trenches` layers.
const LayerStyle& plotsStyle();
const LayerStyle& trenchesStyle();

} // namespace tools::map
