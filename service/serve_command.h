// `cardfields serve`: parses the listening address, starts the service and
// serves until SIGINT or SIGTERM, after printing
// "cardfields: listening on http://HOST:PORT/" on `out` (the port chosen
// when PORT is 0).
#ifndef CARDFIELDS_SERVICE_SERVE_COMMAND_H_
#define CARDFIELDS_SERVICE_SERVE_COMMAND_H_

#include <ostream>
#include <string>

#include "service/limits.h"

namespace cfservice {

// Each worker recognises an image on one thread: the recognizer's OpenMP
// threads, as many as cores for every worker, would otherwise contend
// (a read taking seconds instead of a fraction of one). The OpenMP runtime
// reads its limit when the program loads, so when OMP_THREAD_LIMIT is not
// set this sets it to 1 and starts the program again with `argv`; it
// returns only when the variable was set already (or the restart failed).
void limitRecognizerThreads(char** argv);

// "127.0.0.1:8080", "[::1]:8080", "0.0.0.0:0" into host and port; false for
// anything else (no port, a port over 65535).
bool parseListen(const std::string& listen, ServiceOptions* options);

// Exit status 0 after a signal, 2 when the address cannot be bound.
int serve(const ServiceOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_SERVE_COMMAND_H_
