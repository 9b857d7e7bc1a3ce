// Batch parsing on threads: one card per input line (JSON Lines), one
// result per output line in input order (batch_record.h has the records).
#ifndef CARDFIELDS_CLI_BATCH_H_
#define CARDFIELDS_CLI_BATCH_H_

#include <ostream>

#include "cli/batch_record.h"
#include "cli/program_io.h"

namespace cfhost {

// The run on options.threads threads (options.processes is not used).
// Stops early, saying why in the stats, when the input cannot be read or
// the output fails (`out` fails); throws BatchError when it cannot finish
// otherwise (a thread that cannot start, no memory for a chunk).
BatchStats runBatch(InputFile& in, std::ostream& out, const BatchOptions& options);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_BATCH_H_
