// Starting and stopping the service.
#include "service/serve_command.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <thread>

#include "service/server.h"

namespace cfservice {

void limitRecognizerThreads(char** argv) {
  if (getenv("OMP_THREAD_LIMIT") != nullptr) return;
  setenv("OMP_THREAD_LIMIT", "1", 1);
  execv("/proc/self/exe", argv);
}

bool parseListen(const std::string& listen, ServiceOptions* options) {
  const size_t colon = listen.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == listen.size()) return false;
  std::string host = listen.substr(0, colon);
  const std::string port = listen.substr(colon + 1);
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const int number = std::stoi(port);
  if (number > 65535) return false;
  options->host = host;
  options->port = number;
  return true;
}

int serve(const ServiceOptions& options, std::ostream& out, std::ostream& err) {
  // The signals go to one waiting thread, which stops the server; every
  // other thread (made after this) inherits the blocked mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  Server server(options);
  std::string error;
  if (!server.bind(&error)) {
    err << "cardfields serve: " << error << "\n";
    return 2;
  }
  const bool v6 = options.host.find(':') != std::string::npos;
  out << "cardfields: listening on http://" << (v6 ? "[" : "") << options.host
      << (v6 ? "]" : "") << ":" << server.port() << "/" << std::endl;
  std::thread waiter([&server, signals] {
    int signal = 0;
    sigwait(&signals, &signal);
    server.stop();
  });
  server.run();
  // run() also ends when the listening socket fails: wake the waiter (a
  // signal it did not take stays pending, blocked, until the exit).
  kill(getpid(), SIGTERM);
  waiter.join();
  return 0;
}

}  // namespace cfservice
