#pragma once
// The cause of a failed file operation, in the words the user reads.

#include <string>
#include <system_error>

// The Italian cause of a system error number (the system's own text for a
// number without one).
std::string CausaErrore(int err);
std::string CausaErrore(const std::error_code& ec);
