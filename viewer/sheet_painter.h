// Draws laid-out sheets with QPainter: on the screen, on a printer and into a PDF.
#pragma once

#include "display.h"

#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace viewer {

// Draws the sheet with the sheet's top-left corner at the painter's origin, scale device
// pixels per sheet unit.
void paint_sheet(QPainter& painter, const Sheet& sheet, double scale);

// Writes every sheet as one A4 page of a PDF with the headings as its outline. False with a
// message (UTF-8) when the file cannot be written.
bool write_pdf(const Report& report, const QString& file, std::string& error);

// Draws every sheet on a paged device (a printer) set up for A4; sheets from..to, 0-based.
void paint_sheets(QPagedPaintDevice& device, const Report& report, int from, int to);

}  // namespace viewer
