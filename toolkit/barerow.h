#pragma once

class QHBoxLayout;
class QWidget;

// A horizontal layout set on parent with no spacing and no margins, named as
// the form's child tree names it: the rows of the dialog and the message box.
QHBoxLayout *bareRow(QWidget *parent, const char *name);
