/*
 * Loads a model from one settings entry at the first access, keeps it in memory and writes it back
 * as JSON text on request. Callers get the same object that a later save serializes, so their
 * changes need no SetModel. One mutex orders loading, replacing and saving, but it does not cover
 * changes that callers make to the model itself.
 */
#pragma once

#include <mutex>

#include "base/App/IApplicationSettings.h"
#include "base/Common/Logger.h"
#include "base/Serialization/Serializers.h"
#include "base/Storage/IRepository.h"
#include "base/Storage/ModelFiles.h"
#include "base/Storage/ModelName.h"

namespace Tovrin::Storage {

/// A model kept as JSON text in the settings under its full type name.
template <class T> class ApplicationSettingsRepository final : public IRepository<T>
{
public:
    ApplicationSettingsRepository(App::IApplicationSettings& applicationSettings,
                                  const Serialization::ISerializerDeserializer<T>& serializer)
        : _settings(applicationSettings)
        , _serializer(serializer)
        , _key(FullModelName<T>())
    {}

    std::shared_ptr<T> Model() override
    {
        const std::lock_guard lock(_mutex);
        return LoadedModel();
    }

    void SetModel(std::shared_ptr<T> model) override
    {
        const std::lock_guard lock(_mutex);
        _model = std::move(model);
    }

    void SaveModel() override
    {
        const std::lock_guard lock(_mutex);
        try {
            // A save before any access loads the stored model first, then writes that one back.
            _settings.SetValue(_key, _serializer.Serialize(*LoadedModel()));
        } catch (...) {
            Common::Logger::SendError(std::current_exception());
        }
    }

private:
    // Expects the caller to hold _mutex, which is not recursive: locking it here again would
    // deadlock.
    std::shared_ptr<T> LoadedModel()
    {
        if (_model)
            return _model;
        try {
            if (const auto text = _settings.TryGetValue<QString>(_key)) {
                // Counts UTF-16 units, while ReadModelFile holds bytes against the same limit.
                if (text->size() > Detail::MaxStoredModelSize) {
                    // No model the app writes comes near: reading it would hold the start, and
                    // every setting stored after would be written with it.
                    Common::Logger::SendError(
                        u"Failed to load model [%1]: %2 characters, more than any model"_qs.arg(_key).arg(
                            text->size()));
                    _settings.Remove(_key);
                } else if (auto read = _serializer.Deserialize(*text))
                    _model = std::make_shared<T>(std::move(*read));
            }
        } catch (...) {
            Common::Logger::SendError(std::current_exception());
        }
        // The empty model is kept like a loaded one, so the settings are not read again until
        // SetModel(null).
        if (!_model)
            _model = std::make_shared<T>();
        return _model;
    }

    App::IApplicationSettings& _settings;
    const Serialization::ISerializerDeserializer<T>& _serializer;
    const QString _key;
    std::mutex _mutex;
    std::shared_ptr<T> _model;
};

} // namespace Tovrin::Storage
