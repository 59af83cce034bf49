// 8-bit RGB images in PNG files, rows top to bottom. Errors come back as one line, never thrown.
#ifndef VISTREL_PNG_IMAGE_H
#define VISTREL_PNG_IMAGE_H

#include <cstdio>
#include <string>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // width * height * 3 bytes
};

// Drops the alpha of top-down RGBA bytes: blending leaves the colour buffer's alpha meaningless.
RgbImage rgbFromRgba(int width, int height, const std::vector<unsigned char>& rgba);

// Writes to a file the caller opened, so that an unwritable path is found before any drawing.
// On failure error is what the system said ("No space left on device").
bool writePng(std::FILE* file, const RgbImage& image, std::string& error);
bool writePng(const std::string& path, const RgbImage& image, std::string& error);

// Reads any 8-bit PNG without alpha or palette surprises: palette, grey and alpha are converted.
bool readPng(const std::string& path, RgbImage& image, std::string& error);

#endif
