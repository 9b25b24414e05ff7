/*
 * Turns command-line arguments into a ProgramOptions value or one error message. TryParse looks
 * each argument up in two tables: switches set a bool member, while value flags run a reader that
 * checks the text and stores it. Checks between options run once all arguments are read, so the
 * order of flags does not matter. Usage holds the help text separately from the tables.
 */
#include "game/common/program_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "game/vocabulary/notification_id.h"

namespace Architecture::Core {

namespace {

// Succeeds only when the whole text is one number that fits the type. from_chars stops at the
// first foreign character, so "12x" is caught by the end pointer, and a value too large by the
// error code. Leading spaces and "+" are refused, as is "-" for an unsigned type.
template <class Number>
bool ParseWhole(const std::string& text, Number& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// from_chars also reads "inf" and "nan" as doubles, so the finite test is needed besides the sign
// test. Exponents pass: "1e3" is 1000 seconds.
bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out) && out >= 0;
}

using ValueReader = std::function<bool(ProgramOptions&, const std::string& value, std::string& error)>;

std::string Bad(const std::string& flag, const std::string& expected, const std::string& value) {
    return "Option " + flag + " expects " + expected + ", got '" + value + "'.";
}

// Built on the first call and shared afterwards. Each reader either stores its option and returns
// true, or fills the error and returns false without touching the options.
const std::map<std::string, ValueReader>& ValueFlags() {
    static const std::map<std::string, ValueReader> flags = {
        {"--frames",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             // Parsed into a local first, because a failed parse can still write to its output:
             // "12x" leaves 12 here.
             std::int64_t frames = 0;
             if (!ParseWhole(v, frames) || frames < 0) {
                 e = Bad("--frames", "a whole number of frames, 0 or more", v);
                 return false;
             }
             o.Frames = frames;
             return true;
         }},
        {"--seconds",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             double seconds = 0;
             if (!ParseSeconds(v, seconds)) {
                 e = Bad("--seconds", "a number of seconds, 0 or more", v);
                 return false;
             }
             o.Seconds = seconds;
             return true;
         }},
        {"--seed",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             std::uint32_t seed = 0;
             // The unsigned 32-bit type sets the range: "-1" and "4294967296" both fail in the
             // parse, so no further test follows.
             if (!ParseWhole(v, seed)) {
                 e = Bad("--seed", "a whole number from 0 to 4294967295", v);
                 return false;
             }
             o.Seed = seed;
             return true;
         }},
        {"--screenshot",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             // Reached by "--screenshot=" or by an empty argument after the flag.
             if (v.empty()) {
                 e = "Option --screenshot expects a file, got an empty value.";
                 return false;
             }
             o.Screenshot = v;
             return true;
         }},
        {"--start-time",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             Platform::UtcTime start;
             if (!Platform::Clock::TryParseIso8601(v, start)) {
                 e = Bad("--start-time", "a UTC time such as 2026-01-31T08:00:00Z", v);
                 return false;
             }
             o.StartTime = start;
             return true;
         }},
        {"--opened-from-notification",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             // Accepts a name or a number, and stores the identifier as a plain int either way.
             const auto id = NotificationIDFromText(v);
             if (!id) {
                 e = Bad("--opened-from-notification", "a notification name such as PotionCrafted, or its number", v);
                 return false;
             }
             o.OpenedFromNotification = static_cast<int>(*id);
             return true;
         }},
        {"--age",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             int age = 0;
             if (!ParseWhole(v, age) || age < 1 || age > 150) {
                 e = Bad("--age", "an age in years from 1 to 150", v);
                 return false;
             }
             o.Age = age;
             return true;
         }},
        {"--data-dir",
         [](ProgramOptions& o, const std::string& v, std::string& e) {
             if (v.empty()) {
                 e = "Option --data-dir expects a folder, got an empty value.";
                 return false;
             }
             o.DataDir = v;
             return true;
         }},
    };
    return flags;
}

// Maps each switch to the member it sets, so a new switch needs only a bool field and an entry
// here. Two spellings may share a member, as --help and -h do.
const std::map<std::string, bool ProgramOptions::*>& SwitchFlags() {
    static const std::map<std::string, bool ProgramOptions::*> flags = {
        {"--headless", &ProgramOptions::Headless},
        {"--offline", &ProgramOptions::Offline},
        {"--dev", &ProgramOptions::Dev},
        {"--help", &ProgramOptions::Help},
        {"-h", &ProgramOptions::Help},
        {"--version", &ProgramOptions::Version},
    };
    return flags;
}

}  // namespace

