#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velk
{
    class reflected_object;
    class setting;
    class setting_repository;

    // The content of the developer settings window: every setting whose name
    // contains the filter text, as editable rows. An edit runs the setting's
    // own change callbacks (so a save-on-change setting saves at once), and
    // a setting at its default is drawn dimmed.
    //
    // Holds the model side of the window: the filter box's text and the
    // object handed to the reflect box.
    class inspect_settings_content_window
    {
      public:
        explicit inspect_settings_content_window(setting_repository& repository);

        // The filter box's text changed.
        void set_filter_text(std::u16string filter_text);
        const std::u16string& get_filter_text() const { return _filter_text; }

        // The window became visible.
        void on_shown();

        // The reset button: every matching setting back to its default.
        void reset_matching_settings();

        // Every setting whose name contains the filter (byte for byte; an
        // empty filter matches all), in the repository's order.
        void for_each_matching_setting(const std::function<void(setting&)>& callable) const;

        // Builds the rows again from the current settings.
        void rebuild();

        // What the reflect box shows; none before the first rebuild.
        const std::shared_ptr<reflected_object>& get_reflected_object() const { return _reflected_object; }

      private:
        std::vector<std::shared_ptr<setting>> get_matching_settings() const;

        setting_repository& _repository;
        std::u16string _filter_text;
        std::shared_ptr<reflected_object> _reflected_object;
    };
} // namespace velk
