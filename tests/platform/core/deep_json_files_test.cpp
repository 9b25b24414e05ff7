/*
 * Hands text with 200000 nested arrays to six readers of outside JSON and checks how each one
 * refuses it. The refusals differ: notifications and definitions come back empty, the player id is
 * replaced, settings and redeem codes throw, and the sprite manifest is skipped with an error. In
 * all but the notifications case the deep part sits inside an ordinary object, so the nesting is
 * met after parsing has begun.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_loader.h"
#include "platform/assets/content_folder.h"
#include "platform/assets/sprite_manifest.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/temp_folder.h"
#include "platform/services/local_authentication_service.h"
#include "platform/services/local_cloud_code_service.h"
#include "platform/services/local_notifications_service.h"
#include "platform/services/local_remote_settings_service.h"
#include "platform/services/service_error.h"

using namespace Platform;

namespace {

// Far deeper than any reader's stack would survive if it recursed.
std::string Deep() { return std::string(200000, '[') + std::string(200000, ']'); }

// Every JSON file the game reads from outside refuses a deep document as damaged, without a crash.
class DeepJsonFilesTest : public ::testing::Test {
protected:
    TestSupport::PlatformSandbox _sandbox;
    TestSupport::TempFolder _content;
};

TEST_F(DeepJsonFilesTest, EveryOutsideFileRefusesDeepNestingAsDamaged) {
    // One capture serves the whole test, so each log check looks for text belonging to its own
    // reader.
    LogCapture log;

    _sandbox.Data().Write(LocalNotificationsService::FILE_NAME, Deep());
    EXPECT_TRUE(LocalNotificationsService::ReadFile().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unreadable notifications file"));

    // The id comes before the deep member. Getting "p1" back would mean the reader had kept part
    // of a damaged file.
    _sandbox.Data().Write(LocalAuthenticationService::ACCOUNT_FILE, "{\"PlayerId\":\"p1\",\"x\":" + Deep() + "}");
    EXPECT_NE(LocalAuthenticationService::LoadOrCreatePlayerId(), "p1");

    EXPECT_THROW(LocalRemoteSettingsService::ParseSettings("{\"a\":" + Deep() + "}", RemoteSettingsOrigin::Remote),
                 ServiceError);

    // The override must be in place before the redeem and definition readers run, as their files
    // are written into _content.
    ContentFolder::SetOverride(_content.Path());
    _content.Write(LocalCloudCodeService::REDEEM_CODES_FILE, "{\"Codes\":{\"ABCDEFG\":" + Deep() + "}}");
    EXPECT_ANY_THROW(LocalCloudCodeService::FetchRedeem(Json{{"redeemCode", "ABCDEFG"}}));

    // Apart from its Fields this definition is complete and carries the label L, so an empty
    // result for L means the record was dropped.
    _content.Write("definitions/deep.json",
                   "[{\"Id\":1,\"Asset\":\"A\",\"Kind\":\"K\",\"Labels\":[\"L\"],\"Fields\":" + Deep() + "}]");
    EXPECT_TRUE(AssetLoader::Current().DefinitionsByLabel("L").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "deep.json"));

    SpriteManifest manifest;
    manifest.Add("{\"PixelsPerUnit\":100,\"x\":" + Deep() + "}", "deep_sprites.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite manifest 'deep_sprites.json' skipped"));
}

}  // namespace
