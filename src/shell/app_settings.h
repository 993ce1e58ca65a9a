// The settings file: which adverts to request, and the address of the store page. README.md has a
// complete example.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace motorhum {

enum class TypeOfID { kNone = 0, kApp = 1, kBanner = 2, kInterstitial = 3 };
enum class TypeOfPlatform { kNone = 0, kAndroid = 1, kIos = 2 };

struct AdPackage {
  TypeOfPlatform platform = TypeOfPlatform::kNone;
  TypeOfID idType = TypeOfID::kNone;
  std::string id;
};

struct AdvertSettings {
  std::string appId;
  std::vector<TypeOfID> typeOfAds;
  std::vector<AdPackage> ids;
};

// As made, it requests no advert and has no store.
struct AppSettings {
  AdvertSettings adverts;
  std::string store_address;
};

// Throws std::runtime_error with one line that gives the file, the place in it and the reason.
AppSettings ReadAppSettings(const std::filesystem::path& file);

}  // namespace motorhum
