/*
 * Reads one table's TSV into checked rows and goes on past a bad row, so that one run can report
 * faults from many lines. ReadTsvTable drives the work: each line passes the byte check, the skip
 * of comments and blanks, the header check and the cell count before RowChecker sees its cells.
 * RowChecker shares the table being built and the error list with ReadTsvTable, so its checks
 * report faults and queue keys and sprites as they go. A row with a refused key or cell is left
 * out of the rows, but whatever it queued before that stays queued.
 */
#include "content/tools/tsv_table.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "data/config/cell_reader.hpp"
#include "data/config/table_text.hpp"
#include "data/pools/weighted_pick.hpp"

namespace {

// Newlines and tabs are shown as escapes so that a decoded cell cannot break a message over
// several lines.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out + "\"";
}

// The byte offset of the first invalid UTF-8 sequence or control character, or npos.
std::size_t FirstBadByte(std::string_view line, std::string* what) {
  // Plain char may be signed, in which case bytes from 0x80 up would be negative and fail the
  // range tests below.
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  std::size_t i = 0, n = line.size();
  while (i < n) {
    unsigned char b = bytes[i];
    if (b < 0x80) {
      if ((b < 0x20 && b != '\t') || b == 0x7f) {
        *what = b == '\r' ? "a carriage return inside the line" : "the control character " + std::to_string(b);
        return i;
      }
      ++i;
      continue;
    }
    // The lead byte gives the sequence length; 0 marks a continuation byte (0x80 to 0xbf) standing
    // where a character should start.
    std::size_t length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 0;
    std::uint32_t cp = length == 4 ? b & 0x07u : length == 3 ? b & 0x0fu : b & 0x1fu;
    // The length test comes first so that the loop below never reads past the end of a sequence
    // cut short by the line's end.
    bool ok = length != 0 && b < 0xf5 && i + length <= n;
    // Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82, then 0x20AC.
    for (std::size_t k = 1; ok && k < length; ++k) {
      ok = (bytes[i + k] & 0xc0) == 0x80;
      cp = (cp << 6) | (bytes[i + k] & 0x3fu);
    }
    // Smallest code point allowed for each length, which refuses overlong forms: C0 80 decodes to
    // 0, below the 0x80 a two-byte sequence must reach.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok) ok = cp >= kMin[length] && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff);
    if (!ok) {
      *what = "invalid UTF-8";
      return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

std::vector<std::string_view> SplitTabs(std::string_view line) { return SplitKeepEmpty(line, "\t"); }

// A line of tabs alone is blank too, so it is skipped rather than reported as a row with an empty
// key.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Newline counts as white space because the keys of a list cell come from decoded text, where an
// escape may have become one.
bool HasEdgeSpace(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  return !text.empty() && (space(text.front()) || space(text.back()));
}

// \n, \t and \\ decoded; empty with `error` set on any other backslash sequence.
std::optional<std::string> DecodeText(std::string_view cell, std::string* error) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      out += cell[i];
      continue;
    }
    // '\0' stands for "no next character"; it cannot be confused with cell content, since
    // FirstBadByte has already refused lines with control characters other than tab.
    char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
    if (next == 'n')
      out += '\n';
    else if (next == 't')
      out += '\t';
    else if (next == '\\')
      out += '\\';
    else {
      *error = next ? "unknown escape \"\\" + std::string(1, next) + "\" (the escapes are \\n, \\t and \\\\)"
                    : "a lone \"\\\" at the end (write \\\\ for a backslash)";
      return std::nullopt;
    }
    // Steps over the escape's second character, so two backslashes followed by n give a backslash
    // and an n, not a newline.
    ++i;
  }
  return out;
}

// Checks the cells of one table, row after row. It owns nothing: the table and the error list must
// outlive it, and checks that return an optional leave it empty once they have reported a fault.
class RowChecker {
 public:
  RowChecker(TsvTable& table, std::vector<std::string>& errors) : table_(table), errors_(errors) {}

  void Fail(int line, std::size_t cell, const std::string& what) {
    errors_.push_back(Where(table_, line, cell) + what);
  }

