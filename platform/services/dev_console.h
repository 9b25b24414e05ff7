#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// Named developer commands run from a command line ("AddGold 500"). It stays closed unless the
// program opens it, so a player build never runs a command.
class DevConsole {
public:
    enum class ArgumentKind { None, Integer, Text };

    struct Command {
        std::string Name;
        std::string Description;
        ArgumentKind Argument = ArgumentKind::None;
        std::function<void()> NoArgument;
        std::function<void(int)> IntegerArgument;
        std::function<void(const std::string&)> TextArgument;
        // Inclusive bounds of an integer argument, asked at each run; none: any integer.
        std::function<std::pair<int, int>()> Bounds;
    };

    static DevConsole& Instance();

    void Open() { _open = true; }
    bool IsOpen() const { return _open; }

    // A later registration under the same name replaces the earlier one.
    void Register(const std::string& name, const std::string& description, std::function<void()> action);
    void Register(const std::string& name, const std::string& description, std::function<void(int)> action,
                  std::function<std::pair<int, int>()> bounds = {});
    void Register(const std::string& name, const std::string& description,
                  std::function<void(const std::string&)> action);

    const Command* Find(const std::string& name) const;
    // Registration order.
    std::vector<std::string> Names() const { return _order; }

    // Runs one line and returns what it did or why it did nothing; the text is also logged. An
    // action reports a failure or refusal by throwing: the answer then says it failed, and why.
    std::string Run(const std::string& line);
    std::string Help() const;

    // Where lines come from (standard input unless changed); read without waiting.
    void SetInput(int descriptor);
    // Runs every complete line that has arrived; end of input stops reading, silently.
    void Poll();

    void Clear();

private:
    DevConsole() = default;
    void Add(Command command);
    std::string Execute(const Command& command, const std::string& argument);

    bool _open = false;
    std::map<std::string, Command> _commands;
    std::vector<std::string> _order;
    int _input = 0;
    bool _inputEnded = false;
    std::string _pending;
};

}  // namespace Platform
