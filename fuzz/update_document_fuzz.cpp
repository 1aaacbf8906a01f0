// The update-document reader on arbitrary bytes: the XML parse and what each channel makes
// of the elements it finds.

#include "core/companions/update_check.h"
#include "platform/update_document.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace zelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto elements = platform::parseUpdateDocument(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!elements)
        return 0;
    for (const UpdateChannel channel : {UpdateChannel::Desktop, UpdateChannel::Mobile}) {
        for (const std::int8_t stored : {std::int8_t {0}, std::int8_t {-128}, std::int8_t {127}}) {
            const auto notice = noticeFor(channel, *elements, stored);
            if (!notice)
                continue;
            const auto id = acknowledgedId(*notice);
            if (id && *id <= 0)
                std::abort();
            (void)isWebAddress(notice->link);
        }
    }
    return 0;
}
