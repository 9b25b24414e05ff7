/*
 * Takes a picture's width and height from the first 24 bytes of its file.
 */
#include "platform/assets/png_header.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Platform {

namespace {

constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int MAX_SIDE = 16384;

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool PngHeader::ReadSize(const std::string& path, int& width, int& height, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open '" + path + "'";
        return false;
    }
    // Signature, then the IHDR chunk: length, type, width, height.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // A file shorter than 24 bytes fails on the count, so its zero-filled tail is never taken for
    // data. The chunk type sits at offset 12, after the 8-byte signature and the 4-byte length.
    if (in.gcount() != sizeof head || std::memcmp(head, SIGNATURE.data(), SIGNATURE.size()) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0) {
        if (error) *error = "'" + path + "' is not a PNG file";
        return false;
    }
    const std::uint32_t w = BigEndian(head + 16);
    const std::uint32_t h = BigEndian(head + 20);
    // Tested while still unsigned, so a side of 0x80000000 is refused here instead of turning
    // negative in the casts. The outputs stay untouched on failure.
    if (w == 0 || h == 0 || w > MAX_SIDE || h > MAX_SIDE) {
        if (error) *error = "'" + path + "' has an unusable size";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace Platform
