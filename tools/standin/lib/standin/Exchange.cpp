#include "standin/Exchange.h"

#include "standin/text/Ascii.h"

namespace Tovrin::Standin {

namespace {

std::optional<std::string> FindHeader(const HeaderList& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (Text::EqualsIgnoringCase(key, name))
            return value;
    }
    return std::nullopt;
}

} // namespace

std::string_view RecordedRequest::Path() const
{
    const std::string_view view = target;
    return view.substr(0, view.find('?'));
}

std::string_view RecordedRequest::Query() const
{
    const std::string_view view = target;
    const auto mark = view.find('?');
    return mark == std::string_view::npos ? std::string_view{} : view.substr(mark + 1);
}

std::optional<std::string> RecordedRequest::Header(std::string_view name) const
{
    return FindHeader(headers, name);
}

Answer Answer::Text(int status, std::string text)
{
    Answer answer;
    answer.status = status;
    answer.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    answer.body = std::move(text);
    return answer;
}

Answer Answer::Json(std::string body)
{
    Answer answer;
    answer.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    answer.body = std::move(body);
    return answer;
}

Answer Answer::Xml(std::string body)
{
    Answer answer;
    answer.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    answer.body = std::move(body);
    return answer;
}

Answer Answer::BadRequest(std::string reason)
{
    return Text(400, std::move(reason));
}

std::optional<std::string> Answer::Header(std::string_view name) const
{
    return FindHeader(headers, name);
}

} // namespace Tovrin::Standin
