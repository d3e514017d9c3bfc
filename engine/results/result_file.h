// Opening of the engine's result and dump files: every one of them lies in the working folder
// and a file that cannot be created ends the run with the message naming it.
#pragma once

#include "files.h"

// Creates (or empties) name in the working folder; fatal with utf8_message (UTF-8 source text,
// converted to cp932) when it cannot be created.
void open_result(TextWriter& f, const char* name, const char* utf8_message);
