#include "widgets/dialogs/basedialog.h"

#include <QKeyEvent>

#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

BaseDialog::BaseDialog(QWidget* parent, bool closeOnStateChange) : QDialog(parent) {
    if (!closeOnStateChange) {
        return;
    }
    connect(Controller::getInstance(), &Controller::update_network_status, this, [this](TCPState state) {
        if (state != TCPState_Run) {
            closeDialog();
        }
    });
    RbParaModel* model = RbParaModel::getInstance();
    connect(model, &RbParaModel::changeRobotMode, this, [this] { closeDialog(); });
    connect(model, &RbParaModel::changeRobotMotorSate, this, [this] { closeDialog(); });
    connect(model, &RbParaModel::changeRobotMoveThread, this, [this] { closeDialog(); });
}

BaseDialog::~BaseDialog() {
    emit baseDialogDel(this);
}

void BaseDialog::showDialog() {
    FullscreenDialog* veil = FullscreenDialog::getInstance();
    veil->showBehind(this);
    if (veil->isVisible()) {
        // Over the pages the window built after the veil joined it.
        veil->raise();
    }
    show();
    // On the pendant's screen, never over the drawn pendant keys beside it.
    FullscreenDialog::placeOnScreen(this);
    // A window shown again keeps its old place in the stack: a window opened since then, such
    // as a second login frame, would cover the dialog.
    raise();
    activateWindow();
}

void BaseDialog::hideDialog() {
    hide();
    FullscreenDialog::getInstance()->hideBackdrop();
}

void BaseDialog::closeDialog() {
    if (auto* tip = qobject_cast<TipWindow*>(this)) {
        if (tip->isVisible()) {
            // Clearing hides the box and with it the veil; a second hide here would take the veil
            // from under another open dialog.
            tip->clearDialogItems();
        }
        close();
        return;
    }
    FullscreenDialog::getInstance()->hideBackdrop();
    close();
}

void BaseDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
}
