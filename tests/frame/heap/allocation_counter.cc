// The counting allocator of the heap-free tests.
#include "allocation_counter.h"

#include <stddef.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace heapcount {
namespace {

// Both atomics are constant-initialized, so they are valid even when malloc runs before the
// dynamic initializers of the program.
std::atomic<bool> g_counting{false};
std::atomic<long> g_operations{0};

// Runs inside malloc and free, so it must not allocate itself or it would recurse. Relaxed order
// is enough because fetch_add keeps the total exact and no other data is published through it.
inline void note() {
  if (g_counting.load(std::memory_order_relaxed)) {
    g_operations.fetch_add(1, std::memory_order_relaxed);
  }
}

}  // namespace
}  // namespace heapcount

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, size_t),
    void (*free_hook)(const volatile void*));

namespace heapcount {
namespace {
void onMalloc(const volatile void*, size_t) { note(); }
void onFree(const volatile void*) { note(); }
// The hooks are installed during static initialization, and a nonzero result means they were
// accepted.
const bool g_hooked =
    __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
}  // namespace

void start() {
  // Without hooks the count would stay at 0 and every heap-free expectation would pass for
  // nothing, so the run stops here.
  if (!g_hooked) std::abort();
  // Reset before enabling: in the other order an operation between the two stores would be wiped
  // from the count.
  g_operations = 0;
  g_counting = true;
}

}  // namespace heapcount

#else  // !__SANITIZE_ADDRESS__

extern "C" {
// The C library's own names for its allocator. Calling malloc from the replacement malloc would
// recurse forever.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);

void* malloc(size_t size) {
  heapcount::note();
  return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
  heapcount::note();
  return __libc_calloc(n, size);
}
// Counts as one operation whether the block grows in place, moves or starts from null.
void* realloc(void* p, size_t size) {
  heapcount::note();
  return __libc_realloc(p, size);
}
void free(void* p) {
  // Freeing null does nothing, so it is not counted; otherwise harmless cleanup of empty pointers
  // would look like heap use.
  if (p != nullptr) heapcount::note();
  __libc_free(p);
}
void* aligned_alloc(size_t alignment, size_t size) {
  heapcount::note();
  return __libc_memalign(alignment, size);
}
void* memalign(size_t alignment, size_t size) {
  heapcount::note();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  heapcount::note();
  void* p = __libc_memalign(alignment, size);
  // Failure is reported by the return value, and *out is left as it was.
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
}  // extern "C"

namespace {
void* allocate(size_t size) {
  // operator new must return a non-null pointer even for size 0, whereas malloc(0) may return null
  // and be mistaken for exhaustion. Going through the malloc above also counts each new exactly
  // once.
  void* p = malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* allocateAligned(size_t size, std::align_val_t al) {
  void* p = aligned_alloc(static_cast<size_t>(al), size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return malloc(n == 0 ? 1 : n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return malloc(n == 0 ? 1 : n); }
void* operator new(size_t n, std::align_val_t al) { return allocateAligned(n, al); }
void* operator new[](size_t n, std::align_val_t al) { return allocateAligned(n, al); }
// All the delete forms end in free, the aligned ones included, because blocks from memalign are
// released with free as well. One delete of a non-null pointer therefore adds one operation.
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }
void operator delete[](void* p, size_t) noexcept { free(p); }
void operator delete(void* p, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { free(p); }

namespace heapcount {
void start() {
  g_operations = 0;
  g_counting = true;
}
}  // namespace heapcount

#endif  // __SANITIZE_ADDRESS__

namespace heapcount {
long stop() {
  // Counting ends before the total is read, so whatever the caller does next is not added. The
  // total stays until the next start() clears it.
  g_counting = false;
  return g_operations.load();
}
}  // namespace heapcount
