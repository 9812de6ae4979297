#pragma once

#include "engine/reflection/reflected_value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velk
{
    // A row that expands into a nested object. Its text comes from an
    // optional getter; with a parser the text can be edited, and the
    // callbacks run when the parser accepts it. Invalidating the nested
    // object invalidates the object that holds this value.
    class reflected_object_value final : public reflected_value
    {
      public:
        using text_getter = std::function<std::string()>;
        // True when the text was taken.
        using text_parser = std::function<bool(std::string_view text)>;

        reflected_object_value(std::string name, std::shared_ptr<reflected_object> object, text_getter getter = nullptr,
                               text_parser parser = nullptr, bool is_initially_expanded = false,
                               bool is_polled = false);
        ~reflected_object_value() override;

        bool is_changable() const override;
        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        reflected_value_item_type get_item_type() const override;
        std::shared_ptr<reflected_object> get_reflected_object() const override;
        bool is_initially_expanded() const override;

      private:
        // Shared with the nested object's invalidated callback, which may
        // outlive this value.
        struct invalidation_link
        {
            const reflected_object_value* value = nullptr;
        };

        std::shared_ptr<reflected_object> _object;
        text_getter _text_getter;
        text_parser _text_parser;
        bool _is_initially_expanded = false;
        std::shared_ptr<invalidation_link> _invalidation_link;
    };

    std::shared_ptr<reflected_value> make_shared_reflected_object_value(std::string name,
                                                                        std::shared_ptr<reflected_object> object);
    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_flag(
        std::string name, std::shared_ptr<reflected_object> object, bool is_initially_expanded);
    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_text(
        std::string name, std::shared_ptr<reflected_object> object, reflected_object_value::text_getter getter);
    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_text_and_parser(
        std::string name, std::shared_ptr<reflected_object> object, reflected_object_value::text_getter getter,
        reflected_object_value::text_parser parser);
    std::shared_ptr<reflected_value> make_shared_reflected_object_value_with_text_and_flag(
        std::string name, std::shared_ptr<reflected_object> object, reflected_object_value::text_getter getter,
        bool is_polled);
} // namespace velk
