/*
 * Turns the callbacks of a request listener into short text reports that a test can compare, and
 * keeps the received bytes and block sizes beside them. One mutex guards all three stores, and the
 * readers return copies, so a test can poll while callbacks still arrive on another thread.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "parlotune/api/HostInterfaces.h"

namespace Tovrin::Parlotune::Testing {

/// Keeps every report of a connection or request, from whichever thread it comes.
class RecordingListener final : public IRequestListener
{
public:
    void OnOpened() override { Add("opened"); }
    void OnResponseReceived(const std::vector<StringPair>& headers, int32_t size, int32_t statusCode) override
    {
        // Size 5, status 200 and one header A with value b give "response 5 200 A=b".
        std::string text = "response " + std::to_string(size) + " " + std::to_string(statusCode);
        for (const auto& header : headers)
            text += " " + header.GetName() + "=" + header.GetValue();
        Add(text);
    }
    void OnDataReceived(const ByteArray& data) override
    {
        // Locks here instead of calling Add, because the sizes, the bytes and the report must
        // change together and the mutex cannot be locked twice by one thread.
        const std::lock_guard lock(_sync);
        _blocks.push_back(data.size());
        _data.append(data.begin(), data.end());
        // Adjacent blocks share one report: blocks of 3 and 2 bytes give a single "data", while
        // Blocks() returns 3 and 2. This keeps the reports independent of how the stream was cut.
        if (_reports.empty() || _reports.back() != "data")
            _reports.emplace_back("data");
    }
    void OnClosed(int32_t statusCode) override { Add("closed " + std::to_string(statusCode)); }
    void OnError() override { Add("error"); }

    std::vector<std::string> Reports() const
    {
        const std::lock_guard lock(_sync);
        return _reports;
    }
    std::string Data() const
    {
        const std::lock_guard lock(_sync);
        return _data;
    }
    std::vector<size_t> Blocks() const
    {
        const std::lock_guard lock(_sync);
        return _blocks;
    }
    bool Ended() const
    {
        const std::lock_guard lock(_sync);
        // An error ends the exchange as well as a close, whatever status code follows "closed".
        for (const auto& report : _reports)
            if (report == "error" || report.starts_with("closed"))
                return true;
        return false;
    }
    bool Has(const std::string& report) const
    {
        // Compares whole reports: "closed" alone does not match "closed 200".
        const auto reports = Reports();
        return std::find(reports.begin(), reports.end(), report) != reports.end();
    }

private:
    void Add(std::string report)
    {
        const std::lock_guard lock(_sync);
        _reports.push_back(std::move(report));
    }

    mutable std::mutex _sync;
    std::vector<std::string> _reports;
    std::string _data;
    std::vector<size_t> _blocks;
};

} // namespace Tovrin::Parlotune::Testing
