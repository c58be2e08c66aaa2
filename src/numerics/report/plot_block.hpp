#pragma once
// The blocks of every plot file. A block is, each line written free format:
//   the title line;
//   the control line: the number of curves twice, then the number of text lines;
//   per curve three lines: its point count, its abscissae, its ordinates (each list one
//   free-format write, however long);
//   the text lines: title, abscissa label, ordinate label and, for named curves, a line " *."
//   and one legend per curve.
// A plot file is a sequence of such blocks. Writers that keep a fixed control text ("1  1  3")
// or write the point count as a text ("4") pass items of their own. Each writer returns 0 or
// the error number of its first failed write (the later lines are still attempted).
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/item.hpp"

// Title line and control line: ncurves, ncurves, ntexts as three integers.
int PLOT_BLOCK_HEAD(int unit, std::string_view title, int ncurves, int ntexts);

// Title line and a control line written as the given text.
int PLOT_BLOCK_HEAD(int unit, std::string_view title, std::string_view control_text);

// One curve of np = x.size() points (x and y of the same size): the count as an integer,
// then the abscissae and the ordinates in single precision. quantity names what the
// ordinates are ("axial force of the layer"): a point that the file's 4-byte reals cannot
// hold (not finite, or beyond their range) is written not at all and throws AnalysisFailure
// naming the quantity, the plot file, the point and its abscissa (framework/result_reals.hpp).
int PLOT_CURVE(int unit, std::span<const float> x, std::span<const float> y,
               std::string_view quantity);

// One curve given as three items: the count (an integer or a text), the abscissae and the
// ordinates (spans of integers or reals); checked as above.
int PLOT_CURVE(int unit, const recio::Item& count, const recio::Item& x, const recio::Item& y,
               std::string_view quantity);

// The text lines of a block, one free-format line each.
int PLOT_BLOCK_TEXTS(int unit, std::initializer_list<std::string_view> texts);
