#include "cli/HelpText.h"

#include <algorithm>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/OptionDeclarations.h"
#include "cli/TextColumns.h"

namespace zolt::cli {
namespace {

constexpr std::size_t kDescriptionColumn = 27;
constexpr std::size_t kLineWidth = 98;

// A text broken at blanks into lines of at most `width` columns where the words allow it; its
// own line ends stay.
std::string Wrapped(const std::string& text, std::size_t width) {
  std::string out;
  std::size_t column = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.find('\n', start));
    const std::string_view word = std::string_view(text).substr(start, end - start);
    if (column > 0 && column + 1 + DisplayWidth(word) > width) {
      out += '\n';
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += DisplayWidth(word);
    if (end < text.size() && text[end] == '\n') {
      out += '\n';
      column = 0;
    }
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return out;
}

// CLI11 puts blank lines of its own between the parts of a help, some of them indented, and
// more than one in places; here each part is one blank line from the next.
std::string OneBlankLineApart(const std::string& text) {
  std::string out;
  bool lastWasBlank = true;  // no blank line at the top either
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    const bool blank = line.find_first_not_of(' ') == std::string_view::npos;
    if (!blank || !lastWasBlank) {
      out += blank ? std::string_view() : line;
      out += '\n';
    }
    lastWasBlank = blank;
    start = end + 1;
  }
  if (out.ends_with("\n\n")) out.pop_back();
  return out;
}

std::string Indented(const std::string& text, std::size_t by) {
  const std::string margin(by, ' ');
  std::string out = margin;
  for (const char c : text) {
    out += c;
    if (c == '\n') out += margin;
  }
  return out;
}

// CLI11's layout, with the descriptions wrapped under their column and every subcommand's notes
// kept where it is shown.
class HelpLayout final : public CLI::Formatter {
 public:
  HelpLayout() { column_width(kDescriptionColumn); }

  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    return OneBlankLineApart(CLI::Formatter::make_help(app, std::move(name), mode));
  }

  // The description of the program or a subcommand, a blank line from what follows.
  std::string make_description(const CLI::App* app) const override {
    const std::string& description = app->get_description();
    return description.empty() ? "" : Wrapped(description, kLineWidth) + "\n\n";
  }

  std::string make_option_desc(const CLI::Option* option) const override {
    return Wrapped(option->get_description(), kLineWidth - get_column_width());
  }

  // A subcommand's own help ends with the exit status, the footer of the whole program.
  std::string make_footer(const CLI::App* app) const override {
    std::string footer = CLI::Formatter::make_footer(app);
    if (app->get_parent() != nullptr) footer += "\n" + make_footer(app->get_parent());
    return footer;
  }

  // In the whole program's help, each subcommand with its notes.
  std::string make_expanded(const CLI::App* subcommand) const override {
    std::string out = CLI::Formatter::make_expanded(subcommand);
    if (!subcommand->get_footer().empty())
      out += "\n" + Indented(subcommand->get_footer(), 2) + "\n";
    return out;
  }
};

}  // namespace

std::string HelpText(std::optional<Subcommand> topic) {
  OptionTargets unused;
  const std::unique_ptr<CLI::App> motorsizer = DeclareOptions(unused);
  const auto layout = std::make_shared<HelpLayout>();
  motorsizer->formatter(layout);
  for (CLI::App* subcommand : motorsizer->get_subcommands({})) subcommand->formatter(layout);
  if (!topic) return motorsizer->help("", CLI::AppFormatMode::All);
  return motorsizer->get_subcommand(std::string(SubcommandName(*topic)))
      ->help(motorsizer->get_name());
}

}  // namespace zolt::cli
