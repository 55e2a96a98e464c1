// The scripted player's language: one command to a line, one line of JSON in answer. docs/testing.md lists them.
#pragma once

#include <span>
#include <string>
#include <string_view>

class Driver;

/// Answers {"ok":true,"value":...} or {"ok":false,"error":"..."}, and never throws.
std::string RunCommand(Driver& driver, std::string_view line);

/// Runs the commands in turn. Throws std::runtime_error with the first that fails and its answer.
void RunCommands(Driver& driver, std::span<const std::string_view> lines);

/// From the menu into the shelter as a full game's run comes down: the whole family, some soup and water and a few
/// things, at normal difficulty. The shelter has had a few seconds to settle.
std::span<const std::string_view> IntoTheShelter();
