#include "standin/endpoints/SitePageEndpoint.h"

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin {

namespace {

void Replace(std::string& text, std::string_view placeholder, const std::string& value)
{
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

std::string EscapeHtml(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&#39;";
            break;
        default:
            result.push_back(c);
        }
    }
    return result;
}

SitePageEndpoint::SitePageEndpoint(const std::filesystem::path& dataDirectory)
    : _template(SampleData::ReadFile(dataDirectory / "page.html"))
{}

Answer SitePageEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    const auto rest = std::string(request.Path()).substr(Path().size());
    const auto slash = rest.find('/');
    const auto host = rest.substr(0, slash);
    if (host.empty() || !host.ends_with(".example"))
        throw Protocol::ProtocolError("a site page's path is /sites/<host>.example/<page>, not " +
                                      std::string(request.Path()));
    const auto values =
        Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query()),
                            {{"t", false, Protocol::Values::Any()}, {"q", false, Protocol::Values::Any()}});
    const auto query = values.Get("q").value_or("");
    const auto title = values.Get("t").value_or(query.empty() ? host : query);
    const bool russian = Text::HasCyrillic(title) || Text::HasCyrillic(query);

    std::string page = _template;
    Replace(page, "{lang}", russian ? "ru" : "en");
    Replace(page, "{site}", EscapeHtml(host));
    Replace(page, "{title}", EscapeHtml(title));
    Replace(page, "{query}", EscapeHtml(query.empty() ? title : query));
    Replace(page, "{note}",
            russian ? "Пример страницы: сайт и текст придуманы."
                    : "A sample page: the site and its text are invented.");
    Answer answer;
    answer.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    answer.body = std::move(page);
    return answer;
}

} // namespace Tovrin::Standin
