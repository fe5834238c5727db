#include "picture_headers.h"

namespace pm::test {
namespace {

void big_endian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
void little_endian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string png_chunk(const std::string& type, const std::string& data) {
    std::string out;
    big_endian(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + type + data + std::string(4, '\0');
}

std::string riff_chunk(const std::string& name, const std::string& data) {
    std::string out = name;
    little_endian(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data + (data.size() % 2 != 0 ? std::string(1, '\0') : std::string());
}

std::string riff_webp(const std::string& chunk, const std::string& data, const std::string& more = {}) {
    std::string body = "WEBP" + riff_chunk(chunk, data) + more;
    std::string out = "RIFF";
    little_endian(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

}  // namespace

std::string png_header(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    big_endian(out, 13, 4);
    out += "IHDR";
    big_endian(out, width, 4);
    big_endian(out, height, 4);
    out += std::string("\x08\x06\0\0\0", 5);  // 8 bits, RGBA
    out += std::string(4, '\0');
    return out + std::string(4, '\0') + "IEND" + std::string(4, '\0');
}

std::string apng_header(std::uint32_t width, std::uint32_t height, std::uint32_t frames) {
    std::string header;
    big_endian(header, width, 4);
    big_endian(header, height, 4);
    header += std::string("\x08\x06\0\0\0", 5);
    std::string control;
    big_endian(control, frames, 4);
    big_endian(control, 0, 4);  // played for ever
    std::string out = std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", header) + png_chunk("acTL", control);
    for (std::uint32_t i = 0; i < frames; ++i) {
        std::string frame;
        big_endian(frame, i, 4);
        big_endian(frame, width, 4);
        big_endian(frame, height, 4);
        frame += std::string(14, '\0');
        out += png_chunk("fcTL", frame);
    }
    return out + png_chunk("IEND", "");
}

std::string jpeg_header(std::uint16_t width, std::uint16_t height, unsigned char frame) {
    std::string out("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    out += std::string("\xFF\xC4\0\x05\0\0\0", 7);  // a Huffman table: C4 is no frame
    out += std::string("\xFF\xFF\xFF", 3);
    out += static_cast<char>(frame);
    big_endian(out, 11, 2);
    out += '\x08';
    big_endian(out, height, 2);
    big_endian(out, width, 2);
    out += std::string("\x01\x01\x11\0", 4);
    return out + std::string("\xFF\xDA\0\x02\xFF\xD9", 6);
}

std::string gif_file(std::uint16_t width, std::uint16_t height, const std::vector<GifImage>& images) {
    std::string out = "GIF89a";
    little_endian(out, width, 2);
    little_endian(out, height, 2);
    out += std::string("\x80\0\0", 3);        // a global table of two colours
    out += std::string("\0\0\0\xFF\xFF\xFF", 6);
    for (const GifImage& image : images) {
        out += std::string("\x21\xF9\x04\0\0\0\0\0", 8);
        out += '\x2C';
        little_endian(out, image.left, 2);
        little_endian(out, image.top, 2);
        little_endian(out, image.width, 2);
        little_endian(out, image.height, 2);
        out += std::string("\0\x02\x02\x44\x01\0", 6);
    }
    return out + ";";
}

std::string webp_lossy(std::uint16_t width, std::uint16_t height) {
    std::string data("\x30\x01\0\x9D\x01\x2A", 6);
    little_endian(data, width, 2);
    little_endian(data, height, 2);
    return riff_webp("VP8 ", data);
}

std::string webp_lossless(std::uint32_t width, std::uint32_t height) {
    std::string data("\x2F", 1);
    little_endian(data, (width - 1) | ((height - 1) << 14), 4);
    return riff_webp("VP8L", data);
}

std::string webp_extended(std::uint32_t width, std::uint32_t height) {
    std::string data(4, '\0');
    little_endian(data, width - 1, 3);
    little_endian(data, height - 1, 3);
    return riff_webp("VP8X", data);
}

std::string webp_animated(std::uint32_t width, std::uint32_t height, std::uint32_t frames) {
    std::string canvas("\x02\0\0\0", 4);  // the animation flag
    little_endian(canvas, width - 1, 3);
    little_endian(canvas, height - 1, 3);
    std::string more = riff_chunk("ANIM", std::string(6, '\0'));
    for (std::uint32_t i = 0; i < frames; ++i) more += riff_chunk("ANMF", std::string(16, '\0'));
    return riff_webp("VP8X", canvas, more);
}

std::string icon_file(const std::vector<std::string>& pictures) {
    std::string out("\0\0\x01\0", 4);
    little_endian(out, static_cast<std::uint32_t>(pictures.size()), 2);
    std::size_t offset = 6 + 16 * pictures.size();
    for (const std::string& picture : pictures) {
        out += std::string("\x10\x10\0\0\x01\0\x20\0", 8);
        little_endian(out, static_cast<std::uint32_t>(picture.size()), 4);
        little_endian(out, static_cast<std::uint32_t>(offset), 4);
        offset += picture.size();
    }
    for (const std::string& picture : pictures) out += picture;
    return out;
}

std::string icon_bitmap(std::int32_t width, std::int32_t height) {
    std::string out;
    little_endian(out, 40, 4);
    little_endian(out, static_cast<std::uint32_t>(width), 4);
    little_endian(out, static_cast<std::uint32_t>(height), 4);
    little_endian(out, 1, 2);
    little_endian(out, 32, 2);
    return out + std::string(24, '\0');
}

}  // namespace pm::test
