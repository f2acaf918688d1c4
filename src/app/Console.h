#pragma once

/// Sends the log to standard error: warnings and errors, and with `verbose` every line.
void OpenConsole(bool verbose);
