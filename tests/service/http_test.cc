// The HTTP interface of `cardfields serve`, through a real client on the
// loopback: every route, every error status, every limit. The server runs
// in the test's process, on a port the system picks.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "service/server.h"

namespace {

using Json = nlohmann::json;

// Binary mode keeps image bytes as they are on disk. A file that cannot be opened fails the test
// without ending it, and the caller goes on with an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// `name` includes the folder below the examples directory, as in "cards/us-acme-widgets.json".
std::string example(const std::string& name) { return slurp(std::string(CARDFIELDS_EXAMPLES) + "/" + name); }

// The defaults, but time enough for an image read under memcheck.
cfservice::Limits roomyLimits() {
  cfservice::Limits limits;
  // Only the time is changed. The workers, queue, body and pixel limits stay at their defaults, so
  // a limit test starts from here and lowers just the ones it is about.
  limits.timePerRequest = std::chrono::minutes(10);
  return limits;
}

// A server on the loopback for the life of the object.
class LiveServer {
 public:
  // Port 0 lets test processes run side by side without fighting over a number. bind() comes
  // before the thread starts, because client() may ask for the port as soon as the constructor
  // returns.
  explicit LiveServer(cfservice::Limits limits = roomyLimits()) {
    cfservice::ServiceOptions options;
    options.port = 0;
    options.limits = limits;
    server_ = std::make_unique<cfservice::Server>(options);
    std::string error;
    if (!server_->bind(&error)) ADD_FAILURE() << error;
    // run() gets a thread of its own, leaving the test's thread free to send requests. The lambda
    // holds `this`, so the object must stay where it is: the unique_ptr member rules out copies,
    // and the declared destructor means there is no implicit move.
    thread_ = std::thread([this] { server_->run(); });
  }
  ~LiveServer() {
    // stop() has to come before join(), which waits for run() to return. Without the join,
    // destroying a thread that is still joinable would end the whole process.
    server_->stop();
    thread_.join();
  }
  int port() const { return server_->port(); }
  // Each call makes a new client, so requests sent from several threads at once, as in the full
  // queue test, share no connection object.
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", server_->port());
    // 600 seconds equals the ten minutes of roomyLimits(). If one is raised, raise the other, or
    // the client may give up before the server answers.
    c.set_read_timeout(600, 0);  // images under memcheck take long
    return c;
  }

 private:
  std::unique_ptr<cfservice::Server> server_;
  std::thread thread_;
};

// When no HTTP answer arrives, post() and get() set the status to -1 and put the client's error
// text in the body. A check that prints the body on a wrong status then shows the reason.
struct Reply {
  int status = 0;
  std::string type, body;
};

// The content type is a parameter of its own because the client library takes it apart from the
// other headers. `headers` is for extras such as Accept.
Reply post(const LiveServer& server, const std::string& target, const std::string& body,
           const std::string& type, httplib::Headers headers = {}) {
  httplib::Client c = server.client();
  httplib::Result r = c.Post(target.c_str(), headers, body, type.c_str());
  if (!r) return {-1, "", httplib::to_string(r.error())};
  return {r->status, r->get_header_value("Content-Type"), r->body};
}

Reply get(const LiveServer& server, const std::string& target) {
  httplib::Client c = server.client();
  httplib::Result r = c.Get(target.c_str());
  if (!r) return {-1, "", httplib::to_string(r.error())};
  return {r->status, r->get_header_value("Content-Type"), r->body};
}

// An error answer: JSON with the status and a message holding `words`.
void expectError(const Reply& reply, int status, const std::string& words) {
  EXPECT_EQ(reply.status, status) << reply.body;
  EXPECT_EQ(reply.type, "application/json");
  // With exceptions turned off, a body that is not JSON gives a discarded value instead of
  // throwing, and the is_object() check then fails with the body printed. That ASSERT leaves only
  // this helper; the calling test continues.
  const Json j = Json::parse(reply.body, nullptr, false);
  ASSERT_TRUE(j.is_object()) << reply.body;
  EXPECT_EQ(j.value("status", 0), status);
  // Empty `words` are found in any message, so a case may pass "" to check the status and the JSON
  // form alone. A missing "error" member reads as "" and fails for any other words.
  EXPECT_NE(j.value("error", "").find(words), std::string::npos) << j.dump();
}

// Sends `request` as it is and reads the answer to its end.
std::string rawExchange(int port, const std::string& request) {
  // The answer ends where the server closes the connection, so a request should carry "Connection:
  // close"; otherwise recv() waits for as long as the server keeps the connection open. A failed
  // connect or a short send gives an empty string.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    // recv() returns 0 at the close and a negative number on an error, and both end the loop. The
    // length n is passed because the buffer has no terminating zero.
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, n);
  }
  close(fd);
  return answer;
}

