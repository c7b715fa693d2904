#pragma once
// The DXF layer table and the beginning of every DXF file the program writes:
// the HEADER section with the drawing limits, the TABLES section (viewport,
// line type, text styles, layers) and the opening of the ENTITIES section.
// The drawing device writes the entities and the end of the file.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Lista.h"

// Number of layers written to the LAYER table.
extern int32_t DxfLayerCount;
// Layer names (UTF-8); the index is the layer number the drawing device
// selects. Null until SetDxfLayers and after FreeDxfLayers.
extern std::unique_ptr<std::vector<std::string>> DxfLayerNames;
// AutoCAD Color Index of each layer, same index.
extern Lista<int> DxfLayerColours;

// Extent of the current view in logical units: x min, x max, y min, y max.
// The graphics window sets it before it paints; the header writes it as the
// drawing limits.
extern std::array<int32_t, 4> WorldLimits;

// Replaces the layer table. With a name list: colour i and name i for each
// entry of the colour list (an absent colour list gives an empty table; a
// name list shorter than the colour list ends the table at its last name).
// Without a name list: the 19 default layers.
void SetDxfLayers(const Lista<int>* colours = nullptr, const std::vector<std::string>* names = nullptr);
// Empties the colours and drops the name list; DxfLayerCount is kept.
void FreeDxfLayers();

// The header and tables as the device accumulates them: lines ended by "\n",
// layer names in Windows-1252. The device turns every "\n" into CR LF on disk.
std::string DxfHeaderText();
// The same text as it stands in the file, every line ended by CR LF.
void WriteDxfHeader(std::ostream& out);
