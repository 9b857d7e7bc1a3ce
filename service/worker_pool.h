// A fixed set of worker threads with a bounded queue of jobs. Each worker
// owns a state made once by the factory (a reader with its converters and
// recognizers), so that no state is shared between threads. A job is
// admitted only while fewer than workers + queue jobs are waiting or
// running; the caller answers "busy" when it is not. A job returns what is
// to be done once its place is free again (handing its answer over), so
// that whoever waits for the answer finds the place free.
#ifndef CARDFIELDS_SERVICE_WORKER_POOL_H_
#define CARDFIELDS_SERVICE_WORKER_POOL_H_

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cfservice {

template <typename State>
class WorkerPool {
 public:
  using Done = std::function<void()>;
  using Job = std::function<Done(State&)>;

  WorkerPool(unsigned workers, unsigned queue, std::function<std::unique_ptr<State>()> make)
      : capacity_(workers + queue) {
    for (unsigned i = 0; i < workers; ++i) {
      threads_.emplace_back([this, state = make()]() mutable { run(*state); });
    }
  }
  ~WorkerPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False, and the job dropped, when the pool already holds its capacity.
  bool submit(Job job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (admitted_ >= capacity_ || stopping_) return false;
      ++admitted_;
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
  }

 private:
  void run(State& state) {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      Done done = job(state);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        --admitted_;
      }
      if (done) done();
    }
  }

  const unsigned capacity_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  unsigned admitted_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_WORKER_POOL_H_
