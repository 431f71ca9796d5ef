/*
 * Checks how the platform settings file is read and how the sign-in configuration made from it is
 * validated. Load throws a PlatformFileError that begins with the file and the key, whereas
 * SignInConfig::Check knows no file and throws a PlatformError that begins with the setting. Bad
 * files are made by changing one thing in a good text or in the repository's own settings.
 * Refusals must name the key without quoting the refused value, as these are account details.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/PlatformError.h"
#include "engine/platform/PlatformFileError.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SignInConfig.h"
#include "tests/engine/save/TempFolder.h"

namespace {

using engine::platform::PlatformError;
using engine::platform::PlatformFileError;
using engine::platform::PlatformSettings;
using engine::platform::SignInConfig;

// 10 letters and 8 digits make the 18 characters required; the token below is 20 letters and 20
// digits, 40 in all. The refused values are cut or extended from these, so the lengths matter.
const std::string kId = "abcdefghij01234567";
const std::string kToken = "ABCDEFGHIJabcdefghij01234567890123456789";
const std::string kUrl = "https://api.example-region.test/v1";

// Has no expectation of its own: Load and Check report a problem by throwing, and an exception
// fails the test.
TEST(PlatformSettingsTest, TheRepositorysDevelopmentSettingsLoad) {
  auto file = std::filesystem::path(GAME_CONTENT_DIR).parent_path() / "settings" / "platform.json";
  PlatformSettings s = PlatformSettings::Load(file);
  SignInConfig{s.clientID, s.clientToken, s.serverURL}.Check();
}

TEST(PlatformSettingsTest, AMissingUnknownOrMisshapenKeyIsRefusedNamingFileAndKeyButNotTheValue) {
  TempFolder folder;
  auto file = folder.Path() / "platform.json";
  struct Case {
    std::string text;
    std::string message;
  };
  // The last argument goes in just before the closing brace, so it must bring its own leading
  // comma, as the "region" entry does.
  auto json = [](const std::string& id, const std::string& token, const std::string& url, const std::string& more = "") {
    return R"({"clientID": ")" + id + R"(", "clientToken": ")" + token + R"(", "serverURL": ")" + url + "\"" + more + "}";
  };
  // The order of checking shows here. The first text lacks the server address as well as the
  // token, and the token is named; the last one has only a clientID of the wrong type, and that is
  // named before the missing keys.
  const Case cases[] = {
      {R"({"clientID": "abcdefghij01234567"})", "clientToken: is missing"},
      {json(kId, kToken, kUrl, R"(, "region": "cn")"), "region: unknown key"},
      {json("ABCDEFGHIJ01234567", kToken, kUrl), "clientID: must be 18 lowercase letters and digits"},
      {json(kId, kToken.substr(1), kUrl), "clientToken: must be 40 letters and digits"},
      {json(kId, kToken, "http://api.example.test"), "serverURL: must be a secure web address"},
      {R"({"clientID": 5})", "clientID: must be a text"},
  };
  for (const Case& c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    try {
      PlatformSettings::Load(file);
      ADD_FAILURE() << c.text << " loaded";
    } catch (const PlatformFileError& e) {
      std::string message = e.what();
      EXPECT_EQ(message.rfind(file.string() + ": " + c.message, 0), 0u) << message;
      // The token without its first character is part of the full token and is also the whole of
      // the shortened one, so this one search covers both. The next search covers the refused id
      // in capitals.
      EXPECT_EQ(message.find(kToken.substr(1)), std::string::npos);
      EXPECT_EQ(message.find("ABCDEFGHIJ"), std::string::npos);
    }
  }
}

TEST(PlatformSettingsTest, TheAdAccountsAreReadWithTheirFormsAndTheReleaseAccountUsesTheGamesClient) {
  PlatformSettings dev = PlatformSettings::Load(std::filesystem::path(GAME_CONTENT_DIR).parent_path() / "settings" / "platform.json");
  for (const auto* account : {&dev.testAd, &dev.releaseAd}) {
    EXPECT_EQ(account->mediaID.size(), 7u);
    EXPECT_EQ(account->mediaKey.size(), 64u);
    EXPECT_EQ(account->adSpaceID.size(), 7u);
  }
  // The release account has no client id key of its own; it takes the game's. That is why
  // "releaseAdClientID" is refused as unknown in the table below, even with a well-formed value.
  EXPECT_EQ(dev.releaseAd.clientID, dev.clientID);
  EXPECT_EQ(dev.testAd.clientID.size(), 18u);
  EXPECT_NE(dev.testAd.clientID, dev.clientID);

  TempFolder folder;
  auto file = folder.Path() / "platform.json";
  // Starting from the real file keeps the other keys valid, so each case fails only for the key it
  // changes. A key added to that file later is picked up here by itself.
  nlohmann::json good = nlohmann::json::parse(std::ifstream(std::filesystem::path(GAME_CONTENT_DIR).parent_path() / "settings" / "platform.json"));
  struct Case {
    const char* key;
    nlohmann::json value;  // null: the key left out
    const char* message;
  };
  // The wrong values are mostly near misses: 6 or 8 digits instead of 7, 64 characters that are
  // underscores, a capital in an 18-character id, and a letter o among 7 characters.
  const Case cases[] = {
      {"testAdMediaID", nullptr, "testAdMediaID: is missing"},
      {"testAdMediaID", "123456", "testAdMediaID: must be 7 decimal digits"},
      {"releaseAdMediaID", "12345678", "releaseAdMediaID: must be 7 decimal digits"},
      {"testAdMediaKey", std::string(64, '_'), "testAdMediaKey: must be 64 letters and digits"},
      {"releaseAdMediaKey", nullptr, "releaseAdMediaKey: is missing"},
      {"testAdClientID", "Dev0abyss0testads0", "testAdClientID: must be 18 lowercase letters and digits"},
      {"testAdSpaceID", 2000001, "testAdSpaceID: must be a text"},
      {"releaseAdSpaceID", "2000o01", "releaseAdSpaceID: must be 7 decimal digits"},
      {"releaseAdClientID", "dev0abyss0frontier", "releaseAdClientID: unknown key"},
  };
  for (const Case& c : cases) {
    nlohmann::json settings = good;
    // nullptr in the table becomes a JSON null, which here means removing the key, not writing
    // null to the file.
    if (c.value.is_null())
      settings.erase(c.key);
    else
      settings[c.key] = c.value;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << settings.dump();
    try {
      PlatformSettings::Load(file);
      ADD_FAILURE() << c.key << " loaded";
    } catch (const PlatformFileError& e) {
      std::string message = e.what();
      EXPECT_EQ(message.rfind(file.string() + ": " + c.message, 0), 0u) << message;
      // A removed key has no value to look for, and the numeric case is left out too, since
      // get<std::string>() throws on a number.
      if (c.value.is_string()) {
        EXPECT_EQ(message.find(c.value.get<std::string>()), std::string::npos) << message;
      }
    }
  }
}

TEST(PlatformSettingsTest, TheSignInConfigurationRefusesEachSettingByName) {
  struct Case {
    SignInConfig config;
    std::string setting;  // empty: accepted
  };
  // The refused values differ from good ones by little: an id of 17 characters or with a hyphen, a
  // token of 41 characters or with an underscore, an address without a host, with a space or with
  // another scheme, and a region number cast from 7.
  const Case cases[] = {
      {{kId, kToken, kUrl}, ""},
      {{kId, kToken, "https://a-b.c"}, ""},
      {{"abcdefghij0123456", kToken, kUrl}, "clientID"},
      {{"abcdefghij012345-7", kToken, kUrl}, "clientID"},
      {{kId, kToken + "0", kUrl}, "clientToken"},
      {{kId, kToken.substr(0, 39) + "_", kUrl}, "clientToken"},
      {{kId, kToken, "https://"}, "serverURL"},
      {{kId, kToken, "https://host name"}, "serverURL"},
      {{kId, kToken, "ftp://host"}, "serverURL"},
      {{kId, kToken, kUrl, static_cast<SignInConfig::Region>(7)}, "region"},
  };
  for (const Case& c : cases) {
    try {
      c.config.Check();
      // Reached only when Check accepts, so a case that should be refused fails here, and one that
      // should be accepted but throws fails in the handler below.
      EXPECT_EQ(c.setting, "") << c.config.clientID << " " << c.config.serverURL << " was accepted";
    } catch (const PlatformError& e) {
      EXPECT_EQ(e.Code(), PlatformError::kInvalidSetting);
      // The space after the name makes the whole word match, so a longer setting name with the
      // same beginning would not pass.
      EXPECT_EQ(e.Message().rfind(c.setting + " ", 0), 0u) << e.Message();
      EXPECT_NE(c.setting, "");
    }
  }
}

}  // namespace
