// Reading a DXF file (releases R12 to R2018, ASCII or binary) into a document of its
// own, in one pass over the file. A file that cannot be read gives no document and
// one German line saying why (dxf_read_failure.h): a missing file, a folder, an
// empty file, a DWG, a file that is no DXF, one cut short or without "EOF", a group
// code that is no number (or none of DXF), a value that does not fit its group code,
// a count larger than what follows it, a line (a binary file's text) longer than
// 64 KB, a file too large for memory. What careful readers read is read: a section
// of a name the host does not know is kept whole, unjudged; a reference group may
// hold any text (dxf_group_codes.h).
#pragma once
#include "dxfread/dxf_read_document.h"

#include <memory>
#include <string>

// The largest file read: its groups take up to about three times its size, and a
// 32-bit process has 2 GB.
const unsigned long long kDxfLargestFile = 512ull * 1024 * 1024;

// A listener is told of the entities as they are read (dxf_document_builder.h).
class DxfEntityListener;

std::unique_ptr<DxfReadDocument> readDxfFile(const std::string& path, std::string& failureLine,
                                             unsigned long long largestFile = kDxfLargestFile,
                                             DxfEntityListener* listener = nullptr);
