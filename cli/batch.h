// Batch parsing on threads: one card per input line (JSON Lines), one
// result per output line in input order (batch_record.h has the records).
#ifndef CARDFIELDS_CLI_BATCH_H_
#define CARDFIELDS_CLI_BATCH_H_

#include <istream>
#include <ostream>

#include "cli/batch_record.h"

namespace cfhost {

// The run on options.threads threads (options.processes is not used).
// Throws BatchError when it cannot finish.
BatchStats runBatch(std::istream& in, std::ostream& out, const BatchOptions& options);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_BATCH_H_
