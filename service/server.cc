// The service's routes on cpp-httplib, and the hand-over of each read to
// the worker pool with its deadline.
#include "service/server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <nlohmann/json.hpp>

#include "reader/card/languages.h"
#include "service/card_reading.h"
#include "service/result_formats.h"
#include "service/web_assets.h"
#include "service/worker_pool.h"

namespace cfservice {

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

// Invalid UTF-8 is replaced instead of making dump throw; this matters because error texts quote
// request values, such as an unknown ?input=.
void sendJson(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(2, ' ', false, Json::error_handler_t::replace) + "\n",
                  "application/json");
}

void sendError(httplib::Response& res, int status, const std::string& message) {
  Json body;
  body["error"] = message;
  body["status"] = status;
  sendJson(res, status, body);
}

// What a read hands back to the connection waiting for it.
struct Pending {
  std::mutex mutex;
  std::condition_variable done;
  // The condition the connection waits for. Status, answer and error are set in the same locked
  // step, so they count only once this is true.
  bool finished = false;
  bool abandoned = false;  // the connection stopped waiting
  int status = 200;
  Answer answer;
  std::string error;
};

// Owns the bytes that request.body views. The view is set when runJob starts, and the job must
// stay alive for the whole read.
struct ReadJob {
  std::string body;
  ReadRequest request;
  Format format = Format::kJson;
  Clock::time_point deadline;
  std::shared_ptr<Pending> pending;
};

// Reads the job's body; what it returns hands the answer to the waiting
// connection.
std::function<void()> runJob(ReadJob& job, CardReading& reading) {
  {
    std::lock_guard<std::mutex> lock(job.pending->mutex);
    // Nobody waits any more, so no worker time is spent. The lock covers only this check; holding
    // it through the read would keep the connection from giving up at its deadline.
    if (job.pending->abandoned) return nullptr;
  }
  int status = 200;
  Answer answer;
  std::string error;
  // The job may have used up its time in the queue. This is the last look at the deadline: a read
  // that starts runs to its end.
  if (Clock::now() >= job.deadline) {
    status = 503;
    error = "the request waited past the time limit";
  } else {
    try {
      job.request.body = job.body;
      const cardfields::Result result = reading.read(job.request);
      answer = writeAnswer(result, job.format,
                           job.request.kind == InputKind::kImage ? std::string_view(job.body)
                                                                 : std::string_view());
    } catch (const ReadError& e) {
      // ReadError must be caught first, being a std::exception itself, or its own status would be
      // lost to the 400 below.
      status = e.status();
      error = e.what();
    } catch (const std::exception& e) {
      status = 400;
      error = e.what();
    }
  }
  // The closure shares ownership of pending, so it can run after the connection has given up. It
  // moves its strings out and is therefore good for one call.
  return [pending = job.pending, status, answer = std::move(answer),
          error = std::move(error)]() mutable {
    std::lock_guard<std::mutex> lock(pending->mutex);
    pending->status = status;
    pending->answer = std::move(answer);
    pending->error = std::move(error);
    pending->finished = true;
    pending->done.notify_all();
  };
}

// kind and format have no defaults: use them only after readParams has returned true.
struct ReadParams {
  InputKind kind;
  Format format;
  std::optional<std::string> language;
};

