// Comparing the trace of a fatigue condition with this run's lines.
#include "fatigue/files/trace_comparison.hpp"

#include <cstddef>

#include "framework/reader/input_file.hpp"

HeldTraceLines::HeldTraceLines(const std::vector<TraceLine>& lines) : lines_(lines) {
  texts_.reserve(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) {
    texts_.push_back(TRACE_LINE_TEXT(lines_[i]));
    by_key_.emplace(std::string(TRACE_QUANTITY_KEY(lines_[i].quantity)), i);
  }
}

size_t HeldTraceLines::line_of(std::string_view text) const {
  size_t found = std::string_view::npos;
  for (size_t at = text.find(" ="); at != std::string_view::npos; at = text.find(" =", at + 1)) {
    const std::string_view quantity = text.substr(0, at);
    if (!IS_LINE_OF(text, quantity)) continue;
    if (const auto line = by_key_.find(std::string(TRACE_QUANTITY_KEY(quantity))); line != by_key_.end())
      found = line->second;
  }
  return found;
}

TraceDifference TRACE_DIFFERENCE(const std::vector<ConditionTrace::Line>& trace,
                                 const HeldTraceLines& held, TraceScope scope,
                                 std::string_view held_by, size_t judged) {
  const std::string give(held_by);
  const std::vector<TraceLine>& lines = held.lines();
  const bool whole = scope == TraceScope::Whole;
  const bool sums = scope != TraceScope::SharedWithoutCheckSums;
  TraceDifference d;
  // The trace's line of each held quantity, by its place among the held lines.
  std::vector<const ConditionTrace::Line*> found(lines.size(), nullptr);
  const auto of_trace = [](const ConditionTrace::Line& line) {
    return "Line " + std::to_string(line.number) + " of the trace: " + line.text;
  };
  // A refusal of a trace's line: the line, the reason, and the note on a character of it that a
  // user cannot see, which may make it other than it shows (a no-break space, a byte-order mark).
  const auto refuse = [&](const ConditionTrace::Line& line, std::string reason) {
    d.refused.insert(d.refused.end(), {of_trace(line), std::move(reason)});
    if (std::string note = reader::unseen_character_note(line.text, line.text); !note.empty())
      d.refused.push_back(std::move(note));
  };
  // The lines of quantities that this run does not hold: the first is named where it stands,
  // the others counted after it (however many a trace holds, a few lines say so).
  std::vector<std::string>& not_held = whole ? d.refused : d.unchecked;
  size_t not_held_at = 0, more_not_held = 0;
  const ConditionTrace::Line* last_not_held = nullptr;
  // A trace's lines stand in the order of the held lines, with the same texts where the data
  // are the same: each is first compared with the held line after the one before.
  size_t next = 0;
  for (const ConditionTrace::Line& line : trace) {
    size_t i = next < lines.size() && found[next] == nullptr && line.text == held.text(next) ? next : std::string_view::npos;
    if (i == std::string_view::npos) i = held.line_of(line.text);
    if (i == std::string_view::npos) {
      if (last_not_held != nullptr) {
        ++more_not_held;
      } else {
        if (whole) {
          refuse(line, give + " no such quantity");
        } else {
          d.unchecked.push_back("the trace's line " + std::to_string(line.number) +
                                ", which this run's data do not give: " + line.text);
        }
        not_held_at = not_held.size();
      }
      last_not_held = &line;
      continue;
    }
    next = i + 1;
    const TraceLine& mine = lines[i];
    const ConditionTrace::Line*& first = found[i];
    if (first != nullptr) {
      refuse(line, "It gives the quantity of line " + std::to_string(first->number) + " again");
      continue;
    }
    first = &line;
    if (i == judged || (!sums && mine.check_sum)) continue;
    if (line.text == held.text(i)) continue;
    // The same quantity, its values read as this run holds them.
    const bool same = IS_LINE_OF(line.text, mine.quantity) &&
                      TRACE_VALUES_MATCH(mine, std::string_view(line.text).substr(mine.quantity.size() + 2));
    if (!same) refuse(line, give + ": " + held.text(i));
  }
  if (more_not_held > 0)
    not_held.insert(not_held.begin() + static_cast<std::ptrdiff_t>(not_held_at),
                    (whole ? "Nor the quantities of " : "nor those of the trace's ") + std::to_string(more_not_held) +
                        " more line" + (more_not_held > 1 ? "s" : "") + (whole ? " of the trace" : "") +
                        ", the last line " + std::to_string(last_not_held->number));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (found[i] != nullptr && (sums || !lines[i].check_sum)) continue;
    if (whole) {
      d.refused.insert(d.refused.end(), {"The trace has no line of: " + lines[i].quantity, give + ": " + held.text(i)});
    } else if (found[i] == nullptr) {
      d.unchecked.push_back("no line of the trace gives: " + lines[i].quantity);
    } else {
      d.unchecked.push_back("the trace's line " + std::to_string(found[i]->number) +
                            ", a check sum of another kind: " + lines[i].quantity);
    }
  }
  return d;
}
