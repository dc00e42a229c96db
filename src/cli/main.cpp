// motorsizer: the sizing page, the inertia calculator and the catalogue, without a window.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/RunCommand.h"

namespace {

bool Write(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program name; when argc is 0 the range is empty.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const zolt::cli::CommandOutput output =
      zolt::cli::RunCommand(zolt::cli::ParseCommandLine(arguments));
  // The error text goes out first and its write result is not looked at; only stdout decides the
  // failure status.
  Write(stderr, output.error);
  // A failed flush counts as a failed write, since buffered output may only reach stdout then.
  if (!Write(stdout, output.out) || std::fflush(stdout) != 0) {
    Write(stderr, "motorsizer: the output could not be written\n");
    return zolt::cli::kUsage;
  }
  return output.status;
}
