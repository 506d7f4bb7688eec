#include "analytics/SessionsSplitter.h"

#include "platform/Errors.h"

namespace Tovrin::Tessavo {

using DTO::ReportMessage;

SessionsSplitter::SessionsSplitter(IQueryBuilder& queryBuilder,
                                   Interface::IConfigRepository& configRepository, qsizetype maxMessageSize)
    : _queryBuilder(queryBuilder)
    , _configRepository(configRepository)
    , _maxMessageSize(maxMessageSize)
{}

QCoro::Task<std::vector<SessionsSplitter::Request>>
SessionsSplitter::PerformSplit(std::vector<ReportMessage::Session> sessions, DTO::SessionIdMap parameters)
{
    if (sessions.empty())
        throw ArgumentException("The list holds no session.", "sessions");
    const DL::Config config = co_await _configRepository.GetConfigAsync();
    const auto parametersOf = [&parameters](const ReportMessage::Session& session) -> std::optional<QString> {
        const auto found = parameters.find(session.Id);
        return found == parameters.end() ? std::nullopt : std::optional<QString>(found->second);
    };

    // Consecutive sessions with equal texts share a request; absent and empty texts differ.
    std::vector<Request> requests;
    std::optional<QString> opening;
    for (auto& session : sessions) {
        auto text = parametersOf(session);
        if (requests.empty() || text != opening) {
            requests.emplace_back();
            opening = std::move(text);
        }
        requests.back().sessions.push_back(std::move(session));
    }

    for (std::size_t i = 0; i < requests.size();) {
        auto& group = requests[i].sessions;
        QByteArray encoded =
            Protobuf::SerializeToBytes(ReportMessage::MessageWithSessions(group, config.ServerTimeOffset));
        if (encoded.size() < _maxMessageSize) {
            requests[i].encodedMessage = std::move(encoded);
            ++i;
            continue;
        }
        Request second;
        if (group.size() >= 2) {
            const auto half = static_cast<std::ptrdiff_t>(group.size() / 2);
            second.sessions.assign(std::make_move_iterator(group.begin() + half),
                                   std::make_move_iterator(group.end()));
            group.erase(group.begin() + half, group.end());
        } else if (auto& events = group.front().Events; events.size() >= 2) {
            const auto half = static_cast<std::ptrdiff_t>(events.size() / 2);
            ReportMessage::Session rest = group.front();
            rest.Events.assign(events.begin() + half, events.end());
            events.erase(events.begin() + half, events.end());
            second.sessions.push_back(std::move(rest));
        } else {
            requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        requests.insert(requests.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(second));
    }

    for (auto& request : requests) {
        const auto text = parametersOf(request.sessions.front());
        request.uri =
            text && !text->isEmpty()
                ? co_await _queryBuilder.GetReportUriAsyncForServerIndependentRequestParameters(*text)
                : co_await _queryBuilder.GetReportUriAsync();
    }
    co_return requests;
}

} // namespace Tovrin::Tessavo
