/*
 * Reads the JSON settings file into AppSettings and refuses whatever it does not expect. Parse
 * turns the file into a JSON document, and the Read functions walk down it through Field, which
 * pairs a value with its path. An error thrown at any depth carries that path, and ReadAppSettings
 * puts the file's name in front.
 */
#include "shell/app_settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/services/services.h"

namespace motorhum {
namespace {

using Names = std::initializer_list<std::string_view>;

// A value of the file, which knows its place there for the sake of the error line.
struct Field {
  // Only a reference, so a Field must not outlive the document it points into.
  const nlohmann::json& value;
  std::string place;

  [[noreturn]] void Refuse(std::string_view reason) const {
    throw std::runtime_error(fmt::format("at {}: {}", place.empty() ? "/" : place, reason));
  }

  // A misspelt key would otherwise switch its setting off without a word.
  void ExpectKeys(Names keys) const {
    if (!value.is_object()) Refuse("expected an object");
    for (const auto& item : value.items()) {
      if (std::ranges::find(keys, item.key()) != keys.end()) continue;
      // Dumping the key as JSON quotes it and escapes a line break, which keeps the error on one
      // line.
      Refuse(fmt::format("unknown key {}; expected one of {}", nlohmann::json(item.key()).dump(),
                         fmt::join(keys, ", ")));
    }
  }

  std::optional<Field> Optional(const std::string& key) const {
    // A key whose value is null counts as present, so it goes on to the type checks and is refused
    // there, for example by Text.
    if (!value.contains(key)) return std::nullopt;
    return Field{value[key], place + "/" + key};
  }

  Field Required(const std::string& key) const {
    if (const auto field = Optional(key)) return *field;
    Refuse(fmt::format("\"{}\" is missing", key));
  }

  std::string Text() const {
    if (!value.is_string()) Refuse("expected a string");
    return value.get<std::string>();
  }

  // `names` are in the order of the enumerators' values.
  template <typename Enum>
  Enum OneOf(Names names) const {
    const auto found = std::ranges::find(names, Text());
    if (found == names.end()) Refuse(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The position in the list becomes the enumerator: "Banner" is at index 2 in ReadIdType, and
    // kBanner is 2. A new enumerator needs its name at the matching place.
    return static_cast<Enum>(found - names.begin());
  }

  template <typename Item>
  std::vector<Item> ListOf(Item (*read)(const Field&)) const {
    if (!value.is_array()) Refuse("expected a list");
    std::vector<Item> items;
    for (const auto& item : value) {
      // The size before the push is the index of this item, so the second advert type has the
      // place "/adverts/typeOfAds/1".
      items.push_back(read({item, fmt::format("{}/{}", place, items.size())}));
    }
    return items;
  }
};

TypeOfID ReadIdType(const Field& field) {
  return field.OneOf<TypeOfID>({"None", "App", "Banner", "Interstitial"});
}

AdPackage ReadPackage(const Field& field) {
  field.ExpectKeys({"platform", "idType", "id"});
  AdPackage package;
  package.platform = field.Required("platform").OneOf<TypeOfPlatform>({"None", "Android", "iOS"});
  package.idType = ReadIdType(field.Required("idType"));
  package.id = field.Required("id").Text();
  return package;
}

// Each key may be left out, which leaves its member empty; inside an entry of "ids", however,
// ReadPackage requires all three.
AdvertSettings ReadAdverts(const Field& field) {
  field.ExpectKeys({"appId", "typeOfAds", "ids"});
  AdvertSettings adverts;
  if (const auto app_id = field.Optional("appId")) adverts.appId = app_id->Text();
  if (const auto types = field.Optional("typeOfAds")) adverts.typeOfAds = types->ListOf(ReadIdType);
  if (const auto ids = field.Optional("ids")) adverts.ids = ids->ListOf(ReadPackage);
  return adverts;
}

AppSettings ReadRoot(const Field& root) {
  root.ExpectKeys({"adverts", "storeAddress"});
  AppSettings settings;
  if (const auto adverts = root.Optional("adverts")) settings.adverts = ReadAdverts(*adverts);
  if (const auto store = root.Optional("storeAddress")) {
    settings.store_address = store->Text();
    if (!IsWebAddress(settings.store_address)) store->Refuse("expected an http or https address");
  }
  return settings;
}

nlohmann::json Parse(const std::filesystem::path& file) {
  // On some platforms a folder opens as a stream and fails only when read, which would look like a
  // syntax error.
  if (std::filesystem::is_directory(file)) throw std::runtime_error("is a folder, not a file");
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(std::strerror(errno));
  try {
    return nlohmann::json::parse(stream);
  } catch (const nlohmann::json::exception& error) {
    // The message opens with the library's own code for the error, in brackets.
    const std::string message = error.what();
    // Rethrown as std::runtime_error because the library's exceptions do not derive from it, and
    // ReadAppSettings would not catch them to add the file's name.
    throw std::runtime_error(message.substr(message.find("] ") + 2));
  }
}

}  // namespace

AppSettings ReadAppSettings(const std::filesystem::path& file) {
  try {
    // The parsed document is a temporary that lives until this statement ends. That is long
    // enough, because ReadRoot copies its strings into the settings.
    return ReadRoot({Parse(file), ""});
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace motorhum
