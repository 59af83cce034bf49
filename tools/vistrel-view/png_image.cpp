#include "png_image.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>

namespace {

// libpng reports errors through longjmp; the message is kept for the caller's one line.
void onPngError(png_structp png, png_const_charp message) {
  std::string* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error != nullptr) {
    *error = message;
  }
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Where the picture's bytes go, and what the system said when a write failed: libpng's own
// writer reports only "Write Error".
struct PngSink {
  std::FILE* file;
  std::string* error;
};

void failWrite(png_structp png, PngSink* sink, int reason) {
  *sink->error = std::strerror(reason);
  png_longjmp(png, 1);
}

void onPngWrite(png_structp png, png_bytep data, png_size_t length) {
  PngSink* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  errno = 0;
  if (std::fwrite(data, 1, length, sink->file) != length) {
    failWrite(png, sink, errno != 0 ? errno : EIO);
  }
}

void onPngFlush(png_structp png) {
  PngSink* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  errno = 0;
  if (std::fflush(sink->file) != 0) {
    failWrite(png, sink, errno != 0 ? errno : EIO);
  }
}

}  // namespace

RgbImage rgbFromRgba(int width, int height, const std::vector<unsigned char>& rgba) {
  RgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
    std::memcpy(&image.pixels[i * 3], &rgba[i * 4], 3);
  }
  return image;
}

bool writePng(std::FILE* file, const RgbImage& image, std::string& error) {
  std::string pngError;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, onPngError, onPngWarning);
  if (png == nullptr) {
    error = "cannot start the PNG writer";
    return false;
  }
  PngSink sink = {file, &pngError};
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = pngError.empty() ? "the PNG writer failed" : pngError;
    return false;
  }
  png_set_write_fn(png, &sink, onPngWrite, onPngFlush);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const std::size_t row = static_cast<std::size_t>(image.width) * 3;
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, &image.pixels[y * row]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  errno = 0;
  if (std::fflush(file) != 0 || std::ferror(file)) {
    error = std::strerror(errno != 0 ? errno : EIO);
    return false;
  }
  return true;
}

bool writePng(const std::string& path, const RgbImage& image, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool written = writePng(file, image, error);
  if (!written) {
    error = "cannot write " + path + ": " + error;
  }
  if (std::fclose(file) != 0 && written) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return written;
}

bool readPng(const std::string& path, RgbImage& image, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string pngError;
  std::vector<png_bytep> rows;  // before setjmp: a longjmp must not skip its destructor
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &pngError, onPngError, onPngWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    error = "cannot start the PNG reader";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    error = path + ": not a readable PNG: " + pngError;
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(image.width) * 3) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    error = path + ": unexpected PNG layout";
    return false;
  }
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
  rows.resize(image.height);
  for (int y = 0; y < image.height; ++y) {
    rows[y] = &image.pixels[static_cast<std::size_t>(y) * image.width * 3];
  }
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return true;
}
