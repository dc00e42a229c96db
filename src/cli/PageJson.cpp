/*
 * Builds the page's JSON object from a PageSnapshot, in a fixed member order because ordered_json
 * keeps insertion order. It then turns the object into one line with JsonLine, and splices the
 * candidates array into that line as text. Plot and AddFields turn the snapshot's plots and field
 * lists into JSON members.
 */
#include "cli/PageJson.h"

#include <nlohmann/json.hpp>

#include "cli/ComparisonOutput.h"
#include "cli/JsonLine.h"

namespace zolt::cli {
namespace {

using Json = nlohmann::ordered_json;

Json Plot(const PlotShown& plot) {
  // An undrawn plot becomes JSON null, not an empty object.
  if (!plot.drawn) return nullptr;
  Json points = Json::array();
  // Each point is a two-element array, [x, y].
  for (const PlotPoint& point : plot.points) points.push_back({point.x, point.y});
  return {{"range", plot.range}, {"points", std::move(points)}};
}

void AddFields(Json& object, const std::vector<FieldShown>& fields, std::size_t from,
               std::size_t to) {
  // The range is clamped to the vector's size, so a results list shorter than two fields adds only
  // what it has. A key seen twice keeps its first position but takes the later text.
  for (std::size_t i = from; i < to && i < fields.size(); ++i) {
    object[std::string(fields[i].key)] = fields[i].text;
  }
}

}  // namespace

std::string PageJson(const PageSnapshot& page, const std::vector<ComparisonRow>* candidates) {
  // Required RMS and peak, the Calculated column, then the four times.
  Json results = Json::object();
  AddFields(results, page.results, 0, 2);
  for (const ConditionShown& row : page.conditions) results[std::string(row.key)] = row.calculated;
  AddFields(results, page.results, 2, page.results.size());

  Json motor = Json::object();
  AddFields(motor, page.motor, 0, page.motor.size());
  Json application = Json::object();
  AddFields(application, page.application, 0, page.application.size());

  Json json = Json::object();
  json["messages"] = page.messages;
  json["results"] = std::move(results);
  json["velocity_plot"] = Plot(page.velocityPlot);
  json["load_plot"] = Plot(page.loadPlot);
  json["suitable_motors"] = page.suitableMotors.entries;
  // A selection of -1 or below means none is selected and is written as null.
  json["selected_suitable"] =
      page.suitableMotors.selection >= 0 ? Json(page.suitableMotors.selection) : Json(nullptr);
  json["motor"] = std::move(motor);
  json["application"] = std::move(application);
  // The object always has members at this point, so the spliced text can always start with a
  // comma.
  std::string line = JsonLine(json);
  // The last member, written as text of its own: one object per motor of the search.
  if (candidates != nullptr)
    line.insert(line.size() - 2, ", \"candidates\": " + CandidatesJson(*candidates));
  // The insert position size() - 2 sits before the last two characters, the closing brace and the
  // line end, so "candidates" becomes the object's last member.
  return line;
}

}  // namespace zolt::cli
