#include "parlotune/api/Conversions.h"

namespace Tovrin::Parlotune {

Endpoint toPublicEndpoint(const ::Parlotune::Endpoint& endpoint)
{
    return Endpoint(endpoint.getHost(), endpoint.getPort(), endpoint.isSsl());
}

std::shared_ptr<Error> toPublicError(const ::Parlotune::Error& error)
{
    return std::make_shared<Error>(static_cast<ErrorCode>(error.code), ::Parlotune::getErrorText(error));
}

std::shared_ptr<Recognition> toRecognition(const ::Parlotune::Hypotheses& hypotheses)
{
    Recognition::ResultList results;
    results.reserve(hypotheses.size());
    for (const auto& hypothesis : hypotheses) {
        RecognitionHypothesis::WordList words;
        words.reserve(hypothesis.words.size());
        for (const auto& word : hypothesis.words)
            words.push_back(std::make_shared<const RecognitionWord>(word.text, word.confidence));
        results.push_back(std::make_shared<const RecognitionHypothesis>(
            std::move(words), hypothesis.normalizedText, hypothesis.confidence));
    }
    return std::make_shared<Recognition>(std::move(results));
}

} // namespace Tovrin::Parlotune
