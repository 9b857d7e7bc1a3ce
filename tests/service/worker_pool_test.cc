// The worker pool admits workers + queue jobs and no more, runs each on a
// worker's own state, frees a place before the job's answer is handed
// over, and runs the jobs it admitted before it is gone.
#include "service/worker_pool.h"

#include <atomic>
#include <future>
#include <set>

#include <gtest/gtest.h>

namespace {

struct State {
  int id;
};

TEST(WorkerPool, AdmitsItsCapacityAndNoMore) {
  std::atomic<int> made{0};
  auto owned = std::make_unique<cfservice::WorkerPool<State>>(
      2, 1, [&] { return std::make_unique<State>(State{made++}); });
  cfservice::WorkerPool<State>& pool = *owned;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<int> ran{0};
  std::mutex m;
  std::set<int> states;
  auto blocked = [&](State& s) -> std::function<void()> {
    gate.wait();
    std::lock_guard<std::mutex> lock(m);
    states.insert(s.id);
    ++ran;
    return nullptr;
  };
  EXPECT_TRUE(pool.submit(blocked));
  EXPECT_TRUE(pool.submit(blocked));
  EXPECT_TRUE(pool.submit(blocked));  // waits in the queue
  EXPECT_FALSE(pool.submit(blocked)) << "two running and one waiting fill it";
  release.set_value();
  // Once a job's answer is handed over, its place is free again.
  std::promise<void> answered;
  while (!pool.submit([&](State&) -> std::function<void()> {
    return [&] { answered.set_value(); };
  })) {
    std::this_thread::yield();
  }
  answered.get_future().wait();
  std::promise<void> again;
  EXPECT_TRUE(pool.submit([&](State&) -> std::function<void()> {
    return [&] { again.set_value(); };
  }));
  again.get_future().wait();
  owned.reset();  // runs what is left, then joins the workers
  EXPECT_EQ(ran, 3);
  EXPECT_EQ(made, 2);
  EXPECT_LE(states.size(), 2u);
}

}  // namespace
