#include "platform/update_document.h"

#include <QString>
#include <QXmlStreamReader>

namespace zelvan::platform {

UpdateSource::FetchResult parseUpdateDocument(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    std::vector<UpdateElement> elements;
    bool inRoot = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (!inRoot) {
            inRoot = true;
            continue;
        }
        // A direct child of the root: its whole text, nested elements included, as the
        // element's text; readElementText leaves the reader at its end.
        const QString name = reader.name().toString();
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        elements.push_back({name.toStdString(), text.toStdString()});
    }
    if (reader.hasError() || !inRoot)
        return std::nullopt;
    return elements;
}

} // namespace zelvan::platform
