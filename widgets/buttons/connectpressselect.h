#pragma once

class BaseButton;
class QObject;

// The button shows its selected look while it is held down; the connections live as long as
// the context object.
void connectPressSelect(QObject* context, BaseButton* button);
