#pragma once

#include <string>

namespace Platform {

// Reads a PNG file's pixel size from its header without decoding the image.
class PngHeader {
public:
    // False (with the reason) when the file is missing or does not start as a PNG image.
    static bool ReadSize(const std::string& path, int& width, int& height, std::string* error = nullptr);
};

}  // namespace Platform
