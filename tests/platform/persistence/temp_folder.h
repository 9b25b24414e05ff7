/*
 * Gives tests a disposable place on disk and a platform in its starting state. PlatformSandbox
 * owns a TempFolder, resets the platform's static state and then points the data folder at it, so
 * code under test reads and writes there. On destruction it resets again before the folder is
 * deleted, and tests reach the files directly through Data().
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/runtime/runtime.h"

namespace TestSupport {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp requires the name to end in six X characters, which it replaces to make the name
        // unique.
        std::string pattern = (std::filesystem::temp_directory_path() / "idle-test-XXXXXX").string();
        // mkdtemp writes the chosen name into its argument, so it needs a writable,
        // null-terminated copy.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = buffer.data();
    }
    ~TempFolder() {
        // The error-code overloads report failures without throwing, since an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        // Restores the owner's rights first: a test may have made the folder read-only, and its
        // entries could not then be removed. This affects the top folder only.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(const std::string& relative) const { return _path + "/" + relative; }

    void Write(const std::string& relative, const std::string& text) const {
        const auto full = std::filesystem::path(File(relative));
        // Creates any parent folders first, because opening a file stream does not create them.
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Read(const std::string& relative) const {
        // A file that cannot be opened reads as an empty string, so use Exists to tell a missing
        // file from an empty one.
        std::ifstream in(File(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(File(relative)); }
    std::vector<std::string> Names(const std::string& relative = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(relative.empty() ? _path : File(relative)))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order; sorting lets tests compare the names with a
        // fixed list. Subfolders are listed by name but not entered.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _path;
};

// Every platform static back to its start, with the data folder in a temporary folder.
class PlatformSandbox {
public:
    PlatformSandbox() {
        // Resets before the override is set, so that the reset cannot undo it. The folder already
        // exists, as members are built before this body runs.
        Reset();
        Platform::DataFolder::SetOverride(_data.Path());
    }
    // Runs before _data is destroyed, so the platform is reset while its folder is still there.
    ~PlatformSandbox() { Reset(); }

    const TempFolder& Data() const { return _data; }

private:
    static void Reset() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::Clock::Reset();
    }
    TempFolder _data;
};

}  // namespace TestSupport
