// Draws laid-out sheets with QPainter: on the screen, on a printer and into a PDF.
#pragma once

#include "display.h"

#include <QString>

#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace viewer {

// Draws the sheet with the sheet's top-left corner at the painter's origin, scale device
// pixels per sheet unit.
void paint_sheet(QPainter& painter, const Sheet& sheet, double scale);

// Writes every sheet (or the sheets given, 0-based, in their order) as one A4 page of a PDF
// with their headings as its outline, the report's title as its title, and a text layer that
// reads as the sheets do. False with a message (UTF-8) when the file cannot be written.
bool write_pdf(const Report& report, const QString& file, std::string& error, std::vector<int> sheets = {});

// Draws the sheets given (0-based, in their order) on a paged device (a printer) set up for A4.
void paint_sheets(QPagedPaintDevice& device, const Report& report, const std::vector<int>& sheets);

}  // namespace viewer
