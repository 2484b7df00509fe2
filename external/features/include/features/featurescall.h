#pragma once

#include <QString>
#include <QVariantList>

// A call the system made into the features library, kept for tests.
struct FeaturesCall
{
    QString name;
    QVariantList args;
};
