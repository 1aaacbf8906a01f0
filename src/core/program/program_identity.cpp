/*
 * Builds the main window's caption from a fixed prefix and the design credit.
 */
#include "core/program/program_identity.h"

namespace zelvan {

std::string MainWindowTitle()
{
    return "Zelvan - الإصدار الثالث 3.3   - " + std::string(kDesignCredit);
}

} // namespace zelvan
