// Batch parsing on worker processes: the same records as the threads of
// batch.h write, byte for byte, from options.processes forked workers.
#ifndef CARDFIELDS_CLI_BATCH_PROCESSES_H_
#define CARDFIELDS_CLI_BATCH_PROCESSES_H_

#include <ostream>

#include "cli/batch_record.h"
#include "cli/program_io.h"

namespace cfhost {

// Forks the workers first, so call it before any other thread of the
// program starts. Stops early as runBatch does; throws BatchError when a
// worker dies or cannot start.
BatchStats runBatchInProcesses(InputFile& in, std::ostream& out, const BatchOptions& options);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_BATCH_PROCESSES_H_
