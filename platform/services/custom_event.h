/*
 * Collects an event's parameters in a vector searched by name. The SetParameter overloads wrap
 * their argument in a variant and hand it to Put, the one place that changes the list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// An analytics event: a name and named text or integer parameters, in the order they were set.
class CustomEvent {
public:
    using Value = std::variant<std::string, std::int64_t>;

    explicit CustomEvent(std::string name) : _name(std::move(name)) {}
    virtual ~CustomEvent() = default;

    const std::string& Name() const { return _name; }
    const std::vector<std::pair<std::string, Value>>& Parameters() const { return _parameters; }

    // Setting a parameter again replaces its value.
    void SetParameter(const std::string& name, std::string value) { Put(name, Value(std::move(value))); }
    void SetParameter(const std::string& name, const char* value) { Put(name, Value(std::string(value))); }
    void SetParameter(const std::string& name, std::int64_t value) { Put(name, Value(value)); }
    // An exact match for int; without it a literal 0 would be ambiguous between std::int64_t and a
    // null const char*.
    void SetParameter(const std::string& name, int value) { Put(name, Value(static_cast<std::int64_t>(value))); }

    // The pointer goes into the vector, so adding a new parameter can leave it dangling.
    const Value* Find(const std::string& name) const {
        for (const auto& [n, v] : _parameters)
            if (n == name) return &v;
        return nullptr;
    }

private:
    void Put(const std::string& name, Value value) {
        for (auto& [n, v] : _parameters)
            if (n == name) {
                // The entry keeps its position: setting a, b, then a again leaves the order a, b.
                v = std::move(value);
                return;
            }
        _parameters.emplace_back(name, std::move(value));
    }

    std::string _name;
    std::vector<std::pair<std::string, Value>> _parameters;
};

}  // namespace Platform
