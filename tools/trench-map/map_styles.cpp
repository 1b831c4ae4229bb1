/*
 * Holds the QGIS and SLD style documents for the output's two layers as string constants, and
 * hands each out inside a LayerStyle built once on its first call. Each style names its layer as
 * "plots" or "trenches", the same text as kPlotsLayer and kTrenchesLayer, and names "geom" as the
 * geometry column, so the output has to be written under those names for a GIS to match the style
 * rows to its layers.
 */
#include "tools/trench-map/map_styles.h"

namespace tools::map {
namespace {

// One fill symbol: a light, mostly transparent fill under a solid outline measured in millimetres,
// with each plot labelled from a field named `plot`.
constexpr std::string_view kPlotsQml = R"(<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>
<qgis version="3.22.0" styleCategories="Symbology|Labeling">
  <renderer-v2 type="singleSymbol" symbollevels="0" enableorderby="0" forceraster="0">
    <symbols>
      <symbol type="fill" name="0" alpha="1" clip_to_extent="1" force_rhr="0">
        <layer class="SimpleFill" enabled="1" locked="0" pass="0">
          <prop k="color" v="190,220,160,60"/>
          <prop k="style" v="solid"/>
          <prop k="outline_color" v="40,110,40,255"/>
          <prop k="outline_style" v="solid"/>
          <prop k="outline_width" v="0.6"/>
          <prop k="outline_width_unit" v="MM"/>
        </layer>
      </symbol>
    </symbols>
  </renderer-v2>
  <labeling type="simple">
    <settings calloutType="simple">
      <text-style fieldName="plot" fontSize="9" textColor="40,110,40,255"/>
      <placement placement="1"/>
    </settings>
  </labeling>
</qgis>
)";

// One line symbol made of two SimpleLine layers drawn in order, the broad one first and the narrow
// darker one on top of it; flat caps end each line at its last vertex instead of running past it.
constexpr std::string_view kTrenchesQml = R"(<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>
<qgis version="3.22.0" styleCategories="Symbology">
  <renderer-v2 type="singleSymbol" symbollevels="0" enableorderby="0" forceraster="0">
    <symbols>
      <symbol type="line" name="0" alpha="1" clip_to_extent="1" force_rhr="0">
        <layer class="SimpleLine" enabled="1" locked="0" pass="0">
          <prop k="line_color" v="176,124,66,255"/>
          <prop k="line_style" v="solid"/>
          <prop k="line_width" v="1.4"/>
          <prop k="line_width_unit" v="MM"/>
          <prop k="capstyle" v="flat"/>
          <prop k="joinstyle" v="round"/>
        </layer>
        <layer class="SimpleLine" enabled="1" locked="0" pass="0">
          <prop k="line_color" v="84,52,24,255"/>
          <prop k="line_style" v="solid"/>
          <prop k="line_width" v="0.5"/>
          <prop k="line_width_unit" v="MM"/>
          <prop k="capstyle" v="flat"/>
          <prop k="joinstyle" v="round"/>
        </layer>
      </symbol>
    </symbols>
  </renderer-v2>
</qgis>
)";

// The same plot look for programs that read SLD: the fill at 0.25 opacity and an outline whose
// width is given in SLD's default units, since this document gives no millimetre unit.
constexpr std::string_view kPlotsSld = R"(<?xml version="1.0" encoding="UTF-8"?>
<StyledLayerDescriptor xmlns="http://www.opengis.net/sld" xmlns:se="http://www.opengis.net/se" version="1.1.0">
  <NamedLayer>
    <se:Name>plots</se:Name>
    <UserStyle>
      <se:Name>plots</se:Name>
      <se:FeatureTypeStyle>
        <se:Rule>
          <se:Name>plot</se:Name>
          <se:PolygonSymbolizer>
            <se:Fill>
              <se:SvgParameter name="fill">#bedca0</se:SvgParameter>
              <se:SvgParameter name="fill-opacity">0.25</se:SvgParameter>
            </se:Fill>
            <se:Stroke>
              <se:SvgParameter name="stroke">#286e28</se:SvgParameter>
              <se:SvgParameter name="stroke-width">2</se:SvgParameter>
            </se:Stroke>
          </se:PolygonSymbolizer>
        </se:Rule>
      </se:FeatureTypeStyle>
    </UserStyle>
  </NamedLayer>
</StyledLayerDescriptor>
)";

// Two LineSymbolizers in a single rule, painted in order, wide then narrow, with butt caps to
// match the QML's flat ones.
constexpr std::string_view kTrenchesSld = R"(<?xml version="1.0" encoding="UTF-8"?>
<StyledLayerDescriptor xmlns="http://www.opengis.net/sld" xmlns:se="http://www.opengis.net/se" version="1.1.0">
  <NamedLayer>
    <se:Name>trenches</se:Name>
    <UserStyle>
      <se:Name>trenches</se:Name>
      <se:FeatureTypeStyle>
        <se:Rule>
          <se:Name>trench</se:Name>
          <se:LineSymbolizer>
            <se:Stroke>
              <se:SvgParameter name="stroke">#b07c42</se:SvgParameter>
              <se:SvgParameter name="stroke-width">5</se:SvgParameter>
              <se:SvgParameter name="stroke-linecap">butt</se:SvgParameter>
            </se:Stroke>
          </se:LineSymbolizer>
          <se:LineSymbolizer>
            <se:Stroke>
              <se:SvgParameter name="stroke">#543418</se:SvgParameter>
              <se:SvgParameter name="stroke-width">2</se:SvgParameter>
              <se:SvgParameter name="stroke-linecap">butt</se:SvgParameter>
            </se:Stroke>
          </se:LineSymbolizer>
        </se:Rule>
      </se:FeatureTypeStyle>
    </UserStyle>
  </NamedLayer>
</StyledLayerDescriptor>
)";

} // namespace

// A function-local static is built once, on the first call, and C++ makes that first build
// thread-safe; the views point into constants with static storage, so the returned reference and
// its views stay valid for the whole run.
const LayerStyle& plotsStyle() {
    static const LayerStyle style{"plots", "geom", "plots", kPlotsQml, kPlotsSld};
    return style;
}

// Built once in the same way as plotsStyle, from the trench documents.
const LayerStyle& trenchesStyle() {
    static const LayerStyle style{"trenches", "geom", "trenches", kTrenchesQml, kTrenchesSld};
    return style;
}

} // namespace tools::map
