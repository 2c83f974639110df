// Filling the caller's records from the reader's model. Only "out" fields
// are written; the caller's buffers and sizes are left as given.
#pragma once

#include <string>

#include "format/entry.h"
#include "reader/archive_reader.h"
#include "unrar.h"

namespace unrar {

void fillHeaderEx(const EntryHeader& e, const std::string& volume, RARHeaderDataEx& out);
void fillHeader(const RARHeaderDataEx& ex, RARHeaderData& out);
// Copies the comment into the open record's buffer (cut to fit).
void fillComment(const ArchiveComment& comment, char* buf, unsigned bufSize, unsigned& size, unsigned& state);
// UTF-8 copy into a fixed buffer, cut at a character boundary, always terminated.
void copyUtf8(const std::string& text, char* out, size_t capacity);

}  // namespace unrar
