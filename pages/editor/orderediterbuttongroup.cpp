/*
 * Turns repetition on for a vertical button group at construction.
 */
#include "pages/editor/orderediterbuttongroup.h"

OrderEditerButtonGroup::OrderEditerButtonGroup(QWidget* parent) : ButtonGroup_V(parent) {
    setRepetition(true);
}
