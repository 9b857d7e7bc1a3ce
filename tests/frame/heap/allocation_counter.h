// Counts every heap allocation and release made by any code in the process
// (the library included) while a watch is running. In an ordinary build
// malloc, calloc, realloc, free, aligned_alloc, posix_memalign, memalign and
// every global operator new and delete are replaced in this executable and
// forward to the C library's allocator; under AddressSanitizer, whose
// allocator stands in their place, its allocation hooks count instead.
#ifndef CARDFIELDS_TESTS_FRAME_HEAP_ALLOCATION_COUNTER_H_
#define CARDFIELDS_TESTS_FRAME_HEAP_ALLOCATION_COUNTER_H_

namespace heapcount {

// Heap operations (allocations plus releases) seen while `body` ran.
template <typename Body>
long operationsDuring(Body&& body);

void start();
long stop();

template <typename Body>
long operationsDuring(Body&& body) {
  start();
  body();
  return stop();
}

}  // namespace heapcount

#endif  // CARDFIELDS_TESTS_FRAME_HEAP_ALLOCATION_COUNTER_H_
