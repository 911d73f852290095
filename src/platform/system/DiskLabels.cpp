/*
 * Builds a map from resolved link targets to decoded file names. Read walks the directory and
 * passes each name it keeps through DecodeLinkName, which uses HexValue to recognise the digits.
 */
#include "platform/system/DiskLabels.h"

#include <filesystem>
#include <system_error>

namespace disklabels {
namespace {

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

} // namespace

std::string DecodeLinkName(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // An escape takes four characters, so index i + 3 must exist: "\x41" gives 4 * 16 + 1 =
        // 65, 'A', while a cut-off "\x4" is copied as it stands.
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            const int high = HexValue(name[i + 2]);
            const int low = HexValue(name[i + 3]);
            if (high >= 0 && low >= 0) {
                result.push_back(static_cast<char>(high * 16 + low));
                i += 3;
                continue;
            }
        }
        result.push_back(name[i]);
    }
    return result;
}

std::map<std::string, std::string> Read(const std::string& directory)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> labels;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        const fs::path device = fs::canonical(it->path(), linkError);
        // emplace keeps the first entry, so a second link to the same device does not replace its
        // label.
        if (!linkError)
            labels.emplace(device.string(), DecodeLinkName(it->path().filename().string()));
    }
    return labels;
}

} // namespace disklabels