// One server with roomy limits serves all tests of this fixture, which saves starting one for
// each. A test that needs other limits belongs in HttpLimits, with a LiveServer of its own.
class Http : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new LiveServer(); }
  static void TearDownTestSuite() {
    // Deleting the server stops it and joins its thread. The pointer is cleared so that nothing is
    // left dangling if the suite is set up again in a repeated run.
    delete server_;
    server_ = nullptr;
  }
  static LiveServer* server_;
};
LiveServer* Http::server_ = nullptr;

TEST_F(Http, HealthVersionAndThePage) {
  const Reply health = get(*server_, "/healthz");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(Json::parse(health.body)["status"], "ok");

  const Reply version = get(*server_, "/v1/version");
  ASSERT_EQ(version.status, 200);
  const Json v = Json::parse(version.body);
  EXPECT_EQ(v["name"], "cardfields");
  EXPECT_FALSE(v["version"].get<std::string>().empty());
  // The plain defaults are the right values to compare with, although the server runs with
  // roomyLimits(), since that changes only the time.
  EXPECT_EQ(v["limits"]["workers"], cfservice::Limits{}.workers);
  EXPECT_EQ(v["limits"]["maxBodyBytes"], cfservice::Limits{}.maxBodyBytes);
  EXPECT_NE(version.body.find("\"de\""), std::string::npos) << "the languages are listed";

  struct Asset {
    const char* path;
    const char* type;
    const char* holds;
  };
  for (const Asset& a : {Asset{"/", "text/html", "<script src=\"/app.js\""},
                         Asset{"/app.js", "text/javascript", "/v1/read"},
                         Asset{"/style.css", "text/css", "flex-wrap"}}) {
    const Reply r = get(*server_, a.path);
    EXPECT_EQ(r.status, 200) << a.path;
    // rfind with position 0 can match only at the start, so this tests a prefix: "text/html" also
    // accepts "text/html; charset=utf-8".
    EXPECT_EQ(r.type.rfind(a.type, 0), 0u) << a.path << ": " << r.type;
    EXPECT_NE(r.body.find(a.holds), std::string::npos) << a.path;
  }
}

TEST_F(Http, NoRouteReachesAFile) {
  // The paths try climbing out with dots, plain and percent-encoded, and names close to real
  // routes. "/appxjs" would match "/app.js" if the dot were taken as a pattern's wildcard, and
  // "/v1/version/x" would match if a route's beginning were enough.
  for (const char* path : {"/nope", "/app.js/../../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd",
                           "/index.html", "/web/app.js", "/appxjs", "/v1/version/x"}) {
    expectError(get(*server_, path), 404, "no route");
  }
  expectError(get(*server_, "/v1/read"), 405, "POST the card");
}

// Each kind of body, named by its Content-Type or by ?input=, in each
// format, gives the contact the card holds.
TEST_F(Http, ReadsEveryKindInEveryFormat) {
  struct Case {
    std::string target, type, body, answerType, holds;
  };
  const std::string acme = example("cards/us-acme-widgets.json");
  const std::string hocr = example("images/de-bergmann-logistik.hocr");
  const std::string text = "Anna Nowak\nKierownik Sprzedaży\n\nWisła Technologie Sp. z o.o.\n"
                           "Tel: +48 12 345 67 89\nanna.nowak@wisla.pl\n";
  // Where ?input= and the Content-Type disagree, the parameter wins: the text sent as
  // application/json with ?input=text is read as text. Without ?format= the answer is JSON. The
  // CSV is checked twice, for its heading and for its row: "us-acme-widgets,,Jane,,Doe," has an
  // empty prefix, then the given name under the third heading.
  const std::vector<Case> cases = {
      {"/v1/read", "application/json", acme, "application/json", "\"name\": \"Jane Doe\""},
      {"/v1/read?format=json", "application/json; charset=utf-8", acme, "application/json",
       "\"company\": \"ACME WIDGETS lnc.\""},
      {"/v1/read?input=card&format=vcard", "application/octet-stream", acme,
       "text/vcard; charset=utf-8", "FN:Jane Doe\r\n"},
      {"/v1/read?format=overlay", "application/json", acme, "image/svg+xml",
       "data-field=\"name\""},
      {"/v1/read?format=csv", "application/json", acme, "text/csv; charset=utf-8",
       "Card,Name Prefix,Given Name,"},
      {"/v1/read?format=csv", "application/json", acme, "text/csv; charset=utf-8",
       "\r\nus-acme-widgets,,Jane,,Doe,"},
      {"/v1/read", "text/vnd.hocr+html", hocr, "application/json",
       "\"name\": \"Jürgen Weiß\""},
      {"/v1/read?input=hocr&format=vcard", "text/plain", hocr, "text/vcard; charset=utf-8",
       "ORG:Bergmann Logistik GmbH\r\n"},
      {"/v1/read?format=vcard&language=pl", "text/plain; charset=utf-8", text,
       "text/vcard; charset=utf-8", "EMAIL;TYPE=work:anna.nowak@wisla.pl\r\n"},
      {"/v1/read?input=text&language=pl", "application/json", text, "application/json",
       "\"title\": \"Kierownik Sprzedaży\""},
  };
  for (const Case& c : cases) {
    const Reply r = post(*server_, c.target, c.body, c.type);
    EXPECT_EQ(r.status, 200) << c.target << " " << c.type << ": " << r.body;
    // The whole type is compared here, charset included, unlike the prefix test for the page's
    // assets.
    EXPECT_EQ(r.type, c.answerType) << c.target << " " << c.type;
    EXPECT_NE(r.body.find(c.holds), std::string::npos) << c.target << " " << c.type << ":\n"
                                                        << r.body;
  }
}

