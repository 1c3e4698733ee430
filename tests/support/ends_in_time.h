// A guard that fails a test whose step does not end in time, such as an open stuck on a FIFO.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>

namespace testsupport {

// Runs the step on a thread of its own and answers whether it ended within five seconds. A step
// caught in the open of a FIFO is let go by opening the FIFO's other end, so a failing case still
// ends.
inline bool EndsWithoutWaiting(const std::string& fifo, const std::function<void()>& step) {
  std::future<void> done = std::async(std::launch::async, step);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  done.wait();
  return false;
}

}  // namespace testsupport
