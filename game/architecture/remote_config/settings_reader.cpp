/*
 * Turns JSON into typed settings, with two grades of failure. A wrong type or an unknown currency
 * throws, which makes the caller give up the whole key, while a readable number outside its
 * member's range is logged and only that number is skipped. Field-wise records come in through
 * Overwrite, which sends int and float members to ReadNumber and the others to ReadValue. Pack
 * lists come in through ReadIAPSettings and ReadPurchase, where payout amounts are the only
 * range-checked numbers.
 */
#include "game/architecture/remote_config/settings_reader.h"

#include <algorithm>
#include <charconv>

#include "game/architecture/remote_config/setting_ranges.h"
#include "platform/core/json_input.h"
#include "platform/core/log.h"

namespace Architecture::Core {

using Platform::Json;

Json SettingsReader::ParseObject(const std::string& text) {
    std::string error;
    std::optional<Json> parsed = Platform::JsonInput::Parse(text, &error, MAX_DEPTH);
    if (!parsed) throw std::runtime_error(error);
    // Valid JSON such as [1] is refused too, because the readers look members up by name.
    if (!parsed->is_object()) throw std::runtime_error("expected a JSON object");
    return std::move(*parsed);
}

void SettingsReader::ReadValue(const Json& value, int& out) {
    if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        // An unsigned value above the signed 64-bit limit wraps when read as signed:
        // 18446744073709551615 would become -1 and pass the test below. It is therefore compared
        // unsigned first.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            throw std::runtime_error("integer out of range");
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            throw std::runtime_error("integer out of range");
        out = static_cast<int>(wide);
        return;
    }
    throw std::runtime_error("expected an integer");
}

void SettingsReader::ReadValue(const Json& value, bool& out) {
    if (!value.is_boolean()) throw std::runtime_error("expected true or false");
    out = value.get<bool>();
}

void SettingsReader::ReadValue(const Json& value, std::string& out) {
    if (!value.is_string()) throw std::runtime_error("expected a text");
    out = value.get<std::string>();
}

