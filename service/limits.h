// What the service lets one request and all of them together use. Every
// limit is an option of `cardfields serve`; docs/service.md lists them.
#ifndef CARDFIELDS_SERVICE_LIMITS_H_
#define CARDFIELDS_SERVICE_LIMITS_H_

#include <stddef.h>

#include <chrono>
#include <string>

namespace cfservice {

struct Limits {
  // A larger body is answered 413 and not kept.
  size_t maxBodyBytes = 8u << 20;
  // An image with more pixels (width times height, from its header, before
  // it is decoded) is answered 413.
  size_t maxImagePixels = 12'000'000;
  // From the request's arrival: a read that has not finished by then is
  // answered 503 (a read that has started runs to its end on its worker,
  // and its answer is dropped).
  std::chrono::milliseconds timePerRequest{20'000};
  // Reads running at once, one per worker thread.
  unsigned workers = 4;
  // Reads waiting for a worker; one more is answered 503 at once.
  unsigned queue = 16;
};

struct ServiceOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port (printed when listening)
  Limits limits;
  // Connections served at once (each keeps a thread while it is open).
  unsigned connections = 64;
};

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_LIMITS_H_
