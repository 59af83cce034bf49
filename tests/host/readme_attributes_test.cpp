// The README's table of the node's attributes against the attributes the module registers: every
// attribute once, in the node's order, with its short name, its type and its default. The table
// is found by its header row wherever it stands in the README.
#include "host_test_support.h"

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnUnitAttribute.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

using namespace host_test;
using vistrel_host::AttributeInfo;

// Compared with the whole line, so a difference in spacing alone leaves the table unfound and the
// rows empty.
const char kHeader[] = "| attribute | type | default | what it does |";

struct ReadmeRow {
  // Counted from 1, for the trace of a failing row.
  int line;
  std::vector<std::string> cells;
};

// The rows under the header and its separator, up to the first line that is no row; empty
// without the header.
std::vector<ReadmeRow> readmeAttributeRows(const std::string& path) {
  std::ifstream file(path);
  std::vector<ReadmeRow> rows;
  std::string text;
  int line = 0;
  bool inTable = false;
  bool separator = false;
  while (std::getline(file, text)) {
    ++line;
    if (!inTable) {
      inTable = text == kHeader;
      continue;
    }
    // An indented row also ends the table, since the bar must be the first character.
    if (text.empty() || text[0] != '|') {
      break;
    }
    if (!separator) {
      separator = true;  // |---|---|
      continue;
    }
    ReadmeRow row{line, {}};
    // Dropping the leading bar keeps an empty cell from coming first, and getline gives nothing
    // after the closing one: "| a | b |" becomes "a" and "b". A bar inside a cell splits it, which
    // the test's count of cells then catches.
    std::stringstream cells(text.substr(1));
    for (std::string cell; std::getline(cells, cell, '|');) {
      const std::size_t first = cell.find_first_not_of(' ');
      const std::size_t last = cell.find_last_not_of(' ');
      // A blank cell is kept as an empty string, so the cells after it stay in their columns.
      row.cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    rows.push_back(row);
  }
  return rows;
}

// The type word the README gives for what the host registered.
std::string typeWord(const AttributeInfo& a) {
  // The type is an MFnData value here and an MFnNumericData value below, so this test has to come
  // before the switch.
  if (!a.numeric) {
    return a.type == MFnData::kMatrix ? "matrix" : "data " + std::to_string(a.type);
  }
  // Enumerations, colours and distances are told apart before the switch, which would name only
  // their numeric type.
  if (a.enumeration) {
    return "enum";
  }
  if (a.usedAsColor && a.components == 3) {
    return "colour";
  }
  if (a.unitType == MFnUnitAttribute::kDistance) {
    return "distance";
  }
  switch (a.type) {
    case MFnNumericData::kBoolean:
      return "boolean";
    case MFnNumericData::kFloat:
      return "float";
    case MFnNumericData::kDouble:
      return "double";
    default:
      return "numeric type " + std::to_string(a.type);
  }
}

// The whole text must be one number: "10" gives 10, while "10 cm" and an empty text give nothing.
std::optional<double> number(const std::string& text) {
  std::istringstream in(text);
  double value = 0;
  std::string rest;
  if (!(in >> value) || (in >> rest)) {
    return std::nullopt;
  }
  return value;
}

std::string shown(double value) {
  char text[32];
  // Nine significant digits are enough to tell any two floats apart.
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Empty when the README's default is the registered one; otherwise what the node holds.
std::string defaultFault(const AttributeInfo& a, const std::string& readme) {
  const std::string type = typeWord(a);
  if (type == "matrix") {
    return readme == "none" && !a.hasMatrixDefault ? "" : "the matrix has no default: none";
  }
  const auto fieldOf = [&](int index) {
    for (const auto& [name, value] : a.enumFields) {
      if (value == index) {
        return name;
      }
    }
    return std::string("(no field ") + std::to_string(index) + ")";
  };
  if (type == "enum") {
    const std::string want = fieldOf(static_cast<int>(a.numericDefault));
    return readme == want ? "" : "the node's default field is " + want;
  }
  if (type == "boolean") {
    const std::string want = a.numericDefault != 0 ? "on" : "off";
    return readme == want ? "" : "the node's default is " + want;
  }
  if (type == "colour") {
    std::istringstream in(readme);
    std::string want;
    bool same = true;
    for (int i = 0; i < 3; ++i) {
      double component = 0;
      // The read stands first in the condition so that it happens on every pass, even after a
      // mismatch, and each component is compared with its own default. The loop does not stop
      // early because the message needs all three defaults.
      same = static_cast<bool>(in >> component) && same &&
             static_cast<double>(static_cast<float>(component)) == a.componentDefaults[i];
      want += (i > 0 ? " " : "") + shown(a.componentDefaults[i]);
    }
    std::string rest;
    // A fourth word in the cell is a fault even when the first three numbers match.
    return same && !(in >> rest) ? "" : "the node's default is " + want;
  }
  std::string value = readme;
  if (type == "distance") {
    const std::string unit = " cm";
    // The length is tested first because the subtraction would wrap round for a text shorter than
    // the unit. "10 cm" passes and leaves "10" to be parsed.
    if (value.size() < unit.size() ||
        value.compare(value.size() - unit.size(), unit.size(), unit) != 0) {
      return "a distance's default is in centimetres: \"" + shown(a.numericDefault) + " cm\"";
    }
    value.resize(value.size() - unit.size());
  }
  const std::optional<double> given = number(value);
  // A single-precision attribute holds the float nearest the README's number.
  const bool same = given.has_value() &&
                    (a.singlePrecision || type == "float"
                         ? static_cast<double>(static_cast<float>(*given)) == a.numericDefault
                         : *given == a.numericDefault);
  return same ? "" : "the node's default is " + shown(a.numericDefault);
}

TEST_F(InitializedModuleTest, TheReadmesAttributeTableIsTheNodes) {
  const std::vector<ReadmeRow> rows = readmeAttributeRows(VISTREL_README_PATH);
  ASSERT_FALSE(rows.empty()) << "README.md has no table under \"" << kHeader << "\"";
  const std::optional<vistrel_host::NodeTypeInfo> type = host.scene().typeInfo("vistrelNode");
  ASSERT_TRUE(type.has_value());
  const std::vector<AttributeInfo>& attributes = type->attributes;
  // Does not stop the test: the loop below runs to the shorter of the two lists, so the first row
  // out of step is still named.
  EXPECT_EQ(rows.size(), attributes.size()) << "the README's rows, the node's attributes";

  const std::regex names(R"re(`([A-Za-z]+)` \(`([A-Za-z]+)`\))re");
  for (std::size_t i = 0; i < rows.size() && i < attributes.size(); ++i) {
    const ReadmeRow& row = rows[i];
    const AttributeInfo& a = attributes[i];
    SCOPED_TRACE("README.md:" + std::to_string(row.line) + ", the node's attribute " +
                 std::to_string(i) + " " + a.longName);
    // Has to stop the test, as the cells are indexed up to 3 below.
    ASSERT_EQ(row.cells.size(), 4u) << "cells of the row";
    std::smatch match;
    ASSERT_TRUE(std::regex_match(row.cells[0], match, names))
        << "the name cell \"" << row.cells[0] << "\" reads `longName` (`shortName`)";
    EXPECT_EQ(match[1].str(), a.longName) << "long name";
    EXPECT_EQ(match[2].str(), a.shortName) << "short name";
    EXPECT_EQ(row.cells[1], typeWord(a)) << "type";
    // Compared with an empty string so that a failure prints what the node holds.
    EXPECT_EQ(defaultFault(a, row.cells[2]), "") << "default \"" << row.cells[2] << "\"";
    EXPECT_FALSE(row.cells[3].empty()) << "what it does";
  }
}

}  // namespace
