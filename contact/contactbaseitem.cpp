/*
 * Defines the contact row base's constructor and destructor out of line.
 */
#include "contact/contactbaseitem.h"

ContactBaseItem::ContactBaseItem() = default;
ContactBaseItem::~ContactBaseItem() = default;
