#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// Layouts set on parent with no margins, named as the form's child tree names
// them; a spacing of -1 keeps the style's.
QHBoxLayout *bareRow(QWidget *parent, const char *name, int spacing = 0);
QVBoxLayout *bareColumn(QWidget *parent, const char *name, int spacing = 0);
