#include "parlotune/core/InitializerImpl.h"

#include <atomic>
#include <cctype>
#include <tinyxml2.h>
#include <vector>

#include "parlotune/core/Log.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/core/ParlotuneFactory.h"

namespace Parlotune {
namespace {

std::atomic<bool> startupDone = false;

std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= path.size()) {
        const auto end = path.find('/', start);
        const auto stop = end == std::string::npos ? path.size() : end;
        if (stop > start)
            pieces.push_back(path.substr(start, stop - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

/// The node at `path` (the document itself for an empty path). A path that does not begin with
/// the root's name is read from the root, so "section" and "root/section" both find the root's
/// child "section".
tinyxml2::XMLNode* walk(tinyxml2::XMLDocument& document, const std::string& path, const char* function)
{
    const auto pieces = splitPath(path);
    tinyxml2::XMLNode* node = &document;
    const auto* root = document.RootElement();
    if (root && !pieces.empty() && pieces.front() != root->Name())
        node = document.RootElement();
    for (const auto& piece : pieces) {
        auto* child = node->FirstChildElement(piece.c_str());
        if (!child) {
            logMessage(1, "%s: path %s does not exist", function, piece.c_str());
            return nullptr;
        }
        node = child;
    }
    return node;
}

std::string firstChildValue(const tinyxml2::XMLElement& element)
{
    const auto* child = element.FirstChild();
    return child && child->Value() ? child->Value() : "";
}

std::string firstChildText(const tinyxml2::XMLElement& element)
{
    const auto* child = element.FirstChild();
    return child && child->ToText() ? child->Value() : "";
}

void applyParameter(const tinyxml2::XMLElement& element)
{
    std::string key;
    for (const char* c = element.Name(); *c; ++c)
        if (*c != '_' && *c != ' ')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    const std::string value = firstChildValue(element);
    ParlotuneImpl::getInstance().setStartupParameter(key, value);
    if (key == "uuid")
        if (const auto factory = ParlotuneFactory::getInstance())
            if (const auto preferences = factory->createPreferencesStorage())
                preferences->setString("uuid", value);
}

} // namespace

std::shared_ptr<Initializer> Initializer::create(std::weak_ptr<InitializerListener> listener)
{
    return std::make_shared<InitializerImpl>(std::move(listener), InitializerImpl::builtInUrl());
}

bool Initializer::startupCompleted()
{
    return startupDone;
}

bool Initializer::initializeWithXml(const std::string& xml, const std::string& path)
{
    return InitializerImpl::applyDocument(xml.data(), xml.size(),
                                          "Parlotune::InitializerImpl::initializeWithXml", path);
}

std::string InitializerImpl::builtInUrl()
{
    std::string host = ParlotuneImpl::getInstance().getParameter("startuphost");
    if (host.empty())
        return {};
    if (host.find("://") == std::string::npos)
        host = "http://" + host;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host + StartupPath;
}

bool InitializerImpl::applyDocument(const char* text, size_t size, const char* function,
                                    const std::string& path)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text, size) != tinyxml2::XML_SUCCESS) {
        logMessage(0, "%s doc parse error: %s, line %d, column %d", function, document.ErrorStr(),
                   document.ErrorLineNum(), 0);
        return false;
    }
    processOldStyleXmlDoc(document, path);
    return true;
}

void InitializerImpl::processOldStyleXmlDoc(tinyxml2::XMLDocument& document, const std::string& path)
{
    auto* section = walk(document, path, "Parlotune::InitializerImpl::processOldStyleXmlDoc");
    if (!section)
        return;
    for (auto* child = section->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string name = child->Name();
        if (name == "app")
            continue;
        if (name == "query_hosts") {
            std::string dialogHost, recognitionHost;
            bool voiceSeen = false;
            for (auto* host = child->FirstChildElement(); host; host = host->NextSiblingElement()) {
                const char* type = host->Attribute("type");
                if (!type)
                    continue;
                const std::string role = type;
                if (role == "orvo") {
                    dialogHost = firstChildText(*host);
                } else if (role == "voice") {
                    recognitionHost = firstChildText(*host);
                    voiceSeen = true;
                } else if (role == "default" && !voiceSeen) {
                    recognitionHost = firstChildText(*host);
                }
            }
            auto& engine = ParlotuneImpl::getInstance();
            engine.setStartupParameter("orvourl", dialogHost);
            engine.setStartupParameter("asrurl", recognitionHost);
        } else if (name == "features") {
            processPlainXmlDoc(document, path + "/features/voice");
        } else if (name == "parlotune") {
            processPlainXmlDoc(document, path + "/parlotune");
        } else {
            applyParameter(*child);
        }
    }
    startupDone = true;
}

