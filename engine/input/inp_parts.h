// The parts of the input reader that live in files of their own (used by inp_gaib only).
#pragma once

#include "cal_input.h"
#include "dositu.h"
#include "kui_hai.h"
#include "ring.h"
#include "xy.h"

#include <string>

// The superstructure outline: the count line and the point lines into pxy and pts; finds the
// bottom width and makes the leftmost bottom point point 0.
void inp_outline(CalInput& in, ring& pxy, xy& pts, int bottom_line);

// The soil layers of pile side s (0 front, 1 rear) into soil, with their checks.
void inp_soil(CalInput& in, int s, dositu& soil);

// The line of TZN_WIN.CAL that layer i of side s was read from.
int soil_layer_line(int s, int i);

// The pile of side s must reach the top of its side's bearing layer.
void chk_reach(int s, const kui_hai& hai);

// N values of the K method 6 layers of side s from their cohesion.
void soil_n_from_cohesion(int s, dositu& soil, const kui_hai& hai);

// A text line of the input (raw, cp932) must keep the text rule (text_fault: no control byte such
// as a tab or an editor's Ctrl-Z at its end, no lead byte without its second byte): fatal at its
// line, naming the item (UTF-8), as every reader of a text field refuses it.
void inp_text(const std::string& raw, const char* item, const std::string& file, int line_no);

// A name of the input (raw text line): its first word, cut to room bytes on a character
// boundary. Fatal when it begins with "$" or holds "'": either would break the result files;
// fatal as inp_text for a fault of the text rule anywhere on the line.
std::string inp_name(const std::string& raw, size_t room, const char* item, const std::string& file, int line_no);
