#pragma once

#include <string>
#include <vector>

namespace Parlotune {

/// One recognized word with the server's confidence in it.
struct Word
{
    std::string text;
    float confidence = 0;

    friend bool operator==(const Word&, const Word&) = default;
};

/// One reading of an utterance, as the recognition server gives it.
struct Hypothesis
{
    std::vector<Word> words;
    std::string normalizedText;
    float confidence = 0;

    friend bool operator==(const Hypothesis&, const Hypothesis&) = default;
};

using Hypotheses = std::vector<Hypothesis>;

} // namespace Parlotune
