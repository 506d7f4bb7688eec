#include "standin/endpoints/SitePageEndpoint.h"

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/protocol/Query.h"
#include "standin/text/Ascii.h"
#include "standin/text/Utf8.h"
#include "standin/text/Xml.h"

namespace Tovrin::Standin {

namespace {} // namespace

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
    Text::ReplaceAll(page, "{lang}", russian ? "ru" : "en");
    Text::ReplaceAll(page, "{site}", Text::EscapeXml(host));
    Text::ReplaceAll(page, "{title}", Text::EscapeXml(title));
    Text::ReplaceAll(page, "{query}", Text::EscapeXml(query.empty() ? title : query));
    Text::ReplaceAll(page, "{note}",
                     russian ? "Пример страницы: сайт и текст придуманы."
                             : "A sample page: the site and its text are invented.");
    Answer answer;
    answer.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    answer.body = std::move(page);
    return answer;
}

} // namespace Tovrin::Standin
