/*
 * Runs the built motorsizer as a child process through posix_spawn, with its standard output and
 * error sent to two files in a scratch folder, then waits for it and returns its exit status and
 * both outputs in a ProgramRun. The scratch folder is a local of the call, so the files stay in
 * place until both have been read back.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/ScratchFolder.h"

extern char** environ;

namespace zolt::testing {
namespace {

// A file that cannot be opened reads as an empty string; binary mode keeps the bytes unchanged.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

ProgramRun RunMotorsizer(const std::vector<std::string>& arguments) {
  const ScratchFolder outputs;
  const std::string outPath = outputs.Path() + "/out";
  const std::string errPath = outputs.Path() + "/err";

  std::vector<std::string> argvStrings{ZOLT_MOTORSIZER};
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into argvStrings, so argvStrings must not grow after this loop, and exec needs the
  // trailing null to end the list.
  for (std::string& argument : argvStrings) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child opens these files itself before the program starts and truncates anything already in
  // them.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // posix_spawn returns an error number rather than setting errno. The file actions can be
  // destroyed once this call returns.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  if (spawned != 0) {
    // On failure the test is marked failed but goes on, with status -1 and empty outputs.
    ADD_FAILURE() << "cannot start " << argv[0];
    return run;
  }
  int waitStatus = 0;
  // Waiting first means both files are complete when read. A signal death leaves status at -1.
  waitpid(pid, &waitStatus, 0);
  if (WIFEXITED(waitStatus)) run.status = WEXITSTATUS(waitStatus);
  run.out = ReadWhole(outPath);
  run.err = ReadWhole(errPath);
  return run;
}

}  // namespace zolt::testing
