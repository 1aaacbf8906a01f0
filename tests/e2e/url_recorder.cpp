/*
 * Records each address given to open by appending it to opened, in call order.
 */
#include "url_recorder.h"

namespace zelvan::test {

void UrlRecorder::open(const QUrl &url)
{
    opened << url;
}

} // namespace zelvan::test
