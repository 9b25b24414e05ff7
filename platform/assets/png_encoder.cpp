/*
 * Writes a picture as an RGBA PNG without compressing it. Encode puts a filter byte before each
 * pixel row, wraps the rows in a zlib stream of stored blocks, and frames that between the header
 * and end chunks. WriteFile checks the picture, encodes it in memory and then writes the bytes in
 * one go.
 */
#include "platform/assets/png_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace Platform {

namespace {

// Plain C++ on purpose: headless runs load no image library.
const std::array<std::uint32_t, 256>& CrcTable() {
    // Built on the first call and shared afterwards.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < size; ++i) crc = CrcTable()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out{0x78, 0x01};
    constexpr std::size_t BLOCK = 65535;
    std::size_t offset = 0;
    // The body runs once even for empty input, because the stream needs a final block. 70000 bytes
    // become a block of 65535 flagged 0 and one of 4465 flagged 1.
    do {
        const std::size_t size = std::min(BLOCK, raw.size() - offset);
        const bool last = offset + size == raw.size();
        out.push_back(last ? 1 : 0);
        // The size and its complement go low byte first, unlike the big-endian numbers elsewhere
        // in the file. The block limit keeps the size within these two bytes.
        out.push_back(static_cast<std::uint8_t>(size & 0xFF));
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(~size & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~size >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + size));
        offset += size;
    } while (offset < raw.size());
    // Adler-32 over the raw bytes, not over the block headers. Reducing at each step keeps both
    // sums within 16 bits, so they can be packed into one number.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

// Expects Width * Height * 4 bytes in Rgba and does not check it; WriteFile does so before
// calling.
std::vector<std::uint8_t> PngEncoder::Encode(const Texture2D& picture) {
    std::vector<std::uint8_t> raw;
    const std::size_t row = static_cast<std::size_t>(picture.Width) * 4;
    // A picture 3 pixels wide takes 13 bytes a row: the filter byte and 12 of colour.
    raw.reserve((row + 1) * static_cast<std::size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        raw.push_back(0);  // no filter
        const auto* start = picture.Rgba.data() + row * static_cast<std::size_t>(y);
        raw.insert(raw.end(), start, start + row);
    }
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(picture.Width));
    PutBigEndian(header, static_cast<std::uint32_t>(picture.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", Zlib(raw));
    Chunk(out, "IEND", {});
    return out;
}

bool PngEncoder::WriteFile(const std::string& path, const Texture2D& picture, std::string* error) {
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Rgba.size() < static_cast<std::size_t>(picture.Width) * picture.Height * 4) {
        if (error) *error = "the picture is empty";
        return false;
    }
    const auto bytes = Encode(picture);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so testing the stream afterwards also catches a write
    // that fails only at that point.
    file.close();
    if (!file) {
        if (error) *error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace Platform
