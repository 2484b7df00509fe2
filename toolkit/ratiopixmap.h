#pragma once

class QPainter;
class QPixmap;
class QString;

// Loading an image for a device pixel ratio from its resolution variants: the
// "@2x" and "@3x" files, named with the variant before the path's last ".",
// fall back to the next lower variant and are rescaled unless the ratio lies
// within 0.01 of theirs. Each function returns a new pixmap owned by the
// caller, or null.

// source redrawn at toRatio from fromRatio (at least 1.0).
QPixmap *rescalePixmap(const QPixmap *source, double fromRatio, double toRatio);

// The plain file, for the given ratio.
QPixmap *loadPixmapAtRatio(const QString &path, double ratio);

// The "@2x" file for the given ratio, else the plain one; null when the path
// has no ".".
QPixmap *loadPixmap2x(const QString &path, double ratio);

// The "@3x" file for the given ratio, else loadPixmap2x; null when the path
// has no ".".
QPixmap *loadPixmap3x(const QString &path, double ratio);

// Whether path lies in the resource tree (it starts with its only ":/").
bool isResourcePath(const QString &path);

// The pixel ratio of the device a painter really draws on: a widget painted
// into a pixmap or a backing store reports its own screen's ratio, while its
// pixels land on the target's.
double paintTargetRatio(const QPainter &painter);
