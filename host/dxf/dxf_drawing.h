// The working drawing as the text of a DXF file.
#pragma once
#include <string>

std::string drawingAsDxf();
