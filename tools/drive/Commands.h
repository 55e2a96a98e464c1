// The scripted player's language: one command to a line, one line of JSON in answer. docs/testing.md lists them.
#pragma once

#include <string>
#include <string_view>

class Driver;

/// Answers {"ok":true,"value":...} or {"ok":false,"error":"..."}, and never throws.
std::string RunCommand(Driver& driver, std::string_view line);
