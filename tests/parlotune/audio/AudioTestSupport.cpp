#include "AudioTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <unistd.h>

namespace Parlotune::Testing {

namespace {

uint32_t readLittle(const std::vector<char>& bytes, std::size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

void writeLittle(std::ofstream& out, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

std::vector<int16_t> sine(double frequency, std::size_t count, double peak, int32_t sampleRate)
{
    std::vector<int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::lround(
            peak * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate)));
    return samples;
}

std::vector<int16_t> noise(std::size_t count, double peak, uint32_t seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> uniform(-peak, peak);
    std::vector<int16_t> samples(count);
    for (auto& sample : samples)
        sample = static_cast<int16_t>(std::lround(uniform(generator)));
    return samples;
}

std::vector<int16_t> readWav(const std::filesystem::path& path, int32_t* sampleRate)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
        std::string(bytes.data() + 8, 4) != "WAVE")
        return {};
    std::size_t at = 12;
    std::vector<int16_t> samples;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.data() + at, 4);
        std::size_t size = readLittle(bytes, at + 4, 4);
        at += 8;
        size = std::min(size, bytes.size() - at);
        if (id == "fmt " && sampleRate != nullptr)
            *sampleRate = static_cast<int32_t>(readLittle(bytes, at + 4, 4));
        if (id == "data") {
            samples.resize(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<int16_t>(readLittle(bytes, at + 2 * i, 2));
            return samples;
        }
        at += size + (size & 1);
    }
    return {};
}

void writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int32_t sampleRate)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    writeLittle(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    writeLittle(out, 16, 4);
    writeLittle(out, 1, 2);
    writeLittle(out, 1, 2);
    writeLittle(out, static_cast<uint32_t>(sampleRate), 4);
    writeLittle(out, static_cast<uint32_t>(sampleRate) * 2, 4);
    writeLittle(out, 2, 2);
    writeLittle(out, 16, 2);
    out.write("data", 4);
    writeLittle(out, dataBytes, 4);
    for (int16_t sample : samples)
        writeLittle(out, static_cast<uint16_t>(sample), 2);
}

int run(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<int16_t> speech(const std::string& text, int32_t sampleRate)
{
    const TemporaryFolder folder;
    const auto raw = folder.path() / "spoken.wav";
    const auto resampled = folder.path() / "resampled.wav";
    if (run("espeak-ng -v en -s 150 -w '" + raw.string() + "' '" + text + "' >/dev/null 2>&1") != 0)
        return {};
    if (run("sox '" + raw.string() + "' -b 16 -c 1 -r " + std::to_string(sampleRate) + " '" +
            resampled.string() + "' >/dev/null 2>&1") != 0)
        return {};
    return readWav(resampled);
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-audio-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

double bestCorrelation(const std::vector<int16_t>& a, const std::vector<int16_t>& b, std::size_t maxLag,
                       std::size_t* lag)
{
    double best = -1;
    for (std::size_t shift = 0; shift <= maxLag && shift < b.size(); ++shift) {
        const std::size_t count = std::min(a.size(), b.size() - shift);
        double ab = 0;
        double aa = 0;
        double bb = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double x = a[i];
            const double y = b[i + shift];
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        const double value = aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
        if (value > best) {
            best = value;
            if (lag != nullptr)
                *lag = shift;
        }
    }
    return best;
}

} // namespace Parlotune::Testing
