/*
 * Encodes a two-coloured picture of any size to JPEG or PNG bytes in memory. Both encoders build
 * one row of pixels and submit it again for each line, so a width of 16000 costs 48000 bytes of
 * pixel data. libjpeg collects its output in a buffer of its own that is copied at the end, while
 * libpng appends to the result string through a callback.
 */
#include "large_image.h"

#include <png.h>
#include <stdio.h>

#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace testsupport {
namespace {

// For an odd width the middle pixel is blue: 5 pixels give 2 red and 3 blue.
std::vector<unsigned char> HalvesRow(int width) {
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    unsigned char* p = &row[static_cast<size_t>(x) * 3];
    const bool left = x < width / 2;
    p[0] = left ? 255 : 0;
    p[1] = 0;
    p[2] = left ? 0 : 255;
  }
  return row;
}

void AppendPng(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Passed explicitly because libpng's default flush would treat the string pointer as a FILE.
void NoFlush(png_structp) {}

}  // namespace

std::string LargeJpeg(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one that the caller must free. The pointer and size are
  // final only after jpeg_finish_compress.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space, so that is set first; it also resets the quality, so that is set after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 75, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row = HalvesRow(width);
  JSAMPROW rows[1] = {row.data()};
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

std::string LargePng(int width, int height, bool interlaced) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, and the caller gets an empty string.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return std::string();
  }
  png_set_write_fn(png, &bytes, AppendPng, NoFlush);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row = HalvesRow(width);
  // Adam7 takes 7 passes, otherwise 1. Each pass needs every row, and libpng picks the pixels that
  // belong to it.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace testsupport
