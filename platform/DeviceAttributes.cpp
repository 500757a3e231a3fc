#include "platform/DeviceAttributes.h"

namespace kalmor {

DeviceAttributesReply scanDeviceAttributes(std::string_view bytes) {
    DeviceAttributesReply reply;
    const std::size_t start = bytes.find("\033[?");
    if (start == std::string_view::npos) {
        reply.otherBytes = bytes;
        return reply;
    }
    const std::size_t end = bytes.find('c', start);
    if (end == std::string_view::npos) {
        reply.otherBytes = bytes.substr(0, start);
        return reply;
    }
    reply.complete = true;
    reply.otherBytes = std::string(bytes.substr(0, start)) + std::string(bytes.substr(end + 1));
    const std::string_view list = bytes.substr(start + 3, end - start - 3);
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t semicolon = std::min(list.find(';', from), list.size());
        if (list.substr(from, semicolon - from) == "4") reply.sixel = true;
        from = semicolon + 1;
    }
    return reply;
}

}  // namespace kalmor
