#include "game/gui/debug/inspect_settings_content_window.h"

#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_value.h"
#include "engine/settings/setting.h"
#include "engine/settings/setting_repository.h"
#include "engine/strings/win32_marshal_string.h"

namespace velk
{
    inspect_settings_content_window::inspect_settings_content_window(setting_repository& repository)
        : _repository(repository)
    {
    }

    void inspect_settings_content_window::set_filter_text(std::u16string filter_text)
    {
        _filter_text = std::move(filter_text);
        rebuild();
    }

    void inspect_settings_content_window::on_shown()
    {
        rebuild();
    }

    void inspect_settings_content_window::reset_matching_settings()
    {
        for_each_matching_setting([](setting& matching) { matching.reset_to_default(); });
        rebuild();
    }

    void inspect_settings_content_window::for_each_matching_setting(const std::function<void(setting&)>& callable) const
    {
        for (const std::shared_ptr<setting>& matching : get_matching_settings())
        {
            callable(*matching);
        }
    }

    void inspect_settings_content_window::rebuild()
    {
        auto object = std::make_shared<reflected_object>();
        for (const std::shared_ptr<setting>& matching : get_matching_settings())
        {
            // The rows keep their settings alive: the values are bound to them in place.
            std::shared_ptr<reflected_value> value = matching->create_reflected_value();
            value->add_callback([matching](reflected_value&) { matching->call_value_changed_callbacks(); });
            value->set_is_dimmed_function([matching] { return !matching->is_modified(); });
            object->add_value(std::move(value));
        }
        _reflected_object = std::move(object);
    }

    std::vector<std::shared_ptr<setting>> inspect_settings_content_window::get_matching_settings() const
    {
        const std::string filter = wide_to_utf8_string(_filter_text);
        std::vector<std::shared_ptr<setting>> matching;
        for (const std::shared_ptr<setting>& candidate : _repository.get_settings())
        {
            if (candidate->get_name().find(filter) != std::string::npos)
            {
                matching.push_back(candidate);
            }
        }
        return matching;
    }
} // namespace velk
