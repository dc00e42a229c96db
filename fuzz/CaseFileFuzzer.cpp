// The sizing-case reader on arbitrary file content, and what it reads put on both pages. Beyond
// memory errors it checks: reading the file and reading its bytes agree; a refusal names a slot
// of a file fault; a case written out reads back equal; a case put on a page shows every entry
// text as the case holds it (or the "0" a calculation shows for it), with the profile and "Return
// Move" marks it asks for.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "MemoryFile.h"
#include "case/CaseFile.h"
#include "case/CaseFormat.h"
#include "controls/ControlIds.h"
#include "numbers/TextToNumber.h"
#include "pages/CaseOnPage.h"
#include "pages/HeadlessWindow.h"

using zolt::fuzz::Require;

namespace {

bool IsFileFault(zolt::MessageSlot slot) {
  const int number = static_cast<int>(slot);
  return number >= static_cast<int>(zolt::MessageSlot::CaseNotJson) &&
         number <= static_cast<int>(zolt::MessageSlot::CaseUnreadable);
}

void CheckOnPage(zolt::HeadlessWindow& window, const zolt::PageCase& pageCase) {
  window.Page().ResetToStart();
  window.Controls().ClearMessages();
  zolt::ApplyPageCase(window.Page(), pageCase, window.Messages());
  const zolt::PageCase shown = zolt::CapturePage(window.Controls(), window.Kind());
  // A calculation shows a blank or zero optional entry as the "0" it read.
  for (const auto& [key, text] : pageCase.entries) {
    const std::string& now = shown.entries.at(key);
    Require(now == text || (now == "0" && zolt::TextToNumber(text) == 0.0),
            "an entry shows another text than the case holds");
  }
  Require(shown.triangular == pageCase.triangular, "the profile radio is not the case's");
  Require(shown.returnMove == pageCase.returnMove, "Return Move is not the case's");
  Require(window.Controls().Messages().empty(), "putting a case on a page showed a message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zolt::fuzz::MemoryFolder folder;
  static zolt::fuzz::MemoryFile file(folder.Path(), "case.zms");
  static zolt::HeadlessWindow linear(zolt::MotorKind::Linear, ZOLT_PAGE_CATALOGUE,
                                     zolt::InterfaceLanguage::English);
  static zolt::HeadlessWindow rotary(zolt::MotorKind::Rotary, ZOLT_PAGE_CATALOGUE,
                                     zolt::InterfaceLanguage::English);
  file.Fill(data, size);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto fromFile = zolt::ReadCaseFile(file.Path().folder + "/" + file.Path().relative);
  const auto fromBytes = zolt::CaseFromText(bytes);
  if (size >= zolt::kMaxCaseFileBytes) {
    const auto* fault = std::get_if<zolt::CaseFault>(&fromFile);
    Require(fault != nullptr && fault->slot == zolt::MessageSlot::CaseTooLarge,
            "a file of 1 MiB or more was not refused for its size");
    return 0;
  }
  if (const auto* fault = std::get_if<zolt::CaseFault>(&fromBytes)) {
    Require(IsFileFault(fault->slot), "a refusal names no file fault");
    const auto* fileFault = std::get_if<zolt::CaseFault>(&fromFile);
    Require(fileFault != nullptr && fileFault->slot == fault->slot &&
                fileFault->detail == fault->detail,
            "the file and its bytes are refused differently");
    return 0;
  }
  const zolt::SizingCase& read = std::get<zolt::SizingCase>(fromBytes);
  const auto* readFromFile = std::get_if<zolt::SizingCase>(&fromFile);
  Require(readFromFile != nullptr && *readFromFile == read, "the file and its bytes differ");

  const auto again = zolt::CaseFromText(zolt::CaseToText(read));
  const auto* reread = std::get_if<zolt::SizingCase>(&again);
  Require(reread != nullptr && *reread == read, "a case written out does not read back equal");

  CheckOnPage(linear, read.linear);
  CheckOnPage(rotary, read.rotary);
  return 0;
}