// The request's kind, format and language; false with the answer set.
bool readParams(const httplib::Request& req, httplib::Response& res, ReadParams* params) {
  std::optional<InputKind> kind;
  // ?input= wins over the Content-Type, and an unknown value fails instead of falling back to the
  // header. A client can thus send application/octet-stream and name the kind itself.
  if (req.has_param("input")) {
    kind = inputKindNamed(req.get_param_value("input"));
    if (!kind) {
      sendError(res, 415, "unknown input \"" + req.get_param_value("input") +
                              "\" (inputs: card, hocr, text, image)");
      return false;
    }
  } else if (req.has_header("Content-Type")) {
    kind = inputKindOfType(req.get_header_value("Content-Type"));
    if (!kind) {
      sendError(res, 415, "the Content-Type \"" + req.get_header_value("Content-Type") +
                              "\" is not one the service reads (application/json, "
                              "text/vnd.hocr+html, text/plain, image/png, image/jpeg, "
                              "image/tiff), and no ?input= names the kind");
      return false;
    }
  } else {
    sendError(res, 415, "neither a Content-Type nor ?input= names the body's kind");
    return false;
  }
  const std::string accept = req.get_header_value("Accept");
  // PNG only when the header names it and does not name SVG: "image/png" gives PNG, while
  // "image/svg+xml, image/png" or no header gives SVG. It is a plain text search that ignores
  // q-values.
  const bool png = accept.find("image/png") != std::string::npos &&
                   accept.find("image/svg+xml") == std::string::npos;
  const std::string formatName = req.get_param_value("format");
  const std::optional<Format> format = formatNamed(formatName, png);
  if (!format) {
    sendError(res, 400,
              "unknown format \"" + formatName + "\" (formats: json, vcard, csv, overlay)");
    return false;
  }
  params->kind = *kind;
  params->format = *format;
  // Without the parameter this stays unset, which differs from an empty string: it says that no
  // language was asked for.
  if (req.has_param("language")) params->language = req.get_param_value("language");
  return true;
}

Json limitsJson(const Limits& limits) {
  Json j;
  j["maxBodyBytes"] = limits.maxBodyBytes;
  j["maxImagePixels"] = limits.maxImagePixels;
  j["timePerRequestMs"] = limits.timePerRequest.count();
  j["workers"] = limits.workers;
  j["queue"] = limits.queue;
  return j;
}

// The service's version route: what it is and what it takes.
Json versionJson(const Limits& limits) {
  Json j;
  j["name"] = "cardfields";
  j["version"] = cardfields::Reader::version();
  j["inputs"] = {"card", "hocr", "text", "image"};
  j["formats"] = {"json", "vcard", "csv", "overlay"};
  j["limits"] = limitsJson(limits);
  // Made an array up front, so that an empty table is written as [] and not null.
  j["languages"] = Json::array();
  for (const cfhost::LanguageProfile* l = cfhost::languagesBegin(); l != cfhost::languagesEnd();
       ++l) {
    j["languages"].push_back({{"name", l->name}, {"description", l->description}});
  }
  return j;
}

// The JSON body of an error the HTTP library found itself (no route, a
// body over the limit, a malformed request).
void answerError(const httplib::Request& req, httplib::Response& res) {
  // The library also calls this for error statuses set by the routes here; an answer that already
  // has a body is kept.
  if (!res.body.empty()) return;
  if (res.status == 413 && req.get_header_value("Content-Type")
                               .rfind("application/x-www-form-urlencoded", 0) == 0) {
    // The HTTP library keeps form fields to a few kilobytes.
    sendError(res, 413, "a form-encoded body is limited to 8192 bytes: send the card with its "
                        "own Content-Type, or application/octet-stream and ?input=");
  } else if (res.status == 413) {
    sendError(res, 413, "the body is larger than the limit");
  } else if (res.status == 404) {
    sendError(res, 404, "no route " + req.method + " " + req.path);
  } else {
    sendError(res, res.status,
              "the request cannot be served (HTTP status " + std::to_string(res.status) + ")");
  }
}

// The special characters of a route pattern (the HTTP library's are
// regular expressions).
constexpr std::string_view kPatternSpecials = ".[]{}()*+?^$|\\";

