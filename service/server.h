// The HTTP/1.1 service of `cardfields serve`:
//
//   POST /v1/read    the body is a card JSON, an hOCR page, plain text or a
//                    card image; its kind from ?input=card|hocr|text|image,
//                    else from the Content-Type. ?language= names the card's
//                    language, ?format=json|vcard|csv|overlay the answer's
//                    form (overlay: SVG, or PNG when Accept asks image/png).
//   GET /healthz     {"status":"ok"}
//   GET /v1/version  the program's version, inputs, formats and limits
//   GET /            the page (and its /style.css, /app.js)
//
// Every error is JSON, {"error": message, "status": code}: 400 bad input,
// 404 no such route, 405 a GET of /v1/read, 413 a body or an image over
// its limit, 415 a kind the service does not read, 503 the queue full or
// the time per request spent.
// Reads run on the worker pool (limits.h); no request names a file.
#ifndef CARDFIELDS_SERVICE_SERVER_H_
#define CARDFIELDS_SERVICE_SERVER_H_

#include <memory>
#include <string>

#include "service/limits.h"

namespace cfservice {

class Server {
 public:
  explicit Server(ServiceOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds the address; false, with the reason in `error`, when it cannot.
  bool bind(std::string* error);
  // The port bound (the one chosen when the options asked port 0).
  int port() const;
  // Serves until stop(); call after bind().
  void run();
  // From any thread.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_SERVER_H_
