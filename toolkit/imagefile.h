#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Reading image files whose content may not match their name and whose size
// may be anything: the format comes from the content, large images are decoded
// straight at a reduced size.

// The first file suffix of the MIME type found from the file's content; empty
// when that type has none.
QString imageFormatOfFile(const QString &path);

// The image's size in pixels from its header; (-1, -1) when the format or the
// size cannot be read.
QSize imageSizeOfFile(const QString &path);

// The size that fits source into limit, keeping the aspect ratio, with the
// relatively larger side filling the limit. An empty source size is returned
// as it is; an empty limit means 3840 x 2160.
QSize fitImageSize(const QSize &source, const QSize &limit);

// Whether an image of size has more pixels than a 3840 x 2160 screen or than
// limit holds, counted in 64 bits (a crafted header cannot wrap the count).
bool exceedsPixelBudget(const QSize &size, const QSize &limit);

// The image at path, decoded at most fitImageSize(size, limit) large when it
// exceeds the pixel budget. A file whose size cannot be read gives a null
// pixmap: it would otherwise be decoded at whatever size it turns out to have.
QPixmap loadScaledPixmap(const QString &path, const QSize &limit);