namespace {

// True when `number` is in the member's range (or in `fallback` for a member without one); logs else.
bool InRange(std::string_view name, double number, SettingRanges::Range fallback, const std::string& kept) {
    // The member's own range replaces the fallback, it does not narrow it. Both ends are allowed
    // values.
    const SettingRanges::Range range = SettingRanges::Of(name).value_or(fallback);
    if (number >= range.Min && number <= range.Max) return true;
    Platform::Log::Write(Platform::LogLevel::Warning,
                         fmt::format("Remote setting {0} = {1} is outside {2} to {3}; it stays {4}.", name, number,
                                     range.Min, range.Max, kept));
    return false;
}

constexpr SettingRanges::Range INT_RANGE{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

}  // namespace

void SettingsReader::ReadNumber(const char* name, const Json& value, int& field) {
    if (!value.is_number_integer()) throw std::runtime_error("expected an integer");
    // Every int is exact in a double, and integers large enough to be rounded lie far beyond int's
    // limits. For a member without its own range, 3000000000 is logged and the field kept, where
    // ReadValue would throw.
    const double number = value.get<double>();
    if (InRange(name, number, INT_RANGE, std::to_string(field))) field = static_cast<int>(number);
}

void SettingsReader::ReadNumber(const char* name, const Json& value, float& field) {
    // Whole numbers are accepted as well, so 2 is read as 2.0.
    if (!value.is_number()) throw std::runtime_error("expected a number");
    const double number = value.get<double>();
    // Tested before the cast because a double can exceed what a float holds: 1e39 is refused, as
    // the largest float is about 3.4e38.
    constexpr SettingRanges::Range floats{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    if (InRange(name, number, floats, fmt::format("{0}", field))) field = static_cast<float>(number);
}

namespace {

Inventory::ResourceType ReadResourceKey(const std::string& key) {
    using Inventory::ResourceType;
    // Names must match exactly, including case; a key that matches none is then tried as a number.
    static const std::pair<const char*, ResourceType> NAMES[] = {{"None", ResourceType::None},
                                                                 {"Currency", ResourceType::Currency},
                                                                 {"UnlockCurrency", ResourceType::UnlockCurrency},
                                                                 {"PremiumCurrency", ResourceType::PremiumCurrency}};
    for (const auto& [name, type] : NAMES)
        if (key == name) return type;
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be digits that give 0 to 3: "2" becomes the value 2, "2x" fails because
    // parsing stops at the x, and "4" fails the bound.
    if (error == std::errc() && end == key.data() + key.size() && number >= 0 && number <= 3)
        return static_cast<ResourceType>(number);
    throw std::runtime_error(fmt::format("unknown currency {0}", key));
}

}  // namespace

IAPs::IAPPurchase SettingsReader::ReadPurchase(const Json& value) {
    if (!value.is_object()) throw std::runtime_error("expected a pack object");
    IAPs::IAPPurchase pack;
    // Members are read as their declared types; an embedded type name ("$type") is not honoured.
    for (const auto& [name, member] : value.items()) {
        // A null member keeps the pack's initial value, and a name matched by no branch below is
        // ignored without an error.
        if (member.is_null()) continue;
        if (name == "Id") ReadValue(member, pack.Id);
        else if (name == "DisplaySprite") ReadValue(member, pack.DisplaySprite);
        else if (name == "RewardDefinitionName") ReadValue(member, pack.RewardDefinitionName);
        else if (name == "IsOneTimePurchase") ReadValue(member, pack.IsOneTimePurchase);
        else if (name == "PackageName") ReadValue(member, pack.PackageName);
        else if (name == "LocalisedPriceString") ReadValue(member, pack.LocalisedPriceString);
        else if (name == "Payouts") {
            if (!member.is_object()) throw std::runtime_error("Payouts: expected an object");
            pack.Payouts.Clear();
            for (const auto& [key, amount] : member.items()) {
                // Embedded type names ("$type" and the like) are not honoured.
                if (!key.empty() && key.front() == '$') continue;
                // An unknown currency throws and so loses all the pack lists of this answer,
                // whereas an amount outside its range drops just that payout.
                const Inventory::ResourceType type = ReadResourceKey(key);
                int read = 0;
                ReadValue(amount, read);
                // Looked up as "Payouts" for each currency, so they share one range. The fallback
                // cannot reject anything, since ReadValue has already thrown for amounts that do
                // not fit an int.
                if (!InRange("Payouts", read, INT_RANGE, "unpaid")) continue;
                pack.Payouts.Set(type, read);
            }
        }
    }
    return pack;
}

IAPSettings SettingsReader::ReadIAPSettings(const Json& object) {
    IAPSettings settings = IAPSettings::Defaults();
    auto readList = [&](const char* name, std::vector<IAPs::IAPPurchase>& list) {
        auto it = object.find(name);
        // An absent or null list keeps the default packs, but an empty array goes on and empties
        // the list.
        if (it == object.end() || it->is_null()) return;
        if (!it->is_array()) throw std::runtime_error(fmt::format("member {0}: expected a list", name));
        std::vector<IAPs::IAPPurchase> read;
        for (const auto& element : *it) {
            if (element.is_null()) continue;
            try {
                read.push_back(ReadPurchase(element));
            } catch (const std::exception& e) {
                // Thrown again with the list's name added; the lists already read are discarded
                // with the local settings, so the caller gets all three or none.
                throw std::runtime_error(fmt::format("member {0}: {1}", name, e.what()));
            }
        }
        list = std::move(read);
    };
    readList("NewPlayerSpecialPurchases", settings.NewPlayerSpecialPurchases);
    readList("SpecialPurchases", settings.SpecialPurchases);
    readList("RegularPurchases", settings.RegularPurchases);
    return settings;
}

}  // namespace Architecture::Core
