#pragma once

#include <mutex>

#include <QDir>

#include "base/Storage/IRepository.h"
#include "base/Storage/ModelFiles.h"
#include "base/Storage/ModelName.h"
#include "platform/DataFolder.h"

namespace Tovrin::Storage {

/// A model kept as a JSON file of the local folder named after its type (no extension). A save
/// writes the complete model to the "Temp" sibling, then moves it over the file, so the file only
/// ever holds a whole model; a load falls back to the "Temp" file when the file gives none.
/// Blocks the caller while the files are read or written.
template <class T> class LocalFileRepository final : public IRepository<T>
{
public:
    LocalFileRepository(const Platform::ILocalFolder& localFolder,
                        const Serialization::ISerializerDeserializer<T>& serializer)
        : _serializer(serializer)
        , _fullName(FullModelName<T>())
        , _path(QDir(localFolder.Path()).filePath(SimpleModelName<T>()))
        , _tempPath(_path + u"Temp"_qs)
    {}

    std::shared_ptr<T> Model() override { return Initialized(); }

    void SetModel(std::shared_ptr<T> model) override
    {
        const std::lock_guard lock(_initMutex);
        _model = std::move(model);
    }

    void SaveModel() override
    {
        const auto model = Initialized();
        const std::lock_guard lock(_saveMutex);
        try {
            Platform::WriteFileAtomically(_tempPath, Detail::SerializedBytes(*model, _serializer));
            Detail::ReplaceFile(_tempPath, _path);
        } catch (...) {
            Common::Logger::SendError(u"Failed to save model [%1]"_qs.arg(_fullName),
                                      std::current_exception());
        }
    }

private:
    std::shared_ptr<T> Initialized()
    {
        const std::lock_guard lock(_initMutex);
        if (!_model) {
            auto read = Detail::ReadModelFile(_path, _serializer, _fullName);
            if (!read)
                read = Detail::ReadModelFile(_tempPath, _serializer, _fullName);
            _model = read ? std::make_shared<T>(std::move(*read)) : std::make_shared<T>();
        }
        return _model;
    }

    const Serialization::ISerializerDeserializer<T>& _serializer;
    const QString _fullName;
    const QString _path;
    const QString _tempPath;
    std::mutex _initMutex;
    std::mutex _saveMutex;
    std::shared_ptr<T> _model;
};

} // namespace Tovrin::Storage
