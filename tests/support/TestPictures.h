#pragma once
// Pictures made in memory for tests: PNG and JPEG files of known size and colour.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A PNG of RGBA pixels, rows top to bottom.
std::vector<uint8_t> WritePng(int width, int height, const std::vector<uint8_t>& rgba);
// A JPEG of one colour; `components` is 3 for RGB or 1 for grey.
std::vector<uint8_t> WriteJpeg(int width, int height, int components, std::vector<uint8_t> colour);
// A progressive JPEG of one grey whose last scan is repeated until the file has `scans` scans, as
// a hostile file does: each repeat costs the decoder a pass over every block.
std::vector<uint8_t> WriteManyScanJpeg(int width, int height, int scans);
// A PNG of one opaque colour, as the text a web answer carries.
std::string PngFile(int width, int height, uint8_t red = 200, uint8_t green = 40, uint8_t blue = 40);

}  // namespace testsupport
