/*
 * Turns the text of a redeem reply into a Redeem record, and reads definition identifiers out of
 * their decimal texts. FromJson rejects the whole reply when its outer shape is wrong, but drops a
 * single bad entry with a warning and keeps the rest. CurrencyOf and AmountOf judge the key and
 * the value of each resource entry. The reward texts are stored as they come; ParseDefinitionId is
 * a separate step that FromJson does not run.
 */
#include "game/architecture/backend/redeem.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/json_input.h"
#include "platform/core/log.h"

namespace Architecture::Core {

namespace {

// A wallet currency (1 to 3) by name or number; nothing for None and anything else.
std::optional<Inventory::ResourceType> CurrencyOf(const std::string& key) {
    using Inventory::ResourceType;
    if (key == "Currency") return ResourceType::Currency;
    if (key == "UnlockCurrency") return ResourceType::UnlockCurrency;
    if (key == "PremiumCurrency") return ResourceType::PremiumCurrency;
    int number = 0;
    // The end check refuses trailing characters: "2" and "02" both give 2, while "2x" stops at the
    // x and is refused, as is an empty key.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error == std::errc() && end == key.data() + key.size() && number >= 1 && number <= 3)
        return static_cast<ResourceType>(number);
    return std::nullopt;
}

// A grant amount: a whole number from 1 to 2147483647.
std::optional<int> AmountOf(const Platform::Json& amount) {
    // Tested first and compared as unsigned, so a value too large for a signed 64-bit integer is
    // refused without being converted to one. A fraction, or a number in quotes, matches neither
    // branch and gives nothing.
    if (amount.is_number_unsigned()) {
        const auto value = amount.get<std::uint64_t>();
        if (value >= 1 && value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value);
        return std::nullopt;
    }
    if (amount.is_number_integer()) {
        const auto value = amount.get<std::int64_t>();
        if (value >= 1 && value <= std::numeric_limits<int>::max()) return static_cast<int>(value);
    }
    return std::nullopt;
}

void Warn(const std::string& text) { Platform::Log::Write(Platform::LogLevel::Warning, text); }

}  // namespace

std::optional<Redeem> Redeem::FromJson(const std::string& text) {
    std::string error;
    std::optional<Platform::Json> parsed = Platform::JsonInput::Parse(text, &error);
    if (!parsed) {
        Warn(fmt::format("The redeem reply is not valid JSON: {0}", error));
        return std::nullopt;
    }
    const Platform::Json json = std::move(*parsed);
    if (!json.is_object()) {
        Warn("The redeem reply is not an object.");
        return std::nullopt;
    }
    Redeem redeem;
    // A missing or null Resources counts as empty, so the reply {} still gives a record, with no
    // rewards and both flags false.
    if (auto it = json.find("Resources"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) {
            Warn("The redeem reply's Resources is not an object.");
            return std::nullopt;
        }
        for (const auto& [key, amount] : it->items()) {
            const auto currency = CurrencyOf(key);
            const auto granted = AmountOf(amount);
            // Only this entry is lost: {"1": 50, "9": 5} keeps the 50 and logs the key 9.
            if (!currency || !granted) {
                Warn(fmt::format("The redeem reply's resource {0} is dropped.", key));
                continue;
            }
            redeem.Resources.Set(*currency, *granted);
        }
    }
    if (auto it = json.find("DefinitionRewards"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) {
            Warn("The redeem reply's DefinitionRewards is not a list.");
            return std::nullopt;
        }
        for (const auto& entry : *it)
            if (entry.is_string()) redeem.DefinitionRewards.push_back(entry.get<std::string>());
            else Warn("A redeem definition reward that is not a text is dropped.");
    }
    // A flag of another type, such as 1 or "true", is ignored without a warning and stays false.
    // An expired record is returned like any other, so the caller has to look at HasExpired.
    if (auto it = json.find("SingleUse"); it != json.end() && it->is_boolean()) redeem.SingleUse = it->get<bool>();
    if (auto it = json.find("HasExpired"); it != json.end() && it->is_boolean()) redeem.HasExpired = it->get<bool>();
    return redeem;
}

std::optional<std::int64_t> Redeem::ParseDefinitionId(const std::string& text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // "12a" fails on the end check and 9223372036854775808 on the range error; a leading space or
    // plus sign is refused too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || id == -1) return std::nullopt;
    return id;
}

}  // namespace Architecture::Core
