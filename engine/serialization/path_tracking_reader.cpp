#include "engine/serialization/path_tracking_reader.h"

namespace velk
{
    path_tracking_reader::~path_tracking_reader() = default;

    template <typename Read> void path_tracking_reader::read_keyed(std::string_view key, Read&& read)
    {
        const u64 error_count = _inner.get_error_count();
        read();
        if (error_count == 0 && _inner.get_error_count() != 0)
        {
            note_first_error(key);
        }
    }

    void path_tracking_reader::note_first_error(std::string_view key)
    {
        if (!_first_error_path.empty())
        {
            return;
        }
        std::string path;
        for (const std::string& part : _path)
        {
            path += path.empty() ? "" : ".";
            path += part;
        }
        if (!key.empty())
        {
            path += path.empty() ? "" : ".";
            path += key;
        }
        _first_error_path = path.empty() ? std::string("(root)") : path;
    }

    void path_tracking_reader::add_error(std::string_view message)
    {
        if (_inner.get_error_count() == 0)
        {
            _first_error_message = message;
        }
        read_keyed("", [&] { _inner.add_error(message); });
    }

    std::string path_tracking_reader::get_current_path() const
    {
        return _inner.get_current_path();
    }

    void path_tracking_reader::begin_object(std::string_view key)
    {
        read_keyed(key, [&] { _inner.begin_object(key); });
        _path.emplace_back(key);
    }

    void path_tracking_reader::end_object()
    {
        if (!_path.empty())
        {
            _path.pop_back();
        }
        _inner.end_object();
    }

    void path_tracking_reader::read_presence(std::string_view key, bool& present)
    {
        read_keyed(key, [&] { _inner.read_presence(key, present); });
    }

    void path_tracking_reader::read_float(std::string_view key, f32& value)
    {
        read_keyed(key, [&] { _inner.read_float(key, value); });
    }

    void path_tracking_reader::read_double(std::string_view key, f64& value)
    {
        read_keyed(key, [&] { _inner.read_double(key, value); });
    }

    void path_tracking_reader::read_i32(std::string_view key, i32& value)
    {
        read_keyed(key, [&] { _inner.read_i32(key, value); });
    }

    void path_tracking_reader::read_u8(std::string_view key, u8& value)
    {
        read_keyed(key, [&] { _inner.read_u8(key, value); });
    }

    void path_tracking_reader::read_u16(std::string_view key, u16& value)
    {
        read_keyed(key, [&] { _inner.read_u16(key, value); });
    }

    void path_tracking_reader::read_u32(std::string_view key, u32& value, const value_compression& compression)
    {
        read_keyed(key, [&] { _inner.read_u32(key, value, compression); });
    }

    void path_tracking_reader::read_i64(std::string_view key, i64& value)
    {
        read_keyed(key, [&] { _inner.read_i64(key, value); });
    }

    void path_tracking_reader::read_u64(std::string_view key, u64& value)
    {
        read_keyed(key, [&] { _inner.read_u64(key, value); });
    }

    void path_tracking_reader::read_bool(std::string_view key, bool& value)
    {
        read_keyed(key, [&] { _inner.read_bool(key, value); });
    }

    void path_tracking_reader::read_string(std::string_view key, std::string& value)
    {
        read_keyed(key, [&] { _inner.read_string(key, value); });
    }

    void path_tracking_reader::read_wstring(std::string_view key, std::u16string& value)
    {
        read_keyed(key, [&] { _inner.read_wstring(key, value); });
    }

    void path_tracking_reader::read_size(std::string_view key, u64& value)
    {
        read_keyed(key, [&] { _inner.read_size(key, value); });
    }

    void path_tracking_reader::begin_array(std::string_view key, u64& size, const size_compression& compression,
                                           bool is_fixed_size)
    {
        read_keyed(key, [&] { _inner.begin_array(key, size, compression, is_fixed_size); });
        _path.emplace_back(key);
    }

    void path_tracking_reader::end_array()
    {
        if (!_path.empty())
        {
            _path.pop_back();
        }
        _inner.end_array();
    }

    void path_tracking_reader::begin_element_object()
    {
        read_keyed("", [&] { _inner.begin_element_object(); });
    }

    void path_tracking_reader::end_element_object()
    {
        _inner.end_element_object();
    }

    void path_tracking_reader::begin_array_element(u64& size, const size_compression& compression, bool is_fixed_size)
    {
        read_keyed("", [&] { _inner.begin_array_element(size, compression, is_fixed_size); });
    }

    void path_tracking_reader::end_array_element()
    {
        _inner.end_array_element();
    }

    void path_tracking_reader::read_i32_element(i32& value)
    {
        read_keyed("", [&] { _inner.read_i32_element(value); });
    }

    void path_tracking_reader::read_u8_element(u8& value)
    {
        read_keyed("", [&] { _inner.read_u8_element(value); });
    }

    void path_tracking_reader::read_u16_element(u16& value)
    {
        read_keyed("", [&] { _inner.read_u16_element(value); });
    }

    void path_tracking_reader::read_u32_element(u32& value)
    {
        read_keyed("", [&] { _inner.read_u32_element(value); });
    }

    void path_tracking_reader::read_i64_element(i64& value)
    {
        read_keyed("", [&] { _inner.read_i64_element(value); });
    }

    void path_tracking_reader::read_float_element(f32& value)
    {
        read_keyed("", [&] { _inner.read_float_element(value); });
    }

    void path_tracking_reader::read_double_element(f64& value)
    {
        read_keyed("", [&] { _inner.read_double_element(value); });
    }

    void path_tracking_reader::read_bool_element(bool& value)
    {
        read_keyed("", [&] { _inner.read_bool_element(value); });
    }

    void path_tracking_reader::read_string_element(std::string& value)
    {
        read_keyed("", [&] { _inner.read_string_element(value); });
    }

    void path_tracking_reader::read_u64_element(u64& value)
    {
        read_keyed("", [&] { _inner.read_u64_element(value); });
    }

    byte_buffer path_tracking_reader::read_bytes()
    {
        byte_buffer bytes;
        read_keyed("", [&] { bytes = _inner.read_bytes(); });
        return bytes;
    }
} // namespace velk
