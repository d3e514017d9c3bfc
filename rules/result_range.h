// The range of a real that a result file of the engine may hold: what the report reads and
// prints. The engine's own values stay far below it (its input is held below 1e7 and its largest
// marker of "none" is 1e38), and a product of six values below it is still a finite double. The
// report refuses a value at or past it at its line; the engine refuses the design that would
// write one, at the input item that makes it, before any later program reads it.
#pragma once

constexpr double kResultLimit = 1.0e50;
