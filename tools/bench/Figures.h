#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace halcyon::bench {

// Prints a figure beside its budget on a line of its own, and whether it keeps to it; a note says how the budget came.
void Print(std::string_view name, double value, std::string_view unit, double budget, std::string_view note = {});

double Median(std::vector<double> values);
// The value that this share of the values does not exceed.
double Percentile(std::vector<double> values, double share);

// Wall-clock milliseconds since it began.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _began).count();
  }

 private:
  std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
};

// Seconds of processor time that this process and its threads have spent.
double ProcessorSeconds();
// Of this process, in MiB.
double ResidentMemory();

}  // namespace halcyon::bench
