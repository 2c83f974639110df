// Encodes large test images row by row, so a 16000 x 16000 page costs the
// test a row of memory, not a gigabyte: the left half red, the right half
// blue (a reduced image must keep both).
#pragma once

#include <string>

namespace testsupport {

std::string LargeJpeg(int width, int height);
// Interlaced: the Adam7 layout, which cannot be read row by row.
std::string LargePng(int width, int height, bool interlaced = false);

}  // namespace testsupport