  std::optional<std::string> CheckInteger(int line, std::size_t cell, std::string_view text, const ColumnRule& rule) {
    StrictCell<std::int32_t> read = ParseStrictInteger(text);
    // Tested before the missing value, because an out-of-range number has no value either and
    // would otherwise be called malformed.
    if (read.outOfRange) return Error(line, cell, Quoted(text) + " is outside the 32-bit integer range");
    if (!read.value)
      return Error(line, cell,
                   Quoted(text) + " is not an integer (write digits with an optional leading \"-\", like 12 or -3)");
    return CheckBounds(line, cell, text, static_cast<double>(*read.value), rule);
  }

  std::optional<std::string> CheckReal(int line, std::size_t cell, std::string_view text, const ColumnRule& rule) {
    StrictCell<float> read = ParseStrictReal(text);
    if (read.outOfRange) return Error(line, cell, Quoted(text) + " is outside the range of a 32-bit real");
    if (!read.value)
      return Error(
          line, cell,
          Quoted(text) + " is not a real number (write digits with \".\" as the decimal point, like 2.5 or -0.25)");
    return CheckBounds(line, cell, text, static_cast<double>(*read.value), rule);
  }

  std::optional<std::string> CheckBounds(int line, std::size_t cell, std::string_view text, double value,
                                         const ColumnRule& rule) {
    if (rule.nonNegative && value < 0)
      return Error(line, cell, Quoted(text) + " is negative; weights and level-formula costs are 0 or more");
    // The limit applies to the weight rounded up, so 2.1 counts as 3 here.
    if (rule.weight && std::ceil(value) > static_cast<double>(kMaxWeightShare))
      return Error(line, cell,
                   Quoted(text) + " is too large for a weight: rounded up it must be at most " +
                       std::to_string(kMaxWeightShare));
    // The cell is passed on as written, not reformatted from the parsed number: "1.50" stays
    // "1.50".
    return std::string(text);
  }

  // Keys of `target` separated by ","; each waits for the target's keys.
  bool CheckKeys(int line, std::size_t cell, std::string_view text, std::string_view target) {
    // An empty cell names no keys, which is allowed.
    if (text.empty()) return true;
    bool ok = true;
    for (std::string_view piece : SplitKeepEmpty(text, ",")) {
      if (piece.empty()) {
        // Reported only while no fault has been found in this cell, so "a,,b,," gives one message,
        // not three.
        if (ok) Fail(line, cell, Quoted(text) + " has an empty key (no \",\" at the ends or twice in a row)");
        ok = false;
      } else if (HasEdgeSpace(piece)) {
        Fail(line, cell, Quoted(text) + ": the key " + Quoted(piece) + " has white space at an end");
        ok = false;
      } else {
        // Good keys are queued even when another piece of the same cell is bad, so their lookup
        // does not wait for that fault to be mended.
        table_.pendingKeys.push_back(PendingKey{line, cell, target, std::string(piece)});
      }
    }
    return ok;
  }

