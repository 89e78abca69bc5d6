/*
 * Prints measured figures beside their budgets and supplies the numbers: medians, percentiles,
 * processor time and resident memory. Where there is nothing to measure the result is NAN, which
 * Print reports as missed.
 */
#include "Figures.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace halcyon::bench {
namespace {

std::string Amount(double value, std::string_view unit) {
  // Small values keep more digits: 9.5 prints as 9.50, 42 as 42.0 and 250 as 250.
  const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
  return fmt::format("{:.{}f} {}", value, decimals, unit);
}

}  // namespace

void Print(std::string_view name, double value, std::string_view unit, double budget, std::string_view note) {
  const std::string budgetText = Amount(budget, unit) + (note.empty() ? "" : fmt::format(" ({})", note));
  // An infinite budget accepts any finite value, but never NAN.
  std::cout << fmt::format("{:<46} {:>10}   budget {:<30} {}", name, Amount(value, unit), budgetText,
                           std::isfinite(value) && value <= budget ? "ok" : "MISSED")
            << '\n'
            << std::flush;
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  std::ranges::sort(values);
  // The nearest rank: for the median of 7 values, 3.5 rounds up to 4, which is index 3.
  const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this figure in kB, hence the division.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return NAN;
}

}  // namespace halcyon::bench
