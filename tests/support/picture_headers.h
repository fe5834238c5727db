// Picture files cut down to what their readers look at first: the bytes
// that declare a size, with just enough around them to be what they say.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pm::test {

// A PNG of the given size: signature, header chunk, end chunk (CRCs zero).
std::string png_header(std::uint32_t width, std::uint32_t height);

// An animated PNG of that size: the header chunk, an animation control
// chunk, then one frame control chunk per frame (CRCs zero).
std::string apng_header(std::uint32_t width, std::uint32_t height, std::uint32_t frames);

// A JPEG whose frame header (marker `frame`, 0xC0 a baseline one) declares
// the size, after a JFIF segment, a Huffman table and fill bytes.
std::string jpeg_header(std::uint16_t width, std::uint16_t height, unsigned char frame = 0xC0);

// A GIF of the logical screen `width` x `height` holding the given images,
// each placed at (left, top) after a graphic control extension.
struct GifImage {
    std::uint16_t left = 0, top = 0, width = 1, height = 1;
};
std::string gif_file(std::uint16_t width, std::uint16_t height, const std::vector<GifImage>& images);

// WebP files: a lossy frame ("VP8 "), a lossless one ("VP8L") or the
// extended header ("VP8X") of that size.
std::string webp_lossy(std::uint16_t width, std::uint16_t height);
std::string webp_lossless(std::uint32_t width, std::uint32_t height);
std::string webp_extended(std::uint32_t width, std::uint32_t height);

// An animated WebP: the extended header of that canvas, an animation chunk
// and one (empty) frame chunk per frame.
std::string webp_animated(std::uint32_t width, std::uint32_t height, std::uint32_t frames);

// An icon file holding the given pictures, each with its directory entry.
std::string icon_file(const std::vector<std::string>& pictures);
// A bitmap's information header as icons hold it: the height counts the
// colours and the mask.
std::string icon_bitmap(std::int32_t width, std::int32_t height);

}  // namespace pm::test
