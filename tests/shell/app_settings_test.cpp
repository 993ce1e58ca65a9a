/*
 * Reads settings from temporary files and checks the values of a good file and the complaints
 * about bad ones. A complaint is one line that starts with the file. It gives the place as line
 * and column where the JSON does not parse, and as a path of keys where it parses but does not
 * fit.
 */
#include "shell/app_settings.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(AppSettings, ReadsAdvertsAndTheStoreAddress) {
  const TempFolder folder;
  const AppSettings settings = ReadAppSettings(folder.Write("settings.json", R"({
    "storeAddress": "https://example.org/tour",
    "adverts": {
      "appId": "app",
      "typeOfAds": ["Interstitial", "Banner"],
      "ids": [{"platform": "iOS", "idType": "App", "id": "one"}]
    }})"));
  EXPECT_EQ(settings.store_address, "https://example.org/tour");
  EXPECT_EQ(settings.adverts.appId, "app");
  EXPECT_THAT(settings.adverts.typeOfAds,
              testing::ElementsAre(TypeOfID::kInterstitial, TypeOfID::kBanner));
  EXPECT_THAT(settings.adverts.ids, testing::ElementsAre(testing::FieldsAre(
                                        TypeOfPlatform::kIos, TypeOfID::kApp, "one")));
}

TEST(AppSettings, RefusesAMalformedFileWithOneLineOfFilePlaceAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "line 1, column 1"},
      {"{\n  \"adverts\": {,}\n}", "line 2, column 15"},
      {"[]", "at /: expected an object"},
      {R"({"store": "x"})", "at /: unknown key \"store\""},
      {R"({"storeAddress": 4})", "at /storeAddress: expected a string"},
      {R"({"storeAddress": "file:///etc/passwd"})", "expected an http or https address"},
      {R"({"adverts": {"typeOfAds": "Banner"}})", "at /adverts/typeOfAds: expected a list"},
      {R"({"adverts": {"typeOfAds": ["Banner", "Video"]}})", "/typeOfAds/1: expected one of None"},
      {R"({"adverts": {"ids": [{"platform": "Android"}]}})", "/ids/0: \"idType\" is missing"},
  };
  const TempFolder folder;
  for (const auto& [content, complaint] : cases) {
    const auto file = folder.Write("settings.json", content);
    EXPECT_THAT([&] { ReadAppSettings(file); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(StartsWith(file.string()), HasSubstr(complaint), Not(HasSubstr("\n")))));
  }
  EXPECT_THROW(ReadAppSettings(folder / "absent.json"), std::runtime_error);
  // On some systems a folder opens like a file and fails only when read, so it is a case apart
  // from the absent file.
  EXPECT_THROW(ReadAppSettings(folder.path()), std::runtime_error);
}

}  // namespace
}  // namespace motorhum
