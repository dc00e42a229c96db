#pragma once

#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "controls/PageControls.h"

namespace zolt {

// One part of a sizing report, in reading order. The view decides how it looks; this says what
// it holds.
struct ReportBlock {
  enum class Kind {
    Heading,  // text
    Values,   // rows of {label, value, unit}
    Figure,   // graph: the page's plot, drawn by the view
    Table,    // rows, the first of them the column headings
    Bullets,  // rows of one cell each
    Note,     // text
  };
  Kind kind = Kind::Note;
  std::string text;
  std::vector<std::vector<std::string>> rows;
  ControlId graph = 0;
};

// A whole report: the title block and the blocks below it.
struct ReportDocument {
  InterfaceLanguage language = InterfaceLanguage::English;
  std::string title;
  std::vector<std::string> titleLines;  // the page, the date, the program and its version
  std::string footer;                   // on every page, with the page number
  std::string pageNumber;               // "Page %1": "%1" stands for the number
  std::vector<ReportBlock> blocks;
};

}  // namespace zolt