// A route pattern that matches `path` and nothing else.
std::string literalPattern(std::string_view path) {
  std::string pattern;
  for (char c : path) {
    // So "/app.js" becomes "/app\.js"; an unescaped dot would also match "/appxjs".
    if (kPatternSpecials.find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

}  // namespace

struct Server::Impl {
  explicit Impl(ServiceOptions o)
      : options(std::move(o)),
        pool(options.limits.workers, options.limits.queue,
             [] { return std::make_unique<CardReading>(); }) {
    // Each open connection holds one of these threads, also while it waits for a read, so there
    // must be at least one. The library owns and deletes the queue made here.
    const unsigned connections = std::max(1u, options.connections);
    http.new_task_queue = [connections] { return new httplib::ThreadPool(connections); };
    http.set_payload_max_length(options.limits.maxBodyBytes);
    http.set_tcp_nodelay(true);  // an answer's head and body, without waiting for acks
    http.set_keep_alive_max_count(1000);
    http.set_keep_alive_timeout(5);
    http.set_error_handler(answerError);
    // The handlers hold references to the assets, which must therefore outlive the server.
    for (const WebAsset& asset : webAssets()) {
      http.Get(literalPattern(asset.path), [&asset](const httplib::Request&,
                                                    httplib::Response& res) {
        res.set_content(asset.body.data(), asset.body.size(), std::string(asset.type).c_str());
      });
    }
    http.Get("/healthz", [](const httplib::Request&, httplib::Response& res) {
      sendJson(res, 200, Json{{"status", "ok"}});
    });
    http.Get("/v1/version", [this](const httplib::Request&, httplib::Response& res) {
      sendJson(res, 200, versionJson(options.limits));
    });
    http.Post("/v1/read", [this](const httplib::Request& req, httplib::Response& res) {
      read(req, res);
    });
    // Without this route a GET would be answered 404, as if the path did not exist.
    http.Get("/v1/read", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Allow", "POST");
      sendError(res, 405, "POST the card to /v1/read");
    });
  }

  void read(const httplib::Request& req, httplib::Response& res) {
    // Taken first, so that time spent in the queue counts. The worker and the wait below use this
    // same moment.
    const Clock::time_point deadline = Clock::now() + options.limits.timePerRequest;
    ReadParams params;
    if (!readParams(req, res, &params)) return;
    if (req.body.empty()) {
      sendError(res, 400, "the body is empty");
      return;
    }
    // Shared with the worker, which may still be reading after this handler has returned; for the
    // same reason the body is copied out of req.
    auto job = std::make_shared<ReadJob>();
    job->body = req.body;
    job->request.kind = params.kind;
    job->request.language = params.language;
    job->request.maxImagePixels = options.limits.maxImagePixels;
    job->format = params.format;
    job->deadline = deadline;
    job->pending = std::make_shared<Pending>();
    std::shared_ptr<Pending> pending = job->pending;
    if (!pool.submit([job](CardReading& reading) { return runJob(*job, reading); })) {
      res.set_header("Retry-After", "1");
      sendError(res, 503, "the service is busy: every worker and queue place is taken");
      return;
    }
    std::unique_lock<std::mutex> lock(pending->mutex);
    // The condition is tested before waiting and on each wake-up, so an early answer is not
    // missed. On a timeout, abandoned is set under the same lock: a job still queued then stops at
    // once in runJob, and a late answer lands in a Pending that no one reads.
    if (!pending->done.wait_until(lock, deadline, [&] { return pending->finished; })) {
      pending->abandoned = true;
      sendError(res, 503, "the read took longer than the time limit of " +
                              std::to_string(options.limits.timePerRequest.count()) + " ms");
      return;
    }
    if (pending->status != 200) {
      sendError(res, pending->status, pending->error);
      return;
    }
    res.status = 200;
    res.set_content(std::move(pending->answer.body), pending->answer.contentType.c_str());
  }

  // Declared before pool, whose construction reads the limits. http comes after pool and is thus
  // destroyed before it, so the pool outlasts the handlers that use it.
  ServiceOptions options;
  WorkerPool<CardReading> pool;
  httplib::Server http;
  int port = 0;
};

Server::Server(ServiceOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
Server::~Server() = default;

bool Server::bind(std::string* error) {
  if (impl_->options.port == 0) {
    // The system chooses the port and the call returns it, or -1 on failure. A failed bind_to_port
    // leaves the initial 0, so one test for a port of 0 or less covers both.
    impl_->port = impl_->http.bind_to_any_port(impl_->options.host);
  } else if (impl_->http.bind_to_port(impl_->options.host, impl_->options.port)) {
    impl_->port = impl_->options.port;
  }
  if (impl_->port <= 0) {
    *error = "cannot listen on " + impl_->options.host + ":" +
             std::to_string(impl_->options.port);
    return false;
  }
  return true;
}

int Server::port() const { return impl_->port; }
// Blocks until stop() is called from another thread or listening fails; bind() must have succeeded
// first.
void Server::run() { impl_->http.listen_after_bind(); }
void Server::stop() { impl_->http.stop(); }

}  // namespace cfservice