// ?language= stands for the card's own language member.
TEST_F(Http, TheLanguageParameterOverridesTheCards) {
  const std::string acme = example("cards/us-acme-widgets.json");
  // The same card is sent twice and only the parameter differs, so the change from "en-US" to "de"
  // can come from nothing else.
  const Json own = Json::parse(post(*server_, "/v1/read", acme, "application/json").body);
  const Json given =
      Json::parse(post(*server_, "/v1/read?language=de", acme, "application/json").body);
  EXPECT_EQ(own["language"], "en-US");
  EXPECT_EQ(given["language"], "de");
}

TEST_F(Http, AnImageGivesItsGoldenFieldsAndItsOverlay) {
  const std::string png = example("images/us-northwind-analytics.png");
  const Reply json = post(*server_, "/v1/read", png, "image/png");
  ASSERT_EQ(json.status, 200) << json.body;
  const Json summary = Json::parse(json.body)["summary"];
  EXPECT_EQ(summary["name"], "Daniel Carter");
  EXPECT_EQ(summary["company"], "Northwind Analytics Inc.");

  // The body is sent as application/octet-stream, so ?input=image has to name its kind. The Accept
  // header asks for the overlay as PNG; the card overlay requested above without it comes as SVG.
  const Reply png2 = post(*server_, "/v1/read?input=image&format=overlay", png,
                          "application/octet-stream", {{"Accept", "image/png"}});
  ASSERT_EQ(png2.status, 200) << png2.body;
  EXPECT_EQ(png2.type, "image/png");
  // The first eight bytes are the PNG signature, which shows that the body is PNG data and not
  // merely labelled so.
  EXPECT_EQ(png2.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// Read in English first, the card's +49 and .de settle German, and the
// image is read again in German: the umlauts and the sharp s come out.
TEST_F(Http, AnImageWithoutALanguageIsReadAgainInTheOneItsNumbersName) {
  const std::string jpeg = example("images/de-bergmann-logistik.jpg");
  // Neither the target nor the Content-Type names a language, so the "de" expected below has to
  // come out of the reading itself.
  const Reply r = post(*server_, "/v1/read", jpeg, "image/jpeg");
  ASSERT_EQ(r.status, 200) << r.body;
  const Json j = Json::parse(r.body);
  EXPECT_EQ(j["language"], "de");
  EXPECT_EQ(j["summary"]["name"], "Jürgen Weiß");
  EXPECT_EQ(j["summary"]["address"][0], "Hauptstraße 12");
}

TEST_F(Http, BadRequestsAreAnsweredWithTheirStatusAndReason) {
  struct Case {
    std::string target, type, body;
    int status;
    std::string words;
  };
  const std::string acme = example("cards/us-acme-widgets.json");
  // A kind that is unknown or not supported gives 415; a known kind with an unreadable body, or a
  // bad parameter value, gives 400. The two broken PNGs differ: the first lacks the signature,
  // while the second has it and fails further on. Cases with empty words check no wording.
  const std::vector<Case> cases = {
      {"/v1/read", "application/json", "{\"blocks\": [", 400, "line"},
      {"/v1/read", "application/json", "{\"blocks\": 3}", 400, "blocks"},
      {"/v1/read", "text/vnd.hocr+html", "<html><body>no page</body></html>", 400, ""},
      {"/v1/read", "text/plain", "\xff\xfe broken\n", 400, "line 1: invalid UTF-8"},
      {"/v1/read", "text/plain", " \n\t\n", 400, "no text"},
      {"/v1/read", "image/png", "not an image at all", 400, "not a PNG, JPEG or TIFF"},
      {"/v1/read", "image/png", std::string("\x89PNG\r\n\x1a\n", 8) + "cut short", 400, ""},
      {"/v1/read", "application/json", "", 400, "empty"},
      {"/v1/read?language=klingon", "application/json", acme, 400, "unknown language"},
      {"/v1/read?format=pdf", "application/json", acme, 400, "unknown format"},
      {"/v1/read", "application/pdf", acme, 415, "application/pdf"},
      {"/v1/read?input=file", "application/json", acme, 415, "unknown input"},
  };
  for (const Case& c : cases) {
    // A failure inside expectError() is reported at the helper's own line, so the trace adds which
    // request it was. The body is cut to 20 bytes because some are whole cards.
    SCOPED_TRACE(c.target + " " + c.type + " " + c.body.substr(0, 20));
    expectError(post(*server_, c.target, c.body, c.type), c.status, c.words);
  }
  // No Content-Type and no ?input= (the client library always sends a
  // type, so the request is written by hand).
  const std::string raw = rawExchange(server_->port(),
                                      "POST /v1/read HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "Connection: close\r\nContent-Length: 2\r\n\r\n{}");
  EXPECT_EQ(raw.rfind("HTTP/1.1 415", 0), 0u) << raw;
  EXPECT_NE(raw.find("neither a Content-Type nor ?input="), std::string::npos) << raw;
}

TEST(HttpLimits, ABodyOverTheLimitIs413) {
  cfservice::Limits limits = roomyLimits();
  limits.maxBodyBytes = 1000;
  LiveServer server(limits);
  // 1001 spaces are one byte over the limit. They hold no text either, so getting 413 instead of
  // 400 shows that the size is judged before the content.
  expectError(post(server, "/v1/read", std::string(1001, ' '), "text/plain"), 413,
              "larger than the limit");
  // At the limit the body is read (and this one holds no card).
  expectError(post(server, "/v1/read", std::string(1000, ' '), "text/plain"), 400, "no text");
}

// Far below the body limit, a form-encoded body meets the HTTP library's
// own limit for form fields, and the message says what to send instead.
TEST_F(Http, AFormEncodedBodyOverEightKilobytesIs413) {
  // The example image must stay larger than 8192 bytes and below the body limit, or this test
  // would meet a different answer.
  expectError(post(*server_, "/v1/read?input=image", example("images/de-bergmann-logistik.jpg"),
                   "application/x-www-form-urlencoded"),
              413, "form-encoded body is limited to 8192 bytes");
}

TEST(HttpLimits, AnImageOverThePixelLimitIs413BeforeItIsDecoded) {
  cfservice::Limits limits = roomyLimits();
  // 1050 * 600 is 630000, so the limit of 629999 is exceeded by a single pixel. The first check
  // below looks for the image's count in the message, the second for the limit.
  limits.maxImagePixels = 1050 * 600 - 1;  // the example is 1050 by 600
  LiveServer server(limits);
  expectError(post(server, "/v1/read", example("images/us-northwind-analytics.png"), "image/png"),
              413, "630000 pixels");
  expectError(post(server, "/v1/read", example("images/pl-kowalczyk-bud.tif"), "image/tiff"), 413,
              "more than the limit of 629999");
}

TEST(HttpLimits, AReadPastTheTimeLimitIs503) {
  cfservice::Limits limits = roomyLimits();
  // One millisecond is far too short for recognizing an image, so the request is sure to run out
  // of time.
  limits.timePerRequest = std::chrono::milliseconds(1);
  LiveServer server(limits);
  expectError(post(server, "/v1/read", example("images/de-bergmann-logistik.jpg"), "image/jpeg"),
              503, "time limit");
}

// One worker and no queue: of several images sent at once, one is read
// and the others are turned away at once, with Retry-After.
TEST(HttpLimits, AFullQueueIs503) {
  cfservice::Limits limits = roomyLimits();
  limits.workers = 1;
  limits.queue = 0;
  LiveServer server(limits);
  const std::string jpeg = example("images/de-bergmann-logistik.jpg");
  std::vector<std::future<Reply>> replies;
  // launch::async gives each request its own thread at once. Under the default policy a call could
  // be put off until get(), and the requests would then run one after another and never find the
  // worker busy. The lambdas use `server` and `jpeg` by reference; both are declared before the
  // futures and so outlive them.
  for (int i = 0; i < 4; ++i) {
    replies.push_back(std::async(std::launch::async, [&] {
      return post(server, "/v1/read", jpeg, "image/jpeg");
    }));
  }
  int ok = 0, busy = 0;
  for (std::future<Reply>& f : replies) {
    const Reply r = f.get();
    if (r.status == 200) {
      ++ok;
    } else {
      expectError(r, 503, "busy");
      ++busy;
    }
  }
  // The counts are lower bounds because timing decides the split: a request that arrives after the
  // first image is done is read too, giving two and two instead of one and three.
  EXPECT_GE(ok, 1);
  EXPECT_GE(busy, 1);
  // The worker free again, the next read goes through.
  EXPECT_EQ(post(server, "/v1/read", example("cards/us-acme-widgets.json"), "application/json")
                .status,
            200);
}

}  // namespace
