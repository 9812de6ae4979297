#include "engine/serialization/serializer.h"

#include "engine/utility/assert.h"

namespace velk
{
    namespace
    {
        // Stands in for the missing side after a failed get_reader or
        // get_writer assertion: reads nothing, writes nothing.
        class inert_reader final : public reader
        {
          public:
            void add_error(std::string_view) override {}
            u32 get_version() const override { return 0; }
            std::string get_current_path() const override { return {}; }
            u64 get_error_count() const override { return 0; }
            void report_errors() override {}
            void begin_read_size_tracking() override {}
            std::optional<u64> end_read_size_tracking() override { return std::nullopt; }
            void begin_object(std::string_view) override {}
            void end_object() override {}
            void read_presence(std::string_view, bool&) override {}
            void read_float(std::string_view, f32&) override {}
            void read_double(std::string_view, f64&) override {}
            void read_i32(std::string_view, i32&) override {}
            void read_u8(std::string_view, u8&) override {}
            void read_u16(std::string_view, u16&) override {}
            void read_u32(std::string_view, u32&, const value_compression&) override {}
            void read_i64(std::string_view, i64&) override {}
            void read_u64(std::string_view, u64&) override {}
            void read_bool(std::string_view, bool&) override {}
            void read_string(std::string_view, std::string&) override {}
            void read_wstring(std::string_view, std::u16string&) override {}
            void read_size(std::string_view, u64&) override {}
            void begin_array(std::string_view, u64&, const size_compression&, bool) override {}
            void end_array() override {}
            void begin_element_object() override {}
            void end_element_object() override {}
            void begin_array_element(u64&, const size_compression&, bool) override {}
            void end_array_element() override {}
            void read_i32_element(i32&) override {}
            void read_u8_element(u8&) override {}
            void read_u16_element(u16&) override {}
            void read_u32_element(u32&) override {}
            void read_i64_element(i64&) override {}
            void read_float_element(f32&) override {}
            void read_double_element(f64&) override {}
            void read_bool_element(bool&) override {}
            void read_string_element(std::string&) override {}
            void read_u64_element(u64&) override {}
            byte_buffer read_bytes() override { return {}; }
            bool can_resume_after_error() const override { return false; }
        };

        class inert_writer final : public writer
        {
          public:
            void begin_object(std::string_view) override {}
            void end_object() override {}
            void write_presence(std::string_view, bool) override {}
            void write_float(std::string_view, f32) override {}
            void write_double(std::string_view, f64) override {}
            void write_i32(std::string_view, i32) override {}
            void write_u8(std::string_view, u8) override {}
            void write_u16(std::string_view, u16) override {}
            void write_u32(std::string_view, u32, const value_compression&) override {}
            void write_i64(std::string_view, i64) override {}
            void write_u64(std::string_view, u64) override {}
            void write_bool(std::string_view, bool) override {}
            void write_string(std::string_view, std::string_view) override {}
            void write_wstring(std::string_view, std::u16string_view) override {}
            void write_size(std::string_view, u64) override {}
            void begin_array(std::string_view, u64, const size_compression&, bool, bool) override {}
            void end_array() override {}
            void begin_element_object() override {}
            void end_element_object() override {}
            void begin_array_element(u64, const size_compression&, bool, bool) override {}
            void end_array_element() override {}
            void write_i32_element(i32) override {}
            void write_u8_element(u8) override {}
            void write_u16_element(u16) override {}
            void write_u32_element(u32) override {}
            void write_i64_element(i64) override {}
            void write_float_element(f32) override {}
            void write_double_element(f64) override {}
            void write_bool_element(bool) override {}
            void write_string_element(std::string_view) override {}
            void write_u64_element(u64) override {}
            void write_bytes(const void*, u64) override {}
        };

        // Stateless, so one instance per thread serves every misuse.
        thread_local inert_reader s_inert_reader;
        thread_local inert_writer s_inert_writer;
    } // namespace

    serializer::~serializer()
    {
        VELK_ASSERT(_params == nullptr);
    }

    reader& serializer::get_missing_reader()
    {
        if (!VELK_CHECK(_reader != nullptr))
        {
            return s_inert_reader;
        }
        return *_reader;
    }

    writer& serializer::get_missing_writer()
    {
        if (!VELK_CHECK(_writer != nullptr))
        {
            return s_inert_writer;
        }
        return *_writer;
    }

    void serializer::set_params(void* params)
    {
        VELK_ASSERT(_params == nullptr);
        _params = params;
    }

    void serializer::clear_params()
    {
        VELK_ASSERT(_params != nullptr);
        _params = nullptr;
    }
} // namespace velk
