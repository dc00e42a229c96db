// The sizing-case file: what it holds reads back unchanged, each kind of bad file is refused
// with its own message slot, and a save that dies half-way leaves the previous file as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <variant>

#include "WithoutRootPrivileges.h"
#include "case/CaseFile.h"
#include "case/CaseFormat.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

using testing::ScratchFolder;

// Every member set away from what a new page shows, with texts a JSON writer must escape.
SizingCase EveryMemberSet() {
  SizingCase c;
  c.linear.triangular = true;
  c.linear.preferTime = true;
  c.linear.returnMove = true;
  c.rotary.preferVelocity = true;
  c.rotary.preferAcceleration = true;
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    int n = 0;
    for (const std::string_view key : EntryKeys(kind))
      c.Page(kind).entries[std::string(key)] = std::to_string(++n) + ".5 \"q\" \\ 毫米\t";
  }
  c.linear.safetyFactor = "50%";
  c.linear.family = "ZLT Tubular";
  c.linear.motor = "ZLT-0055";
  c.rotary.safetyFactor = "0%";
  c.rotary.family = "族/一";
  c.rotary.motor = "--Any--";
  return c;
}

std::string ValidText() { return CaseToText(EveryMemberSet()); }

// The valid text with one piece replaced.
std::string ValidTextWith(const std::string& from, const std::string& to) {
  std::string text = ValidText();
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(CaseFileTest, WhatIsWrittenReadsBackEqual) {
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/axis.zms";
  ASSERT_EQ(WriteFileAtomically(path, ValidText()), "");
  const auto read = ReadCaseFile(path);
  ASSERT_TRUE(std::holds_alternative<SizingCase>(read));
  EXPECT_EQ(std::get<SizingCase>(read), EveryMemberSet());
  // An ordinary document: the user's umask decides, not the temporary file's private mode.
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(CaseFileTest, BadContentIsRefusedWithItsOwnMessage) {
  const struct {
    const char* what;
    std::string bytes;
    MessageSlot slot;
    std::string detail;
  } rows[] = {
      {"plain text", "motor sizing notes\n", MessageSlot::CaseNotJson, ""},
      {"bytes that are no UTF-8", ValidTextWith("ZLT Tubular", "\xff\xfe"),
       MessageSlot::CaseNotJson, ""},
      {"a number beyond any double", ValidTextWith("\"version\": 1", "\"version\": 2e308"),
       MessageSlot::CaseNotJson, ""},
      {"empty file", "", MessageSlot::CaseTruncated, ""},
      {"cut in half", ValidText().substr(0, ValidText().size() / 2), MessageSlot::CaseTruncated,
       ""},
      {"JSON that is no object", "[1, 2]", MessageSlot::CaseWrongContent, ""},
      {"another program's JSON", R"({"format": "other", "version": 1})",
       MessageSlot::CaseWrongContent, "/format"},
      {"a flag as text", ValidTextWith("\"return_move\": true", "\"return_move\": \"yes\""),
       MessageSlot::CaseWrongContent, "/linear/return_move"},
      {"an entry as a number",
       ValidTextWith(R"("payload": "5.5 \"q\" \\ 毫米\t")", R"("payload": 5.5)"),
       MessageSlot::CaseWrongContent, "/linear/entries/payload"},
      {"an unknown profile", ValidTextWith("\"triangular\"", "\"sinusoidal\""),
       MessageSlot::CaseWrongContent, "/linear/profile"},
      {"a misspelt member", ValidTextWith("\"family\"", "\"famliy\""),
       MessageSlot::CaseWrongContent, "/linear/famliy"},
      {"an entry the rotary page lacks",
       ValidTextWith("\"s_curve\": \"9.5", "\"incline\": \"0\", \"s_curve\": \"9.5"),
       MessageSlot::CaseWrongContent, "/rotary/entries/incline"},
      {"version zero", ValidTextWith("\"version\": 1", "\"version\": 0"),
       MessageSlot::CaseWrongContent, "/version"},
      {"version as text", ValidTextWith("\"version\": 1", "\"version\": \"1\""),
       MessageSlot::CaseWrongContent, "/version"},
      {"a newer version, laid out otherwise",
       R"({"format": "ZoltMotorSizer sizing case", "version": 2, "pages": []})",
       MessageSlot::CaseNewerVersion, "2"},
  };
  const ScratchFolder folder;
  for (const auto& row : rows) {
    const auto read = ReadCaseFile(folder.Write("case.zms", row.bytes));
    ASSERT_TRUE(std::holds_alternative<CaseFault>(read)) << row.what;
    EXPECT_EQ(std::get<CaseFault>(read).slot, row.slot) << row.what;
    if (!row.detail.empty()) {
      EXPECT_EQ(std::get<CaseFault>(read).detail, row.detail) << row.what;
    }
  }
}

TEST(CaseFileTest, FilesThatAreNoCaseAreRefusedUnread) {
  const ScratchFolder folder;
  const std::string fifo = folder.Path() + "/pipe.zms";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(chmod(fifo.c_str(), 0666), 0);  // readable by anyone: only its kind refuses it
  std::string large = ValidText();
  large.resize(kMaxCaseFileBytes, ' ');
  const std::string unreadable = folder.Write("locked.zms", ValidText());
  ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
  const struct {
    const char* what;
    std::string path;
    MessageSlot slot;
  } rows[] = {
      {"a folder", folder.Path(), MessageSlot::CaseIsFolder},
      // Nobody writes to it: a reader that waited for a writer would hang here.
      {"a pipe", fifo, MessageSlot::CaseNotRegularFile},
      {"a device", "/dev/zero", MessageSlot::CaseNotRegularFile},
      {"exactly 1 MiB", folder.Write("large.zms", large), MessageSlot::CaseTooLarge},
      {"no such file", folder.Path() + "/missing.zms", MessageSlot::CaseUnreadable},
      {"no read permission", unreadable, MessageSlot::CaseUnreadable},
  };
  // One byte less is a size a case may have; its padding is JSON white space.
  large.resize(kMaxCaseFileBytes - 1);
  EXPECT_TRUE(std::holds_alternative<SizingCase>(ReadCaseFile(folder.Write("fits.zms", large))));

  const testing::WithoutRootPrivileges asAUser;
  for (const auto& row : rows) {
    const auto read = ReadCaseFile(row.path);
    ASSERT_TRUE(std::holds_alternative<CaseFault>(read)) << row.what;
    EXPECT_EQ(std::get<CaseFault>(read).slot, row.slot) << row.what;
  }
}

// A child process saves a larger case over `path` with a file-size limit below its size: the
// write stops half-way, by the signal that ends the process or by an error.
int SaveInChildUnderSizeLimit(const std::string& path, bool survivesTheLimit) {
  const pid_t child = fork();
  if (child == 0) {
    if (survivesTheLimit) std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{512, 512};
    setrlimit(RLIMIT_FSIZE, &limit);
    SizingCase bigger = EveryMemberSet();
    bigger.linear.family.assign(4000, 'x');
    _exit(WriteFileAtomically(path, CaseToText(bigger)).empty() ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(CaseFileTest, ASaveThatDiesHalfWayLeavesThePreviousFile) {
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/axis.zms";
  ASSERT_EQ(WriteFileAtomically(path, ValidText()), "");

  const int killed = SaveInChildUnderSizeLimit(path, false);
  ASSERT_TRUE(WIFSIGNALED(killed));
  EXPECT_EQ(WTERMSIG(killed), SIGXFSZ);
  const int failed = SaveInChildUnderSizeLimit(path, true);
  ASSERT_TRUE(WIFEXITED(failed));
  EXPECT_EQ(WEXITSTATUS(failed), 3);

  const auto read = ReadCaseFile(path);
  ASSERT_TRUE(std::holds_alternative<SizingCase>(read));
  EXPECT_EQ(std::get<SizingCase>(read), EveryMemberSet());
}

}  // namespace
}  // namespace zolt
