#include "engine/io/filesystem_helpers.h"

#include "engine/io/path_text.h"
#include "engine/utility/assert.h"

#include <system_error>

namespace velk
{
    void create_directories(const std::filesystem::path& path)
    {
        std::error_code error;
        if (std::filesystem::create_directories(path, error))
        {
            VELK_LOG("Directories created. path='{}'", path.string());
        }
        if (error)
        {
            VELK_ALERT("Create directory failed. path='{}' ec={}", path.string(), error.message());
        }
    }

    std::filesystem::path find_file_recursive(const std::filesystem::path& folder,
                                              const std::filesystem::path& sought_path)
    {
        const std::string sought_text = sought_path.string();
        const std::filesystem::path file_name(get_last_path_part(sought_text));

        std::error_code error;
        std::filesystem::recursive_directory_iterator entry(
            folder, std::filesystem::directory_options::skip_permission_denied, error);
        for (; !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        {
            if (entry->path().filename() == file_name)
            {
                return entry->path();
            }
        }
        if (error)
        {
            VELK_ALERT("Find file failed. folder='{}' file='{}' ec={}", folder.string(), file_name.string(),
                       error.message());
        }
        return {};
    }

    std::u16string make_file_dialog_filter(const std::vector<file_dialog_filter>& filters)
    {
        std::u16string text;
        for (const file_dialog_filter& filter : filters)
        {
            text += filter.description;
            text += u'|';
            text += filter.pattern;
            text += u'|';
        }
        text += u"All Files (*.*)|*.*|";
        for (char16_t& c : text)
        {
            if (c == u'|')
            {
                c = u'\0';
            }
        }
        return text;
    }
    std::string path_to_utf8(const std::filesystem::path& path)
    {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }
} // namespace velk