void InitializerImpl::processPlainXmlDoc(tinyxml2::XMLDocument& document, const std::string& path)
{
    auto* section = walk(document, path, "Parlotune::InitializerImpl::processPlainXmlDoc");
    if (!section)
        return;
    for (auto* child = section->FirstChildElement(); child; child = child->NextSiblingElement())
        applyParameter(*child);
    startupDone = true;
}

InitializerImpl::InitializerImpl(std::weak_ptr<InitializerListener> listener, std::string url)
    : _listener(std::move(listener))
    , _url(std::move(url))
{}

void InitializerImpl::start()
{
    auto& engine = ParlotuneImpl::getInstance();
    const auto self = shared_from_this();
    if (!engine.getParameter("uuid").empty() && !engine.getParameter("asrurl").empty()) {
        startupDone = true;
        if (const auto listener = _listener.lock())
            listener->onInitializerDone(self);
        return;
    }
    if (const auto listener = _listener.lock())
        listener->onInitializerBegin(self);
    const auto factory = ParlotuneFactory::getInstance();
    if (_url.empty() || !factory) {
        reportError(Error{Error::NotAvailable, {}});
        return;
    }
    std::map<std::string, std::string> parameters;
    if (const auto info = factory->createPlatformInfo())
        parameters = info->getStartupParameters();
    _endpoint =
        std::make_shared<HttpEndpoint>(_url, std::move(parameters), HttpEndpoint::Map{}, HttpEndpoint::Get);
    _handler = std::make_shared<NetworkConnectionHandler>(
        std::static_pointer_cast<InitializerImpl>(shared_from_this()), _endpoint);
    _handler->start();
}

void InitializerImpl::reportError(const Error& error)
{
    if (_finished.exchange(true))
        return;
    if (const auto listener = _listener.lock())
        listener->onInitializerError(shared_from_this(), error);
}

void InitializerImpl::handleResponse(int32_t statusCode)
{
    if (statusCode != 200)
        reportError(Error{Error::Server, {}});
}

void InitializerImpl::handleData(const Platform::Bytes& data)
{
    if (_finished)
        return;
    _dataReceived = true;
    const char* function = "Parlotune::InitializerImpl::onDataReceived";
    if (!applyDocument(reinterpret_cast<const char*>(data.data()), data.size(), function, "startup")) {
        reportError(Error{Error::Server, {}});
        return;
    }
    if (!startupDone) {
        logMessage(0, "%s Initializer::startupCompleted is false", function);
        reportError(Error{Error::Server, {}});
        return;
    }
    if (_finished.exchange(true))
        return;
    if (const auto listener = _listener.lock())
        listener->onInitializerDone(shared_from_this());
}

void InitializerImpl::handleClosed()
{
    // A close without any answer body is a failure, not silence.
    if (!_dataReceived)
        reportError(Error{Error::Server, {}});
}

void InitializerImpl::handleError(const Error& error)
{
    reportError(error);
}

InitializerImpl::NetworkConnectionHandler::NetworkConnectionHandler(
    std::weak_ptr<InitializerImpl> initializer, std::shared_ptr<HttpEndpoint> endpoint)
    : _initializer(std::move(initializer))
    , _endpoint(std::move(endpoint))
{}

void InitializerImpl::NetworkConnectionHandler::start()
{
    const auto factory = ParlotuneFactory::getInstance();
    if (!factory)
        return;
    _connection = factory->createNetworkConnection(weak_from_this(), _endpoint, 1);
    if (_connection)
        _connection->open();
}

void InitializerImpl::NetworkConnectionHandler::onResponseReceived(const Connection&,
                                                                   const Platform::StringMap&, int32_t,
                                                                   int32_t statusCode)
{
    if (const auto initializer = _initializer.lock())
        initializer->handleResponse(statusCode);
}

void InitializerImpl::NetworkConnectionHandler::onDataReceived(const Connection&, const Platform::Bytes& data)
{
    if (const auto initializer = _initializer.lock())
        initializer->handleData(data);
}

void InitializerImpl::NetworkConnectionHandler::onClosed(const Connection&, int32_t)
{
    if (const auto initializer = _initializer.lock())
        initializer->handleClosed();
}

void InitializerImpl::NetworkConnectionHandler::onError(const Connection&, Error error, int32_t)
{
    if (const auto initializer = _initializer.lock())
        initializer->handleError(error);
}

} // namespace Parlotune