  void CheckList(int line, std::size_t cell, const std::string& text, const ListRule& rule) {
    const std::string sep(1, rule.separator);
    std::vector<std::string_view> pieces;
    // Empty text is kept away from the splitter so that it counts as 0 entries rather than one
    // empty entry.
    if (!text.empty()) pieces = SplitKeepEmpty(text, sep);
    const int count = static_cast<int>(pieces.size());
    if (count < rule.minCount || count > rule.maxCount) {
      // Picks the limit that was missed. With 2 to 4 entries allowed, 1 entry gives "at least 2
      // entries" and 5 give "at most 4 entries"; equal limits give "exactly".
      const int bound = rule.minCount == rule.maxCount || count < rule.minCount ? rule.minCount : rule.maxCount;
      std::string need = rule.minCount == rule.maxCount ? "exactly " : count < rule.minCount ? "at least " : "at most ";
      need += std::to_string(bound) + (bound == 1 ? " entry" : " entries");
      if (rule.maxCount != 1) need += " separated by \"" + sep + "\"";
      Fail(line, cell, Quoted(text) + " needs " + need + ", has " + std::to_string(count));
      return;
    }
    // CheckKeys splits the whole text again on ",", so a list of references has to use "," as its
    // separator.
    if (rule.element == CellType::Reference) {
      CheckKeys(line, cell, text, rule.table);
      return;
    }
    // Each piece is checked on its own, so several bad entries give several messages; Text entries
    // need only be non-empty.
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      std::string_view piece = pieces[p];
      std::string entry = "entry " + std::to_string(p + 1) + " of " + Quoted(text) + ": ";
      if (piece.empty()) {
        Fail(line, cell, entry + "is empty");
      } else if (rule.element == CellType::Integer && !ParseStrictInteger(piece).value) {
        Fail(line, cell, entry + Quoted(piece) + " is not an integer");
      } else if (rule.element == CellType::Real && !ParseStrictReal(piece).value) {
        Fail(line, cell, entry + Quoted(piece) + " is not a real number (\".\" is the decimal point)");
      }
    }
  }

  // The cell as the runtime text holds it, or empty when it is refused.
  std::optional<std::string> CheckCell(int line, std::size_t cell, std::string_view raw, const ColumnInfo& column) {
    switch (column.type) {
      case CellType::Integer: return CheckInteger(line, cell, raw, column.rule);
      case CellType::Real: return CheckReal(line, cell, raw, column.rule);
      case CellType::Boolean:
        if (!ParseStrictBoolean(raw)) return Error(line, cell, Quoted(raw) + " is not a boolean (write True or False)");
        return std::string(raw);
      case CellType::Reference:
        // Reference cells are not decoded: a backslash in a key stays as it is.
        if (!CheckKeys(line, cell, raw, column.target)) return std::nullopt;
        return std::string(raw);
      case CellType::Text:
        break;
    }
    std::string error;
    // Decoding comes first, so the list check and the sprite name see the text the runtime will
    // hold, not the escapes.
    std::optional<std::string> text = DecodeText(raw, &error);
    if (!text) return Error(line, cell, error);
    if (column.rule.list.separator) CheckList(line, cell, *text, column.rule.list);
    if (!column.rule.atlas.empty())
      table_.pendingSprites.push_back(PendingSprite{line, cell, column.rule.atlas, *text});
    return text;
  }

 private:
  std::optional<std::string> Error(int line, std::size_t cell, const std::string& what) {
    Fail(line, cell, what);
    return std::nullopt;
  }

  TsvTable& table_;
  std::vector<std::string>& errors_;
};

std::string ExpectedHeader(const TableInfo& info) {
  std::string out = "key";
  for (const ColumnInfo& column : info.columns) out += ", " + std::string(column.name);
  return out;
}

bool CheckHeader(const TsvTable& table, int line, std::string_view text, std::vector<std::string>& errors) {
  const std::vector<std::string_view> names = SplitTabs(text);
  const std::size_t expected = table.info->columns.size() + 1;
  // Names are compared before the count, so a missing or swapped column is reported at the first
  // place where the header differs, which says more than a wrong total.
  for (std::size_t i = 0; i < names.size() && i < expected; ++i) {
    std::string_view want = i == 0 ? std::string_view("key") : table.info->columns[i - 1].name;
    if (names[i] != want) {
      errors.push_back(Where(table, line) + "header column " + std::to_string(i + 1) + " is " + Quoted(names[i]) +
                       ", expected " + Quoted(want) + " (the header is: " + ExpectedHeader(*table.info) + ")");
      return false;
    }
  }
  if (names.size() != expected) {
    errors.push_back(Where(table, line) + "the header has " + std::to_string(names.size()) +
                     " columns, the table has " + std::to_string(expected) +
                     " (the header is: " + ExpectedHeader(*table.info) + ")");
    return false;
  }
  return true;
}

}  // namespace

std::string Where(const TsvTable& table, int line) { return table.file + ":" + std::to_string(line) + ": "; }

