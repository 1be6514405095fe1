#pragma once

// Shared set-up of the benchmarks that build the real window.

#include <QString>

#include <vector>

class Morvane;
class QDoubleSpinBox;

// The number field of the window with the given object name.
QDoubleSpinBox *numberField(Morvane &window, const QString &name);

// Fills the window in as a knitter would in one session: a knitted sample
// (22 stitches and 30 rows in 10 cm), a published sample to convert, a piece
// shaped from 100 to 80 stitches over 20 cm of rows, and the patterns tab.
// Every value goes in through its field, so every chain runs as when typed.
void fillInSession(Morvane &window);

// Starts the application offscreen in the program's style, hands the command
// line to Google Benchmark, registers the benchmarks and runs them.
int runWindowBenchmarks(int argc, char **argv, void (*registerBenchmarks)());

// The smallest of the repetitions' times: what the machine gives when no
// other work gets in the way.
double minimum(const std::vector<double> &values);
