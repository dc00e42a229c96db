// The read floor of a family search: every motor file of the family opened, read once and
// closed, with nothing else done. No search can beat it, so the searches are measured against it.
//
//   zolt_bench_read_floor CATALOGUE FAMILY RUNS [FAMILY...]
//
// Reads the motor lists of the families (not timed), reads every motor file once as a warm-up,
// then prints "floor_ms <ms>" for each of RUNS timed passes. Several families: the floor of the
// all-family search.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Report.h"
#include "database/DatabasePath.h"
#include "database/ListFile.h"
#include "numbers/TextToNumber.h"

namespace {

// Motor files are a few hundred bytes; one read takes a whole one.
std::size_t ReadEveryFile(const std::vector<std::string>& paths) {
  static char buffer[65536];
  std::size_t bytes = 0;
  for (const std::string& path : paths) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) bytes += static_cast<std::size_t>(count);
    close(fd);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: zolt_bench_read_floor CATALOGUE FAMILY RUNS [FAMILY...]\n", stderr);
    return 2;
  }
  const std::string catalogue = argv[1];
  std::vector<const char*> families = {argv[2]};
  for (int i = 4; i < argc; ++i) families.push_back(argv[i]);
  std::vector<std::string> motors;
  for (const char* family : families) {
    const std::size_t before = motors.size();
    if (!zolt::ReadListFile(zolt::DatabasePath(catalogue, family, ".dat"), motors) ||
        motors.size() == before) {
      std::fprintf(stderr, "no motor list for the family \"%s\" in that catalogue\n", family);
      return 1;
    }
  }
  std::vector<std::string> paths;
  paths.reserve(motors.size());
  for (const std::string& motor : motors) paths.push_back(catalogue + "/" + motor + ".mtr");

  const int runs = static_cast<int>(zolt::TextToNumber(argv[3]));
  const std::size_t bytes = ReadEveryFile(paths);
  zolt::bench::ReportCount("files", static_cast<std::int64_t>(paths.size()));
  zolt::bench::ReportCount("bytes", static_cast<std::int64_t>(bytes));
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    ReadEveryFile(paths);
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    zolt::bench::Report("floor_ms", elapsed.count());
  }
  return 0;
}
