#include "cli/PageJson.h"

#include "cli/JsonWriter.h"

namespace zolt::cli {
namespace {

void WritePlot(JsonWriter& json, const PlotShown& plot) {
  if (!plot.drawn) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("range");
  json.BeginArray();
  for (const double bound : plot.range) json.Number(bound);
  json.EndArray();
  json.Key("points");
  json.BeginArray();
  for (const PlotPoint& point : plot.points) {
    json.BeginArray();
    json.Number(point.x);
    json.Number(point.y);
    json.EndArray();
  }
  json.EndArray();
  json.EndObject();
}

void WriteFields(JsonWriter& json, const std::vector<FieldShown>& fields, std::size_t from,
                 std::size_t to) {
  for (std::size_t i = from; i < to && i < fields.size(); ++i) {
    json.Key(fields[i].key);
    json.String(fields[i].text);
  }
}

}  // namespace

std::string PageJson(const PageSnapshot& page) {
  JsonWriter json;
  json.BeginObject();

  json.Key("messages");
  json.BeginArray();
  for (const std::string& message : page.messages) json.String(message);
  json.EndArray();

  // Required RMS and peak, the Calculated column, then the four times.
  json.Key("results");
  json.BeginObject();
  WriteFields(json, page.results, 0, 2);
  for (const ConditionShown& row : page.conditions) {
    json.Key(row.key);
    json.String(row.calculated);
  }
  WriteFields(json, page.results, 2, page.results.size());
  json.EndObject();

  json.Key("velocity_plot");
  WritePlot(json, page.velocityPlot);
  json.Key("load_plot");
  WritePlot(json, page.loadPlot);

  json.Key("suitable_motors");
  json.BeginArray();
  for (const std::string& name : page.suitableMotors.entries) json.String(name);
  json.EndArray();
  json.Key("selected_suitable");
  if (page.suitableMotors.selection >= 0)
    json.Integer(page.suitableMotors.selection);
  else
    json.Null();

  json.Key("motor");
  json.BeginObject();
  WriteFields(json, page.motor, 0, page.motor.size());
  json.EndObject();

  json.Key("application");
  json.BeginObject();
  WriteFields(json, page.application, 0, page.application.size());
  json.EndObject();

  json.EndObject();
  return json.Text() + "\n";
}

}  // namespace zolt::cli
