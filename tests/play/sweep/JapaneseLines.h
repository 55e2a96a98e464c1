// What a reader of Japanese would frown at in the lines of the texts on a screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/font/Font.h"
#include "tools/drive/Driver.h"

/// One line for each place where a line of Japanese ends inside a word, where the dictionary of the language's word
/// boundaries sees none between the last letter of one line and the first of the next.
std::vector<std::string> WordsCutAtLineEnds(const std::vector<Driver::Text>& texts);

/// One line for each place where a line laid out from `marked`, a text of markup with the break marks of a language
/// without blanks, ends where that text has neither a mark nor a blank nor a tag, beside a letter or sign of that
/// language. None when the lines hold other words than the text: they were laid out from another.
std::optional<std::vector<std::string>> LinesEndingWithoutAMark(std::string_view marked,
                                                                const std::vector<std::string>& lines);

/// Which face draws a character: any value that tells faces apart, none for a character that no face has.
using FaceOfCharacter = std::function<const void*(char32_t)>;

/// One line for each line of Japanese that draws its characters in two faces, such as figures in a Latin face beside
/// the words in the Japanese one.
std::vector<std::string> FacesMixedInJapaneseLines(const std::vector<Driver::Text>& texts,
                                                   const FaceOfCharacter& faceOf);

/// Where a character's ink lies and where the pen goes on, as the face that draws it in the screen's type sets it.
using InkOfCharacter = std::function<engine::Font::Ink(char32_t)>;

/// One line for each line of a Japanese screen with a sign between two figures, such as the point of 12.5 or the colon
/// of 3:05, that stands further from either figure than the two figures would stand from each other: the number reads
/// as two. Every line counts, for the Japanese face draws the figures of lines without Japanese words too.
std::vector<std::string> FiguresSetApartInJapaneseLines(const std::vector<Driver::Text>& texts,
                                                        const InkOfCharacter& inkOf, int size);
