/*
 * Picks one of two pictures of a robot model and scales the choice to the label's current size.
 * The constructor and reloadPicture read the current model, while showRobotType looks up a given
 * type without touching it. A preview therefore lasts only until the next model change, when
 * reloadPicture replaces it.
 */
#include "pages/settings/robotmodelbackdroplabel.h"

#include "params/rbparamodel.h"

namespace {
constexpr int kFirstPictureKind = 1;
constexpr int kScaraType = 2;
}  // namespace

// The base class is built before kind_ is set, so the first picture is chosen from the parameter
// through a static method.
RobotModelBackdropLabel::RobotModelBackdropLabel(int kind, int width, int height, QWidget* parent)
    : BackdropLabel(currentPicture(kind), width, height, parent), kind_(kind) {
    connect(RbParaModel::getInstance(), &RbParaModel::changeCurRobotType, this,
            &RobotModelBackdropLabel::reloadPicture);
}

QString RobotModelBackdropLabel::currentPicture(int kind) {
    const robotModelSt& model = RbParaModel::getInstance()->robotModel();
    return kind == kFirstPictureKind ? model.picture : model.picture2;
}

void RobotModelBackdropLabel::reloadPicture() {
    setLabelPicture(currentPicture(kind_), width(), height());
}

void RobotModelBackdropLabel::showRobotType(int robotType, bool column) {
    QString picture;
    if (robotType == kScaraType && column) {
        // The preview shows the column SCARA's pictures the other way round from its own model.
        picture = kind_ == kFirstPictureKind ? QStringLiteral(":/png/robotModel/ColumnScara2.png")
                                             : QStringLiteral(":/png/robotModel/ColumnScara.png");
    } else {
        const robotModelSt model = RbParaModel::robotTypeToRobotModel(robotType);
        picture = kind_ == kFirstPictureKind ? model.picture : model.picture2;
    }
    setLabelPicture(picture, width(), height());
}
