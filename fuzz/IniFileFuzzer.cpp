// CIniFile::ReadValue on an arbitrary key and arbitrary file content. The input's first line is
// the key, the rest is the motor file. Beyond memory errors it checks what the pages rely on: a
// value is valid UTF-8 of at most 259 characters without NUL or line end; the default shows only
// when the key is missing; several keys from one read answer like single reads; a later section
// holding the same key changes nothing; and the file is read through a link that stays in the
// catalogue folder, never through one that leads out of it to a file of the same content.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MemoryFile.h"
#include "database/IniFile.h"
#include "database/TextDecoding.h"

using zolt::fuzz::Require;

namespace {

constexpr std::string_view kDefaultA = "<default A>";
constexpr std::string_view kDefaultB = "<default B>";

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

bool StartsUtf16(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// scratch/Database/motor.mtr, the fuzzed file, and scratch/outside.mtr, a copy beside the
// catalogue folder; in the folder, links to both.
struct Catalogue {
  Catalogue()
      : database(MakeFolder(scratch.Path() + "/Database")),
        motor(database, "motor.mtr"),
        outside(scratch.Path(), "outside.mtr") {
    MakeLink("motor.mtr", "inside.mtr");
    MakeLink("../outside.mtr", "climbing.mtr");
    MakeLink(scratch.Path() + "/outside.mtr", "absolute.mtr");
  }

  static std::string MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0) zolt::fuzz::Fail("mkdir failed");
    return path;
  }
  void MakeLink(const std::string& target, const std::string& name) const {
    if (symlink(target.c_str(), (database + "/" + name).c_str()) != 0)
      zolt::fuzz::Fail("symlink failed");
  }
  zolt::CIniFile Through(const std::string& link) const { return zolt::CIniFile({database, link}); }

  zolt::fuzz::MemoryFolder scratch;
  std::string database;
  zolt::fuzz::MemoryFile motor;
  zolt::fuzz::MemoryFile outside;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Catalogue catalogue;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t keyEnd = input.find('\n');
  const std::string_view key = input.substr(0, keyEnd);
  const std::string_view content =
      keyEnd == std::string_view::npos ? std::string_view() : input.substr(keyEnd + 1);
  zolt::fuzz::MemoryFile& file = catalogue.motor;
  file.Fill(reinterpret_cast<const std::uint8_t*>(content.data()), content.size());

  const zolt::CIniFile ini(file.Path());
  const std::string value = ini.ReadValue(zolt::kMotorSection, key, kDefaultA);
  const std::string again = ini.ReadValue(zolt::kMotorSection, key, kDefaultB);
  const bool missing = value == kDefaultA && again == kDefaultB;
  Require(missing || value == again, "the default shows although the key is there");

  Require(zolt::IsValidUtf8(value), "the value is not valid UTF-8");
  Require(CharacterCount(value) <= 259, "the value is longer than 259 characters");
  Require(value.find('\0') == std::string::npos, "the value holds a NUL");
  Require(value.find('\n') == std::string::npos, "the value holds a line end");

  const std::vector<std::string> several =
      ini.ReadValues(zolt::kMotorSection, {"Inductance", key, key}, kDefaultA);
  Require(several.size() == 3 && several[1] == value && several[2] == value,
          "ReadValues answers unlike ReadValue");
  Require(several[0] == ini.ReadValue(zolt::kMotorSection, "Inductance", kDefaultA),
          "ReadValues answers unlike ReadValue for a fixed key");

  // The same content beside the folder is never reached; a default unlike the value tells.
  catalogue.outside.Fill(reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
  Require(catalogue.Through("inside.mtr").ReadValue(zolt::kMotorSection, key, kDefaultA) == value,
          "a link inside the catalogue folder reads otherwise");
  const std::string_view unread = value == kDefaultA ? kDefaultB : kDefaultA;
  for (const char* link : {"climbing.mtr", "absolute.mtr"}) {
    Require(catalogue.Through(link).ReadValue(zolt::kMotorSection, key, unread) == unread,
            "a link out of the catalogue folder was followed");
  }

  // Appended text must not change how the earlier text decodes: keep to files read as UTF-8 or
  // GBK, and to keys that keep valid UTF-8 valid. Another section never matters; a repeat of the
  // section only when the file has the key (else the repeat may be the first of its name).
  if (!StartsUtf16(content) && zolt::IsValidUtf8(key)) {
    std::string extended(content);
    extended.append("\n[Other]\n").append(key).append("=appended\n");
    if (!missing) extended.append("[Motor_Parameters]\n").append(key).append("=appended\n");
    file.Fill(reinterpret_cast<const std::uint8_t*>(extended.data()), extended.size());
    Require(ini.ReadValue(zolt::kMotorSection, key, kDefaultA) == value,
            "a later section changed the value");
  }
  return 0;
}
