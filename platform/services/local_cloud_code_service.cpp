#include "platform/services/local_cloud_code_service.h"

#include "platform/core/json_input.h"

#include <algorithm>
#include <limits>

#include "platform/assets/content_folder.h"
#include "platform/persistence/file_layer.h"
#include "platform/services/main_thread_completion.h"
#include "platform/services/service_error.h"
#include "platform/services/services.h"

namespace Platform {

namespace {

// Does not return, so the checks that call it can go on as if the condition held.
[[noreturn]] void Damaged(const std::string& why) {
    throw ServiceError(ServiceErrorKind::Internal, 500, "The redeem codes could not be read: " + why);
}

bool IsDecimalInteger(const std::string& text) {
    std::size_t start = (!text.empty() && text.front() == '-') ? 1 : 0;
    return text.size() > start && text.size() <= 20 &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The reply of one entry: {"Resources": {"<ResourceType number>": amount}, "DefinitionRewards": [...],
// "SingleUse": bool, "HasExpired": false}.
Json ReplyFor(const Json& entry) {
    if (!entry.is_object()) Damaged("an entry is not an object");
    Json reply = Json::object();
    Json resources = Json::object();
    if (auto it = entry.find("Resources"); it != entry.end()) {
        if (!it->is_object()) Damaged("\"Resources\" must be an object");
        for (const auto& [type, amount] : it->items()) {
            if (!IsDecimalInteger(type) || !amount.is_number_integer())
                Damaged("\"Resources\" maps type numbers to amounts");
            const auto value = amount.get<std::int64_t>();
            if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) Damaged("an amount is out of range");
            resources[type] = value;
        }
    }
    Json rewards = Json::array();
    if (auto it = entry.find("DefinitionRewards"); it != entry.end()) {
        if (!it->is_array()) Damaged("\"DefinitionRewards\" must be an array of texts");
        for (const auto& reward : *it) {
            if (!reward.is_string()) Damaged("\"DefinitionRewards\" must be an array of texts");
            rewards.push_back(reward);
        }
    }
    bool singleUse = false;
    if (auto it = entry.find("SingleUse"); it != entry.end()) {
        if (!it->is_boolean()) Damaged("\"SingleUse\" must be true or false");
        singleUse = it->get<bool>();
    }
    reply["Resources"] = std::move(resources);
    reply["DefinitionRewards"] = std::move(rewards);
    reply["SingleUse"] = singleUse;
    reply["HasExpired"] = false;
    return reply;
}

bool HasExpired(const Json& entry) {
    auto it = entry.find("ExpiresAt");
    if (it == entry.end()) return false;
    UtcTime expiry;
    if (!it->is_string() || !Clock::TryParseIso8601(it->get<std::string>(), expiry))
        Damaged("\"ExpiresAt\" must be an ISO-8601 UTC time");
    return Clock::UtcNow() >= expiry;
}

}  // namespace

bool LocalCloudCodeService::IsWellFormedCode(const std::string& code) {
    if (code.empty() || code.size() > MAX_CODE_LENGTH) return false;
    return std::all_of(code.begin(), code.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; });
}

std::optional<std::string> LocalCloudCodeService::FetchRedeem(const Json& arguments) {
    if (!arguments.is_object() || !arguments.contains("redeemCode") || !arguments["redeemCode"].is_string())
        throw ServiceError(ServiceErrorKind::InvalidArgument, 400, "FetchRedeem needs a \"redeemCode\" text");
    // The code is only ever a look-up key: never a path, never logged.
    const std::string code = arguments["redeemCode"].get<std::string>();
    // A malformed code gets the same empty answer as an unknown one, and the file is not read for
    // it.
    if (!IsWellFormedCode(code)) return std::nullopt;
    auto& files = FileLayer::Current();
    const std::string path = ContentFolder::FullPath(REDEEM_CODES_FILE);
    // No codes file means that there are no codes, whereas a file that exists but cannot be read
    // is an error.
    if (!files.Exists(path)) return std::nullopt;
    auto bytes = files.ReadAll(path);
    if (!bytes) Damaged(files.LastError());
    // Text that does not parse becomes a null Json, which the object test on the next line
    // reports.
    const Json document = JsonInput::Parse(*bytes).value_or(Json());
    if (!document.is_object()) Damaged("the file is not a JSON object");
    auto codes = document.find("Codes");
    if (codes == document.end()) return std::nullopt;
    if (!codes->is_object()) Damaged("\"Codes\" must be an object");
    auto entry = codes->find(code);
    if (entry == codes->end()) return std::nullopt;
    // Built before the expiry is looked at, so that a damaged entry is reported even when it has
    // also expired.
    const Json reply = ReplyFor(*entry);
    if (HasExpired(*entry)) return std::nullopt;
    return reply.dump();
}

std::string LocalCloudCodeService::GetTime() {
    return Json{{"time", Clock::ToUnixMilliseconds(Clock::UtcNow())}}.dump();
}

Task<std::optional<std::string>> LocalCloudCodeService::CallFunction(const std::string& name, const Json& arguments) {
    using Reply = std::optional<std::string>;
    auto fail = [](const ServiceError& error) {
        return MainThreadCompletion::Fail<Reply>(std::make_exception_ptr(error));
    };
    if (!Services::Network().IsReachable())
        return fail(ServiceError(ServiceErrorKind::Network, 0, "The network is unreachable"));
    if (!Services::Authentication().IsSignedIn())
        return fail(ServiceError(ServiceErrorKind::NotSignedIn, 401, "No player is signed in"));
    try {
        if (name == "FetchRedeem") return MainThreadCompletion::Answer(FetchRedeem(arguments));
        if (name == "GetTime") return MainThreadCompletion::Answer(Reply(GetTime()));
    } catch (const ServiceError& error) {
        return fail(error);
    }
    return fail(ServiceError(ServiceErrorKind::NotFound, 404, "No cloud function named '" + name + "'"));
}

}  // namespace Platform