// Cell 0 is the key and cell c is columns[c - 1], while the message counts from 1: cell 2 is
// columns[1] and prints as "column 3". `cell` must not exceed the number of columns.
std::string Where(const TsvTable& table, int line, std::size_t cell) {
  std::string_view name = cell == 0 ? std::string_view("key") : table.info->columns[cell - 1].name;
  return Where(table, line) + "column " + std::to_string(cell + 1) + " \"" + std::string(name) + "\": ";
}

TsvTable ReadTsvTable(const TableInfo& info, std::string file, std::string_view text,
                      std::vector<std::string>& errors) {
  TsvTable table;
  // Only the address is kept, so `info` must outlive the returned table.
  table.info = &info;
  table.file = std::move(file);
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first header name and
  // make it differ from "key".
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  RowChecker checker(table, errors);
  const std::size_t cellCount = info.columns.size() + 1;
  bool headerSeen = false;
  const std::vector<std::string_view> lines = SplitKeepEmpty(text, "\n");
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // Comments, blank lines and refused lines are counted too, so the number matches what an
    // editor shows.
    const int line = static_cast<int>(index) + 1;
    std::string_view content = lines[index];
    // Accepts CRLF files; a carriage return left anywhere else in the line is a fault.
    if (content.ends_with('\r')) content.remove_suffix(1);
    std::string what;
    // Runs before the comment skip, so comments must be valid UTF-8 as well.
    if (std::size_t bad = FirstBadByte(content, &what); bad != std::string_view::npos) {
      errors.push_back(Where(table, line) + what + " at byte " + std::to_string(bad + 1) + " of the line");
      continue;
    }
    if (content.starts_with('#') || IsBlank(content)) continue;
    if (!headerSeen) {
      headerSeen = true;
      // With a wrong header the cells cannot be matched to columns, so reading ends here with no
      // rows.
      if (!CheckHeader(table, line, content, errors)) return table;
      continue;
    }

    const std::vector<std::string_view> cells = SplitTabs(content);
    // Cells are matched to columns by position, so a row of another length is dropped before
    // indexing info.columns.
    if (cells.size() != cellCount) {
      errors.push_back(Where(table, line) + "the row has " + std::to_string(cells.size()) + " cells, the header has " +
                       std::to_string(cellCount));
      continue;
    }
    TsvRow row;
    row.line = line;
    bool ok = true;
    std::string_view key = cells[0];
    if (key.empty()) {
      checker.Fail(line, 0, "the key is empty");
      ok = false;
    } else if (HasEdgeSpace(key)) {
      checker.Fail(line, 0, "the key " + Quoted(key) + " has white space at an end");
      ok = false;
    } else if (auto seen = table.keyLines.find(std::string(key)); seen != table.keyLines.end()) {
      checker.Fail(line, 0, "the key " + Quoted(key) + " repeats line " + std::to_string(seen->second));
      ok = false;
    }
    // The key is recorded before the other cells are checked, so a row dropped later still claims
    // it and a second use is reported.
    if (ok) table.keyLines.emplace(std::string(key), line);
    row.cells.emplace_back(key);

    for (std::size_t c = 1; c < cells.size(); ++c) {
      std::optional<std::string> cell = checker.CheckCell(line, c, cells[c], info.columns[c - 1]);
      ok = ok && cell.has_value();
      // A refused cell leaves an empty placeholder, which keeps the positions in step with the
      // columns for the check below.
      row.cells.push_back(cell.value_or(""));
    }
    // Looks at the decoded cells, since an escape can produce characters that the raw line did not
    // have.
    for (std::size_t c = 0; c < row.cells.size(); ++c)
      for (std::string_view separator : {kRowSeparator, kCellSeparator})
        if (row.cells[c].find(separator) != std::string::npos) {
          checker.Fail(line, c,
                       "the cell holds " + Quoted(separator) + ", which the game reads as a " +
                           (separator == kRowSeparator ? "row" : "cell") + " separator");
          ok = false;
        }
    if (ok) table.rows.push_back(std::move(row));
  }
  if (!headerSeen) errors.push_back(table.file + ": no header row (expected the header: " + ExpectedHeader(info) + ")");
  return table;
}