// Works on a local copy, so on failure the caller's options keep their earlier values and only the
// error is written. On success the error is left as it was.
bool ProgramOptions::TryParse(const std::vector<std::string>& args, ProgramOptions& options, std::string& error) {
    ProgramOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto equals = arg.find('=');
        // Only arguments starting with "--" are split at "="; without one, substr up to npos keeps
        // the whole text. "-h=1" therefore stays whole, matches no switch and ends as an unknown
        // option.
        const std::string flag = arg.rfind("--", 0) == 0 ? arg.substr(0, equals) : arg;

        // Both calls return the same static map, which is what makes comparing the two iterators
        // valid.
        if (auto it = SwitchFlags().find(flag); it != SwitchFlags().end()) {
            // The flag is shorter than the argument only if a value was cut off, so "--dev=1" and
            // "--dev=" are both refused.
            if (equals != std::string::npos && flag.size() != arg.size()) {
                error = "Option " + flag + " takes no value.";
                return false;
            }
            parsed.*(it->second) = true;
            continue;
        }
        auto it = ValueFlags().find(flag);
        if (it == ValueFlags().end()) {
            error = arg.rfind("-", 0) == 0 ? "Unknown option '" + arg + "'. Try --help."
                                           : "Unexpected argument '" + arg + "'. Try --help.";
            return false;
        }
        std::string value;
        // Cuts at the first "=" only, so "--data-dir=a=b" yields "a=b".
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else {
            // A following argument that starts with "--" counts as the next flag, not as a value:
            // "--data-dir --dev" is a missing value. A single dash is let through, so "--seconds
            // -5" reaches the reader, which refuses the negative number. A value that itself
            // starts with "--" must be given with "=".
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "Option " + flag + " needs a value.";
                return false;
            }
            // Advancing the index consumes the value, so the loop does not read it again as a
            // flag.
            value = args[++i];
        }
        // A repeated flag overwrites the earlier value: "--seed 1 --seed 2" leaves 2.
        if (!it->second(parsed, value, error)) return false;
    }
    // These checks ask whether an option was given, not what it holds: "--frames 0" still counts
    // as a frame limit.
    if (parsed.Frames && parsed.Seconds) {
        error = "Options --frames and --seconds cannot be used together.";
        return false;
    }
    if (parsed.Screenshot && parsed.Headless) {
        error = "Option --screenshot needs the window; it cannot be used with --headless.";
        return false;
    }
    // The picture is written when a limited run ends, so one of the two limits has to be present.
    if (parsed.Screenshot && !parsed.Frames && !parsed.Seconds) {
        error = "Option --screenshot needs --frames or --seconds.";
        return false;
    }
    // A game played in real time follows the real clock; a start time would be silently ignored.
    if (parsed.StartTime && !parsed.Frames && !parsed.Seconds) {
        error = "Option --start-time needs --frames or --seconds; a game played in real time follows the real clock.";
        return false;
    }
    // The only write to the caller's options, reached after every check has passed.
    options = parsed;
    return true;
}

// Adjacent literals join into one string. The text is kept by hand, so a flag added to the tables
// appears here only once its own line is written.
std::string ProgramOptions::Usage() {
    return "Usage: idle-workshop [options]\n"
           "\n"
           "  --headless        run without a window (without it the game opens its window)\n"
           "  --frames N        run N frames at 60 frames per second of game time, as fast as possible\n"
           "  --seconds S       run S seconds of game time at 60 frames per second, as fast as possible\n"
           "  --data-dir DIR    keep the save file and preferences in DIR\n"
           "  --screenshot FILE write the window's last frame to FILE as PNG when a --frames or\n"
           "                    --seconds run ends\n"
           "  --offline         act as if the network were unreachable\n"
           "  --seed N          seed the shared random generator with N\n"
           "  --start-time T    in --frames and --seconds runs, the clock starts at the UTC time T\n"
           "                    (e.g. 2026-01-31T08:00:00Z) and follows game time; default: now\n"
           "  --age N           answer the first start's age question with N (for headless runs)\n"
           "  --dev             open the developer console\n"
           "  --opened-from-notification ID\n"
           "                    start as if opened from that notification (e.g. PotionCrafted)\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "\n"
           "Without --frames or --seconds the game runs at real-time pace until stopped (or the window\n"
           "is closed). The window needs a display (DISPLAY or WAYLAND_DISPLAY).\n"
           "A first start asks the player's age; headless, it waits there unless --age is given.\n"
           "Log lines go to standard error.\n";
}

}  // namespace Architecture::Core
