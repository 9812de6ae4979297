#include "sdk/fmod/fmod.h"

#include "sdk/fmod/fmod_channel_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace velk::sdk::fmod
{
    namespace fmod_sound_detail
    {
        // The file callbacks of sounds created from a file name.
        result open_named_file(const char* name, std::uint32_t* file_size, void** handle, void*)
        {
            std::FILE* file = name != nullptr ? std::fopen(name, "rb") : nullptr;
            if (file == nullptr)
            {
                return result::err_file_notfound;
            }
            long size = -1;
            if (std::fseek(file, 0, SEEK_END) == 0)
            {
                size = std::ftell(file);
            }
            if (size < 0 || static_cast<unsigned long>(size) > std::numeric_limits<std::uint32_t>::max() ||
                std::fseek(file, 0, SEEK_SET) != 0)
            {
                std::fclose(file);
                return result::err_file_bad;
            }
            *file_size = static_cast<std::uint32_t>(size);
            *handle = file;
            return result::ok;
        }

        result close_named_file(void* handle, void*)
        {
            std::fclose(static_cast<std::FILE*>(handle));
            return result::ok;
        }

        result read_named_file(void* handle, void* buffer, std::uint32_t size, std::uint32_t* bytes_read, void*)
        {
            *bytes_read = static_cast<std::uint32_t>(std::fread(buffer, 1, size, static_cast<std::FILE*>(handle)));
            return result::ok;
        }

        result seek_named_file(void* handle, std::uint32_t position, void*)
        {
            return std::fseek(static_cast<std::FILE*>(handle), static_cast<long>(position), SEEK_SET) == 0
                       ? result::ok
                       : result::err_file_bad;
        }

        bool has_user_file_callbacks(const create_sound_ex_info& ex_info)
        {
            return ex_info.file_user_open != nullptr && ex_info.file_user_close != nullptr &&
                   ex_info.file_user_read != nullptr && ex_info.file_user_seek != nullptr;
        }
    } // namespace fmod_sound_detail

    sound::sound(system& owner, std::uint32_t mode, const create_sound_ex_info& ex_info, std::string name)
        : _system(owner), _mode(mode), _ex_info(ex_info), _name(std::move(name))
    {
    }

    double sound::get_length_ms() const
    {
        return _length.sample_rate != 0 ? static_cast<double>(_length.samples) * 1000.0 / _length.sample_rate : 0.0;
    }

    result sound::release()
    {
        return _system.release_sound(*this);
    }

    result sound::set_sound_group(sound_group* group)
    {
        std::lock_guard lock(_system._mutex);
        _group = group;
        return result::ok;
    }

    result sound::get_sound_group(sound_group** group) const
    {
        if (group == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_system._mutex);
        *group = _group;
        return result::ok;
    }

    result sound::get_open_state(open_state* state, std::uint32_t* percent_buffered, bool* is_starving,
                                 bool* is_disk_busy) const
    {
        std::lock_guard lock(_system._mutex);
        scripted_open_state reported;
        result answer = result::ok;
        if (_scripted.has_value())
        {
            reported = *_scripted;
            if (reported.state == open_state::error)
            {
                answer = _open_result != result::ok ? _open_result : result::err_format;
            }
        }
        else
        {
            reported.state = _open_state;
            reported.percent_buffered = _open_state == open_state::ready ? 100 : 0;
            answer = _open_state == open_state::error ? _open_result : result::ok;
        }
        if (state != nullptr)
        {
            *state = reported.state;
        }
        if (percent_buffered != nullptr)
        {
            *percent_buffered = reported.percent_buffered;
        }
        if (is_starving != nullptr)
        {
            *is_starving = reported.is_starving;
        }
        if (is_disk_busy != nullptr)
        {
            *is_disk_busy = reported.is_disk_busy;
        }
        return answer;
    }

    result sound::get_length(std::uint32_t* length, time_unit unit) const
    {
        if (length == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_system._mutex);
        if (_open_state != open_state::ready)
        {
            return result::err_notready;
        }
        constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
        switch (unit)
        {
        case time_unit::ms:
            *length = static_cast<std::uint32_t>(std::min<double>(get_length_ms(), largest));
            return result::ok;
        case time_unit::pcm:
            *length = static_cast<std::uint32_t>(std::min(_length.samples, largest));
            return result::ok;
        case time_unit::pcm_bytes:
            *length = static_cast<std::uint32_t>(
                std::min<double>(static_cast<double>(_length.samples) * _length.channels * 2.0, largest));
            return result::ok;
        }
        return result::err_invalid_param;
    }

    result sound::get_mode(std::uint32_t* mode) const
    {
        if (mode == nullptr)
        {
            return result::err_invalid_param;
        }
        *mode = _mode;
        return result::ok;
    }

    void sound::script_open_state(std::optional<scripted_open_state> scripted)
    {
        std::lock_guard lock(_system._mutex);
        _scripted = scripted;
    }

    std::uint32_t sound::get_play_count() const
    {
        std::lock_guard lock(_system._mutex);
        return _play_count;
    }

    bool sound::is_file_open() const
    {
        std::lock_guard lock(_system._mutex);
        return _is_file_open;
    }

    result system::create_sound(const char* name_or_data, std::uint32_t mode, create_sound_ex_info* ex_info,
                                sound** created)
    {
        if (created == nullptr)
        {
            return result::err_invalid_param;
        }
        *created = nullptr;
        if (ex_info != nullptr && ex_info->cbsize != create_sound_ex_info_size)
        {
            return result::err_invalid_param;
        }
        const create_sound_ex_info info = ex_info != nullptr ? *ex_info : create_sound_ex_info{};
        {
            std::lock_guard lock(_mutex);
            if (!_is_initialized)
            {
                return result::err_uninitialized;
            }
        }

        if ((mode & mode_open_memory) != 0)
        {
            if (name_or_data == nullptr || info.length == 0)
            {
                return result::err_invalid_param;
            }
            const auto* bytes = reinterpret_cast<const unsigned char*>(name_or_data);
            const std::optional<ogg_length> length =
                read_ogg_length(info.length, [&](std::uint64_t offset, void* buffer, std::uint32_t size) {
                    if (offset >= info.length)
                    {
                        return std::uint32_t{0};
                    }
                    const auto count = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, info.length - offset));
                    std::memcpy(buffer, bytes + offset, count);
                    return count;
                });
            if (!length.has_value())
            {
                return result::err_format;
            }
            // The data is not kept: a sample is decoded at creation, and
            // nothing here plays it.
            auto made = std::unique_ptr<sound>(new sound(*this, mode, info, {}));
            made->_length = *length;
            made->_open_state = open_state::ready;
            std::lock_guard lock(_mutex);
            *created = made.get();
            _sounds.push_back(std::move(made));
            return result::ok;
        }

        if (name_or_data == nullptr && !fmod_sound_detail::has_user_file_callbacks(info))
        {
            return result::err_invalid_param;
        }
        auto made = std::unique_ptr<sound>(new sound(*this, mode, info, name_or_data != nullptr ? name_or_data : ""));
        if ((mode & mode_nonblocking) != 0)
        {
            std::lock_guard lock(_mutex);
            *created = made.get();
            _file_jobs.push_back(file_job{made.get(), nullptr});
            _sounds.push_back(std::move(made));
            _file_thread_signal.notify_all();
            return result::ok;
        }
        ogg_length length;
        void* handle = nullptr;
        bool keeps_file_open = false;
        const result opened = open_sound_file(*made, length, handle, keeps_file_open);
        if (opened != result::ok)
        {
            return opened;
        }
        made->_length = length;
        made->_file_handle = handle;
        made->_is_file_open = keeps_file_open;
        made->_open_state = open_state::ready;
        std::lock_guard lock(_mutex);
        *created = made.get();
        _sounds.push_back(std::move(made));
        return result::ok;
    }

    result system::open_sound_file(sound& opened, ogg_length& length, void*& handle, bool& keeps_file_open)
    {
        create_sound_ex_info callbacks = opened._ex_info;
        if (!fmod_sound_detail::has_user_file_callbacks(callbacks))
        {
            callbacks.file_user_open = &fmod_sound_detail::open_named_file;
            callbacks.file_user_close = &fmod_sound_detail::close_named_file;
            callbacks.file_user_read = &fmod_sound_detail::read_named_file;
            callbacks.file_user_seek = &fmod_sound_detail::seek_named_file;
        }
        void* const user_data = callbacks.file_user_data;
        std::uint32_t file_size = 0;
        handle = nullptr;
        const result open_result = callbacks.file_user_open(opened._name.c_str(), &file_size, &handle, user_data);
        if (open_result != result::ok)
        {
            return open_result;
        }
        const std::optional<ogg_length> read_length =
            read_ogg_length(file_size, [&](std::uint64_t offset, void* buffer, std::uint32_t size) {
                if (offset > std::numeric_limits<std::uint32_t>::max() ||
                    callbacks.file_user_seek(handle, static_cast<std::uint32_t>(offset), user_data) != result::ok)
                {
                    return std::uint32_t{0};
                }
                std::uint32_t bytes_read = 0;
                if (callbacks.file_user_read(handle, buffer, size, &bytes_read, user_data) != result::ok)
                {
                    return std::uint32_t{0};
                }
                return std::min(bytes_read, size);
            });
        keeps_file_open = read_length.has_value() && opened.is_stream();
        if (!keeps_file_open)
        {
            callbacks.file_user_close(handle, user_data);
            handle = nullptr;
        }
        if (!read_length.has_value())
        {
            return result::err_format;
        }
        length = *read_length;
        return result::ok;
    }

    result system::release_sound(sound& released)
    {
        std::unique_lock lock(_mutex);
        const auto found = std::find_if(_sounds.begin(), _sounds.end(),
                                        [&](const std::unique_ptr<sound>& live) { return live.get() == &released; });
        if (found == _sounds.end())
        {
            return result::err_invalid_handle;
        }
        for (const std::unique_ptr<channel::state>& state : _channel_states)
        {
            if (state->handle != nullptr && state->played == &released)
            {
                end_channel(*state, result::err_invalid_handle);
            }
        }
        // An open not yet begun is dropped; one under way is waited for.
        std::erase_if(_file_jobs,
                      [&](const file_job& job) { return job.released == nullptr && job.target == &released; });
        _file_thread_signal.wait(lock, [&] { return _file_job_in_progress != &released; });

        const auto still_found = std::find_if(_sounds.begin(), _sounds.end(), [&](const std::unique_ptr<sound>& live) {
            return live.get() == &released;
        });
        std::unique_ptr<sound> owned = std::move(*still_found);
        _sounds.erase(still_found);
        if (owned->_is_file_open)
        {
            _file_jobs.push_back(file_job{owned.get(), std::move(owned)});
            _file_thread_signal.notify_all();
        }
        return result::ok;
    }

    void system::start_file_thread()
    {
        std::lock_guard lock(_mutex);
        _is_file_thread_stopping = false;
        _file_thread = std::thread([this] { run_file_thread(); });
    }

    void system::stop_file_thread()
    {
        {
            std::lock_guard lock(_mutex);
            if (!_file_thread.joinable())
            {
                return;
            }
            _is_file_thread_stopping = true;
            _file_thread_signal.notify_all();
        }
        _file_thread.join();
    }

    void system::run_file_thread()
    {
        std::unique_lock lock(_mutex);
        while (true)
        {
            _file_thread_signal.wait(
                lock, [&] { return _is_file_thread_stopping || (!_is_file_thread_held && !_file_jobs.empty()); });
            if (_file_jobs.empty())
            {
                break;
            }
            file_job job = std::move(_file_jobs.front());
            _file_jobs.pop_front();
            _file_job_in_progress = job.target;
            if (job.released != nullptr)
            {
                sound& closed = *job.released;
                const create_sound_ex_info callbacks = closed._ex_info;
                void* const handle = closed._file_handle;
                lock.unlock();
                if (fmod_sound_detail::has_user_file_callbacks(callbacks))
                {
                    callbacks.file_user_close(handle, callbacks.file_user_data);
                }
                else
                {
                    fmod_sound_detail::close_named_file(handle, nullptr);
                }
                lock.lock();
                job.released.reset();
            }
            else
            {
                sound& opened = *job.target;
                lock.unlock();
                ogg_length length;
                void* handle = nullptr;
                bool keeps_file_open = false;
                const result open_result = open_sound_file(opened, length, handle, keeps_file_open);
                lock.lock();
                opened._open_result = open_result;
                opened._open_state = open_result == result::ok ? open_state::ready : open_state::error;
                opened._length = length;
                opened._file_handle = handle;
                opened._is_file_open = keeps_file_open;
            }
            _file_job_in_progress = nullptr;
            _file_thread_signal.notify_all();
        }
    }

    void system::set_file_thread_held(bool is_held)
    {
        std::lock_guard lock(_mutex);
        _is_file_thread_held = is_held;
        _file_thread_signal.notify_all();
    }

    bool system::wait_for_file_thread_idle()
    {
        std::unique_lock lock(_mutex);
        _file_thread_signal.wait(
            lock, [&] { return _file_job_in_progress == nullptr && (_file_jobs.empty() || _is_file_thread_held); });
        return _file_jobs.empty();
    }
} // namespace velk::sdk::fmod
