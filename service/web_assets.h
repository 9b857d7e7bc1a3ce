// The files of the page at `/` (service/web/), compiled into the program
// at build time: the service answers only these paths, from memory, so no
// request reaches the file system.
#ifndef CARDFIELDS_SERVICE_WEB_ASSETS_H_
#define CARDFIELDS_SERVICE_WEB_ASSETS_H_

#include <string_view>
#include <vector>

namespace cfservice {

struct WebAsset {
  std::string_view path;  // "/", "/app.js", ...
  std::string_view type;  // Content-Type
  std::string_view body;
};

const std::vector<WebAsset>& webAssets();

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_WEB_ASSETS_H_
