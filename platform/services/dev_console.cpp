/*
 * Turns text lines into calls of registered actions and answers each with a message. Poll gathers
 * bytes from a descriptor into whole lines for Run, which splits off the command name, looks it up
 * and passes the rest to Execute to be checked and acted on. One console instance holds the
 * commands, their order and the half-read input. Nothing runs until Open is called, and a reset
 * through StaticResets closes it and forgets every command.
 */
#include "platform/services/dev_console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/static_resets.h"

namespace Platform {

namespace {

// Blank text gives an empty string. Carriage returns go too, so lines ending in "\r\n" work like
// those ending in "\n".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

const bool registered = [] {
    StaticResets::Register([] { DevConsole::Instance().Clear(); });
    return true;
}();

}  // namespace

DevConsole& DevConsole::Instance() {
    static DevConsole console;
    (void)registered;
    return console;
}

void DevConsole::Add(Command command) {
    // Must come before the assignment below, which would make every name look known. A replaced
    // command keeps its first place in the order.
    if (_commands.find(command.Name) == _commands.end()) _order.push_back(command.Name);
    _commands[command.Name] = std::move(command);
}

void DevConsole::Register(const std::string& name, const std::string& description, std::function<void()> action) {
    Command command{name, description, ArgumentKind::None, std::move(action), {}, {}, {}};
    Add(std::move(command));
}

void DevConsole::Register(const std::string& name, const std::string& description, std::function<void(int)> action,
                          std::function<std::pair<int, int>()> bounds) {
    Command command{name, description, ArgumentKind::Integer, {}, std::move(action), {}, std::move(bounds)};
    Add(std::move(command));
}

void DevConsole::Register(const std::string& name, const std::string& description,
                          std::function<void(const std::string&)> action) {
    Command command{name, description, ArgumentKind::Text, {}, {}, std::move(action), {}};
    Add(std::move(command));
}

// The pointer stays good while other commands are added, since map entries do not move; Clear ends
// it.
const DevConsole::Command* DevConsole::Find(const std::string& name) const {
    const auto found = _commands.find(name);
    return found == _commands.end() ? nullptr : &found->second;
}

std::string DevConsole::Help() const {
    std::string text = "Commands:";
    for (const auto& name : _order) {
        const Command& command = _commands.at(name);
        text += "\n  " + name;
        if (command.Argument == ArgumentKind::Integer) text += " <integer>";
        if (command.Argument == ArgumentKind::Text) text += " <text>";
        text += " - " + command.Description;
    }
    return text;
}

std::string DevConsole::Run(const std::string& line) {
    std::string message;
    const std::string trimmed = Trim(line);
    // Checked before the blank test, so a closed console answers even an empty line, while an open
    // one ignores it without logging.
    if (!_open) {
        message = "The developer console is closed.";
    } else if (trimmed.empty()) {
        return {};
    } else {
        // "AddGold   500" splits into "AddGold" and "500". Without a space the whole line is the
        // name and the argument is empty.
        const auto space = trimmed.find_first_of(" \t");
        const std::string name = trimmed.substr(0, space);
        const std::string argument = space == std::string::npos ? std::string() : Trim(trimmed.substr(space));
        // Matched ahead of the registered commands, so one registered as "help" is reached only
        // with an argument.
        if (name == "help" && argument.empty()) {
            message = Help();
        } else if (const Command* command = Find(name)) {
            message = Execute(*command, argument);
        } else {
            message = "Unknown command '" + name + "'. Type help for the list.";
        }
    }
    Log::Write(LogLevel::Info, message);
    return message;
}

std::string DevConsole::Execute(const Command& command, const std::string& argument) {
    std::function<void()> act;
    switch (command.Argument) {
        case ArgumentKind::None:
            if (!argument.empty()) return command.Name + " takes no argument.";
            act = command.NoArgument;
            break;
        case ArgumentKind::Integer: {
            if (argument.empty()) return command.Name + " needs an integer argument.";
            int value = 0;
            const char* end = argument.data() + argument.size();
            const auto [stop, error] = std::from_chars(argument.data(), end, value);
            // The whole argument must be one int: "12x" stops early, "99999999999" is out of range
            // and "+5" is not accepted, while "-5" is.
            if (error != std::errc() || stop != end)
                return command.Name + " needs an integer argument, not '" + argument + "'.";
            if (command.Bounds) {
                const auto [low, high] = command.Bounds();
                if (value < low || value > high)
                    return fmt::format("{} takes {} to {}, not {}.", command.Name, low, high, value);
            }
            act = [&command, value] { command.IntegerArgument(value); };
            break;
        }
        case ArgumentKind::Text:
            if (argument.empty()) return command.Name + " needs a text argument.";
            act = [&command, &argument] { command.TextArgument(argument); };
            break;
    }
    const std::string shown = command.Name + (argument.empty() ? std::string() : " " + argument);
    try {
        act();
    } catch (const std::exception& e) {
        const std::string why = e.what();
        return shown + " failed" + (why.empty() ? std::string(".") : ": " + why);
    } catch (...) {
        return shown + " failed.";
    }
    return "Ran " + shown + ".";
}

// Starts afresh: an unfinished line from the earlier descriptor is dropped, and reading resumes
// even if that input had ended.
void DevConsole::SetInput(int descriptor) {
    _input = descriptor;
    _inputEnded = false;
    _pending.clear();
}

void DevConsole::Poll() {
    if (!_open || _inputEnded) return;
    for (;;) {
        pollfd request{_input, POLLIN, 0};
        // The zero timeout keeps the caller from waiting. An error here also just returns, leaving
        // the next Poll to try again.
        if (::poll(&request, 1, 0) <= 0) return;
        if ((request.revents & POLLNVAL) != 0) {
            _inputEnded = true;
            return;
        }
        char buffer[512];
        const ssize_t got = ::read(_input, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            _inputEnded = true;
            // A last line without a newline still runs when input ends.
            if (!Trim(_pending).empty()) Run(_pending);
            _pending.clear();
            return;
        }
        _pending.append(buffer, static_cast<std::size_t>(got));
        // One read may bring several lines or part of one: "Foo\nBar" runs "Foo" and keeps "Bar"
        // until its newline arrives.
        for (auto newline = _pending.find('\n'); newline != std::string::npos; newline = _pending.find('\n')) {
            const std::string line = _pending.substr(0, newline);
            // Removed before it runs, so an action that changes the input or polls again does not
            // meet the same line twice.
            _pending.erase(0, newline + 1);
            Run(line);
        }
    }
}

void DevConsole::Clear() {
    _open = false;
    _commands.clear();
    _order.clear();
    SetInput(0);
}

}  // namespace Platform
