#pragma once

#include "core/ports.h"

#include <QByteArray>

namespace zelvan::platform {

/// The direct children of an update document's root element with their texts (nested
/// elements' text included); nothing when the document is not well-formed XML. Needs Qt Core
/// alone, so that it can be exercised on its own.
UpdateSource::FetchResult parseUpdateDocument(const QByteArray &document);

} // namespace zelvan::platform
