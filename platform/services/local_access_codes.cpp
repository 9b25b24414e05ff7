#include "platform/services/local_access_codes.h"

#include <algorithm>
#include <random>

namespace Platform {

namespace {
// Codes must not be guessable from the game's seeded random, so they come from the system.
std::string RandomText(std::size_t length, const char* alphabet, std::size_t alphabetSize) {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, alphabetSize - 1);
    std::string text(length, ' ');
    for (auto& c : text) c = alphabet[pick(device)];
    return text;
}
}  // namespace

std::string LocalAccessCodes::Issue() {
    static const char HEX[] = "0123456789abcdef";
    auto code = RandomText(40, HEX, 16);
    _issued.push_back(code);
    return code;
}

bool LocalAccessCodes::Redeem(const std::string& code) {
    auto it = std::find(_issued.begin(), _issued.end(), code);
    if (code.empty() || it == _issued.end()) return false;
    _issued.erase(it);
    return true;
}

}  // namespace Platform
