#pragma once

#include "engine/reflection/reflected_value.h"

#include <functional>
#include <memory>
#include <string>

namespace velk
{
    // Values bound to functions instead of variables. The view polls them:
    // nothing tells it when the function's answer changes.

    // A bool read from a getter and shown as a toggle button; changable when
    // a setter is given.
    class reflected_bool_function_value final : public reflected_value
    {
      public:
        reflected_bool_function_value(std::string name, std::function<bool()> getter,
                                      std::function<void(bool)> setter = nullptr);

        bool is_changable() const override;
        std::string to_string() const override;
        reflected_value_item_type get_item_type() const override;
        reflected_value_text_color get_text_color() const override;
        // Calls the setter with the negated getter result; runs no callback.
        void toggle() override;

      private:
        std::function<bool()> _getter;
        std::function<void(bool)> _setter;
    };

    // A read-only number.
    class reflected_number_function_value final : public reflected_value
    {
      public:
        reflected_number_function_value(std::string name, std::function<f64()> getter);

        std::string to_string() const override;
        reflected_value_item_type get_item_type() const override;

      private:
        std::function<f64()> _getter;
    };

    // A read-only float.
    class reflected_float_function_value final : public reflected_value
    {
      public:
        reflected_float_function_value(std::string name, std::function<f32()> getter);

        std::string to_string() const override;
        reflected_value_item_type get_item_type() const override;

      private:
        std::function<f32()> _getter;
    };

    // A read-only text.
    class reflected_function_value final : public reflected_value
    {
      public:
        reflected_function_value(std::string name, std::function<std::string()> function);

        std::string to_string() const override;
        reflected_value_item_type get_item_type() const override;

      private:
        std::function<std::string()> _function;
    };

    std::shared_ptr<reflected_value> make_shared_reflected_bool_value(std::string name, std::function<bool()> getter);
    std::shared_ptr<reflected_value> make_shared_reflected_bool_value_with_setter(std::string name,
                                                                                  std::function<void(bool)> setter,
                                                                                  std::function<bool()> getter);
    std::shared_ptr<reflected_value> make_shared_reflected_number_value(std::string name, std::function<f64()> getter);
    std::shared_ptr<reflected_value> make_shared_reflected_float_value(std::string name, std::function<f32()> getter);
    std::shared_ptr<reflected_value> make_shared_reflected_function_value(std::string name,
                                                                          std::function<std::string()> function);
} // namespace velk
