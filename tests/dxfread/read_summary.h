// What ezdxf read from a drawing (make_read_files.py writes it beside the drawing),
// and the same facts as the reader's document gives them, in the same form.
#pragma once
#include "dxfread/dxf_read_document.h"

#include <string>
#include <vector>

// The summary's lines, each split at its tabs; empty when the file is missing.
std::vector<std::vector<std::string>> readSummary(const std::string& path);

// The summary's lines of one kind ("layer", "entity" ...), joined by tabs, in order.
std::vector<std::string> summaryLines(const std::vector<std::vector<std::string>>& summary,
                                      const std::string& kind);

// The same lines made from the document (the entity and block handles in hex).
std::vector<std::string> documentLines(const DxfReadDocument& document, const std::string& kind);
