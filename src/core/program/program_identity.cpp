#include "core/program/program_identity.h"

namespace zelvan {

std::string_view PublisherWebAddress()
{
    return ZELVAN_PUBLISHER_URL;
}

std::string MainWindowTitle()
{
    return "Zelvan - الإصدار الثالث 3.3   - " + std::string(kDesignCredit);
}

std::string StartupToolTip()
{
    return "\r" + std::string(9, ' ') + "Zelvan" + std::string(6, ' ') + "\r "
        + std::string(PublisherWebAddress()) + " \r";
}

} // namespace zelvan
